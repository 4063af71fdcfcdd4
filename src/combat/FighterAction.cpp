/*
 * Runs a fighter's combat action from the choice of its id to the walk home. Do settles the id,
 * fetches its row, picks targets and power, then plays an animation; from there the events bound
 * by AddAnimEvent drive handlers that move, shoot, cast or strike. OnBack starts the return, and
 * its end raises OnEndAction through EndActionIfActing. The acting fighter is shared by all
 * instances, while id, row, power and targets belong to one manager and are read when an event
 * fires, so a deflection that rewrites them changes what later events do. Init and Set must come
 * before Do.
 */
#include "combat/FighterAction.h"

#include <array>
#include <cmath>
#include <span>

#include "combat/ActionData.h"
#include "combat/ActionDataHero.h"
#include "combat/ActionHelper.h"
#include "combat/ActionView.h"
#include "combat/CombatDraw.h"
#include "combat/CombatManager.h"
#include "state/CombatSettings.h"
#include "combat/Fighter.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterHero.h"
#include "combat/FighterStatus.h"
#include "combat/HeroController.h"
#include "combat/JoinedName.h"
#include "combat/Status.h"
#include "combat/TargetController.h"
#include "ui/TextDisplayer.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "state/HeroStats.h"
#include "state/ItemState.h"
#include "state/RingStats.h"
#include "state/SkillStats.h"
#include "presentation/Particles.h"
#include "library/Projectile.h"
#include "presentation/AnimId.h"
#include "presentation/BoneToTween.h"
#include "ids/ParticleId.h"
#include "library/ZBSkin.h"
#include "library/ZBExtString.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"

