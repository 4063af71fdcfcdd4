#include "combat/FighterAction.h"

#include "combat/ActionData.h"
#include "combat/ActionDataHero.h"
#include "combat/ActionHelper.h"
#include "combat/ActionView.h"
#include "combat/CombatDraw.h"
#include "combat/Fighter.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterHero.h"
#include "combat/FighterStatus.h"
#include "combat/Status.h"
#include "combat/TargetController.h"
#include "combat/TextDisplayer.h"
#include "engine/core/Log.h"
#include "hero/RingStats.h"
#include "hero/SkillStats.h"
#include "library/ZBExtString.h"
#include "presentation/VizeSkin.h"
#include "presentation/ZBAnimation.h"

namespace Combat {

FighterAction::FighterAction() = default;
FighterAction::~FighterAction() = default;

void FighterAction::Init(std::shared_ptr<ActionData> actionDataNpc, std::shared_ptr<ActionDataHero> actionDataHero,
                         engine::Ref<CombatSettings> combatSettings, engine::Ref<ActionView> fx,
                         engine::Ref<TargetController> targetControler, std::shared_ptr<SkillStats> skillStats,
                         std::shared_ptr<HeroStats> heroStats) {
    actionDataNpc_ = std::move(actionDataNpc);
    actionDataHero_ = std::move(actionDataHero);
    combatSettings_ = combatSettings;
    fx_ = fx;
    targetControler_ = std::move(targetControler);
    skillStats_ = std::move(skillStats);
    heroStats_ = std::move(heroStats);
}

void FighterAction::Set(Fighter& fighter) { fighter_ = &fighter; }

Fighter* FighterAction::FighterActing() { return fighterActing_.Get(); }
void FighterAction::SetFighterActing(Fighter* fighter) { fighterActing_ = fighter; }

bool FighterAction::isHero() const {
    const Fighter* f = fighter_.Get();
    return f && f->IsHero();
}
bool FighterAction::isEnemy() const { return dynamic_cast<const FighterEnemy*>(fighter_.Get()) != nullptr; }

int FighterAction::Direction() const {
    const Fighter* f = fighter_.Get();
    return f && f->Anim() ? f->Anim()->Direction : 1;
}

bool FighterAction::isCritic() const {
    return CurrId == ActionId::AtkMeleeCritic || CurrId == ActionId::AtkMeleeCriticAlt ||
           CurrId == ActionId::AtkBowCritic || CurrId == ActionId::AtkBowCriticTriple;
}

bool FighterAction::isPotion() const { return engine::Str(CurrId).starts_with("Potion"); }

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

void FighterAction::Do(ActionId id) {
    Fighter* f = fighter_.Get();
    if (!f) return;
    CurrDirection.clear();
    SuperCritical = false;
    f->ResetState();
    f->ResetAnim();
    CurrId = id;

    const SkillEvolution evolution = ActionHelper::GetEvolution(CurrId);

    float coef = 1;
    if (ActionHelper::IsType(CurrId, {SkillId::WeaponSpecial})) {
        if (isHero() && skillStats_) {
            if (evolution == SkillEvolution::Mega) coef = skillStats_->WeaponSpecialMegaDmgCoef();
            else if (evolution == SkillEvolution::Super) coef = static_cast<float>(skillStats_->WeaponSpecialSuperDmgCoef());
        }
        auto* vize = dynamic_cast<AnimationArmature::VizeSkin*>(f->Skin());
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

    currData_ = row(CurrId);

    picked_.clear();
    getTargets(picked_);
    currTargets_.clear();
    for (Fighter* t : picked_)
        if (t) currTargets_.emplace_back(t);
    currMainTarget_ = nullptr;
    if (currTargets_.size() == 1) currMainTarget_ = currTargets_[0];
    else if (currTargets_.size() > 1) currMainTarget_ = currTargets_[1];

    std::string anim = currData_->AnimID();
    RUzevivur::ZBAnimation* a = f->Anim();
    if (anim == "attackSelf" && a && !a->HasAnim("attackSelf")) anim = f->GetAnim("attackMelee");

    float base = 0;
    if (isHero()) base = currData_->HeroProp() ? currData_->HeroProp()() : 0.f;
    else base = NpcPower();
    CurrPower = coef * base;
    if (!anim.empty() && f->GetAnim(anim).ends_with("Daggers")) CurrPower /= 2;

    fighterActing_ = f;
}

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
    // Without the fight's picks, an ally's opponent is the selected enemy.
    if (currData_->TargetType() == Target::Opponent && !isEnemy() && targetControler_)
        out.push_back(targetControler_->CurrTarget());
}

std::vector<Fighter*> FighterAction::CurrTargets() const {
    std::vector<Fighter*> out;
    for (auto& r : currTargets_)
        if (Fighter* t = r.Get()) out.push_back(t);
    return out;
}

bool FighterAction::IsTargeting(const Fighter& fighter) const {
    for (auto& r : currTargets_)
        if (r.Get() == &fighter) return true;
    return false;
}

void FighterAction::EndActionIfActing() {
    Fighter* f = fighter_.Get();
    if (!f || fighterActing_.Get() != f) return;
    fighterActing_ = nullptr;
    OnEndAction.Invoke(*f);
}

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
        if (target->TryDodge(*attacker).success) {
            dodged = true;
        } else if (target->TryBlock(*attacker).success) {
            blocked = true;
            if (data->Reach() == Reach::Melee) attacker->GetBlocked(false);
        } else {
            hit = target->GetHit(*attacker);
            if (auto* hero = dynamic_cast<FighterHero*>(target)) heroRegenRing(*hero);
        }
        if (target == main) result = HitResult(dodged, blocked);
        if (ActionView* fx = fx_.Get()) fx->OnActionHit(*attacker, *target, hit, dodged);
    }
    if (auto* hero = dynamic_cast<FighterHero*>(attacker)) heroRingsAfterHit(*hero, *data, main);
    if (CurrId == ActionId::SelfExplodeMega)
        if (RUzevivur::ZBAnimation* a = attacker->Anim()) a->SetAlpha(0);
    return result;
}

