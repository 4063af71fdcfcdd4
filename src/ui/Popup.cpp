/*
 * Runs a popup from opening to closing. Opening counts the popup in, animates its parts towards
 * their resting values and starts a timer that sets seenEnough_; from then on Update turns a mouse
 * press into a close. Closing folds the frame and fades the whole group, then onCloseComplete
 * counts the popup out, disables it and raises Closed. The open count is shared by all popups,
 * while counted_ limits each one to a single share of it.
 */
#include "ui/Popup.h"
#include "engine/di/DiContainer.h"

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Sfx.h"
#include "state/Tutorial.h"
#include "ui/UIAnimation.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(RUzevivur::UI::Popup)

void RUzevivur::UI::Popup::Reflect(engine::TypeBuilder<RUzevivur::UI::Popup>& t) {
    t.Field("particle", &Popup::particle).Field("closableByAnyClick", &Popup::closableByAnyClick);
}
ENGINE_INJECT(RUzevivur::UI::Popup)

namespace {
// The popups' flag closes the UI input gate.
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::PopupRunning,
                                                            [] { return RUzevivur::UI::Popup::Running(); }),
                        true);
}  // namespace

namespace RUzevivur::UI {

using engine::Tweens;

namespace {
template <typename T>
T* Named(engine::SceneObject& root, const char* name) {
    return ZBExtWorldObject::GetComponentNamed<T>(root, name, true);
}
}  // namespace

void Popup::Init(Tutorial* tutorial) { tutorial_ = tutorial; }

void Popup::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    Disable();
    engine::SceneObject& root = Owner();
    global_ = GetComponent<engine::CanvasGroup>();
    content_ = Named<engine::CanvasGroup>(root, "Content");
    mainFrame_ = Named<ZBUIElement>(root, "MainFrame");
    blur_ = root.GetComponentInChildren<ZBBlur>(true);
    mainTitle_ = Named<engine::Localize>(root, "MainTitle");
    popupTitle_ = Named<engine::Text>(root, "PopupTitle");
    desc_ = Named<engine::Text>(root, "Desc");
    descSub_ = Named<engine::Text>(root, "DescSub");
    mainIcon_ = Named<engine::Image>(root, "MainIcon");
    popupIcon_ = Named<engine::Image>(root, "PopupIcon");
    popupIconFrame_ = Named<engine::Image>(root, "PopupIconFrame");
    // The full size is recorded once, before any fold has changed it. Read in open instead, it
    // could be a half-folded height, which would then become the resting size.
    if (ZBUIElement* frame = mainFrame_.Get()) {
        frame->ForceAwake();
        if (engine::RectTransform* r = frame->Rect()) frameSizeOrigin_ = r->SizeDelta();
    }
    if (engine::Text* t = popupTitle_.Get()) t->GetRectTransform().SetAnchoredPosition({35, 46});
}

// Repeated calls with the same value change the count once. With two popups open it is 2, and
// closing one leaves 1, so Running stays true. The check against 0 covers a popup still counted
// when ResetForTests cleared the total: its closing must not take the count to -1.
void Popup::Count(bool open) {
    if (open && !counted_) ++openCount_;
    if (!open && counted_ && openCount_ > 0) --openCount_;
    counted_ = open;
}