namespace Combat {

using engine::Tweens;

namespace {
// The slots a critical blow makes shine, made when the game loads rather than at the first one.
const std::vector<std::string> meleeCriticSlots{"Weapon", "WeaponOff", "WeaponClaw", "WeaponOffClaw"};
const std::vector<std::string> bowCriticSlots{"Bow", "Arrow"};
// Returned by reference, so a critical blow copies no strings.
const std::vector<std::string>& MeleeCriticSlots() { return meleeCriticSlots; }
const std::vector<std::string>& BowCriticSlots() { return bowCriticSlots; }

/// A move of the fighter at a speed (units a second), as the attack moves are set, to a place in
/// the fighters' space: their container drifts with the ground, and they with it.
engine::Tween moveAt(Fighter& f, engine::Vector3 to, float speed) {
    const engine::Vector3 from = f.GetTransform().LocalPosition();
    // Duration follows from distance: 3 units at speed 12 take 0.25 s. A speed of zero or less
    // gives a zero duration instead of a division by zero.
    const float distance = (to - from).Magnitude();
    return Tweens::LocalMove(f.GetTransform(), to, speed > 0 ? distance / speed : 0.f);
}
}  // namespace

FighterAction::FighterAction() = default;
FighterAction::~FighterAction() = default;

// The settings, view and stats may be null: the methods test them before use and fall back, for
// instance to a reach speed of 12 or an attack distance of 1.2. An action table is required, since
// row throws without one.
void FighterAction::Init(std::shared_ptr<ActionData> actionDataNpc, std::shared_ptr<ActionDataHero> actionDataHero,
                         engine::Ref<CombatSettings> combatSettings, engine::Ref<ActionView> fx,
                         engine::Ref<TargetController> targetControler, std::shared_ptr<SkillStats> skillStats,
                         std::shared_ptr<HeroStats> heroStats, std::shared_ptr<ItemState> itemState) {
    actionDataNpc_ = std::move(actionDataNpc);
    actionDataHero_ = std::move(actionDataHero);
    combatSettings_ = combatSettings;
    fx_ = fx;
    targetControler_ = std::move(targetControler);
    skillStats_ = std::move(skillStats);
    heroStats_ = std::move(heroStats);
    itemState_ = std::move(itemState);
}

// Until a fighter is set, Do and the event handlers return without doing anything.
void FighterAction::Set(Fighter& fighter) { fighter_ = &fighter; }
void FighterAction::SetCombatManager(CombatManager* manager) { combatManager_ = manager; }

// Gives the target lists room for that many fighters up front. They are emptied with clear, which
// keeps the capacity, so picking targets during a fight need not allocate.
void FighterAction::ReserveTargets(size_t fighters) {
    picked_.reserve(fighters);
    currTargets_.reserve(fighters);
    liveTargets_.reserve(fighters);
}

// Static, so whichever manager is asked gives the same answer: one fighter at most holds the
// action at a time, and null means nobody does.
Fighter* FighterAction::FighterActing() { return fighterActing_.Value().Get(); }
void FighterAction::SetFighterActing(Fighter* fighter) { fighterActing_ = fighter; }

bool FighterAction::isHero() const {
    const Fighter* f = fighter_.Get();
    return f && f->IsHero();
}
// Not the opposite of isHero: an ally that is neither hero nor enemy answers false to both, and
// getTargets then treats it as being on the hero's side.
bool FighterAction::isEnemy() const { return dynamic_cast<const FighterEnemy*>(fighter_.Get()) != nullptr; }

// The sign that mirrors offsets for the side a fighter faces; 1 when there is no fighter or
// animation.
int FighterAction::Direction() const {
    const Fighter* f = fighter_.Get();
    return f && f->Anim() ? f->Anim()->Direction : 1;
}

bool FighterAction::isCritic() const {
    return CurrId == ActionId::AtkMeleeCritic || CurrId == ActionId::AtkMeleeCriticAlt ||
           CurrId == ActionId::AtkBowCritic || CurrId == ActionId::AtkBowCriticTriple;
}

bool FighterAction::isPotion() const { return engine::Str(CurrId).starts_with("Potion"); }

// Heroes read their own table when there is one; everyone else, and a hero without it, reads the
// NPC table. The shared pointer lets a caller keep a row alive after currData_ moves on to
// another.
std::shared_ptr<const ActionDataStru> FighterAction::row(ActionId id) const {
    // Get logs and throws for an id without a row; the table then holds the row itself.
    if (isHero() && actionDataHero_) {
        actionDataHero_->Get(id);
        return actionDataHero_->Data().At(id);
    }
    if (!actionDataNpc_) throw std::logic_error("FighterAction:: no action table");
    actionDataNpc_->Get(id);
    return actionDataNpc_->Data().At(id);
}

// Starts an action. The order matters: the id is final before the row is fetched, the row comes
// before the targets, and the targets before any animation or movement, because each step reads
// what the one before it stored.
void FighterAction::Do(ActionId id) {
    Fighter* f = fighter_.Get();
    if (!f) return;
    // State left by the previous action is wiped first. A stale backStarted_ would stop the new
    // animation's end from sending the fighter home, and a stale chainAnim would do the same.
    CurrDirection.clear();
    SuperCritical = false;
    backStarted_ = false;
    missingAnim_ = false;
    chainAnim = {};
    f->ResetState();
    f->ResetAnim();
    CurrId = id;
    // A hero may have the requested id swapped here, so everything below reads CurrId and not the
    // parameter.
    if (auto* hero = dynamic_cast<FighterHero*>(f)) CurrId = hero->TryRangeSpecial(CurrId);

    // Taken before a weapon special is renamed below, because the coefficient and the Omnivize
    // chain depend on the evolution of the id as requested.
    const SkillEvolution evolution = ActionHelper::GetEvolution(CurrId);
    auto* vize = dynamic_cast<AnimationArmature::VizeSkin*>(f->Skin());

    float coef = 1;
    if (ActionHelper::IsType(CurrId, {SkillId::WeaponSpecial})) {
        if (isHero() && skillStats_) {
            if (evolution == SkillEvolution::Mega) coef = skillStats_->WeaponSpecialMegaDmgCoef();
            else if (evolution == SkillEvolution::Super) coef = static_cast<float>(skillStats_->WeaponSpecialSuperDmgCoef());
        }
        // The special's id is built from the weapon part's name: a part called "sword" would look
        // up "SwordSpecial". An empty part or a name with no matching id leads to the plain
        // strike.
        const std::string part = vize ? vize->CurrMeleePart() : "";
        std::optional<ActionId> special;
        if (!part.empty()) special = engine::TryToEnum<ActionId>(RUzevivur::ZBExtString::FirstToUpper(part) + "Special");
        if (special) {
            CurrId = *special;
        } else {
            // A weapon special needs a Vize weapon to name it; anyone else strikes plainly.
            engine::Log::Warning("FighterAction:: " + f->Owner().Name() + " has no Vize weapon for " +
                                 engine::Str(id) + ", plays AtkMelee");
            CurrId = ActionId::AtkMelee;
        }
    }

    // getTargets reads the target type from this row, so it has to be in place before targets are
    // picked.
    currData_ = row(CurrId);

    picked_.clear();
    getTargets(picked_);
    currTargets_.clear();
    // A gone target (the selected enemy's object destroyed, an evaded attacker gone) is dropped.
    for (Fighter* t : picked_)
        if (t) currTargets_.emplace_back(t);
    // A lone target is the main one; with two or more it is the second in the list, so A, B, C
    // gives B. Gone targets were dropped first and do not count. Melee position, projectile aim
    // and the result of tryHit all follow this choice.
    currMainTarget_ = nullptr;
    if (currTargets_.size() == 1) currMainTarget_ = currTargets_[0];
    else if (currTargets_.size() > 1) currMainTarget_ = currTargets_[1];

    RUzevivur::ZBAnimation* a = f->Anim();
    // The row's name is used where it lives (most are longer than a short string holds).
    const std::string& rowAnim = currData_->AnimID();
    std::string meleeAnim;
    // A skeleton without "attackSelf" borrows the fighter's own melee attack. The name is kept in
    // a local because the reference below must stay valid for the rest of the method.
    if (rowAnim == "attackSelf" && a && !a->HasAnim("attackSelf")) meleeAnim = f->GetAnim("attackMelee");
    const std::string& anim = meleeAnim.empty() ? rowAnim : meleeAnim;

    if (currTargets_.empty()) {
        // Nobody to act on: the action ends before it starts, and the fight goes on.
        fighterActing_ = f;
        // Both events are still raised, in order, so listeners see a complete action. The acting
        // fighter is set just before, since EndActionIfActing ignores anyone else.
        OnStartAction.Invoke(*f);
        EndActionIfActing();
        return;
    }

    if (isEnemy() && a) {
        engine::Transform& t = f->GetTransform();
        // An enemy first steps one unit the way it faces, measured from its home and not from
        // where it stands: home x 3 facing -1 gives 2. Repeated actions therefore do not add up to
        // a drift.
        const float x = f->Display().PosOrigin().x + static_cast<float>(Direction());
        const float duration = combatSettings_ ? combatSettings_->PreAttackDuration() : 0.15f;
        engine::Ref<Fighter> self(f);
        // The callback holds only the fighter (a callable that small is stored in place); the
        // animation waits here. Should a newer action start before the step ends, its animation
        // is the one played, once.
        preAttackAnim_ = anim;
        Tweens::LocalMoveX(t, x, duration).SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (Fighter* actor = self.Get()) {
                FighterAction& m = actor->ActionManager();
                std::string next;
                next.swap(m.preAttackAnim_);
                m.playAnimAction(next);
                if (m.preAttackAnim_.empty()) {  // hands the storage back for the next step
                    next.clear();
                    m.preAttackAnim_.swap(next);
                }
            }
        });
        // Marks the targets of an enemy's action, unless the main one is itself an enemy, as when
        // it helps its own side.
        Fighter* main = currMainTarget_.Get();
        if (!main || !dynamic_cast<FighterEnemy*>(main))
            for (auto& ref : currTargets_)
                if (Fighter* target = ref.Get())
                    RUzevivur::Particles::Play(ParticleId::EnemyTargetSelect, target->GetTransform().Position());
    } else {
        playAnimAction(anim);
    }

    if (vize && a) {
        const std::string_view name = NameOf(CurrId);
        // Shows the weapon that fits the action. The test uses the final CurrId, after any swap by
        // the hero's range special or weapon special.
        if (name.starts_with("AtkBow") || ActionHelper::IsType(CurrId, {SkillId::Poison})) vize->ShowOnlyBow(a);
        else if (ActionHelper::IsType(CurrId, {SkillId::Bash})) vize->ShowShieldFront(a);
        else if (name.starts_with("AtkThrow")) vize->ShowOnlyThrow(a);
    }

    // A hero's power comes from the function its row carries, or 0 if there is none; everyone else
    // goes through NpcPower. The coefficient stays 1 except for a hero's Super or Mega weapon
    // special.
    float base = 0;
    if (isHero()) base = currData_->HeroProp() ? currData_->HeroProp()() : 0.f;
    else base = NpcPower();
    CurrPower = coef * base;
    // Asks for the resolved animation name, so the same action is halved for a fighter whose
    // version ends in "Daggers": 40 becomes 20.
    if (!anim.empty() && f->GetAnim(anim).ends_with("Daggers")) CurrPower /= 2;

    // A bow counter steps back from home to make room for the shot; other counters stay on their
    // normal path but play 1.4 times as fast.
    if (isCounter()) {
        if (ActionView* fx = fx_.Get(); fx && a) fx->Counter(*a);
        if (CurrId == ActionId::AtkBowCounter) {
            const float speed = combatSettings_ ? combatSettings_->AtkReachSpeed() : 12;
            moveAt(*f, RangedAtkCounterPos(), speed).SetEase(engine::Ease::OutQuad);
        } else if (a) {
            a->SetTimeScale(1.4f);
        }
    }

    fighterActing_ = f;
    // The animation was found missing before this fighter became the acting one, so playAnimAction
    // left a flag instead of ending the action. Handling it here keeps OnStartAction ahead of
    // OnEndAction.
    if (missingAnim_) {
        missingAnim_ = false;
        OnStartAction.Invoke(*f);
        OnBack();
        return;
    }
    if (ActionHelper::IsType(CurrId, {SkillId::Omnivize})) {
        const auto& mods = AnimId::OmnivizeDmgMod();
        const auto& orders = AnimId::OmnivizeAnimOrder();
        // An evolution without an entry gets a factor of 1 and an empty chain; onChainOmnivize
        // then goes straight to OnBack, so the action still ends.
        omnivizeMagicBowPowerMod = mods.count(evolution) ? static_cast<float>(mods.at(evolution)) : 1.f;
        const auto order = orders.find(evolution);
        chainAnim = order != orders.end() ? std::span<const std::string>(order->second) : std::span<const std::string>{};
        // Raised before the first step, because an empty chain or a missing animation can begin
        // the return at once.
        OnStartAction.Invoke(*f);
        onChainOmnivize();
        return;
    }
    OnStartAction.Invoke(*f);
}

