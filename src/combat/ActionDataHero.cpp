/*
 * Gives the hero a private set of action rows sized by its own statistics. Init clones the shared
 * table, and UpdateValue then writes into the clones, so the rows that other fighters read stay
 * unchanged. Powers are bound as getters and computed when called, whereas statuses and properties
 * are computed during UpdateValue and stay fixed until it runs again. Init must come first, on a
 * table that is already filled.
 */
#include "combat/ActionDataHero.h"

#include "state/HeroStats.h"
#include "state/ItemData.h"
#include "state/RingStats.h"
#include "state/SkillStats.h"

namespace Combat {

void ActionDataHero::Init(HeroStats& heroStats, SkillStats& skillStats, RingStats& ringStats, ActionData& actionData) {
    heroStats_ = &heroStats;
    skillStats_ = &skillStats;
    ringStats_ = &ringStats;
    ActionData::Table copy;
    // Cloning each row is essential: copying the table alone would copy shared pointers, and
    // UpdateValue would then change the enemies' rows as well.
    for (const auto& [id, source] : actionData.Data()) copy.Set(id, source->Clone());
    data_.SetData(std::move(copy));
}

const ActionDataStru& ActionDataHero::Get(ActionId id) const { return data_.Get(id); }

void ActionDataHero::UpdateValue() {
    using A = ActionId;
    // The getters below capture these raw pointers, so both models must live as long as any row,
    // or any copied getter, may still be called.
    HeroStats* hero = heroStats_.Get();
    SkillStats* skills = skillStats_.Get();
    auto bind = [this](std::initializer_list<ActionId> ids, const HeroStats::ActionPower& power) {
        // Each row gets its own copy of the getter. Ids that are not bound below keep the empty
        // getter cloned from the shared table.
        for (ActionId id : ids) row(id).SetHeroProp(power);
    };

    bind({A::AtkMelee, A::AtkMeleeAlt, A::AtkMeleeQuick, A::AtkSelf, A::SwordSpecial, A::BluntSpecial,
          A::SpearSpecial, A::GreatSpecial},
         [hero] { return hero->MeleeDmg(); });
    bind({A::AtkMeleeCritic}, [hero] { return hero->MeleeCritDmg(); });
    bind({A::AtkMeleeCounter}, [hero] { return hero->MeleeCounterDmg(); });
    bind({A::AtkBow, A::AtkBowFire, A::AtkBowPoison, A::AtkThrow, A::AtkThrowConfusion},
         [hero] { return hero->RangeDmg(); });
    bind({A::AtkBowCritic, A::AtkBowCriticTriple}, [hero] { return hero->RangeCritDmg(); });
    bind({A::AtkBowCounter}, [hero] { return hero->RangeCounterDmg(); });
    bind({A::DaggersSpecial}, [skills] { return skills->DaggersSpecialDmg(); });
    bind({A::StaffSpecial}, [hero] { return hero->MagicDmg(); });
    bind({A::Bash, A::BashSuper, A::BashMega}, [skills] { return skills->BashDmg(); });
    bind({A::Poison, A::PoisonSuper, A::PoisonMega}, [skills] { return skills->PoisonDmg(); });
    bind({A::Fireball, A::FireballSuper, A::FireballMega}, [skills] { return skills->FireballDmg(); });
    bind({A::Shield, A::ShieldSuper, A::ShieldMega}, [skills] { return skills->ShieldRatio(); });
    bind({A::Thunder}, [skills] { return skills->ThunderDmg(); });
    bind({A::ThunderSuper}, [skills] { return skills->ThunderSuperDmg(); });
    bind({A::ThunderMega}, [skills] { return skills->ThunderMegaDmg(); });
    bind({A::Heal}, [skills] { return skills->HealRatio(); });
    bind({A::HealSuper}, [skills] { return skills->HealSuperRatio(); });
    bind({A::HealMega}, [skills] { return skills->HealMegaRatio(); });
    bind({A::Potion1}, [] { return ItemData::PotionHealRatio(); });

    using Statuses = std::vector<Status>;
    // Added to each burn duration below: a skill duration of 3 with a bonus of 2 makes a Burn of
    // 5. A ring changed later counts only after the next UpdateValue.
    const int burnBonus = ringStats_->BurnDurationBonus();
    // SetStatus is needed here instead of Add, which would do nothing because the cloned row
    // already has a status list. Replacing the list also keeps repeated calls from piling up
    // entries.
    row(A::Bash).SetStatus(Statuses{{StatusId::Stun, skills->BashDuration, 100}});
    row(A::BashSuper).SetStatus(Statuses{{StatusId::Stun, skills->BashSuperDuration(), 100}});
    row(A::BashMega).SetStatus(Statuses{{StatusId::Stun, skills->BashMegaDuration(), 100}});
    row(A::BluntSpecial).SetStatus(Statuses{{StatusId::Stun, skills->BluntStunDuration, 100}});
    // Replaces the whole property list, so the row then carries Death alone, with the chance given
    // by the skill.
    row(A::DaggersSpecial).SetProperties(std::vector<Property>{{PropId::Death, skills->DaggersDeathChance}});
    row(A::Poison).SetStatus(Statuses{Status::Poison});
    row(A::PoisonSuper).SetStatus(Statuses{Status::Poison, Status::Poison});
    row(A::PoisonMega).SetStatus(Statuses{Status::Poison, Status::Poison, Status::Poison});
    row(A::AtkBowFire).SetStatus(Statuses{{StatusId::Burn, skills->RangeSpeBurnDuration + burnBonus, 100}});
    // This and the target of FireballMega below repeat what the shared table gives, so a row
    // altered through Data() is put back.
    row(A::Fireball).SetStatus(std::nullopt);
    row(A::FireballSuper).SetStatus(Statuses{{StatusId::Burn, skills->FireballBurnDuration + burnBonus, 100}});
    row(A::FireballMega).SetStatus(Statuses{{StatusId::Burn, skills->FireballBurnDuration + burnBonus, 100}});
    row(A::FireballMega).SetTargetType(Target::AllOpponents);
    row(A::Shield).SetStatus(Statuses{{StatusId::Shield, skills->ShieldDuration, 100}});
    row(A::ShieldSuper).SetStatus(Statuses{{StatusId::Shield, skills->ShieldSuperDuration(), 100}});
    row(A::ShieldMega).SetStatus(Statuses{{StatusId::Shield, skills->ShieldMegaDuration(), 100}});
    row(A::Potion3).SetStatus(Statuses{{StatusId::Strong, 5, 100}});
}

}  // namespace Combat
