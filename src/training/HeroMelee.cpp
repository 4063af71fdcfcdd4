/*
 * Turns attack keys or pad buttons into chained sword strikes, and connects the on-screen pad's
 * buttons. Update takes one key per frame from GetKey and either strikes at once or keeps it in
 * keyBuffered until the current animation may be cut. handleAttack offers the key to the
 * horizontal and vertical handlers, which pick the next strike from the one playing, queue the
 * idle and set HitDirection. UIMeleeCtrl registers itself in Awake as the single instance that
 * GetKey consults.
 */
#include "training/HeroMelee.h"

#include <cctype>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "state/EquipmentIds.h"
#include "state/EquipmentState.h"
#include "presentation/HeroBase.h"
#include "library/ZBInput.h"
#include "presentation/Sfx.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "state/Tutorial.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Hero::HeroMelee)
ENGINE_REGISTER(UIMeleeCtrl)

namespace Hero {

namespace {
const std::string kSwing = "SwingShort";
bool playing(RUzevivur::ZBAnimation& a, const char* id) { return a.IsPlaying(id); }
}  // namespace

void HeroMelee::Start() {
    HeroTraining::Start();
    if (RUzevivur::ZBAnimation* a = Anim(); a && !a->Skeleton())
        a->SetFromResources(Owner().Name(), "fighters", SkeletonPath, &GetTransform(), false);
    // OnEnable skips the idle while there is no skeleton, so the first one is started here, once
    // the skeleton has been loaded.
    if (RUzevivur::ZBAnimation* a = Anim(); a && Owner().ActiveInHierarchy() && Enabled()) idle();
}

void HeroMelee::OnEnable() {
    if (RUzevivur::ZBAnimation* a = Anim(); a && a->Skeleton()) idle();
    // A key kept from before the hero was disabled must not strike on return.
    keyBuffered.clear();
}

std::string HeroMelee::GetKey() const {
    // The pad wins over the keyboard while it holds a command.
    if (UIMeleeCtrl* pad = UIMeleeCtrl::Instance(); pad && !pad->State().empty()) return pad->State();
    return std::string(RUzevivur::ZBInput::GetWhichIsDown(attackKeys));
}

bool HeroMelee::Hitting() const {
    RUzevivur::ZBAnimation* a = Anim();
    return a && a->IsPlayingType("trainAttackMelee") && a->Progress() < HeroHittingDurationRatio;
}

void HeroMelee::Update() {
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) return;
    const std::string k = GetKey();
    // Keys pressed during "getHit" are dropped, not buffered; a key buffered earlier survives and
    // strikes afterwards.
    if (a->IsPlaying("getHit")) return;
    if (!k.empty()) {
        if (a->CanBeCut()) handleAttack(k);
        else keyBuffered = k;
    } else if (!keyBuffered.empty() && a->CanBeCut()) {
        // Copied out first, since handleAttack takes its key by reference and clearing the member
        // would empty it.
        const std::string buffered = keyBuffered;
        keyBuffered.clear();
        handleAttack(buffered);
    }
}

void HeroMelee::handleAttack(const std::string& key) {
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) return;
    // Read once before the strikes, which may change the flip. Both calls then judge the facing
    // the hero had when the key came: for "Right" the key points behind a flipped hero, for "Left"
    // behind an unflipped one.
    const bool f = a->FlipX();
    handleAttackX(key, "Right", f, Combat::Direction::Front, kSwing + "1");
    handleAttackX(key, "Left", !f, Combat::Direction::Back, kSwing + "2");
    handleAttackY(key);
    if (UIMeleeCtrl* pad = UIMeleeCtrl::Instance()) pad->OnDownKey("");
}

void HeroMelee::handleAttackX(const std::string& key, const char* input, bool flip, Combat::Direction direction,
                              const std::string& soundId) {
    if (key != input) return;
    RUzevivur::ZBAnimation& a = *Anim();
    // A key pointing behind the hero in the middle of strike 1 or 2 plays strike 3 without turning
    // the figure; HitDirection still takes the key's side. Otherwise the hero turns to the key,
    // and strikes 1 and 2 alternate.
    if (flip && (playing(a, "trainAttackMelee1") || playing(a, "trainAttackMelee2"))) {
        a.Play("trainAttackMelee3", false, {}, 1, true);
    } else {
        a.Play(playing(a, "trainAttackMelee1") ? "trainAttackMelee2" : "trainAttackMelee1", false, {}, 1, true);
        a.SetFlipX(direction == Combat::Direction::Back);
    }
    a.Queue(idleAnimId(), true);
    HitDirection = direction;
    Sfx::Play(soundId);
}