// Plays an animation by its generic name, which the fighter translates to its own. With no
// animation component or an empty name nothing plays and nothing is reported.
void FighterAction::playAnimAction(const std::string& anim) {
    Fighter* f = fighter_.Get();
    RUzevivur::ZBAnimation* a = f ? f->Anim() : nullptr;
    if (!a || anim.empty()) return;
    RUzevivur::ZBAnimation::Action done;
    // SelfExplodeMega gets no completion callback, so the end of its animation neither puts the
    // fighter back to idle nor starts a return.
    if (CurrId != ActionId::SelfExplodeMega) {
        engine::Ref<Fighter> self(f);
        done = [self] {
            Fighter* actor = self.Get();
            if (!actor) return;
            // Idle comes whatever happens next; the return needs three things: this fighter still
            // holds the action, no return has begun, and no Omnivize step is waiting. Without the
            // last test, the end of a middle step would cut the chain short.
            actor->Idle();
            // An animation that ends without its return still ends its action.
            FighterAction& m = actor->ActionManager();
            if (FighterActing() == actor && !m.backStarted_ && m.chainAnim.empty()) m.OnBack();
        };
    }
    const std::string& name = f->GetAnim(anim);  // `anim` outlives this call
    if (!a->HasAnim(name)) {
        // Nothing would raise the action's events: it ends, rather than holding the fight.
        engine::Log::Warning("FighterAction:: " + f->ToString() + " has no animation " + name + ", its " +
                             engine::Str(CurrId) + " ends at once");
        // OnBack finishes through EndActionIfActing, which needs this fighter to be the acting
        // one. During Do that may not be set yet, so the flag hands the job back to Do.
        if (FighterActing() == f) OnBack();
        else missingAnim_ = true;
        return;
    }
    a->Play(name, false, std::move(done), 1, true);
}

