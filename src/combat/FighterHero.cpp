/*
 * Runs the hero's side of a fight: placement, chance rolls, the super-critical prompt, and the
 * real-time block and dodge. Placement takes the figure, health, level and skin from the hero
 * model. The button handlers put the hero into a blocking or dodging state, and the attacker's
 * blow later tests that state through TryDodge and TryBlock, which may answer with a counter
 * action. Timing decides the counter: the block measures how long it has been held, the dodge how
 * far its animation has played. Callbacks given to animations, tweens and the prompt hold a weak
 * handle to the hero and do nothing once it is gone.
 */
#include "combat/FighterHero.h"

#include "engine/di/Injection.h"

#include "combat/ActionDataStru.h"
#include "combat/ActionView.h"
#include "combat/ButtonActionInstant.h"
#include "combat/CombatDraw.h"
#include "state/CombatSettings.h"
#include "combat/FighterAction.h"
#include "combat/FighterStatus.h"
#include "combat/FighterUI.h"
#include "combat/FluteController.h"
#include "combat/HeroController.h"
#include "combat/HeroUI.h"
#include "combat/JoinedName.h"
#include "state/Resistance.h"
#include "combat/Status.h"
#include "ui/TextDisplayer.h"
#include "state/XpHero.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "state/EquipmentHelper.h"
#include "presentation/HeroBase.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"
#include "state/RingStats.h"
#include "state/SkillStats.h"
#include "library/GameStats.h"
#include "library/ZBExtString.h"
#include "library/ZBInput.h"
#include "library/ZBTime.h"
#include "presentation/Sfx.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "state/Tutorial.h"
#include "ui/Prompt.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Combat::FighterHero)
ENGINE_INJECT(Combat::FighterHero)

