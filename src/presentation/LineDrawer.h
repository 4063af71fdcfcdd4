#pragma once
// LineDrawer: one coloured line between two world points, drawn above the world by the camera it
// sits on (the fishing line). It draws only while Activated, and not while the game is paused
// when HideWhenGamePaused is set.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class LineDrawer : public ZBBehaviour {
    ENGINE_TYPE(LineDrawer, ZBBehaviour)
public:
    static constexpr const char* SortingLayer = "particles4";
    static constexpr int SortingOrder = 900;

    engine::Color color = engine::Color::White();
    engine::Vector3 pointA{};
    engine::Vector3 pointB{};
    float width = 0.028f;

    static void Reflect(engine::TypeBuilder<LineDrawer>& t);

    engine::Color Color() const { return color; }
    void SetColor(engine::Color c) { color = c; }
    engine::Color ColorOrigin() const { return colorOrigin_; }
    void SetColorOrigin(engine::Color c) { colorOrigin_ = c; }
    bool Activated() const { return activated_; }
    void SetActivated(bool v) { activated_ = v; }
    bool HideWhenGamePaused() const { return hideWhenGamePaused_; }
    void SetHideWhenGamePaused(bool v) { hideWhenGamePaused_ = v; }
    void SetPoints(engine::Vector3 a, engine::Vector3 b) {
        pointA = a;
        pointB = b;
    }
    /// Whether the line is drawn this frame.
    bool Drawn() const;
    engine::LineRenderer* Renderer() const { return line_.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::LineRenderer* line();

    engine::Color colorOrigin_ = engine::Color::White();
    bool activated_ = false;
    bool hideWhenGamePaused_ = false;
    engine::Ref<engine::LineRenderer> line_;
};

}  // namespace RUzevivur