// Fills the list from the row's target type. Self and Attacker come first and need no fight; then
// a TargetsFor hook, if set, decides alone; the fight's own lists come last. Null entries may be
// pushed, and Do filters them out.
void FighterAction::getTargets(std::vector<Fighter*>& out) {
    Fighter* f = fighter_.Get();
    if (!f || !currData_) return;
    switch (currData_->TargetType()) {
        case Target::Self: out.push_back(f); return;
        case Target::Attacker: out.push_back(f->EvadedAttacker()); return;
        default: break;
    }
    if (TargetsFor) {
        TargetsFor(*f, *currData_, out);
        return;
    }
    const bool enemy = isEnemy();
    CombatManager* fight = combatManager_.Get();
    // Other target types find nobody outside a fight, so Do ends such an action straight away.
    if (!fight) {
        // Outside a fight, an ally's opponent is the selected enemy.
        if (currData_->TargetType() == Target::Opponent && !enemy && targetControler_)
            out.push_back(targetControler_->CurrTarget());
        return;
    }
    auto allies = [&] {
        for (const auto& r : fight->Allies())
            if (Fighter* a = r.Get()) out.push_back(a);
    };
    // The hero's heal or shield may reach every ally.
    if (auto* hero = dynamic_cast<FighterHero*>(f); hero && fight->Allies().size() >= 2 &&
                                                    ActionHelper::IsType(CurrId, {SkillId::Heal, SkillId::Shield}) &&
                                                    hero->TryAbility(SkillId::HelpAllyChance)) {
        // Replaces the row's target type altogether. The ability is rolled last in the condition,
        // so no chance is spent when there is just one ally or the action is neither a heal nor a
        // shield.
        allies();
        return;
    }
    auto enemies = [&] {
        for (const auto& r : fight->Enemies())
            if (Fighter* e = r.Get()) out.push_back(e);
    };
    // Ally and opponent are relative to the one acting: for an enemy, AllAllies means the enemies
    // and AllOpponents the hero's side.
    switch (currData_->TargetType()) {
        case Target::Ally: out.push_back(enemy ? fight->RandEnemy() : fight->RandAlly()); break;
        case Target::AllAllies: enemy ? enemies() : allies(); break;
        case Target::AllOpponents: enemy ? allies() : enemies(); break;
        case Target::AllyLow: out.push_back(enemy ? fight->LowestEnemy() : fight->LowestAlly()); break;
        case Target::Any: out.push_back(fight->RandFighter()); break;
        case Target::Opponent:
            // An enemy strikes a random ally, while the hero's side strikes the selected enemy; no
            // selection gives null, which leads to an action without targets.
            out.push_back(enemy ? fight->RandAlly() : targetControler_ ? targetControler_->CurrTarget() : nullptr);
            break;
        default: break;
    }
}

// ---- positions ----

engine::Vector3 FighterAction::MeleeAtkPos() const {
    // Stops short of the target's home on the side the attacker comes from: a target at x 4,
    // facing 1 and distance 1.2 give 2.8; mirrored, -4 and facing -1 give -2.8.
    const float d = static_cast<float>(Direction());
    const float dist = combatSettings_ ? combatSettings_->AtkDistance() : 1.2f;
    // A blow at everyone goes to a fixed spot mirrored by the facing, since no single target's
    // place would suit.
    if (currData_ && currData_->TargetType() == Target::AllOpponents) {
        const engine::Vector3 hit = CombatSettings::MeleeHitAllPos();
        return {hit.x * d - dist * d, hit.y, 0};
    }
    Fighter* main = currMainTarget_.Get();
    const engine::Vector3 o = main ? main->Display().PosOrigin() : engine::Vector3{};
    return {o.x - dist * d, o.y, 0};
}

// Uses where the target stands now, not its home as MeleeAtkPos does, because the one being
// countered may have left its place to attack.
engine::Vector3 FighterAction::MeleeAtkCounterPos() const {
    const float d = static_cast<float>(Direction());
    const float dist = combatSettings_ ? combatSettings_->AtkDistance() : 1.2f;
    Fighter* main = currMainTarget_.Get();
    const engine::Vector3 p = main ? main->GetTransform().LocalPosition() : engine::Vector3{};
    return {p.x - dist * d, p.y, 0};
}

// Aims 1.25 above the target's home and 0.4 past it along the shot. Homes are in the container's
// space, so the point is converted to world space through the parent; without a parent it is
// returned as it is.
engine::Vector3 FighterAction::ProjDestination() const {
    const float d = static_cast<float>(Direction());
    Fighter* main = currMainTarget_.Get();
    if (!main) return {0.4f * d, 1.25f, 0};
    const engine::Vector3 at = main->Display().PosOrigin() + engine::Vector3{0.4f * d, 1.25f, 0};
    const engine::Transform* space = main->GetTransform().Parent();
    return space ? space->TransformPoint(at) : at;
}

// 2.5 units behind the fighter's home: home x -3 facing 1 gives -5.5.
engine::Vector3 FighterAction::RangedAtkCounterPos() const {
    const float d = static_cast<float>(Direction());
    Fighter* f = fighter_.Get();
    const engine::Vector3 o = f ? f->Display().PosOrigin() : engine::Vector3{};
    return o + engine::Vector3{-2.5f * d, 0, 0};
}

// The shot's angle in degrees as seen by a skeleton that may be mirrored. Facing right, a target 5
// degrees below the horizontal gives -5, then 355. Facing left, one straight ahead gives 180, then
// -180, then 0, and one slightly higher at 170 gives 10.
float FighterAction::angleShot() const {
    const float d = static_cast<float>(Direction());
    const Fighter* f = fighter_.Get();
    const RUzevivur::ZBAnimation* a = f ? f->Anim() : nullptr;
    const engine::Vector3 from = a ? a->BonePointPos() : engine::Vector3{};
    const engine::Vector3 to = ProjDestination();
    float angle = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
    if (angle < 0) angle += 360;
    angle *= d;
    if (d < 0) angle += 180;
    return angle;
}

// ---- the animation's events ----