void Popup::open(float delayBeforeClosable) {
    Count(true);
    seenEnough_ = false;
    closing_ = false;
    // A timer left from an earlier opening would make this one closable too soon.
    Tweens::Kill(SeenEnoughId());
    if (engine::Canvas* c = Canvas()) c->SetWorldCamera(engine::Camera::Main());
    Enable();
    // A closing still running must not hide the popup that opens again.
    if (global_) Tweens::KillTarget(global_.Get());
    if (mainTitle_ && mainTitle_->Target()) Tweens::KillTarget(mainTitle_->Target());
    // The previous closing faded this group to 0, and the content's own fade-in would not be seen
    // through it.
    if (engine::CanvasGroup* g = global_.Get()) g->SetAlpha(1);
    Sfx::Play("BookOpen", 1);
    if (engine::ParticleSystem* p = particle.Get()) p->Play();
    if (ZBBlur* b = blur_.Get()) b->FadeIn(0.4f);
    if (engine::CanvasGroup* c = content_.Get()) {
        Tweens::KillTarget(c);
        c->SetAlpha(0);
        Tweens::Fade(*c, 1.f, 0.4f);
    }
    if (engine::Image* frame = popupIconFrame_.Get()) {
        engine::Transform& t = frame->GetTransform();
        Tweens::KillTarget(t);
        Tweens::Scale(t, t.LocalScale(), 0.5f)
            .From(engine::Vector3{0.01f, 0.01f, 0.01f})
            .SetEase(UIAnimation::EaseStrong());
        engine::Vector3 angles = t.LocalEulerAngles();
        Tweens::LocalRotate(t, angles, 1.f)
            .From(engine::Vector3{angles.x, angles.y, -30})
            .SetEase(UIAnimation::EaseStrong());
    }
    if (ZBUIElement* frame = mainFrame_.Get()) {
        if (engine::RectTransform* r = frame->Rect()) {
            Tweens::KillTarget(r);
            // A closing may have left the height at FoldedHeight, so the recorded size is put back
            // first. The tween then grows the height from 60 to the full value while the width
            // stays the same.
            r->SetSizeDelta(frameSizeOrigin_);
            Tweens::Size(*r, frameSizeOrigin_, 0.5f)
                .From(engine::Vector2{frameSizeOrigin_.x, FoldedHeight})
                .SetEase(UIAnimation::EaseSmooth());
        }
    }
    if (engine::Text* title = popupTitle_.Get()) {
        Tweens::KillTarget(title);
        Tweens::Fade(*title, title->Alpha(), 0.15f).From(0.f);
        engine::RectTransform& r = title->GetRectTransform();
        Tweens::KillTarget(&r);
        Tweens::AnchorMoveY(r, r.AnchoredPosition().y, 0.4f).From(0.f).SetEase(engine::Ease::OutBack);
    }
    Tweens::DelayedCall(
        this, delayBeforeClosable, [this] { seenEnough_ = true; }, true)
        .SetId(SeenEnoughId());
}

// Update stops asking once seenEnough_ is cleared, and closing_ turns away calls from elsewhere,
// so one opening gets one closing. Only open clears closing_ again.
void Popup::close() {
    if (closing_) return;
    closing_ = true;
    seenEnough_ = false;
    // When the popup is closed before the delay has run out, the pending timer would set
    // seenEnough_ in the middle of the closing.
    Tweens::Kill(SeenEnoughId());
    if (ZBUIElement* frame = mainFrame_.Get())
        if (engine::RectTransform* r = frame->Rect())
            Tweens::Size(*r, {r->SizeDelta().x, FoldedHeight}, 0.3f).SetEase(engine::Ease::InOutBack);
    if (ZBBlur* b = blur_.Get()) b->FadeOut(0.25f);
    if (engine::CanvasGroup* g = global_.Get()) {
        Tweens::KillTarget(g);
        // The fade waits 0.15 s and lasts 0.15 s, so it ends at 0.3 s together with the frame's
        // fold, after the blur's 0.25 s.
        Tweens::Fade(*g, 0.f, 0.15f).SetDelay(0.15f).SetLink(this).OnComplete([this] { onCloseComplete(); });
    } else {
        // Without a group there is no tween to end the closing, so it ends here.
        onCloseComplete();
    }
}

// Closed comes last: a listener then finds this popup no longer counted, and if it opens the popup
// again, the Disable above cannot undo that.
void Popup::onCloseComplete() {
    Count(false);
    Disable();
    Closed.Invoke();
}

void Popup::popInfo(engine::SceneObject& object) {
    engine::Transform& t = object.GetTransform();
    Tweens::KillTarget(t);
    // The part ends at scale 1, whatever its scale was before.
    t.SetLocalScale({0.02f, 0.02f, 0.02f});
    Tweens::Scale(t, 1.f, 0.8f).SetEase(UIAnimation::EaseDiscreet());
}

void Popup::Update() {
    // A click pressed and released within one frame counts as much as a held one.
    if (closableByAnyClick && seenEnough_ &&
        (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonDown(0)))
        close();
}

// This path does not raise Closed. After a finished closing counted_ is already false and the
// count stays as it is.
void Popup::OnDestroy() {
    // A popup that goes away while it is up must not hold the interface for ever.
    Count(false);
    ZBUIElement::OnDestroy();
}

}  // namespace RUzevivur::UI