void HeroMelee::handleAttackY(const std::string& key) {
    if (key != "Up") return;
    // Dereferenced without a test: handleAttack has already checked the animation, so a new caller
    // must do the same.
    RUzevivur::ZBAnimation& a = *Anim();
    a.Play(playing(a, "trainAttackMelee4") ? "trainAttackMelee5" : "trainAttackMelee4", false, {}, 1, true);
    a.Queue(idleAnimId(), true);
    HitDirection = Combat::Direction::Up;
    Sfx::Play(kSwing + "3");
}

void HeroMelee::Parry() {
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) return;
    const std::string current = a->CurrAnimID();
    const char last = current.empty() ? '\0' : current.back();
    // The parry takes its number from the strike it interrupts: "trainAttackMelee3" leads to
    // "trainAttackParry3". A name with no final digit, or an empty one, gives 0. The cast matters
    // because isdigit is undefined for negative char values.
    const int n = std::isdigit(static_cast<unsigned char>(last)) ? last - '0' : 0;
    a->Play("trainAttackParry" + std::to_string(n), false, {}, 1, true);
    a->Queue(idleAnimId(), true);
}

void HeroMelee::setSkin() {
    if (Tutorial::Running()) return;
    holdBestSword();
}

void HeroMelee::setSkinBackToNormal() { releaseSword(); }

}  // namespace Hero

void UIMeleeCtrl::Reflect(engine::TypeBuilder<UIMeleeCtrl>& t) {
    t.Field("_uiContainer", &UIMeleeCtrl::_uiContainer).Field("_uiDoge", &UIMeleeCtrl::_uiDoge);
}

UIMeleeCtrl* UIMeleeCtrl::Instance() { return RUzevivur::WorldSingle<UIMeleeCtrl>::Get(); }

void UIMeleeCtrl::Awake() {
    RUzevivur::WorldSingle<UIMeleeCtrl>::Set(this);
    // The attack buttons hold their command while pressed; the dodge buttons run their action.
    if (engine::SceneObject* panel = _uiContainer.Get())
        for (const char* key : {"Right", "Left", "Up"})
            if (engine::SceneObject* o = panel->FindChild(key, true))
                if (auto* b = o->GetComponent<RUzevivur::UI::ZBButton>()) {
                    const std::string command = key;
                    b->Clicked.Add(this, [this, command](RUzevivur::UI::ZBButton*) { OnDownKey(command); });
                    b->Released.Add(this, [this](RUzevivur::UI::ZBButton*) { OnUpKey(); });
                }
    if (engine::SceneObject* panel = _uiDoge.Get()) {
        const std::pair<const char*, void (UIMeleeCtrl::*)()> doges[] = {
            {"Up", &UIMeleeCtrl::OnDogeUp}, {"Down", &UIMeleeCtrl::OnDogeDown},
            {"Left", &UIMeleeCtrl::OnDogeLeft}, {"Right", &UIMeleeCtrl::OnDogeRight}};
        // The handler is captured by an initializer because a structured binding cannot be
        // captured by plain name before C++20.
        for (auto [key, handler] : doges)
            if (engine::SceneObject* o = panel->FindChild(key, true))
                if (auto* b = o->GetComponent<RUzevivur::UI::ZBButton>())
                    b->Clicked.Add(this, [this, handler = handler](RUzevivur::UI::ZBButton*) { (this->*handler)(); });
    }
}
void UIMeleeCtrl::Start() { state_.clear(); }
void UIMeleeCtrl::OnDestroy() {
    RUzevivur::WorldSingle<UIMeleeCtrl>::Clear(this);
}

void UIMeleeCtrl::OnActiveCtrl(bool active) {
    if (engine::SceneObject* c = _uiContainer.Get()) c->SetActive(active);
    // The dodge buttons go off whatever the argument, so OnActiveDoge has to be called after this
    // to show them.
    if (engine::SceneObject* d = _uiDoge.Get()) d->SetActive(false);
    // A button hidden while pressed might never report its release, and GetKey would go on
    // returning its command.
    if (!active) state_.clear();
}

void UIMeleeCtrl::OnActiveDoge() {
    if (engine::SceneObject* d = _uiDoge.Get()) d->SetActive(true);
}

// Replaces all four actions at once. They share one type, so arguments in the wrong order still
// compile: left, right, up, down.
void UIMeleeCtrl::SetEvent(std::function<void()> left, std::function<void()> right, std::function<void()> up,
                           std::function<void()> down) {
    actLeft_ = std::move(left);
    actRight_ = std::move(right);
    actUp_ = std::move(up);
    actDown_ = std::move(down);
}