void FighterAction::AddAnimEvent() {
    Fighter* f = fighter_.Get();
    RUzevivur::ZBAnimation* a = f ? f->Anim() : nullptr;
    if (!a) return;
    // The callbacks hold a reference and not the bare pointer, so an event that arrives after the
    // fighter is gone is ignored.
    engine::Ref<Fighter> self(f);
    // Each call goes through ActionManager when the event fires, so the handler works on the state
    // of that moment, not of the time of binding.
    auto bind = [&](const char* event, void (FighterAction::*handler)()) {
        a->AddEventAction(event, [self, handler] {
            if (Fighter* actor = self.Get()) (actor->ActionManager().*handler)();
        });
    };
    bind("actionCast", &FighterAction::onActionCast);
    bind("actionInit", &FighterAction::onActionInit);
    // Bound by hand because tryHit returns a result and does not fit the void handler type that
    // bind takes.
    a->AddEventAction("actionHit", [self] {
        if (Fighter* actor = self.Get()) actor->ActionManager().tryHit();
    });
    bind("actionShoot", &FighterAction::onActionShoot);
    bind("back", &FighterAction::OnBack);
    bind("chainOmni", &FighterAction::onChainOmnivize);
    a->AddEventAction("die", [self] {
        if (Fighter* actor = self.Get()) actor->Die();
    });
    bind("go", &FighterAction::onGo);
}

std::string FighterAction::lastEventString() const {
    const Fighter* f = fighter_.Get();
    const RUzevivur::ZBAnimation* a = f ? f->Anim() : nullptr;
    return a ? a->LastEvent.stringValue : std::string();
}

void FighterAction::onActionInit() {
    Fighter* f = fighter_.Get();
    RUzevivur::ZBAnimation* a = f ? f->Anim() : nullptr;
    if (!f || !a) return;
    // Kept if already set, so a direction given by "go" is not overwritten when the wind-up event
    // comes later.
    if (CurrDirection.empty()) CurrDirection = lastEventString();
    if (ActionView* fx = fx_.Get(); fx && currData_) fx->OnActionInit(CurrId, *f, *currData_);
    // Read once: what follows may play another animation.
    const std::string& anim = a->CurrAnimID();
    const bool drink = anim == "drink", meleeCritic = anim.starts_with("attackMeleeCritic"),
               bow = anim.starts_with("attackBow"), bowCritic = anim == "attackBowCritic";
    if (drink) {
        // The id's name serves both as the key of the item to use up and as the attachment to
        // show, so ids, items and skin attachments must keep matching names. Stock is spent at
        // this event, not in Do, so a drink cut off earlier costs nothing.
        const std::string potion(engine::Str(CurrId));
        if (isHero() && itemState_) itemState_->Decrease(std::string_view(potion));
        if (RUzevivur::Animation::ZBSkin* skin = f->Skin()) {
            skin->SetAttachment("Potion", potion);
            skin->Apply(a, false);
        }
    } else if (meleeCritic) {
        if (ActionView* fx = fx_.Get()) fx->CriticLoad(*a, MeleeCriticSlots());
    } else if (bow) {
        // Every bow attack aims, critical or not; the aim stays on the bones until onActionShoot
        // removes it.
        aim();
        if (bowCritic)
            if (ActionView* fx = fx_.Get()) fx->CriticLoad(*a, BowCriticSlots());
    }
}

// Sends the fighter to its target. IsGone stays true until OnBack clears it, even for AtkSelf,
// which is marked but does not move.
void FighterAction::onGo() {
    Fighter* f = fighter_.Get();
    if (!f) return;
    f->IsGone = true;
    CurrDirection = lastEventString();
    if (CurrId == ActionId::AtkSelf) return;
    const RUzevivur::ZBAnimation* a = f->Anim();
    float factor = a ? a->LastEvent.floatValue : 1.f;
    // An event without a value reads as 0, and a zero speed would make moveAt jump there at once;
    // 1 keeps the normal pace. A value of 1.5 turns a speed of 12 into 18.
    if (factor == 0) factor = 1;
    engine::Vector3 to = isCounter() ? MeleeAtkCounterPos() : MeleeAtkPos();
    to.z = 0;
    const float speed = combatSettings_ ? combatSettings_->AtkReachSpeed() : 12;
    const bool critic = std::string_view(engine::Str(CurrId)).starts_with("AtkMeleeCritic");
    moveAt(*f, to, factor * speed).SetEase(critic ? engine::Ease::OutExpo : engine::Ease::OutQuad);
}

void FighterAction::onActionShoot() {
    Fighter* f = fighter_.Get();
    if (!f) return;
    f->IsGone = true;
    // The arrow is leaving, so the hands go back to the animation; done before the target test so
    // that the bones are freed even when there is nobody to shoot.
    removeAimCallback();
    Fighter* main = currMainTarget_.Get();
    if (!main) return;
    ActionView* fx = fx_.Get();
    // Actions without a projectile land their blow now, while the others wait for the projectile's
    // callback below.
    if (ActionHelper::IsNotProjectile(CurrId)) {
        if (fx) fx->OnActionShootNotProj(CurrId, *f, *main);
        // A BlueFlame's blow lands with its "actionHit".
        if (CurrId != ActionId::BlueFlame) tryHit();
        return;
    }
    if (!fx) return;
    engine::Ref<Fighter> self(f);
    // The blow is worked out on impact, through the manager's state at that moment; the projectile
    // carries no damage of its own.
    fx->OnActionShoot(CurrId, *f, ProjDestination(), [self](RUzevivur::Projectile& projectile) {
        if (Fighter* actor = self.Get()) actor->ActionManager().onProjectileHit(projectile);
    });
}

void FighterAction::onProjectileHit(RUzevivur::Projectile& projectile) {
    // Read before the blow, because a counter during tryHit may change the current main target.
    Fighter* main = currMainTarget_.Get();
    const HitResult result = tryHit();
    // Only the main target's dodge lets the projectile fly on; a block does not.
    if (main && result.dodged) projectile.ContinueCourse();
}

