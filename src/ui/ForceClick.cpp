/*
 * Opens a window over a spot, scales its blockers and lets a hand point there; BlocksPointer tells
 * callers whether the pointer lies on a blocker. Init supplies the hand and has to run before Show
 * for it to appear. A window shown for an object follows it every frame through LateUpdate, while
 * one shown at a position stays put. The remembered target decides between the two, so Close and
 * the positional Show both clear it.
 */
#include "ui/ForceClick.h"

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/di/Injection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "ui/Pointer.h"

ENGINE_REGISTER(RUzevivur::UI::ForceClick)
ENGINE_INJECT(RUzevivur::UI::ForceClick)

namespace RUzevivur::UI {

namespace {
/// Where the hand waits, from the window's centre, and its size (reference pixels).
constexpr engine::Vector2 PointerPos{54, -57};
constexpr engine::Vector2 PointerSize{110, 128};
/// Where a target is pointed at: the centre of a widget's rectangle (its pivot may sit at an
/// edge), else the object's position.
engine::Vector3 pointOf(engine::SceneObject& target) {
    if (auto* rect = target.GetComponent<engine::RectTransform>()) {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal, so their mean is the centre: (10, 20) and (50, 40) give
        // (30, 30).
        return (corners[0] + corners[2]) * 0.5f;
    }
    return target.GetTransform().Position();
}
}  // namespace

void ForceClick::Reflect(engine::TypeBuilder<ForceClick>& t) {
    t.Field("Back", &ForceClick::Back)
        .Field("BoxEquipment", &ForceClick::BoxEquipment)
        .Field("ButtonRed", &ForceClick::ButtonRed)
        .Field("HeroAvatar", &ForceClick::HeroAvatar)
        .Field("HeroMenuTab", &ForceClick::HeroMenuTab)
        .Field("StageCombat", &ForceClick::StageCombat)
        .Field("StageTown", &ForceClick::StageTown)
        .Field("StatsCard", &ForceClick::StatsCard)
        .Field("TrainingCard", &ForceClick::TrainingCard)
        .Field("WeaponCard", &ForceClick::WeaponCard);
}

void ForceClick::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    instance_ = this;
    window_ = Owner().FindChild("Window", true);
    blockers = window_ ? window_->FindChild("Blockers", true) : nullptr;
    if (!window_ || !blockers) engine::Log::Error("ForceClick: the template lacks its Window/Blockers", &Owner());
    // A newly loaded scene closes the window, as its target may have gone with the old one. The
    // returned handle is kept so that OnDestroy can unsubscribe.
    sceneLoaded_ = engine::World::Current().SceneLoaded.Add(this, [this](const std::string&) { Close(); });
    Owner().SetActive(false);
}

void ForceClick::OnDestroy() {
    // The world may already be gone at shutdown, hence TryCurrent; the handler captures this and
    // must not outlive the component.
    if (sceneLoaded_)
        if (engine::World* w = engine::World::TryCurrent()) w->SceneLoaded.Remove(*sceneLoaded_);
    sceneLoaded_.reset();
    engine::Tweens::Kill(TweenReplace);
    ZBUIElement::OnDestroy();
}

void ForceClick::Init(engine::Ref<Pointer> pointer) {
    pointer_ = pointer;
    // The window is looked up in Awake, so that has to have run before it is read here.
    ForceAwake();
    Pointer* hand = pointer_.Get();
    engine::SceneObject* window = window_.Get();
    auto* rect = window ? window->GetComponent<engine::RectTransform>() : nullptr;
    if (hand && rect) hand->Set(*rect, PointerPos, PointerSize);
}

void ForceClick::open(engine::Vector3 pos, engine::Vector2 scale) {
    // Drops the delayed placement of an earlier Show, which would move this window after its own
    // delay.
    engine::Tweens::Kill(TweenReplace);
    Enable();
    if (engine::SceneObject* w = window_.Get()) {
        // Only x and y follow the target; the window keeps its own depth.
        const float z = w->GetTransform().Position().z;
        w->GetTransform().SetPosition({pos.x, pos.y, z});
    }
    if (engine::SceneObject* b = blockers.Get()) {
        // The z scale stays 1: a flat matrix could not be inverted by the hit tests.
        b->GetTransform().SetLocalScale({scale.x, scale.y, 1});
        b->SetActive(true);
    }
}

void ForceClick::Show(engine::Vector3 pos, engine::Vector2 scale, float delay, bool showPointer) {
    // Forgetting the previous target keeps LateUpdate from pulling the window away from this fixed
    // position.
    transformToPoint_.Reset();
    open(pos, scale);
    if (Pointer* hand = pointer_.Get()) {
        if (showPointer) hand->PopIn(false, delay);
        else hand->Disable();
    }
}

void ForceClick::Show(engine::SceneObject& target, engine::Vector2 scale, float delay, engine::Vector3 offset) {
    transformToPoint_ = &target;
    offset_ = offset;
    // The window opens at once and only the hand waits for the delay.
    open(pointOf(target) + offset, scale);
    if (Pointer* hand = pointer_.Get()) hand->PopIn(false, delay);
    // Places the window again once the delay is over, as the target may have moved. Nothing
    // happens if the target is gone or the window was closed meanwhile.
    engine::Tweens::DelayedCall(
        this, delay,
        [self = engine::Ref<ForceClick>(this)] {
            ForceClick* me = self.Get();
            engine::SceneObject* pointed = me ? me->transformToPoint_.Get() : nullptr;
            engine::SceneObject* w = me ? me->window_.Get() : nullptr;
            if (!pointed || !w || !me->IsShown()) return;
            const engine::Vector3 p = pointOf(*pointed) + me->offset_;
            w->GetTransform().SetPosition({p.x, p.y, w->GetTransform().Position().z});
        },
        true)
        .SetId(TweenReplace);
}

void ForceClick::LateUpdate() {
    // A target that moves (a building on a scrolling layer, a stage while the map travels) keeps
    // its window on it.
    engine::SceneObject* target = transformToPoint_.Get();
    engine::SceneObject* w = window_.Get();
    if (!target || !w) return;
    const engine::Vector3 p = pointOf(*target) + offset_;
    w->GetTransform().SetPosition({p.x, p.y, w->GetTransform().Position().z});
}

void ForceClick::Close() {
    engine::Tweens::Kill(TweenReplace);
    transformToPoint_.Reset();
    // Close also runs on scene loads, when nothing may be open, so the hand pops out only if it is
    // active.
    if (Pointer* hand = pointer_.Get(); hand && hand->Owner().ActiveSelf()) hand->PopOut();
    Disable();
}

// Answers false without casting a ray when there is no instance or when it or its blockers are
// inactive. Otherwise the graphic hit has to be the blockers object or one of its descendants, so
// a hit on the hand or on a button in the gap does not count.
bool ForceClick::BlocksPointer() {
    ForceClick* me = instance_.Get();
    engine::SceneObject* b = me ? me->blockers.Get() : nullptr;
    if (!b || !me->Owner().ActiveInHierarchy() || !b->ActiveInHierarchy()) return false;
    const engine::RaycastHit hit = engine::EventSystem::Current().Raycast(engine::Input::State().PointerPosition());
    engine::Graphic* g = hit.graphic.Get();
    return g && (&g->Owner() == b || g->Owner().IsChildOf(*b));
}

}  // namespace RUzevivur::UI