// A hit that leaves the hero at half health or less may start the regeneration ring.
void FighterAction::heroRegenRing(FighterHero& hero) {
    const RingStats* rings = RingStats::Instance();
    if (!rings || hero.State().Dead || hero.Status().Has(StatusId::Regen)) return;
    if (hero.HealthPool().Ratio() > RingStats::RegenThresholdRatio) return;
    if (hero.TryRing(RingEffect::RegenChance, rings->RegenChance())) hero.Status().AddStatus(Status::Regen5, 1);
}

// The hero's rings after its blow: life steal on a super-critical melee strike; on a melee blow
// whose main target lives, the burn and poison rings, then the pickpocket (never on itself).
void FighterAction::heroRingsAfterHit(FighterHero& hero, const ActionDataStru& data, Fighter* main) {
    const RingStats* rings = RingStats::Instance();
    if (!rings) return;
    if (SuperCritical && CurrId == ActionId::AtkMeleeCritic && hero.TryRing(RingEffect::LifeSteal, 100))
        hero.GetHeal(rings->LifeSteal());
    if (data.Reach() != Reach::Melee || !main || main->State().Dead) return;
    if (hero.TryRing(RingEffect::BurnMeleeChance, rings->BurnMeleeChance()))
        main->Status().AddStatus(Status(StatusId::Burn, rings->BurnDurationBonus() + 2, 100), CurrPower);
    if (hero.TryRing(RingEffect::PoisonMeleeChance, rings->PoisonMeleeChance()))
        main->Status().AddStatus(Status::Poison, hero.GetSkillStats() ? hero.GetSkillStats()->PoisonDmg() : 0.f);
    if (CurrId != ActionId::AtkSelf) hero.TryPickpocket(*main);
}

void FighterAction::ApplyStatusAndProperty(std::span<Fighter* const> targets, const ActionDataStru& data,
                                           float power) {
    for (Fighter* target : targets) {
        if (!target) continue;
        if (data.Status()) target->Status().AddStatus(*data.Status(), power);
        if (!data.Properties()) continue;
        for (const Property& property : *data.Properties()) {
            if (!CombatDraw::Chance(property.Chance())) continue;
            if (property.Id() == PropId::Death && !target->OneShotable()) continue;
            if (ActionView* fx = fx_.Get()) fx->Property(property.Id(), *target);
            switch (property.Id()) {
                case PropId::Cure:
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
                    target->GetDamage(target->HealthPool().Max(), DmgText::SuperCritic);
                    break;
                case PropId::Heal: target->GetHeal(CurrPower); break;
                case PropId::Undodgeable:
                case PropId::Unblockable: break;
            }
        }
    }
}

}  // namespace Combat
