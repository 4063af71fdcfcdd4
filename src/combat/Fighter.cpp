/*
 * Carries a combatant through a fight: set-up, spawning, turns, hits and healing, then death or
 * victory. Init must come first, because the other methods dereference the statuses, action
 * executor and texts it stores. A blow enters through GetHit, which has computeDamageTaken work
 * out its power and GetDamage take that from the health pool. At zero health the path goes on to
 * Die, whose animation ends in Disappear and the Disappeared event. The figure may be missing, so
 * methods test Anim() before using it, and animation callbacks hold a Ref to find out whether the
 * fighter still exists.
 */
#include "combat/Fighter.h"

#include "engine/di/Injection.h"

#include <cmath>

#include "combat/ActionHelper.h"
#include "combat/ActionView.h"
#include "combat/CombatDraw.h"
#include "state/CombatSettings.h"
#include "combat/ButtonActionInstant.h"
#include "combat/FighterAction.h"
#include "combat/FighterHero.h"
#include "combat/FighterStatus.h"
#include "combat/FighterUI.h"
#include "combat/HeroUI.h"
#include "state/Resistance.h"
#include "ui/TextDisplayer.h"
#include "state/NpcHelper.h"
#include "engine/tween/Tweens.h"
#include "state/EquipmentHelper.h"
#include "state/RingStats.h"
#include "library/GameStats.h"
#include "library/StatusIcon.h"
#include "library/ZBExtCameraOrtho.h"
#include "presentation/AnimHelper.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "library/ZBSkin.h"
#include "services/SteamAPI.h"
#include "ui/Bar.h"

ENGINE_REGISTER(Combat::Fighter)
ENGINE_INJECT(Combat::Fighter)