void FighterAction::onActionCast() {
    Fighter* f = fighter_.Get();
    if (!f || !currData_) return;
    // Drinking Potion2 also adds charge to the hero's controller, besides the statuses and
    // properties its row may hold.
    if (CurrId == ActionId::Potion2)
        if (auto* hero = dynamic_cast<FighterHero*>(f))
            if (HeroController* controller = hero->Controller()) controller->IncreaseActionCharge();
    if (ActionView* fx = fx_.Get()) fx->OnActionCast(*f);
    // Held here because an effect may start another action and replace currData_ while the row is
    // still being read.
    const std::shared_ptr<const ActionDataStru> data = currData_;
    // The live targets, listed on the stack when they fit (they always do but for a crowd).
    std::array<Fighter*, 8> few{};
    std::vector<Fighter*> many;
    std::span<Fighter* const> targets;
    // The size includes gone targets, so the live ones can never overflow the array; the count n
    // covers just the slots filled.
    if (currTargets_.size() <= few.size()) {
        size_t n = 0;
        for (auto& r : currTargets_)
            if (Fighter* t = r.Get()) few[n++] = t;
        targets = std::span<Fighter* const>(few.data(), n);
    } else {
        const std::vector<Fighter*>& live = CurrTargets();
        many.assign(live.begin(), live.end());  // a copy: the effects below may start other actions
        targets = many;
    }
    ApplyStatusAndProperty(targets, *data, CurrPower);
}

// Plays one step of the Omnivize and is called again by the "chainOmni" event for the next. The
// targets picked in Do serve the whole chain, while id, row and power change with each step.
void FighterAction::onChainOmnivize() {
    Fighter* f = fighter_.Get();
    if (!f) return;
    if (chainAnim.empty()) {
        OnBack();
        return;
    }
    const std::string& step = chainAnim.front();  // the order lasts for the process
    // Shortened before the step plays, so that during the last step the chain is already empty and
    // the end of its animation can start the return.
    chainAnim = chainAnim.subspan(1);
    playAnimAction(step);
    auto* vize = dynamic_cast<AnimationArmature::VizeSkin*>(f->Skin());
    ActionView* fx = fx_.Get();
    RUzevivur::ZBAnimation* a = f->Anim();
    if (step == AnimId::AtkOmnivizeMagic) {
        SuperCritical = true;
        if (fx && a) fx->CriticLoad(*a, MeleeCriticSlots());
        // Power is set anew for each step, not multiplied onto the last one: magic damage 40 with
        // a factor of 1.5 gives 60. Anyone but a hero keeps the power worked out in Do.
        if (isHero() && heroStats_) CurrPower = heroStats_->MagicDmg() * omnivizeMagicBowPowerMod;
        CurrId = ActionId::OmnivizeMagic;
    } else if (step == AnimId::AtkOmnivizeBow) {
        SuperCritical = true;
        if (fx && a) fx->CriticLoad(*a, BowCriticSlots());
        if (vize) vize->ShowOnlyBow(f->Anim());
        if (isHero() && heroStats_) CurrPower = heroStats_->RangeDmg() * omnivizeMagicBowPowerMod;
        CurrId = ActionId::OmnivizeBow;
    } else {
        // A melee step clears SuperCritical left by an earlier magic or bow step and takes plain
        // melee damage, without the factor.
        SuperCritical = false;
        if (vize) vize->ShowMainWeapons(f->Anim());
        if (isHero() && heroStats_) CurrPower = heroStats_->MeleeDmg();
        CurrId = ActionId::OmnivizeMelee;
    }
    // Kept in step with CurrId, since tryHit and MeleeAtkPos take the reach and target type from
    // the row.
    currData_ = row(CurrId);
}

// Called on the blocking hero's manager from within the attacker's tryHit; it turns the attacker's
// own shot against it.
void FighterAction::deflectBackAtAttacker(Fighter& attacker) {
    Fighter* f = fighter_.Get();
    if (!f) return;
    SuperCritical = false;
    // The hero takes over the action, so the attacker's return no longer raises OnEndAction;
    // EndActionIfActing will do so for the hero.
    fighterActing_ = f;
    const FighterAction& from = attacker.ActionManager();
    // The action's id, row and power are taken over, so the shot strikes back as the same action
    // with the attacker's strength, not the hero's.
    CurrDirection = from.CurrDirection;
    CurrId = from.CurrId;
    currData_ = from.currData_;
    CurrPower = from.CurrPower;
    currMainTarget_ = &attacker;
    currTargets_.clear();
    currTargets_.emplace_back(&attacker);
    // Reads the id, power and targets set above, so it must follow them. An action without a
    // projectile may land its blow right here, inside the attacker's own hit loop.
    onActionShoot();
    playAnimAction("blockDeflect");
    if (auto* vize = dynamic_cast<AnimationArmature::VizeSkin*>(f->Skin())) vize->ShowMainWeapons(f->Anim());
}

// Walks the fighter home at 0.6 of the reach speed: at 12 that is 7.2 units a second, so 3.6 units
// take half a second. The action ends when the move completes, not when it starts.
void FighterAction::OnBack() {
    Fighter* f = fighter_.Get();
    if (!f) return;
    // Set before anything else, so an animation that ends during the walk does not start a second
    // return.
    backStarted_ = true;
    f->IsGone = false;
    if (RUzevivur::ZBAnimation* a = f->Anim()) f->SetSortingOrder(a->SortOrderOrigin());
    const float speed = combatSettings_ ? combatSettings_->AtkReachSpeed() : 12;
    engine::Ref<Fighter> self(f);
    moveAt(*f, f->Display().PosOrigin(), speed * 0.6f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (Fighter* actor = self.Get()) actor->ActionManager().EndActionIfActing();
        });
}

// ---- the bow's aim ----

