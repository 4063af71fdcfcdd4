/*
 * Scrolls a wide room by shifting its target's x towards a goal. The arrows, keys and wheel only
 * change goal_ through MoveTo, which keeps it within the limits, and Update then eases the target
 * after it. The arrow buttons follow the goal rather than the position reached, so one vanishes as
 * soon as its limit is chosen.
 */
#include "museum/RoomScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/UISettings.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Museum::RoomScroll)

void Museum::RoomScroll::Reflect(engine::TypeBuilder<Museum::RoomScroll>& t) {
    t.Field("target", &RoomScroll::target)
        .Field("minX", &RoomScroll::minX)
        .Field("maxX", &RoomScroll::maxX)
        .Field("step", &RoomScroll::step)
        .Field("keySpeed", &RoomScroll::keySpeed)
        .Field("slideDuration", &RoomScroll::slideDuration)
        .Field("buttonLeft", &RoomScroll::buttonLeft)
        .Field("buttonRight", &RoomScroll::buttonRight);
}

namespace Museum {

using RUzevivur::UI::ZBButton;
using engine::Input;
using engine::KeyCode;

float RoomScroll::X() const {
    engine::SceneObject* t = target.Get();
    if (!t) return 0;
    if (auto* r = t->GetComponent<engine::RectTransform>()) return r->AnchoredPosition().x;
    return t->GetTransform().LocalPosition().x;
}

void RoomScroll::setX(float x) {
    engine::SceneObject* t = target.Get();
    if (!t) return;
    if (auto* r = t->GetComponent<engine::RectTransform>()) {
        r->SetAnchoredPosition({x, r->AnchoredPosition().y});
        return;
    }
    engine::Vector3 p = t->GetTransform().LocalPosition();
    p.x = x;
    t->GetTransform().SetLocalPosition(p);
}

void RoomScroll::MoveTo(float x, bool slide) {
    // std::clamp needs its lower bound first, so the limits are sorted here and may be set in
    // either order.
    goal_ = std::clamp(x, std::min(minX, maxX), std::max(minX, maxX));
    if (!slide) setX(goal_);
    refreshArrows();
}

// Call it while the target stands at its starting place, because the current x becomes maxX. From
// x 0, content 30, view 18 and margin 1 give minX -14. Content 10 in the same view would give -6,
// which is raised to 0, so the limits meet and both arrows hide.
void RoomScroll::FitContent(float contentWidth, float viewWidth, float margin) {
    // The target's x is the shift of its content: 0 shows the first item at the margin.
    maxX = X();
    minX = maxX - std::max(0.0f, contentWidth - viewWidth + 2 * margin);
    MoveTo(X(), false);
}

void RoomScroll::Start() {
    ZBBehaviour::Start();
    // Without this the goal would stay 0 and Update would drag a target placed elsewhere towards
    // it.
    goal_ = X();
    if (!subscribed_) {
        if (ZBButton* b = buttonLeft.Get()) b->Clicked.Add(this, &RoomScroll::onLeft);
        if (ZBButton* b = buttonRight.Get()) b->Clicked.Add(this, &RoomScroll::onRight);
        subscribed_ = true;
    }
    refreshArrows();
}

void RoomScroll::OnDestroy() {
    if (subscribed_) {
        if (ZBButton* b = buttonLeft.Get()) b->Clicked.Remove(this, &RoomScroll::onLeft);
        if (ZBButton* b = buttonRight.Get()) b->Clicked.Remove(this, &RoomScroll::onRight);
        subscribed_ = false;
    }
    ZBBehaviour::OnDestroy();
}

// The arrows show the way along: the left one brings the earlier items in (raises x).
void RoomScroll::onLeft(ZBButton*) { MoveTo(goal_ + step, true); }
// Steps count from the goal, not from the current x, so quick clicks add up: with step 1, two
// clicks from 0 head for -2 if the limits allow.
void RoomScroll::onRight(ZBButton*) { MoveTo(goal_ - step, true); }

void RoomScroll::refreshArrows() {
    const float lo = std::min(minX, maxX), hi = std::max(minX, maxX);
    if (ZBButton* b = buttonLeft.Get()) b->Owner().SetActive(goal_ < hi - 0.001f);
    if (ZBButton* b = buttonRight.Get()) b->Owner().SetActive(goal_ > lo + 0.001f);
}

void RoomScroll::Update() {
    ZBBehaviour::Update();
    // Unscaled time keeps the slide at its normal pace in slow motion. Only the input is gated
    // below; a slide already begun runs on while the UI blocks it.
    const float dt = engine::Time::UnscaledDeltaTime();
    if (RUzevivur::UI::UISettings::UIClearAndUnpaused()) {
        float push = 0;
        if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A)) push += 1;
        if (Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D)) push -= 1;
        const float wheel = Input::MouseScrollDelta().y;
        if (push != 0) MoveTo(goal_ + push * keySpeed * dt, true);
        if (wheel != 0) MoveTo(goal_ + wheel * step * 0.5f, true);
    }
    const float x = X();
    if (std::fabs(goal_ - x) < 0.0005f) return;
    // Eased approach: most of the way within the slide's duration.
    const float k = slideDuration > 0 ? std::min(1.0f, dt * 4.0f / slideDuration) : 1.0f;
    // With a duration of 0.35 and a frame of 1/60 s, k is about 0.19 of the remaining way. The cap
    // at 1 makes a long frame land on the goal instead of passing it.
    setX(x + (goal_ - x) * k);
}

}  // namespace Museum