namespace Combat {

using engine::Tweens;
using engine::Vector3;
using RUzevivur::ZBAnimation;

// The pool exists from construction, so HealthPool() can be dereferenced before Init; the
// statuses, executor and texts are still null then.
Fighter::Fighter() : healthPool_(std::make_unique<RUzevivur::ResourcePool>()) {}
Fighter::~Fighter() = default;

void Fighter::Init(engine::Ref<CombatSettings> combatSettings, engine::Ref<ActionView> actionFx,
                   std::shared_ptr<FighterStatus> status, std::shared_ptr<FighterAction> action,
                   std::shared_ptr<Combat::TextDisplayer> textDisplayer) {
    combatSettings_ = combatSettings;
    actionFx_ = actionFx;
    status_ = std::move(status);
    actionManager_ = std::move(action);
    textDisplayer_ = std::move(textDisplayer);
    status_->Set(*this);
    actionManager_->Set(*this);
    state_ = FighterState{};
    // This replaces the pool made by the constructor, so a reference or bar bound to the earlier
    // pool does not carry over.
    healthPool_ = std::make_unique<RUzevivur::ResourcePool>();
    IdleTimeScale = 1;
    SetEnabled(false);
}

void Fighter::SetAnim(ZBAnimation* anim) { anim_ = anim; }

void Fighter::SetSkin(RUzevivur::Animation::ZBSkin* skin) { skin_ = skin; }

// Call after Init: the icons go to the status manager and the bar to the pool that Init made. A
// null panel just clears the reference. The panel is left disabled here.
void Fighter::SetFighterUI(FighterUI* ui) {
    ui_ = ui;
    if (!ui) return;
    if (RUzevivur::StatusIconManager* icons = ui->StatusIcons.Get()) {
        status_->Manager().SetStatusIconsManager(icons);
        icons->Set<StatusId>("Sprites/StatusIcons/", 30);
    }
    healthPool_->SetBar(ui->HealthBar.Get());
    ui->Disable();
}

void Fighter::SetFighter(Vector3 pos) {
    Display().Set(nullptr, pos, Vector3{Scale, Scale, Scale}, RUzevivur::ZBDisplay::KeepAngle, true);
    ResetState();
    textDisplayer_->Set();
}

// Clears the once-per-spawn escape and the statuses, but not Dead, which initState resets.
void Fighter::Spawn() {
    escapedDeathOnce = false;
    SetEnabled(true);
    Idle();
    status_->Reset();
    if (ZBAnimation* a = Anim()) {
        SetSortingOrder(a->SortOrderOrigin());
        const float duration = combatSettings_ ? combatSettings_->SpawnDuration() : 0.6f;
        // The fade-in takes half the spawn duration: 0.3 with the fallback of 0.6.
        a->Fade(0, 1, duration * 0.5f, Tweens::DefaultEase());
    }
}

// Being unable to act is tested before confusion, so a fighter both stunned and confused loses the
// turn instead of striking itself. CountTurn runs last, so the turn is chosen and started under
// the statuses held at its beginning.
TurnInfo Fighter::TryExecuteTurn() {
    TurnInfo info;
    if (!CanDoTurn()) {
        info = {true, true};
    } else if (status_->Has(StatusId::Confused)) {
        actionManager_->Do(ActionId::AtkSelf);
        info = {true, false};
    } else {
        info = executeTurn();
    }
    if (info.CountAsTurn) status_->CountTurn();
    return info;
}

// With power 10, a Strong attacker (x2), nothing blocked, resistance 0.25 and no shield, the
// result is 10 x 2 x 0.75 = 15. An attacker without current action data counts as Phy, and a
// fighter without a resistance table resists nothing.
float Fighter::computeDamageTaken(Fighter& attacker, float blockedDmg) {
    const FighterAction& action = attacker.ActionManager();
    const Element element = action.CurrData() ? action.CurrData()->Element() : Element::Phy;
    const Combat::Resistance* res = Resistance();
    const float resist = res ? res->Get(element) : 0.f;
    return (action.CurrPower * attacker.StatusDamageMod() - blockedDmg) * (1 - resist) * DmgReductionRatio();
}


bool Fighter::GetHit(Fighter& attacker) {
    if (state_.Dead) return false;
    ResetState();
    ResetAnim();
    const float power = computeDamageTaken(attacker, 0);
    // A fully resisted blow still goes on: GetDamage shows its number, and the action's statuses
    // are applied below.
    if (power == 0) textDisplayer_->Bonus(AbovePos(), "Combat/Event/Resist");
    GetDamage(power, ActionHelper::GetDamageText(attacker));
    // Dead is read again because GetDamage may have called Die; the flinch and the statuses are
    // for survivors.
    if (!state_.Dead) {
        ZBAnimation* a = Anim();
        // A shielded fighter, or one whose animation may not be cut, takes the damage without
        // flinching.
        if (power != 0 && a && a->CanBeCut() && !status_->Has(StatusId::Shield)) {
            engine::Ref<Fighter> self(this);
            a->Play(GetAnim("getHit"), false, [self] {
                if (Fighter* f = self.Get()) f->idleCheckGone();
            }, 1, true);
        }
        if (const ActionDataStru* row = attacker.ActionManager().CurrData()) {
            Fighter* self[] = {this};
            actionManager_->ApplyStatusAndProperty(self, *row, power);
        }
    } else if (auto* hero = dynamic_cast<FighterHero*>(&attacker)) {
        // A killing arrow of the hero may give its charge back.
        const RingStats* rings = hero->Rings();
        // TryRing stands last in the condition, so the ring is tried just for a bow kill by a hero
        // who has ring stats.
        if (engine::Str(hero->ActionManager().CurrId).starts_with("AtkBow") && rings &&
            hero->TryRing(RingEffect::FreeBowOnKillChance, rings->FreeBowOnKillChance()))
            if (HeroUI* ui = hero->GetHeroUI(); ui && ui->BtnAtkBow) ui->BtnAtkBow->IncreaseStack(1);
    }
    return true;
}

// A skeleton without "getBlock" plays "getHit" instead. Either way the end goes through
// idleCheckGone, so a fighter stopped away from its place is sent back.
void Fighter::GetBlocked(bool) {
    ZBAnimation* a = Anim();
    if (!a) return;
    engine::Ref<Fighter> self(this);
    a->Play(a->HasAnim("getBlock") ? "getBlock" : "getHit", false, [self] {
        if (Fighter* f = self.Get()) f->idleCheckGone();
    });
}

void Fighter::GetDamage(float value, DmgText type) {
    healthPool_->Decrease(value);
    const int facing = Anim() ? Anim()->Direction : 1;
    // The sign is reversed so that the number goes to the side the fighter is not facing.
    textDisplayer_->Damage(type, AbovePos(), -facing, value);
    // A fighter already dead (a blow of a cast on a fallen target) does not die twice.
    if (healthPool_->Curr() > 0 || state_.Dead) return;
    auto* hero = dynamic_cast<FighterHero*>(this);
    // The flag is tested before TryRing, so a spent escape does not try the ring again.
    if (hero && !escapedDeathOnce && hero->TryRing(RingEffect::PreventDeath, 100)) {
        // The hero's ring of escape: once per spawn, at 1 health and free of every ailment.
        escapedDeathOnce = true;
        healthPool_->SetCurr(1);
        status_->RemoveNegative();
        RUzevivur::GameStats::Set(GameStatsId::UsedOofRing, 1);
        SteamAPI::SubmitMisc();
        return;
    }
    Die();
}

// Heals a share of maximum health, rounded up: 0.25 of 50 is 12.5, so 13. The text shows this
// computed amount, whatever health was missing.
void Fighter::GetHeal(float ratio) {
    const float amount = std::ceil(healthPool_->Max() * ratio);
    healthPool_->Increase(amount);
    textDisplayer_->Heal(AbovePos(), amount);
}

float Fighter::DmgReductionRatio() const { return 1 - status_->ShieldProtectRatio(); }

bool Fighter::CanDoTurn() const { return !state_.Dead && !status_->Has(StatusId::Stun); }

// Killing the transform's tweens stops a move in progress, such as the one WalkAway starts.
void Fighter::Deactivate() {
    SetEnabled(false);
    Tweens::KillTarget(GetTransform());
}

// Pending delayed calls and statuses are stopped first, so they don't act on a dead fighter. Dead
// is set before the action ends and OnDie is raised, so listeners already see it. IsGone is
// cleared, so idleCheckGone has no reason to send the fighter back.
void Fighter::Die() {
    Deactivate();
    Tweens::Kill(DelayedCall());
    IsGone = false;
    status_->Stop();
    ResetState();
    state_.Dead = true;
    if (ZBAnimation* a = Anim()) {
        engine::Ref<Fighter> self(this);
        a->Play("die", false, [self] {
            if (Fighter* f = self.Get()) f->Disappear();
        }, 1, true);
        a->CancelPulse();
    }
    actionManager_->EndActionIfActing();
    OnDie.Invoke(*this);
}

// Without a figure there is nothing to fade, so Disappeared is raised at once; otherwise it waits
// for the fade to end.
void Fighter::Disappear() {
    ZBAnimation* a = Anim();
    if (!a) {
        Disappeared.Invoke();
        return;
    }
    const float duration = combatSettings_ ? combatSettings_->DisappearDuration() : 0.6f;
    engine::Ref<Fighter> self(this);
    a->Fade(-1, 0, duration, engine::Ease::Linear, [self] {
        if (Fighter* f = self.Get()) f->Disappeared.Invoke();
    });
}

// The resistance to this status is put to a draw; the text appears when the draw succeeds. Without
// a resistance table the status is never resisted here.
bool Fighter::TryResistStatus(StatusId id) {
    const Combat::Resistance* res = Resistance();
    if (!res) return false;
    if (!CombatDraw::Beats(res->Get(id))) return false;
    textDisplayer_->Bonus(AbovePos(), "Combat/Event/Resist");
    return true;
}

void Fighter::Win() {
    Idle();
    if (ZBAnimation* a = Anim()) a->SetTimeScale(0.6f);
}

void Fighter::Idle() {
    ResetState();
    ResetAnim();
    ZBAnimation* a = Anim();
    if (!a) return;
    if (status_->Has(StatusId::Stun) && a->HasAnim("idleStun")) a->Play(GetAnim("idleStun"), true);
    else a->Play(GetAnim("idleFight"), true);
}

void Fighter::idleCheckGone() {
    Idle();
    // Hit or blocked away from its place (during its own move), the fighter comes back.
    if (IsGone) actionManager_->OnBack();
}

// Dead and Activated are left alone, so a reset between actions does not revive a fighter.
void Fighter::ResetState() {
    state_.PlayingFlute = false;
    state_.Dodging = false;
    state_.Blocking = false;
}

void Fighter::initState() {
    state_.Dead = false;
    state_.Activated = true;
}

void Fighter::ResetAnim() {
    actionManager_->ResetAnim();
    if (auto* vize = dynamic_cast<AnimationArmature::VizeSkin*>(skin_.Get())) vize->ShowMainWeapons(Anim());
}

// Needs the figure, race and skin set beforehand: without a figure nothing is registered, and the
// Vize events depend on the other two. Dodging lasts until the animation's "dodgeEnd" event,
// unless ResetState clears it sooner.
void Fighter::addComAnimEvent() {
    ZBAnimation* a = Anim();
    if (!a) return;
    engine::Ref<Fighter> self(this);
    a->AddEventAction("dodgeEnd", [self] {
        if (Fighter* f = self.Get()) f->State().Dodging = false;
    });
    actionManager_->AddAnimEvent();
    if (IsVize())
        if (auto* vize = dynamic_cast<AnimationArmature::VizeSkin*>(skin_.Get())) vize->AddEventAnim(a);
}

void Fighter::SetSortingOrder(int order) {
    if (ZBAnimation* a = Anim()) a->SetSortOrder(order);
    status_->UpdateSortingOrder(order);
}

std::string Fighter::AnimSuffix() const { return NpcHelper::GetAnimSuffixForSkin(NpcId::None, race_, skin_.Get()); }

// Without a figure this returns the caller's own `id`. A literal passed in makes a temporary
// string that lives to the end of the full expression, so use the result inside the same call, as
// Play(GetAnim("idleFight"), true) does.
const std::string& Fighter::GetAnim(const std::string& id) const {
    const ZBAnimation* a = Anim();
    if (!a) return id;
    return RUzevivur::AnimHelper::TrySuffix(*a, id, AnimSuffix());
}

void Fighter::WalkAway(int direction) {
    // The goal lies 3 units past the screen edge: if Right() is 8, direction 1 gives 11 and -1
    // gives -11.
    const float x = (::ZBExtCameraOrtho::Right() + 3) * static_cast<float>(direction);
    Tweens::MoveX(GetTransform(), x, 2.65f).SetEase(engine::Ease::Linear);
    if (ZBAnimation* a = Anim()) {
        a->Play("walk", true);
        a->SetFlipX(!a->FlipX());
    }
}

// Strong is tested first, so it wins over Weak; the two do not cancel out.
float Fighter::StatusDamageMod() const {
    if (status_->Has(StatusId::Strong)) return 2;
    if (status_->Has(StatusId::Weak)) return 0.5f;
    return 1;
}

std::string Fighter::CurrMeleePart() const {
    if (!skin_ || !skin_->HasSlot("Weapon")) return "";
    return EquipmentHelper::GetWeaponPart(skin_->GetAttachment("Weapon"));
}

// Falls back to the transform without a figure. Depth is set to 0, so the bone's own z does not
// reach the texts placed here.
Vector3 Fighter::AbovePos() const {
    const ZBAnimation* a = Anim();
    Vector3 p = a ? a->GetBonePos("PointAbove", 1) : GetTransform().Position();
    return {p.x, p.y, 0};
}

Vector3 Fighter::CorePos() const {
    const ZBAnimation* a = Anim();
    Vector3 p = a ? a->GetBonePos("PointCore", 1) : GetTransform().Position();
    return {p.x, p.y, 0};
}

Vector3 Fighter::AbovePosOffset(float offsetUp) const { return AbovePos() + Vector3{0, offsetUp, 0}; }

void Fighter::Update() {
    status_->UpdateGfxPos();
    // Written again on each update while an idle plays, so a change to IdleTimeScale takes effect
    // without restarting the animation.
    if (ZBAnimation* a = Anim(); a && a->IsPlayingType("idle")) a->SetTimeScale(IdleTimeScale);
}

void Fighter::OnDestroy() {
    // The statuses are null if the fighter is destroyed before Init ran.
    if (status_) status_->Stop();
    ZBBehaviour::OnDestroy();
}

std::string Fighter::ToString() const { return Owner().Name(); }

}  // namespace Combat