void FighterAction::aim() {
    Fighter* f = fighter_.Get();
    RUzevivur::ZBAnimation* a = f ? f->Anim() : nullptr;
    if (!a) return;
    // Made at the first shot and kept afterwards, because the tweens and the bone delegate hold
    // plain pointers to them.
    if (!hand1) {
        hand1 = std::make_unique<RUzevivur::BoneToTween>(a, "Hand1", 0, 0, 0);
        hand2 = std::make_unique<RUzevivur::BoneToTween>(a, "Hand2", 0, 3, 0);
    }
    hand1->UpdateAnim(a);
    hand2->UpdateAnim(a);
    // The old tweens go before new start values are written, or they would go on changing the same
    // fields; the old delegate goes too, so that delegates do not pile up.
    ResetAnim();
    removeAimCallback();
    const float angle = angleShot();
    RUzevivur::BoneToTween* h1 = hand1.get();
    RUzevivur::BoneToTween* h2 = hand2.get();
    // A downward shot has an angle just under 360. Starting at 359 makes the turn to 350 cover 9
    // degrees, where starting at 0 would swing the arm almost a full circle.
    h1->rotation = angle > 300 ? 359.f : 0.f;
    h2->rotation = angle > 300 ? 359.f : h2->rotationOrigin;
    if (engine::Bone* b = h2->Bone()) h2->Y = b->y;
    // Moves the second hand with the tilt: 350 gives -0.5, 20 gives 0.5, and a nearly level 3
    // leaves it alone.
    const float yShift = angle > 300 ? -0.5f : angle > 5 ? 0.5f : 0.f;
    // One id for all three tweens, so ResetAnim can stop them together.
    const engine::ShortId id = aimTweenId();
    Tweens::To([h1] { return h1->rotation; }, [h1](float v) { h1->rotation = v; }, angle, AimDuration)
        .SetEase(engine::Ease::OutExpo)
        .SetId(id);
    Tweens::To([h2] { return h2->rotation; }, [h2](float v) { h2->rotation = v; }, angle + h2->rotationOrigin, AimDuration)
        .SetEase(engine::Ease::OutExpo)
        .SetId(id);
    Tweens::To([h2] { return h2->Y; }, [h2](float v) { h2->Y = v; }, h2->YOrigin + yShift, AimDuration)
        .SetEase(engine::Ease::OutExpo)
        .SetId(id);
    // The tweens change just the stored values; this delegate writes them to the bones whenever
    // the animation calls it, replacing what the animation set there.
    aimCallback_ = a->AddBoneDelegate([h1, h2](engine::Skeleton&) {
        if (engine::Bone* b = h1->Bone()) b->rotation = h1->rotation;
        if (engine::Bone* b = h2->Bone()) {
            b->rotation = h2->rotation;
            b->y = h2->Y;
        }
    });
}

void FighterAction::removeAimCallback() {
    Fighter* f = fighter_.Get();
    if (RUzevivur::ZBAnimation* a = f ? f->Anim() : nullptr; a && aimCallback_) a->RemoveBoneDelegate(aimCallback_);
    // Clearing the handle lets this be called again, as aim and onActionShoot both do, without
    // removing a delegate twice.
    aimCallback_ = {};
}

// Stops the aim's tweens but leaves the bone delegate in place; removeAimCallback takes care of
// that.
void FighterAction::ResetAnim() { Tweens::Kill(aimTweenId()); }

// The owner's instance id keeps fighters apart, so stopping one archer's aim does not stop
// another's.
engine::ShortId FighterAction::aimTweenId() const {
    const Fighter* f = fighter_.Get();
    return f ? engine::ShortId("FighterActionAim", f->Owner().InstanceId()) : engine::ShortId("FighterActionAim");
}

// Returns a shared list that is rebuilt on each call, so a reference kept from an earlier call
// changes under its holder. Copy it before running anything that may ask again, as onActionCast
// does.
const std::vector<Fighter*>& FighterAction::CurrTargets() const {
    liveTargets_.clear();
    for (auto& r : currTargets_)
        if (Fighter* t = r.Get()) liveTargets_.push_back(t);
    return liveTargets_;
}

bool FighterAction::IsTargeting(const Fighter& fighter) const {
    for (auto& r : currTargets_)
        if (r.Get() == &fighter) return true;
    return false;
}

// Does nothing unless this fighter holds the action, so a late return, or one whose action was
// taken over by a deflection, raises no second end.
void FighterAction::EndActionIfActing() {
    Fighter* f = fighter_.Get();
    if (!f || fighterActing_.Value().Get() != f) return;
    // Cleared before the event, so a listener that starts the next action from OnEndAction does
    // not have its acting fighter wiped afterwards.
    fighterActing_ = nullptr;
    OnEndAction.Invoke(*f);
}

// The first rule that matches wins. With a power of 10, a Thunder whose evolution counts as 2
// gives 30, and an id ending in "Critic" gives 20. Heals and shields ignore the fighter's power: a
// heal at evolution 1 gives 0.5, a shield 0.75.
float FighterAction::NpcPower() const {
    const auto* npc = dynamic_cast<const FighterNpc*>(fighter_.Get());
    const float p = npc ? npc->Power() : 0.f;
    const float e = static_cast<float>(static_cast<int>(ActionHelper::GetEvolution(CurrId)));
    if (ActionHelper::IsType(CurrId, {SkillId::Thunder, SkillId::Fireball})) return p * (e + 1);
    if (currData_ && currData_->HasProperty(PropId::Heal)) return (e + 1) * 0.25f;
    if (engine::Str(CurrId).ends_with("Critic")) return 2 * p;
    if (ActionHelper::IsType(CurrId, {SkillId::Shield})) return 0.75f;
    return p;
}

