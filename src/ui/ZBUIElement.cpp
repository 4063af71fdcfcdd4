/*
 * Gives screen elements cached components, two ways to disappear and a few tweens. Awake fills the
 * caches once, and ForceAwake does so early for callers that cannot wait. Enable and Disable
 * switch the whole object, while Show and Hide switch the cached images, sprites and texts; both
 * pairs write visible_, but neither undoes the other. Fades and slides carry ids built from the
 * instance id, which lets Disable and OnDestroy stop those of this element alone.
 */
#include "ui/ZBUIElement.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "library/ZBColors.h"
#include "library/ZBExtCollection.h"

ENGINE_REGISTER(RUzevivur::UI::ZBUIElement)

namespace RUzevivur::UI {

namespace {
// TweenFadeId() / TweenSlideId() written in place: disabling or fading an element builds no
// string on the heap.
class TweenIdText {
public:
    TweenIdText(const char* kind, long long instanceId) {
        const int n = std::snprintf(text_, sizeof text_, "ZBUIElementTween%s%lld", kind, instanceId);
        // snprintf returns the length it wanted, not what fitted, so the size is capped at 63; an
        // error (negative) gives an empty id. The longest slide id takes 16 + 5 + 20 = 41
        // characters and fits.
        size_ = n > 0 ? std::min(static_cast<size_t>(n), sizeof text_ - 1) : 0;
    }
    // The view points into this object, so one taken from a temporary is valid only until the end
    // of the full expression.
    operator std::string_view() const { return {text_, size_}; }  // NOLINT: used as the id

private:
    char text_[64];
    size_t size_ = 0;
};
TweenIdText FadeId(const ZBUIElement& e) { return {"Fade", static_cast<long long>(e.InstanceId())}; }
TweenIdText SlideId(const ZBUIElement& e) { return {"Slide", static_cast<long long>(e.InstanceId())}; }

template <typename T>
std::vector<engine::Ref<T>> RefsOf(const std::vector<T*>& list) {
    return std::vector<engine::Ref<T>>(list.begin(), list.end());
}
}  // namespace

ZBUIElement::ZBUIElement() = default;
ZBUIElement::~ZBUIElement() = default;

ZBDisplay& ZBUIElement::Display() {
    return *DisplayHandle();
}

// Creates a handle on demand before Awake. Awake then installs a new one, so a handle shared
// earlier stays alive but is no longer the one returned here.
std::shared_ptr<ZBDisplay> ZBUIElement::DisplayHandle() {
    if (!display_) display_ = std::make_shared<ZBDisplay>(GetTransform());
    return display_;
}

void ZBUIElement::Awake() {
    // Subclasses that guard their own Awake must test Awaken() before calling this one, because it
    // is true afterwards.
    if (awaken_) return;
    engine::Component::Awake();
    awaken_ = true;
    visible_ = Owner().ActiveSelf();
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
    rect_ = GetComponent<engine::RectTransform>();
    image_ = Owner().GetComponentInChildren<engine::Image>(true);
    canvas_ = GetComponent<engine::Canvas>();
    text_ = Owner().GetComponentInChildren<engine::Text>(true);
    images_ = RefsOf(Owner().GetComponentsInChildren<engine::Image>(true));
    texts_ = RefsOf(Owner().GetComponentsInChildren<engine::Text>(true));
    sprites_ = RefsOf(Owner().GetComponentsInChildren<engine::SpriteRenderer>(true));
    // Every value kept: the current placement becomes the origin that effects put back.
    display_ = std::make_shared<ZBDisplay>(GetTransform());
    display_->Set(nullptr, {}, {}, ZBDisplay::KeepAngle, true);
}

void ZBUIElement::ForceAwake() {
    if (awaken_) return;
    // An element the engine has not woken goes through the engine; one it already counts as awake
    // only lacks this class's part, so Awake is called directly.
    if (!IsAwake())
        engine::Component::ForceAwake();
    else
        Awake();
}

ZBUIElement* ZBUIElement::Enable() {
    Owner().SetActive(true);
    // Set after activation, since an Awake run before this point writes visible_ too.
    visible_ = true;
    if (!awaken_) ForceAwake();
    return this;
}

void ZBUIElement::Disable() {
    // Stopped before deactivation: a fade that has not started yet would call Enable from its
    // OnStart and bring the element back.
    engine::Tweens::Kill(SlideId(*this));
    engine::Tweens::Kill(FadeId(*this));
    Owner().SetActive(false);
    visible_ = false;
}

// Compares with the object's active flag, not visible_. After Hide the object is still active, so
// SetEnable(true) does nothing and the element stays hidden.
void ZBUIElement::SetEnable(bool active) {
    if (active && !Owner().ActiveSelf())
        Enable();
    else if (!active && Owner().ActiveSelf())
        Disable();
}

ZBUIElement* ZBUIElement::Show() {
    ZBExtCollection::SetAllEnable(images_, true);
    ZBExtCollection::SetAllEnable(sprites_, true);
    ZBExtCollection::SetAllEnable(texts_, true);
    visible_ = true;
    return this;
}

void ZBUIElement::Hide() {
    ZBExtCollection::SetAllEnable(images_, false);
    ZBExtCollection::SetAllEnable(sprites_, false);
    ZBExtCollection::SetAllEnable(texts_, false);
    visible_ = false;
}

// Fades the one cached image, not the whole images_ list. A value of -1 for from or to stands for
// the image's current alpha.
engine::Tween ZBUIElement::Fade(float from, float to, float duration) {
    ForceAwake();
    engine::Image* image = image_.Get();
    if (!image) {
        // Callers must not fade an element without an image; nothing to fade.
        engine::Log::Error("Fade needs an image on " + Owner().Name(), this);
        return {};
    }
    if (from == -1) from = image->Alpha();
    // Read before the next line overwrites the alpha: at alpha 0.8, Fade(0, -1, d) jumps to 0 and
    // climbs back to 0.8.
    if (to == -1) to = image->Alpha();
    image->SetColor(ZBExtColor::SetAlpha(image->GetColor(), from));
    // The callback runs later, so it holds a Ref it can test instead of a bare this.
    engine::Ref<ZBUIElement> self(this);
    return engine::Tweens::Fade(*image, to, duration)
        .SetLink(this)
        .OnStart([self] {
            if (self) self->Enable();
        })
        .SetId(FadeId(*this));
}

// Unlike Fade, it sets no starting alpha and does not activate the object.
engine::Tween ZBUIElement::FadeGroup(float value, float duration) {
    ForceAwake();
    engine::CanvasGroup* group = canvasGroup_.Get();
    if (!group) {
        engine::Log::Error("FadeGroup needs a CanvasGroup on " + Owner().Name(), this);
        return {};
    }
    return engine::Tweens::Fade(*group, value, duration);
}

engine::Tween ZBUIElement::Slide(engine::Vector2 from, engine::Vector2 to, float duration, float dellay,
                                 engine::Ease ease, std::function<void()> callback) {
    // A new slide replaces a running one, so two tweens never pull the same position.
    engine::Tweens::Kill(SlideId(*this));
    // Slide does not force waking, so the cache may still be empty and the component is looked up
    // directly.
    engine::RectTransform* rect = rect_ ? rect_.Get() : GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::Error("Slide needs a RectTransform on " + Owner().Name(), this);
        return {};
    }
    // Placed at once, so during the delay the element already waits at from.
    rect->SetAnchoredPosition(from);
    engine::Tween t = engine::Tweens::AnchorMove(*rect, to, duration)
                          .SetDelay(dellay)
                          .SetEase(ease)
                          .SetRealtime()
                          .SetLink(this)
                          .SetId(SlideId(*this));
    if (callback) t.OnComplete(std::move(callback));
    return t;
}

// Uses the same two ids as Disable, so a destroyed element leaves no fade or slide of its own
// running.
void ZBUIElement::OnDestroy() {
    engine::Component::OnDestroy();
    engine::Tweens::Kill(FadeId(*this));
    engine::Tweens::Kill(SlideId(*this));
}

}  // namespace RUzevivur::UI