namespace Combat {

using engine::Vector3;
using RUzevivur::GameStats;
using RUzevivur::ZBAnimation;
using RUzevivur::UI::UIAnimation;

FighterHero::FighterHero() : resistance_(std::make_unique<Combat::Resistance>()) {}
// Defined here because the header only declares FluteController, and a unique_ptr needs the
// complete type to delete it.
FighterHero::~FighterHero() = default;

void FighterHero::Init(engine::Ref<Hero::HeroBase> hero, engine::Ref<RUzevivur::Prompt> prompt,
                       engine::Ref<HeroController> heroControler, SkillStats& skillStats, RingStats& ringStats) {
    hero_ = hero;
    prompt_ = prompt;
    heroControler_ = heroControler;
    skillStats_ = &skillStats;
    ringStats_ = &ringStats;
    // Flute() dereferences this pointer without a test, so Init must run before anyone asks for
    // the flute.
    fluteController_ = std::make_unique<FluteController>(*this);
}

HeroUI* FighterHero::GetHeroUI() const { return heroUI_.Get(); }
void FighterHero::SetHeroUI(HeroUI* ui) { heroUI_ = ui; }
HeroController* FighterHero::Controller() const { return heroControler_.Get(); }
Hero::HeroBase* FighterHero::HeroModel() const { return hero_.Get(); }

void FighterHero::Start() {
    Fighter::Start();
    firstRun();
}

// The set-up of the first run. The fight places the hero before it first enables it, so the
// placement runs it too: the name it gives is the figure's id and the delayed-call id.
void FighterHero::firstRun() {
    // Start and SetFighter both call this in either order; the flag lets the first call do the
    // work and turns later ones into no-ops.
    if (firstRunDone_) return;
    firstRunDone_ = true;
    SetRace(::Race::Vize);
    if (Hero::HeroBase* hero = hero_.Get()) {
        hero->Owner().SetParent(&Owner(), false);
        hero->debugID = "heroFighter";
    }
    Owner().SetName("Hero");
    if (RUzevivur::Prompt* prompt = prompt_.Get()) {
        prompt->Set(Owner().Parent() ? &Owner().Parent()->GetTransform() : nullptr, CombatSettings::PromptCriticDuration, 1)
            .SetSounds(Sfx::Combat::CriticValid, Sfx::Combat::CriticMiss);
    }
}

// The order matters: firstRun gives the object the name under which the figure is loaded, and
// SetAnim must come before Anim() is read for the alpha and direction. Each placement also refills
// the health from the statistics and clears the block timer and the first-spell flag.
void FighterHero::SetFighter(Vector3 pos) {
    firstRun();
    Fighter::SetFighter(pos);
    Hero::HeroBase* hero = hero_.Get();
    if (hero && hero->Anim()) {
        SetAnim(hero->Anim());
        hero->Anim()->SetFromResources(Owner().Name(), "fighters", SkeletonPath, &GetTransform());
    }
    ZBAnimation* a = Anim();
    if (a) {
        a->SetAlpha(0);
        a->Direction = 1;
    }
    initState();
    FirstSpellMegaUsed = false;
    blockingTimeCnt = 0;
    if (HeroStats* stats = Stats()) HealthPool().Set(stats->Health());
    if (FighterUI* ui = UI()) {
        ui->Enable();
        if (engine::Text* level = ui->Level.Get(); level && hero && hero->Xp())
            level->SetText(std::to_string(hero->Xp()->Level()));
        if (engine::Text* name = ui->Name.Get()) name->SetText(RUzevivur::ZBExtString::ToUpper(HeroState::Name()));
    }
    if (hero) SetSkin(hero->Skin());
    MeleeAtkSfx = EquipmentHelper::GetAtkSound(CurrMeleePart());
    addComAnimEvent();
}

HeroStats* FighterHero::Stats() const {
    Hero::HeroBase* hero = hero_.Get();
    return hero ? hero->Stats() : nullptr;
}

// Halves the chance that TryAbility and TryRing roll: a 30 percent skill succeeds 15 percent of
// the time with daggers.
float FighterHero::WeaponChanceMod() const { return CurrMeleePart() == "Daggers" ? 0.5f : 1.f; }

// ---- chance rolls ----

bool FighterHero::TryAbility(SkillId id) {
    if (!skillStats_) return false;
    const std::string_view name = NameOf(id);  // builds no text
    const auto* member = SkillStats::Members().FindMethodMember(name);
    if (!member) {
        engine::Log::Warning("FighterHero:: the skill " + std::string(engine::Str(id)) + " has no chance to roll");
        return false;
    }
    // The chance comes from the SkillStats method that bears the skill's name, so a SkillId
    // without a method of that name can't be rolled and ends in the warning above. The text
    // appears on success only.
    if (!CombatDraw::Chance(WeaponChanceMod() * member->Number(*skillStats_))) return false;
    TextDisplayer().Ability(AbovePos(), id);
    return true;
}

bool FighterHero::TryRing(RingEffect effect, float chance) {
    const RingStats* rings = Rings();
    // A ring that isn't worn returns before the draw, so it uses up no random number.
    if (!rings || !rings->Has(effect)) return false;
    if (!CombatDraw::Chance(WeaponChanceMod() * chance)) return false;
    TextDisplayer().Ring(AbovePos(), effect);
    return true;
}

bool FighterHero::TryThrow() {
    const HeroStats* stats = Stats();
    // Compares a percentage directly, without the dagger factor: a throw chance of 25 succeeds
    // when the draw is below 0.25.
    return stats && CombatDraw::Rand() * 100 < stats->ThrowChance();
}

bool FighterHero::TryCritic() {
    // The tutorial decides the outcome itself and nothing is drawn, so its scripted strikes stay
    // predictable.
    if (::Tutorial::Running()) return ::Tutorial::ForceCritic();
    const HeroStats* stats = Stats();
    return stats && CombatDraw::Chance(stats->CriticalChance());
}

void FighterHero::TryEnraged() {
    // Checked before the roll, so no ability text pops up when the status is already there. At
    // exactly a quarter of the health nothing is rolled: 24 of 100 rolls, 25 does not.
    if (HealthPool().Ratio() >= EnragedThreshold || Status().Has(StatusId::Strong)) return;
    if (TryAbility(SkillId::StrongChance)) Status().AddStatus(Status::Strong, 1);
}

ActionId FighterHero::TryRangeSpecial(ActionId id) {
    if (id == ActionId::AtkThrow) return TryAbility(SkillId::RangeSpeChance) ? ActionId::AtkThrowConfusion : id;
    if (id == ActionId::AtkBow) {
        // Poison is rolled only after fire has failed, so its real share is smaller than its
        // value: with 20 percent each and no daggers, 20 percent of shots burn, 16 percent poison
        // and 64 percent stay plain.
        if (TryAbility(SkillId::RangeSpeChance)) return ActionId::AtkBowFire;
        if (TryAbility(SkillId::RangePoisonChance)) return ActionId::AtkBowPoison;
    }
    return id;
}

bool FighterHero::TryPickpocket(Fighter& target) {
    if (!TryAbility(SkillId::PickpocketChance)) return false;
    Pickpocket.Invoke(target);
    return true;
}

// ---- critical and super-critical ----

void FighterHero::PromptSuperCritical() {
    Sfx::Play(Sfx::Combat::CriticAlert);
    RUzevivur::Prompt* prompt = prompt_.Get();
    if (!prompt) return;
    engine::Ref<FighterHero> self(this);
    // The first callback upgrades the strike, the second tells the prompt where to stand. The
    // position is worked out at each call, so it follows a hero that moves.
    prompt->Start(0.5f, RUzevivur::ZBInput::Prompt, [self] {
        if (FighterHero* h = self.Get()) h->doSuperCritical();
    }, [self] {
        FighterHero* h = self.Get();
        return h ? h->GetPromptPos() : Vector3{};
    });
}

Vector3 FighterHero::GetPromptPos() const {
    const float d = Anim() ? static_cast<float>(Anim()->Direction) : 1.f;
    const Vector3 at = GetTransform().Position();
    // The direction mirrors the offset to the side the hero faces: at x = 5 facing left (-1), a
    // melee critical puts the prompt at x = 3.4 and 3.4 above the hero.
    if (ActionManager().CurrId == ActionId::AtkMeleeCritic) return at + Vector3{d * 1.6f, 3.4f, 0};
    return at + Vector3{d * 1.35f, 2.2f, 0};
}

void FighterHero::doSuperCritical() {
    GameStats::Increase(GameStatsId::TotalSuperCritic, 1);
    FighterAction& action = ActionManager();
    // Replaces the power of the action already under way, so only what reads CurrPower after this
    // point gets the higher value. Without statistics the old power stays, but the action is still
    // marked super-critical.
    if (const HeroStats* stats = Stats())
        action.CurrPower = action.CurrId == ActionId::AtkMeleeCritic ? stats->MeleeSuperCritDmg() : stats->RangeSuperCritDmg();
    action.SuperCritical = true;
    // The draw happens only with a staff in hand, where the dagger factor would be 1, so it is
    // rightly left out of the roll.
    if (CurrMeleePart() == "Staff" && skillStats_ &&
        CombatDraw::Chance(static_cast<float>(skillStats_->MagicCritResetChance()))) {
        TextDisplayer().Ability(AbovePos(), SkillId::MagicCritResetChance);
        if (HeroController* c = heroControler_.Get()) c->ResetOneWispcraftSkill();
    }
}

// ---- the bow ----

void FighterHero::AddAtkBowInQueue() {
    HeroUI* ui = heroUI_.Get();
    ButtonActionInstant* bow = ui ? ui->BtnAtkBow.Get() : nullptr;
    if (!bow) return;
    // A shot enters the queue only if the button can be used now, and it is paid for at that
    // moment, not when it is fired.
    if (bow->CanUse()) {
        ++AtkBowQueued;
        bow->Use(false);
    } else {
        UIAnimation::ActionDenied(*bow);
    }
}

// ---- the block ----

void FighterHero::showMainWeapons() {
    if (auto* skin = dynamic_cast<AnimationArmature::VizeSkin*>(Skin())) skin->ShowMainWeapons(Anim());
}

void FighterHero::BlockIn() {
    // Counts before the early return, so the time also runs while already blocking or still
    // dodging. TryBlock compares this total with the counter window, which makes a block held for
    // long lose its counter.
    blockingTimeCnt += RUzevivur::ZBTime::SmoothScaled();
    if (State().Blocking || State().Dodging) return;
    State().Blocking = true;
    BlockIdle();
    Sfx::Play(Sfx::Combat::BlockIn);
}

void FighterHero::BlockIdle() {
    if (auto* skin = dynamic_cast<AnimationArmature::VizeSkin*>(Skin())) {
        skin->ShowMainWeapons(Anim());
        skin->ShowShieldFront(Anim());
    }
    if (ZBAnimation* a = Anim()) a->Play(GetAnim("blockIdle"), true);
}

void FighterHero::BlockOut() {
    // Cleared even when the hero isn't blocking, since BlockIn may have counted time during a
    // dodge; the leftover would shorten the next counter window.
    blockingTimeCnt = 0;
    if (!State().Blocking) return;
    State().Blocking = false;
    ZBAnimation* a = Anim();
    // Goes to idle only from a block animation, so that letting go of the block doesn't cut a hit
    // or an attack that has taken over.
    if (a && a->CurrAnimID().starts_with("block")) {
        Idle();
        Sfx::Play(Sfx::Combat::BlockOut);
    }
}

// The first value returned says whether the blow was stopped, the second whether it was countered.
// An unblockable blow breaks the guard and returns false for both, so the attacker goes on to hit.
EvadeResult FighterHero::TryBlock(Fighter& attacker) {
    const ActionDataStru* row = attacker.ActionManager().CurrData();
    const bool unblockable = row && row->HasProperty(PropId::Unblockable);
    if (!State().Blocking) return {false, false};
    HeroUI* ui = heroUI_.Get();
    // Comes before the unblockable test, so the button is used for a broken guard as well.
    if (ButtonActionInstant* block = ui ? ui->BtnBlock.Get() : nullptr) block->Use(false);
    ZBAnimation* a = Anim();
    engine::Ref<FighterHero> self(this);
    if (unblockable) {
        ResetState();
        if (a)
            a->Play("getBlock", false, [self] {
                if (FighterHero* h = self.Get()) h->Idle();
            });
        TextDisplayer().Malus(AbovePos(), "Combat/Property/Unblockable");
        Sfx::Play(Sfx::Combat::Property[PropId::Unblockable]);
        return {false, false};
    }
    SetEvadedAttacker(&attacker);
    if (auto* skin = dynamic_cast<AnimationArmature::VizeSkin*>(Skin())) {
        skin->ShowMainWeapons(a);
        skin->ShowShieldFront(a);
    }
    if (a) {
        a->Play(GetAnim("block"), false, [self] {
            if (FighterHero* h = self.Get()) h->BlockIdle();
        }, 1, true);
        a->PulseSlot("Shield", engine::Color::White(), 0.8f, 0.2f);
    }
    if (ActionView* fx = ActionFx()) fx->Block(*this);
    const HeroStats* stats = Stats();
    float damage = std::max(0.f, computeDamageTaken(attacker, stats ? stats->BlockedDmg() : 0.f));
    const bool ranged = row && row->Reach() == Reach::Range;
    // The window includes its limit. A later block, or any block in the tutorial, still takes the
    // reduced damage below but earns no counter.
    if (!::Tutorial::Running() && !State().Dead && blockingTimeCnt <= CombatSettings::BlockCounterTiming) {
        // A well-timed block cancels a shot's damage altogether, while a melee blow still deals
        // its blocked part. That part can kill, which is why the hero's life is tested again after
        // GetDamage.
        if (ranged) damage = 0;
        GetDamage(damage, DmgText::Block);
        const bool alive = !State().Dead;
        if (alive) {
            TextDisplayer().Counter(AbovePos());
            // Only a melee blow starts the counter action here; for a shot the second returned
            // value alone reports the counter. The short delay lets this call return to the
            // attacker's blow before the hero's own action begins, and the id lets the pending
            // call be found and cancelled.
            if (!ranged)
                engine::Tweens::DelayedCall(this, 0.04f, [self] {
                    if (FighterHero* h = self.Get()) h->ActionManager().Do(ActionId::AtkMeleeCounter);
                }).SetId(DelayedCall());
        }
        return {true, alive};
    }
    GetDamage(damage, DmgText::Block);
    return {true, false};
}

// ---- the dodge ----

void FighterHero::Dodge() {
    Sfx::Play(Sfx::Combat::Dodge);
    Combat::Direction direction = Direction::Front;
    if (Fighter* acting = FighterAction::FighterActing()) {
        const FighterAction& action = acting->ActionManager();
        // The button is used, and the free-dodge chance rolled, only when the action under way
        // targets the hero; otherwise the dodge just plays.
        if (action.IsTargeting(*this)) {
            const bool free = TryAbility(SkillId::DodgeFreeChance);
            HeroUI* ui = heroUI_.Get();
            if (ButtonActionInstant* dodge = ui ? ui->BtnDodge.Get() : nullptr) dodge->Use(free);
        }
        // An unknown direction word reads Front.
        if (!action.CurrDirection.empty())
            direction = engine::TryToEnum<Combat::Direction>(action.CurrDirection).value_or(Direction::Front);
        // The direction becomes part of the animation's name, as in "dodgeFront", so None has to
        // be replaced by a real direction.
        if (direction == Direction::None) direction = Direction::Front;
    }
    showMainWeapons();
    State().Dodging = true;
    // A dodge ends the block without going through BlockOut, so the block timer keeps its value
    // and BlockOut later finds nothing to undo but that timer.
    State().Blocking = false;
    if (ZBAnimation* a = Anim()) {
        engine::Ref<FighterHero> self(this);
        a->Play("dodge" + std::string(engine::Str(direction)), false, [self] {
            if (FighterHero* h = self.Get()) h->Idle();
        }, 1, true);
    }
}

EvadeResult FighterHero::TryDodge(Fighter& attacker) {
    const ActionDataStru* row = attacker.ActionManager().CurrData();
    const bool undodgeable = row && row->HasProperty(PropId::Undodgeable);
    ZBAnimation* a = Anim();
    const std::string current = a ? a->CurrAnimID() : "";
    // A bow attack animation also evades the blow, even without a dodge, but the counter below
    // requires a dodge animation.
    if (!State().Dodging && !current.starts_with("attackBow")) return {false, false};
    if (undodgeable) {
        TextDisplayer().Malus(AbovePos(), "Combat/Property/Undodgeable");
        return {false, false};
    }
    SetEvadedAttacker(&attacker);
    // The counter needs the blow to land early in the dodge, strictly before the limit. A name
    // starting with "dodge" can only come from an existing figure, so reading the progress needs
    // no null test.
    if (!::Tutorial::Running() && current.starts_with("dodge") && a->Progress() < CombatSettings::DodgeCounterTiming) {
        TextDisplayer().Counter(AbovePos());
        ActionManager().Do(ActionId::AtkBowCounter);
        return {true, true};
    }
    return {true, false};
}

// ---- the rest ----

bool FighterHero::CanDoRealtime() const {
    const ZBAnimation* a = Anim();
    // A hero without a figure has nothing to interrupt and passes the animation test.
    return CanDoTurn() && (!a || a->CanBeCut()) && FighterAction::FighterActing() != this;
}

TurnInfo FighterHero::executeTurn() {
    if (HeroController* c = heroControler_.Get()) return c->ExecuteTurn();
    return {};
}

float FighterHero::DmgReductionRatio() const {
    const HeroStats* stats = Stats();
    // The two protections multiply and don't add up: a shield ratio of 0.5 and armour of 0.2 give
    // 0.5 * 0.8 = 0.4, and with neither the result is 1.
    return (1 - Status().ShieldProtectRatio()) * (1 - (stats ? stats->Armor() : 0.f));
}

void FighterHero::Die() {
    Fighter::Die();
    showMainWeapons();
}

// Deliberately empty: it replaces the common disappearance, so the hero's figure stays on the
// field after death.
void FighterHero::Disappear() {}

}  // namespace Combat