// Strikes each target in turn and returns what happened to the main one; both flags stay false if
// it was hit or is gone.
HitResult FighterAction::tryHit() {
    Fighter* attacker = fighter_.Get();
    HitResult result(false, false);
    if (!attacker || !currData_) return result;
    // Hold the row: a counter started during the blow may replace the current one.
    const std::shared_ptr<const ActionDataStru> data = currData_;
    Fighter* main = currMainTarget_.Get();
    // By index: the list may change under a blow (a counter), and a gone target is skipped.
    for (size_t i = 0; i < currTargets_.size(); ++i) {
        Fighter* target = currTargets_[i].Get();
        if (!target) continue;
        bool dodged = false, blocked = false, hit = false;
        // Dodge is tried first, then block, then the hit, so a successful dodge never rolls a
        // block.
        if (target->TryDodge(*attacker).success) {
            dodged = true;
        } else if (const EvadeResult block = target->TryBlock(*attacker); block.success) {
            blocked = true;
            // A blocked melee blow falls back on the attacker. Any other reach can be deflected by
            // a hero, whose ability is rolled last, after the block allows a counter and the
            // action proves deflectable.
            if (data->Reach() == Reach::Melee) {
                attacker->GetBlocked(false);
            } else if (auto* hero = dynamic_cast<FighterHero*>(target);
                       hero && block.counter && ActionHelper::IsDeflectable(CurrId) &&
                       hero->TryAbility(SkillId::BlockDeflectChance)) {
                hero->ActionManager().deflectBackAtAttacker(*attacker);
            }
        } else {
            hit = target->GetHit(*attacker);
            if (auto* hero = dynamic_cast<FighterHero*>(target)) heroRegenRing(*hero);
        }
        if (target == main) result = HitResult(dodged, blocked);
        // A block reaches the view as neither hit nor dodged.
        if (ActionView* fx = fx_.Get()) fx->OnActionHit(*attacker, *target, hit, dodged);
    }
    // Once per blow, after all targets, so a strike on a whole group does not roll the rings for
    // each of them. The held row is passed because currData_ may have changed.
    if (auto* hero = dynamic_cast<FighterHero*>(attacker)) heroRingsAfterHit(*hero, *data, main);
    // Hides the fighter once its explosion has struck.
    if (CurrId == ActionId::SelfExplodeMega)
        if (RUzevivur::ZBAnimation* a = attacker->Anim()) a->SetAlpha(0);
    return result;
}

// A hit that leaves the hero at half health or less may start the regeneration ring.
void FighterAction::heroRegenRing(FighterHero& hero) {
    const RingStats* rings = hero.Rings();
    // A regeneration already running is left alone, neither renewed nor stacked, and the ring is
    // not rolled.
    if (!rings || hero.State().Dead || hero.Status().Has(StatusId::Regen)) return;
    if (hero.HealthPool().Ratio() > RingStats::RegenThresholdRatio) return;
    if (hero.TryRing(RingEffect::RegenChance, rings->RegenChance())) hero.Status().AddStatus(Status::Regen5, 1);
}

// The hero's rings after its blow: life steal on a super-critical melee strike; on a melee blow
// whose main target lives, the burn and poison rings, then the pickpocket (never on itself).
void FighterAction::heroRingsAfterHit(FighterHero& hero, const ActionDataStru& data, Fighter* main) {
    const RingStats* rings = hero.Rings();
    if (!rings) return;
    // Stands before the test of the target's life, so a blow that kills still heals the hero.
    if (SuperCritical && CurrId == ActionId::AtkMeleeCritic && hero.TryRing(RingEffect::LifeSteal, 100))
        hero.GetHeal(rings->LifeSteal());
    if (data.Reach() != Reach::Melee || !main || main->State().Dead) return;
    // The bonus is added to a base of 2: a bonus of 1 gives 3. The burn's strength is the power of
    // the blow itself.
    if (hero.TryRing(RingEffect::BurnMeleeChance, rings->BurnMeleeChance()))
        main->Status().AddStatus(Status(StatusId::Burn, rings->BurnDurationBonus() + 2, 100), CurrPower);
    // Poison takes its strength from the hero's skill stats, not from the blow, and is 0 without
    // them.
    if (hero.TryRing(RingEffect::PoisonMeleeChance, rings->PoisonMeleeChance()))
        main->Status().AddStatus(Status::Poison, hero.GetSkillStats() ? hero.GetSkillStats()->PoisonDmg() : 0.f);
    if (CurrId != ActionId::AtkSelf) hero.TryPickpocket(*main);
}

// Gives each live target the row's status, then its properties. The status is added without a roll
// here, while each property rolls its own chance for each target, so one cast may affect some
// targets and spare others.
void FighterAction::ApplyStatusAndProperty(std::span<Fighter* const> targets, const ActionDataStru& data,
                                           float power) {
    for (Fighter* target : targets) {
        if (!target) continue;
        if (data.Status()) target->Status().AddStatus(*data.Status(), power);
        if (!data.Properties()) continue;
        for (const Property& property : *data.Properties()) {
            if (!CombatDraw::Chance(property.Chance())) continue;
            // A target that cannot be one-shot skips Death before the view is told, so it shows
            // neither effect nor text.
            if (property.Id() == PropId::Death && !target->OneShotable()) continue;
            if (ActionView* fx = fx_.Get()) fx->Property(property.Id(), *target);
            switch (property.Id()) {
                case PropId::Cure:
                    // The text appears when there is something to remove; the view's effect above
                    // plays either way. Dispel works the same way on positive statuses.
                    if (target->Status().Has(FighterStatus::Negative)) {
                        target->TextDisplayer().Bonus(target->AbovePos(), "Combat/Property/Cure");
                        target->Status().RemoveNegative();
                    }
                    break;
                case PropId::Dispel:
                    if (target->Status().Has(FighterStatus::Positive)) {
                        target->TextDisplayer().Malus(target->AbovePos(), "Combat/Property/Dispel");
                        target->Status().RemovePositive();
                    }
                    break;
                case PropId::Death:
                    target->TextDisplayer().Malus(target->AbovePos(), "Combat/Property/Death");
                    // Uses the maximum health, not what is left, so the damage covers the whole
                    // pool however full it is.
                    target->GetDamage(target->HealthPool().Max(), DmgText::SuperCritic);
                    break;
                case PropId::Heal: target->GetHeal(CurrPower); break;
                // Nothing to apply at the cast for these two; they are listed so that the switch
                // names them.
                case PropId::Undodgeable:
                case PropId::Unblockable: break;
            }
        }
    }
}

}  // namespace Combat
