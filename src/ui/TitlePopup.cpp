/*
 * Shows and hides a small framed title by fading its text and image and moving its transform. The
 * longer Appear chooses between plain text and term, places the element and hands over to the
 * short one, which plays the motion. Appear and Disappear both stop running tweens first, so
 * either may interrupt the other.
 */
#include "ui/TitlePopup.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextCase.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(RUzevivur::UI::TitlePopup)

void RUzevivur::UI::TitlePopup::Reflect(engine::TypeBuilder<RUzevivur::UI::TitlePopup>& t) {
    t.Field("title", &TitlePopup::title)
        .Field("frame", &TitlePopup::frame)
        .Field("loc", &TitlePopup::loc);
}

namespace RUzevivur::UI {

using engine::Tweens;

void TitlePopup::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    // A reference that is already set wins; otherwise the component is looked up on the title's
    // own object.
    if (!loc)
        if (engine::Text* t = title.Get()) loc = t->Owner().GetComponent<engine::Localize>();
    Owner().SetActive(true);
}

// The move runs on the transform and the fades on the text and the image, so three targets have to
// be stopped.
void TitlePopup::KillTweens() {
    Tweens::KillTarget(GetTransform());
    if (engine::Text* t = title.Get()) Tweens::KillTarget(t);
    if (engine::Image* f = frame.Get()) Tweens::KillTarget(f);
}

void TitlePopup::Appear() {
    Owner().SetActive(true);
    KillTweens();
    if (engine::Text* t = title.Get()) Tweens::Fade(*t, 1.f, FadeDuration);
    if (engine::Image* f = frame.Get()) Tweens::Fade(*f, 1.f, FadeDuration);
    engine::Transform& tr = GetTransform();
    // The height comes from the stored origin, not from where the title is now, so an interrupted
    // rise does not sink a little more each time. With an origin of 2 it starts at 1.9 and ends at
    // 2.
    const float y = Display().PosOrigin().y;
    engine::Vector3 p = tr.LocalPosition();
    tr.SetLocalPosition({p.x, y - 0.1f, p.z});
    Tweens::LocalMoveY(tr, y, 0.23f).SetEase(UIAnimation::EaseDiscreet());
}

void TitlePopup::Appear(const std::string& termOrText, engine::Vector3 pos, bool isPlainText) {
    if (isPlainText)
        SetText(termOrText);
    else
        SetTerm(termOrText);
    Display().Set(nullptr, pos, {}, ZBDisplay::KeepAngle, true);
    Appear();
}

void TitlePopup::SetText(const std::optional<std::string>& text) {
    // Done before the check for a text, so a call without one still switches localisation off.
    if (engine::Localize* l = loc.Get()) l->SetEnabled(false);
    if (!text) return;
    if (engine::Text* t = title.Get()) t->SetText(engine::ToUpper(*text));
}

void TitlePopup::SetTerm(const std::string& term) {
    if (engine::Localize* l = loc.Get()) {
        l->SetEnabled(true);
        l->SetTerm(term);
    }
}

void TitlePopup::Disappear() {
    // Also cuts a rise short. The title fades at the height it reached, and the object stays
    // active.
    KillTweens();
    if (engine::Text* t = title.Get()) Tweens::Fade(*t, 0.f, FadeDuration);
    if (engine::Image* f = frame.Get()) Tweens::Fade(*f, 0.f, FadeDuration);
}

void TitlePopup::OnDestroy() {
    ZBUIElement::OnDestroy();
    KillTweens();
}

}  // namespace RUzevivur::UI
