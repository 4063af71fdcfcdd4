#pragma once
// TextPop: a pooled floating text in the world (damage, heal and bonus numbers). Its user draws
// it from a pool, places, colours and outlines it, then pops it along a line or under gravity;
// it fades out and goes back to sleep by itself. Template: "Combat/UI/TextPop" (a world canvas
// with a rigid body, and a child text "Text" with two outlines and a localise component).

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ShortId.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "library/Pool.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class TextPop : public ZBBehaviour, public IPoolable {
    ENGINE_TYPE(TextPop, ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "Combat/UI/TextPop";
    /// Makes a TextPop from its template (combat binds it and feeds a pool with it).
    class Factory : public engine::Factory<TextPop> {};

    engine::Ref<engine::Outline> outline1;
    engine::Ref<engine::Outline> outline2;
    float fadeDuration = 0.1f;

    static void Reflect(engine::TypeBuilder<TextPop>& t);

    bool PreventOverlap() const { return preventOverlap_; }
    void SetPreventOverlap(bool v) { preventOverlap_ = v; }
    engine::Text* GetText() const { return text_.Get(); }
    engine::Localize* Localize() const { return localize_.Get(); }
    engine::Rigidbody2D* Body() const { return body2D_.Get(); }

    /// Shows the term's text in the current language (localisation switched on).
    TextPop& SetTerm(const std::string& term, engine::Vector3 pos, engine::Color color, int fontSize,
                     bool preventOverlap, float scale);
    /// Shows the text as it is (localisation switched off).
    TextPop& SetText(const std::string& txt, engine::Vector3 pos, engine::Color color, int fontSize,
                     bool preventOverlap, float scale);
    TextPop& SetOutline1(engine::Color color, engine::Vector2 distance);
    TextPop& SetOutline2(engine::Color color, engine::Vector2 distance);
    /// The colour jumps to `from` and tweens back to what it was.
    TextPop& DoColor(engine::Color from, float duration, engine::Ease ease);
    /// Moves by `moveRelative` (the body switched off), then fades out after `duration` seconds.
    TextPop& PopLinear(engine::Vector3 moveRelative, float moveDuration, float duration, engine::Ease ease);
    /// Flies under gravity from an impulse, then fades out after `duration` seconds.
    TextPop& PopGravity(engine::Vector2 force, float duration);

    // IPoolable
    engine::Transform& transform() override { return GetTransform(); }
    engine::SceneObject& worldObject() override { return Owner(); }
    IPoolable* Reset() override;
    void Sleep() override;

    std::string ToString() const;

protected:
    void Awake() override;

private:
    void Prepare();
    void disappear();
    void ScheduleDisappear(float duration);
    engine::ShortId DisappearId() const { return {"TextPopDisappear", InstanceId()}; }
    TextPop& Place(engine::Vector3 pos, engine::Color color, int fontSize, bool preventOverlap, float scale);

    engine::Color colorOrigin_ = engine::Color::White();
    engine::Ref<engine::Rigidbody2D> body2D_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Localize> localize_;
    bool preventOverlap_ = false;
    bool prepared_ = false;
};

}  // namespace RUzevivur
