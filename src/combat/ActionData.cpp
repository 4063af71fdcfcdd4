/*
 * Holds the table that maps an action id to its shared row. Init fills it through the private add,
 * which returns the new row so that statuses and properties can be chained onto it. Get is the
 * checked way to read a row, while Data hands out the table itself, which ActionDataHero uses to
 * clone it. Init therefore has to run before either the lookups or that cloning.
 */
#include "combat/ActionData.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Combat {

// The nullptr is the empty hero power getter, which only the hero's copy fills in. The returned
// reference points into the row owned by the table and stays valid as long as that row is alive.
ActionDataStru& ActionData::add(ActionId id, std::string anim, Reach reach, Element element, Target target) {
    return *data_.Set(id, std::make_shared<ActionDataStru>(nullptr, std::move(anim), reach, element, target));
}

const ActionDataStru& ActionData::Get(ActionId id) const {
    // Find gives a pointer to the stored shared_ptr, or null when the id has no row, hence the two
    // dereferences.
    if (const auto* row = data_.Find(id)) return **row;
    std::string message = "ActionData: no row for the action " + std::string(engine::Str(id));
    engine::Log::Error(message);
    throw std::out_of_range(message);
}

// The one-letter aliases also select the overload of Add: a list of S values sets the statuses, a
// list of P values appends properties. All statuses of a row must go into a single call, since
// only the first status list is kept; properties may be spread over several calls.
void ActionData::Init() {
    using A = ActionId;
    using R = Reach;
    using E = Element;
    using T = Target;
    using P = PropId;
    using S = Status;
    // Starts from an empty table, so a second Init leaves no old row behind. Rows held elsewhere
    // through their shared_ptr, and the hero's clones, are not touched by this.
    data_ = Table{};

    // These stuns are what fighters reading the shared table inflict. The hero's copy replaces
    // them with durations taken from its skills, but keeps Unblockable, because only the status
    // list is exchanged.
    add(A::Bash, "attackShieldBash", R::Melee, E::Phy, T::Opponent).Add({S::Stun2}).Add({P::Unblockable});
    add(A::BashSuper, "attackShieldBash", R::Melee, E::Phy, T::Opponent).Add({S::Stun3}).Add({P::Unblockable});
    add(A::BashMega, "attackShieldBash", R::Melee, E::Phy, T::Opponent).Add({S::Stun4}).Add({P::Unblockable});
    // The three Poison rows are equal here. They differ only in the hero's copy, where UpdateValue
    // gives them one, two and three Poison entries.
    add(A::Poison, "attackBowStatus", R::Range, E::Phy, T::Opponent).Add({S::Poison});
    add(A::PoisonSuper, "attackBowStatus", R::Range, E::Phy, T::Opponent).Add({S::Poison});
    add(A::PoisonMega, "attackBowStatus", R::Range, E::Phy, T::Opponent).Add({S::Poison});
    // The three Omnivize evolutions play a chain of animations, not one.
    add(A::Omnivize, "", R::None, E::Phy, T::Opponent).Add({P::Unblockable});
    add(A::OmnivizeSuper, "", R::None, E::Phy, T::Opponent).Add({P::Unblockable});
    add(A::OmnivizeMega, "", R::None, E::Phy, T::Opponent).Add({P::Unblockable});
    add(A::OmnivizeBow, "attackOmnivizeBow", R::Range, E::Phy, T::Opponent).Add({P::Unblockable});
    add(A::OmnivizeMelee, "attackOmnivizeMelee", R::Melee, E::Phy, T::Opponent).Add({P::Unblockable});
    add(A::OmnivizeMagic, "attackOmnivizeMagic", R::Range, E::Mag, T::Opponent).Add({P::Unblockable});
    // Fireball grows by evolution: the first has no status, the second adds Burn, and the third
    // also hits all opponents and gains Undodgeable.
    add(A::Fireball, "attackCast", R::Range, E::Fir, T::Opponent);
    add(A::FireballSuper, "attackCastSuper", R::Range, E::Fir, T::Opponent).Add({S::Burn});
    add(A::FireballMega, "attackCastMega", R::Range, E::Fir, T::AllOpponents).Add({S::Burn}).Add({P::Undodgeable});
    add(A::Heal, "cast", R::None, E::Mag, T::Self).Add({P::Heal});
    add(A::HealSuper, "cast", R::None, E::Mag, T::Self).Add({P::Heal, P::Cure});
    // Statuses and properties live in separate lists, so the order of these two calls doesn't
    // matter. This row ends with one status, Regen5, and two properties, Heal and Cure.
    add(A::HealMega, "cast", R::None, E::Mag, T::Self).Add({S::Regen5}).Add({P::Heal, P::Cure});
    // As with Poison, the three Shield rows are the same here and get their different durations
    // only in the hero's copy.
    add(A::Shield, "cast", R::None, E::Mag, T::Self).Add({S::Shield});
    add(A::ShieldSuper, "cast", R::None, E::Mag, T::Self).Add({S::Shield});
    add(A::ShieldMega, "cast", R::None, E::Mag, T::Self).Add({S::Shield});
    add(A::Thunder, "attackCast", R::Range, E::Thu, T::Opponent).Add({P::Unblockable});
    add(A::ThunderSuper, "attackCastSuper", R::Range, E::Thu, T::Opponent).Add({P::Unblockable});
    add(A::ThunderMega, "attackCastMega", R::Range, E::Thu, T::Opponent).Add({P::Unblockable});
    add(A::SwordSpecial, "attackMeleeSpecial", R::Melee, E::Phy, T::Opponent).Add({P::Dispel});
    add(A::BluntSpecial, "attackMeleeSpecial", R::Melee, E::Phy, T::Opponent).Add({S::Stun1}).Add({P::Unblockable});
    add(A::SpearSpecial, "attackMeleeSpecial", R::Melee, E::Phy, T::Opponent).Add({S::Weak});
    add(A::DaggersSpecial, "attackMeleeSpecial", R::Melee, E::Phy, T::Opponent).Add({P::Unblockable});
    add(A::GreatSpecial, "attackMeleeSpecial", R::Melee, E::Phy, T::AllOpponents);
    add(A::StaffSpecial, "attackCast", R::Range, E::Mag, T::Opponent);
    add(A::AtkMelee, "attackMelee", R::Melee, E::Phy, T::Opponent);
    add(A::AtkMeleeAlt, "attackMeleeAlt", R::Melee, E::Phy, T::Opponent);
    // Counters aim at Attacker, not Opponent, so the blow goes back to the one who struck.
    // Otherwise this row equals AtkMeleeAlt, animation included.
    add(A::AtkMeleeCounter, "attackMeleeAlt", R::Melee, E::Phy, T::Attacker);
    add(A::AtkMeleeCritic, "attackMeleeCritic", R::Melee, E::Phy, T::Opponent).Add({P::Unblockable});
    add(A::AtkMeleeCriticAlt, "attackMeleeCriticAlt", R::Melee, E::Phy, T::Opponent).Add({P::Unblockable});
    add(A::AtkMeleeQuick, "attackMeleeQuick", R::Melee, E::Phy, T::Opponent);
    add(A::AtkMeleeFire, "attackMeleeStatus", R::Melee, E::Phy, T::Opponent).Add({S::Burn});
    add(A::AtkMeleePoison, "attackMeleeStatus", R::Melee, E::Phy, T::Opponent).Add({S::Poison});
    add(A::AtkSelf, "attackSelf", R::Melee, E::Phy, T::Self);
    add(A::AtkBow, "attackBow", R::Range, E::Phy, T::Opponent);
    // The ranged counterpart of AtkMeleeCounter: it equals AtkBow except for the Attacker target.
    add(A::AtkBowCounter, "attackBow", R::Range, E::Phy, T::Attacker);
    add(A::AtkBowCritic, "attackBowCritic", R::Range, E::Phy, T::Opponent);
    add(A::AtkBowCriticTriple, "attackBowCriticTriple", R::Range, E::Phy, T::Opponent);
    add(A::AtkBowFire, "attackBowStatus", R::Range, E::Phy, T::Opponent).Add({S::Burn});
    add(A::AtkBowPoison, "attackBowStatus", R::Range, E::Phy, T::Opponent).Add({S::Poison});
    add(A::AtkThrow, "attackThrow", R::Range, E::Phy, T::Opponent);
    add(A::AtkThrowConfusion, "attackThrowStatus", R::Range, E::Phy, T::Opponent).Add({S::Confused});
    add(A::AtkThrowSpear, "attackThrow", R::Range, E::Phy, T::Opponent);
    add(A::PoisonBolt, "attackCast", R::Range, E::Mag, T::Opponent).Add({S::Poison});
    add(A::BurnSelf, "cast", R::None, E::Mag, T::Self).Add({S::Burn});
    add(A::Confusion, "attackCast", R::Range, E::Mag, T::Opponent).Add({S::Confused});
    add(A::CureAlly, "cast", R::Range, E::Mag, T::Ally).Add({P::Cure});
    add(A::Eathquake, "cast", R::Range, E::Mag, T::AllOpponents).Add({S::Stun2}).Add({P::Unblockable});
    // Reach and element are independent: this row has a melee reach but the Mag element.
    add(A::SelfExplodeMega, "attackMelee", R::Melee, E::Mag, T::AllOpponents).Add({P::Undodgeable, P::Unblockable});
    add(A::HealAllAllies, "cast", R::None, E::Mag, T::AllAllies).Add({P::Heal});
    // The healing rows for one ally use AllyLow, while the cure, regeneration, shield and strength
    // rows for one ally use Ally.
    add(A::HealAlly, "cast", R::None, E::Mag, T::AllyLow).Add({P::Heal});
    add(A::HealCureAllAllies, "cast", R::None, E::Mag, T::AllAllies).Add({P::Heal, P::Cure});
    add(A::HealCureAlly, "cast", R::None, E::Mag, T::AllyLow).Add({P::Heal, P::Cure});
    add(A::BlueBall, "attackCast", R::Range, E::Mag, T::Opponent);
    add(A::BlueFlame, "attackCastSuper", R::Range, E::Mag, T::Opponent);
    add(A::BlueMeteorCritic, "attackCastMega", R::Range, E::Mag, T::AllOpponents).Add({P::Undodgeable});
    add(A::Regen, "cast", R::None, E::Mag, T::Self).Add({S::Regen5});
    add(A::RegenAllAllies, "cast", R::None, E::Mag, T::AllAllies).Add({S::Regen5});
    add(A::RegenAlly, "cast", R::None, E::Mag, T::Ally).Add({S::Regen5});
    add(A::ShieldAllAllies, "cast", R::None, E::Mag, T::AllAllies).Add({S::Shield});
    add(A::ShieldAlly, "cast", R::None, E::Mag, T::Ally).Add({S::Shield});
    add(A::Strong, "cast", R::None, E::Mag, T::Self).Add({S::Strong});
    add(A::StrongAllAllies, "cast", R::None, E::Mag, T::AllAllies).Add({S::Strong});
    add(A::StrongAlly, "cast", R::None, E::Mag, T::Ally).Add({S::Strong});
    add(A::Weak, "cast", R::Range, E::Mag, T::Opponent).Add({S::Weak});
    // Unlike Weak, which has neither property, the version for all opponents is both Undodgeable
    // and Unblockable.
    add(A::WeakAll, "cast", R::Range, E::Mag, T::AllOpponents).Add({S::Weak}).Add({P::Undodgeable, P::Unblockable});
    add(A::Wait, "idleFight", R::None, E::Phy, T::Self);
    add(A::Potion1, "drink", R::None, E::Mag, T::Self).Add({P::Heal});
    // No list is added here, so both optionals stay empty and HasProperty and HasStatus return
    // false for every id.
    add(A::Potion2, "drink", R::None, E::Mag, T::Self);
    add(A::Potion3, "drink", R::None, E::Mag, T::Self).Add({S::Strong});
    add(A::Flute, "playFlute", R::None, E::Mag, T::Self);
}

}  // namespace Combat
