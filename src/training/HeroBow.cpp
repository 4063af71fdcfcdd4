/*
 * Drives the bow from pointer and mouse button, frame by frame. Init hands over the arrow pool and
 * factory, then SetArrowContainer joins them to the object that holds the arrows. Update moves the
 * bow, then a press starts "load"; completeLoading or allowShoot raises canShoot_ and
 * mustAutoShoot_, and shoot lowers both and draws from the pool. Animation callbacks link "load"
 * to "idle3D" and "shoot" back to "idle".
 */
#include "training/HeroBow.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "library/GlobalManager.h"
#include "library/ZBAnimation.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBTime.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(Hero::HeroBow)
ENGINE_INJECT(Hero::HeroBow)

namespace Hero {

void HeroBow::Reflect(engine::TypeBuilder<HeroBow>& t) {
    t.Field("dragPower", &HeroBow::dragPower).Field("offsetFromMouse", &HeroBow::offsetFromMouse);
}

void HeroBow::Init(RUzevivur::Pool<Training::Arrow>* arrowPool, std::shared_ptr<Training::Arrow::Factory> arrowFact) {
    arrowPool_ = arrowPool;
    arrowFactory_ = std::move(arrowFact);
    Display().SetPos(GetTransform().LocalPosition(), true);
}

void HeroBow::SetArrowContainer(RUzevivur::ZBBehaviour* container) {
    arrowContainer_ = container;
    // Init has to come first: with no pool yet, the container is stored but the factory never
    // reaches the pool.
    if (arrowPool_ && container) arrowPool_->Set(arrowFactory_, &container->Owner());
}

void HeroBow::Awake() {
    ZBBehaviour::Awake();
    anim_ = Owner().GetComponent<RUzevivur::ZBAnimation>();
}

void HeroBow::Start() {
    ZBBehaviour::Start();
    if (RUzevivur::ZBAnimation* a = anim_.Get()) {
        a->SetFromComponent(Owner().Name(), "hero top", &Owner());
        a->SetMix(0.04f, "shoot", "idle");
        a->SetMix(0.28f, "load", "idle3D");
        a->SetMix(0, "load", "shoot");
        a->SetMix(0, "idle3D", "shoot");
        a->AddMultipleCutRestriction(1, {"load", "shoot"});
    }
    idle();
}

void HeroBow::idle() {
    if (RUzevivur::ZBAnimation* a = anim_.Get()) a->Play("idle", true);
}

void HeroBow::completeLoading() {
    if (RUzevivur::ZBAnimation* a = anim_.Get()) a->Play("idle3D", true);
    allowShoot();
}

// Two flags, because the release may come after this point (canShoot_ waits for the button-up
// event) or may already have happened (mustAutoShoot_ tests that the button is up).
void HeroBow::allowShoot() {
    canShoot_ = true;
    mustAutoShoot_ = true;
}

void HeroBow::stop() {
    canShoot_ = false;
    mustAutoShoot_ = false;
    lastArrow_ = nullptr;
    if (arrowPool_) arrowPool_->Clear();
}

bool HeroBow::playing(const char* anim) const {
    RUzevivur::ZBAnimation* a = anim_.Get();
    return a && a->IsPlaying(anim);
}

void HeroBow::Update() {
    ZBBehaviour::Update();
    const bool paused = RUzevivur::GlobalManager::GamePaused();
    if (engine::Input::State().CursorVisible() != paused) engine::Input::SetCursorVisible(paused);
    if (paused) return;

    engine::Transform& t = GetTransform();
    const engine::Vector3 aim = ZBExtCameraOrtho::MousePos2D() + offsetFromMouse;
    const engine::Vector3 p = t.Position();
    // Covers a share of the remaining gap: a step of 0.02 with dragPower 6 moves 12% of the way.
    // The cap at 1 lands a long frame on the aim instead of beyond it.
    t.SetPosition(p + (aim - p) * std::min(1.f, RUzevivur::ZBTime::SmoothScaled() * dragPower));

    RUzevivur::ZBAnimation* a = anim_.Get();
    if (engine::Input::GetMouseButtonDown(0) && !playing("load") && !playing("idle3D")) {
        if (a) {
            engine::Ref<HeroBow> self(this);
            a->Play("load", false, [self] {
                if (self) self->completeLoading();
            });
            static const std::vector<std::string> drawn{"Hand1", "Arrow"};  // shown at every draw
            a->SetAlphaSlots(1, drawn);
        }
        Sfx::Play(Sfx::Combat::ArrowDraw);
        Sfx::Play(Sfx::Combat::BowDraw);
        if (!a) allowShoot();  // without a skeleton the draw is immediate
    }
    if (a && playing("idle3D")) {
        const float x = std::clamp(t.Position().x, -4.f, 4.f);
        // Maps x from -4..4 to 0..1: x = 0 gives 0.5, and x = 4 gives 1, held to 0.99 so the pose
        // stays short of the end.
        a->GoToRatio(std::clamp((x + 4) * 0.125f, 0.f, 0.99f));
    }
    // Must precede the release test. A button let go at half the draw shoots nothing then; once
    // Progress passes 0.8 mustAutoShoot_ is set and the arrow leaves in that same frame.
    if (a && playing("load") && a->Progress() > DrawnProgress) allowShoot();

    const bool release = engine::Input::GetMouseButtonUp(0) && canShoot_;
    const bool auto_ = !engine::Input::GetMouseButton(0) && mustAutoShoot_;
    if (release || auto_) shoot();
}

void HeroBow::shoot() {
    // Both flags drop before anything else, so one draw gives one arrow.
    canShoot_ = false;
    mustAutoShoot_ = false;
    if (arrowPool_) lastArrow_ = arrowPool_->Draw();
    if (RUzevivur::ZBAnimation* a = anim_.Get()) {
        engine::Ref<HeroBow> self(this);
        a->Play("shoot", false, [self] {
            if (self) self->idle();
        }, ShootTimeScale);
    }
    Sfx::Play(Sfx::Combat::BowShoot);
}

}  // namespace Hero
