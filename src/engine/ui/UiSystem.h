#pragma once
// The UI's per-frame work: places the canvases for the current screen and camera, runs the
// pointer event system before the components' Update, re-binds screen canvases to the main camera
// after every scene load, and draws every canvas into the frame's draw list.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Graphic;

/// What a widget inherits from above when it is drawn or hit.
struct WidgetState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool hasClip = false;
    Rect clip{};  // canvas space
};

class UiSystem : public System {
public:
    UiSystem();
    ~UiSystem() override;
    int Order() const override { return system_order::Ui; }
    void PreUpdate() override;
    void LateUpdate() override;
    void OnSceneLoaded(Scene& scene) override;
    /// Draws every canvas into a list, in drawing order (the render system asks each canvas).
    void Draw(DrawList& list);
    /// Draws one sorting canvas.
    static void DrawCanvas(Canvas& canvas, DrawList& list);

    EventSystem& Events() { return events_; }
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    /// Canvases that draw a batch of their own (roots and overriding ones), in drawing order.
    std::vector<Canvas*> SortingCanvases();
    /// Places every root canvas for the current screen and camera.
    void UpdateCanvases();

    /// Visits the graphics of a sorting canvas in drawing order (nested overriding canvases are
    /// left to their own batch), syncing the layout on the way.
    static void WalkCanvas(Canvas& canvas, const std::function<void(Graphic&, const WidgetState&)>& visit);

private:
    struct Entry {
        Ref<Canvas> canvas;
        uint64_t sequence;
    };
    std::vector<Entry> canvases_;
    uint64_t nextSequence_ = 0;
    EventSystem events_;
};

}  // namespace engine
