/*
 * Holds one combat row per NPC in a map that is built the first time Get, Has, Count or CheckTable
 * needs it. The init method creates the map and fills it through add, whose returned reference
 * lets a row chain its immunities and scaling. Later reads share that one map, and references
 * handed out by Get point straight into it. Under the debug switch the finished table is compared
 * with the id list and the gallery order.
 */
#include "state/NpcFighterData.h"

#include <algorithm>

#include "state/NpcHelper.h"
#include "state/NpcOrder.h"
#include "engine/core/Log.h"
#include "library/ZBDebug.h"

// The pointer is a function-local static, so it is constructed on the first call and is usable
// even from another static initialiser. Null means the table hasn't been built yet.
std::unique_ptr<std::map<NpcId, Combat::NpcFighterDataStru>>& NpcFighterData::data() {
    static std::unique_ptr<std::map<NpcId, Combat::NpcFighterDataStru>> table;
    return table;
}

const Combat::NpcFighterDataStru& NpcFighterData::Get(NpcId id) {
    if (!data()) init();
    auto it = data()->find(id);
    if (it != data()->end()) return it->second;
    // The fallback is static because the method returns a reference, which must stay valid after
    // the call. Its pattern is empty, so code that picks an action from a row has to allow for
    // that.
    static const Combat::NpcFighterDataStru empty(Race::Other, 1, 1, SfxAtk::Fist);
    engine::Log::Error("NpcFighterData has no row for " + engine::Str(id));
    return empty;
}

// Unlike Get, this logs nothing for an unknown id, which makes it the way to probe for a row.
// NpcId::None gives false.
bool NpcFighterData::Has(NpcId id) {
    if (!data()) init();
    return data()->count(id) > 0;
}

int NpcFighterData::Count() {
    if (!data()) init();
    return static_cast<int>(data()->size());
}

// Short form for rows with health and power modifiers of 1, which NpcHelper turns into a
// coefficient of 1.
Combat::NpcFighterDataStru& NpcFighterData::add(NpcId id, Race race,
                                                std::initializer_list<Combat::ActionId> actions) {
    return add(id, race, 1, 1, actions);
}

// Requires the map to exist already, since it dereferences data() without a check; init sees to
// that.
Combat::NpcFighterDataStru& NpcFighterData::add(NpcId id, Race race, int healthMod, int powerMod,
                                                std::initializer_list<Combat::ActionId> actions) {
    Combat::NpcFighterDataStru row(race, healthMod, powerMod, SfxAtk::Fist);
    row.Action(actions);
    auto& table = *data();
    // A second row for the same id replaces the first without a message, so a duplicated line
    // below would win over the earlier one.
    table.insert_or_assign(id, std::move(row));
    // The reference has to be to the stored row, not the local one that was moved from, or chained
    // calls such as Resist would be lost. Map references stay valid while further rows are
    // inserted.
    return table.at(id);
}

void NpcFighterData::init() {
    using N = NpcId;
    using R = Race;
    using A = Combat::ActionId;
    using E = Combat::Element;
    using S = StatusId;
    // The empty map must be in place before the first add, and before CheckTable, which would
    // otherwise call init again. The order of the rows below is free, as the map sorts by id.
    data() = std::make_unique<std::map<NpcId, Combat::NpcFighterDataStru>>();
    add(N::BatBlack, R::Beast, {A::AtkMelee, A::Weak});
    // The two numbers are health, then power: here 1 and 2, giving coefficients of 1 and 1.5. The
    // type of the braced values selects the element or the status overload of Resist, so the two
    // kinds can't share one list.
    add(N::CrabRed, R::Beast, 1, 2, {A::AtkMelee}).Resist({E::Fir}).Resist({S::Burn});
    add(N::FoxHill, R::Beast, 1, 2, {A::AtkMelee});
    add(N::FoxMountain, R::Beast, 1, 2, {A::AtkMelee, A::ThunderSuper});
    add(N::Gnobul, R::Beast, {A::AtkMelee, A::AtkMeleePoison});
    // Health modifier 2 means one and a half times the scaled health of a row with modifier 1;
    // power stays at the base.
    add(N::Golem, R::Rock, 2, 1, {A::AtkMelee, A::AtkMeleeCritic, A::Eathquake})
        .Resist({E::Fir})
        .Resist({S::Poison, S::Stun, S::Burn, S::Confused});
    add(N::MoleBrown, R::Beast, {A::AtkMelee});
    add(N::MoleDark, R::Beast, {A::AtkMelee, A::AtkMeleeCritic});
    add(N::MoleMama, R::Beast, {A::AtkMelee}).Resist({S::Confused});
    add(N::MoskitoBlue, R::Beast, {A::AtkMelee});
    add(N::MoskitoRed, R::Beast, {A::AtkMelee, A::AtkMeleePoison});
    add(N::Mushroom, R::Beast, {A::Regen, A::PoisonBolt}).Resist({S::Confused});
    add(N::Stumpy, R::Beast, 1, 2, {A::AtkMelee});
    // Power modifier 3 is the highest accepted without a log entry and doubles the scaled power.
    add(N::Turtle, R::Beast, 1, 3, {A::AtkMelee}).Resist({E::Fir}).Resist({S::Burn});
    add(N::GoblinBlunt, R::GreenSkin, {A::AtkMelee});
    add(N::GoblinDaggers, R::GreenSkin, {A::AtkMelee});
    add(N::GoblinSpear, R::GreenSkin, {A::AtkMelee});
    add(N::GoblinStaff, R::GreenSkin, {A::PoisonBolt, A::HealAlly});
    add(N::GoblinSword, R::GreenSkin, {A::AtkMelee});
    add(N::GoblinBoss, R::GreenSkin, {A::AtkMelee}).Resist({S::Confused});
    add(N::KoboldMiner, R::GreenSkin, {A::AtkMelee});
    add(N::KoboldSpitter, R::GreenSkin, {A::PoisonBolt});
    add(N::KoboldBoomer, R::GreenSkin, {A::Strong, A::BurnSelf, A::SelfExplodeMega});
    add(N::KoboldBoss, R::GreenSkin, {A::AtkMelee}).Resist({S::Confused});
    add(N::OrcBlunt, R::GreenSkin, {A::AtkMelee});
    // Repeating an action gives it more steps of the pattern: one Strong is followed by four melee
    // attacks in a cycle of five.
    add(N::OrcGreat, R::GreenSkin, {A::Strong, A::AtkMelee, A::AtkMelee, A::AtkMelee, A::AtkMelee});
    add(N::OrcStaff, R::GreenSkin, {A::Weak, A::PoisonBolt, A::HealCureAlly, A::AtkMelee});
    add(N::OrcSword, R::GreenSkin, {A::AtkMelee, A::AtkMeleeCritic});
    add(N::OrcBoss, R::GreenSkin, {A::ShieldAlly, A::PoisonBolt, A::ThunderMega}).Resist({S::Confused});
    // Green-skin rows share a description by first word, so the three Warthug ids all use the one
    // for Warthug.
    add(N::WarthugSpear, R::GreenSkin, {A::AtkMelee, A::AtkThrowSpear}).Resist({E::Thu});
    add(N::WarthugSword, R::GreenSkin, {A::AtkMelee}).Resist({E::Thu});
    add(N::WarthugGreat, R::GreenSkin, {A::AtkMeleeCritic}).Resist({E::Thu});
    // Race Vize does more than label the row: NpcHelper then takes the description from the second
    // word of the name and the animation suffix from the weapon part.
    add(N::VizeAnticBlunt, R::Vize, {A::AtkThrow, A::WeaponSpecial});
    add(N::VizeAnticBow, R::Vize, {A::AtkBowFire, A::AtkBowPoison});
    add(N::VizeAnticStaff, R::Vize, {A::RegenAlly, A::ShieldAlly, A::HealAlly});
    add(N::VizeAnticGreat, R::Vize, {A::WeaponSpecial});
    add(N::VizeBoneSpear, R::Vize, {A::WeaponSpecial, A::AtkMeleeCritic, A::AtkThrow});
    add(N::VizeBoneGreat, R::Vize, {A::WeaponSpecialSuper, A::AtkBowCritic});
    add(N::VizeBoneStaff, R::Vize, {A::StrongAlly, A::FireballMega, A::HealAlly});
    add(N::VizeBronzeDaggers, R::Vize, {A::AtkMelee, A::WeaponSpecialSuper});
    add(N::VizeBronzeStaff, R::Vize, {A::WeaponSpecialSuper, A::FireballSuper});
    add(N::VizeBronzeRanger, R::Vize, {A::AtkBow, A::AtkThrow});
    add(N::VizeBronzeSpear, R::Vize, {A::WeaponSpecial, A::AtkMelee});
    // The three VizeMageBlue ids share the description word MageBlue, because NpcHelper adds the
    // third word when the second begins with Mage.
    add(N::VizeMageBlueFire, R::Vize, {A::Fireball, A::FireballSuper});
    add(N::VizeMageBlueThunder, R::Vize, {A::Thunder, A::ThunderSuper});
    add(N::VizeMageBlueSupport, R::Vize, {A::Shield, A::WeaponSpecial, A::Confusion});
    add(N::VizeMageDarkDaggers, R::Vize, {A::AtkMelee, A::AtkThrow});
    add(N::VizeMageDarkGreat, R::Vize, {A::AtkMeleeFire, A::FireballMega});
    add(N::VizeMageDarkSpear, R::Vize, {A::AtkMeleeFire, A::AtkMeleeQuick, A::HealCureAlly});
    add(N::VizeMageDarkSword, R::Vize, {A::AtkMeleeQuick, A::Confusion});
    add(N::VizeOrderBow, R::Vize, {A::AtkBow, A::AtkBowCritic});
    add(N::VizeOrderCleric, R::Vize, {A::AtkMeleeAlt, A::HealCureAlly});
    add(N::VizeOrderKnight, R::Vize, {A::AtkMelee, A::AtkMeleeCritic});
    add(N::VizeOrderPriest, R::Vize, {A::Thunder});
    add(N::VizeOrderHighPriest, R::Vize, {A::ThunderSuper, A::HealAllAllies});
    add(N::VizeOrderSquire, R::Vize, {A::AtkThrow, A::AtkMelee});
    add(N::VizePirateBoss, R::Vize,
        {A::AtkMeleeQuick, A::AtkBowCritic, A::WeaponSpecial, A::AtkMelee, A::Potion1})
        .Resist({S::Confused});
    add(N::VizePirateBow, R::Vize, {A::AtkBow, A::AtkBowPoison});
    add(N::VizePirateBlunt, R::Vize, {A::AtkMeleeAlt, A::AtkMeleeCritic});
    add(N::VizePirateDaggers, R::Vize, {A::Potion3, A::AtkMelee, A::WeaponSpecial});
    add(N::VizePirateIntern, R::Vize, {A::AtkThrow});
    // WeaponSpecial is listed twice on purpose of weight: it fills two of the three steps in the
    // cycle.
    add(N::VizePirateStaff, R::Vize, {A::WeaponSpecial, A::WeaponSpecial, A::FireballMega});
    add(N::VizePirateSpear, R::Vize, {A::Thunder, A::WeaponSpecial});
    add(N::VizePirateSword, R::Vize, {A::AtkMeleeAlt, A::ShieldAlly});
    add(N::VizeRogueDaggers, R::Vize, {A::AtkMelee, A::AtkMeleePoison});
    add(N::VizeRogueSword, R::Vize, {A::AtkMelee, A::AtkMeleePoison});
    add(N::VizeRogueThrow, R::Vize, {A::AtkThrow});
    add(N::VizeScarletBlunt, R::Vize, {A::AtkMeleeAlt, A::WeaponSpecial});
    add(N::VizeScarletGreat, R::Vize, {A::AtkMelee, A::WeaponSpecial, A::AtkMeleeCritic});
    add(N::VizeScarletStaff, R::Vize, {A::StrongAlly, A::FireballSuper, A::Fireball});
    add(N::VizeScarletSword, R::Vize, {A::AtkMelee, A::WeaponSpecial});
    add(N::VizeWildlingBow, R::Vize, {A::AtkBow});
    add(N::VizeWildlingBlunt, R::Vize, {A::AtkMeleeAlt, A::WeaponSpecial});
    add(N::VizeWildlingRanger, R::Vize, {A::AtkBow, A::AtkBowPoison});
    add(N::VizeWildlingSpear, R::Vize, {A::AtkMeleeAlt, A::AtkMeleeAlt});
    add(N::VizeWildlingSword, R::Vize, {A::AtkMelee, A::AtkMeleeAlt});
    add(N::Pupsy, R::Beast, {A::AtkMelee, A::AtkMeleeCritic}).Resist({S::Confused});
    // NpcHelper can give this id a suffix such as Phase2, but only if its figure has no Weapon
    // slot, as that test comes first.
    add(N::Zaze, R::Other, 2, 1, {A::AtkMelee, A::BlueBall}).Resist({S::Stun, S::Confused}).Unscaled();
    // A separate id from Zaze with its own row; CheckTable doesn't require it in the gallery
    // order.
    add(N::Zaze2, R::Other, 3, 1, {A::BlueBall, A::BlueMeteorCritic, A::BlueFlame, A::Shield})
        .Resist({S::Stun, S::Confused})
        .Unscaled();
    add(N::VizeQuillet, R::Vize, 2, 2,
        {A::OmnivizeSuper, A::AtkMeleeQuick, A::Bash, A::AtkBowCritic, A::WeaponSpecial, A::Potion1})
        .Unscaled();
    // The short form applies here too, so health and power modifiers are both 1 although the row
    // is unscaled like its neighbours.
    add(N::VizeBrannoc, R::Vize, {A::AtkThrowConfusion, A::AtkMeleeQuick, A::AtkMeleeCritic, A::ThunderMega})
        .Resist({S::Stun})
        .Unscaled();
    add(N::VizeMarisse, R::Vize, 2, 1,
        {A::WeaponSpecial, A::Confusion, A::ThunderMega, A::HealCureAllAllies, A::Omnivize})
        .Resist({S::Confused})
        .Unscaled();
    // NpcHelper::IsMerc recognises this id and the next two by the prefix VizeMerc alone, so
    // renaming them would bring them under the gallery check.
    add(N::VizeMerc1, R::Vize, 2, 1,
        {A::AtkMelee, A::WeaponSpecial, A::AtkBowPoison, A::AtkBowCritic, A::Potion1})
        .Unscaled();
    add(N::VizeMerc2, R::Vize, 2, 1,
        {A::Fireball, A::ThunderSuper, A::HealAlly, A::Confusion, A::ThunderMega})
        .Resist({S::Stun})
        .Unscaled();
    add(N::VizeMerc3, R::Vize, 2, 1,
        {A::AtkMelee, A::WeaponSpecial, A::AtkMeleeFire, A::AtkMeleeCritic, A::AtkMeleeCritic})
        .Unscaled();
    // With both modifiers at 3, scaled health and power are each doubled.
    add(N::Trainer, R::Other, 3, 3, {A::AtkMelee, A::AtkMeleeCritic, A::AtkMeleeAlt, A::AtkMeleeCriticAlt})
        .Resist({S::Stun, S::Confused})
        .Unscaled();

    // Runs last because it needs every row in place. The map is already set by now, so CheckTable
    // doesn't build it a second time.
    if (RUzevivur::ZBDebug::DebugOn()) CheckTable();
}

// Only logs and changes no row, so a gap doesn't stop the game. A direct call builds the table
// first if needed.
void NpcFighterData::CheckTable() {
    using N = NpcId;
    if (!data()) init();
    const auto& order = NpcOrder::List();
    for (NpcId id : engine::EnumValues<NpcId>()) {
        // These ids skip both checks, not just the gallery one: a merc without a row would be
        // reported only once Get asks for it.
        if (id == N::None || NpcHelper::IsMerc(id) || id == N::Zaze2) continue;
        if (std::find(order.begin(), order.end(), id) == order.end())
            engine::Log::Error("Please add " + engine::Str(id) + " into NpcFighterData.EnemyOrder");
        if (!data()->count(id))
            engine::Log::Error("Please add " + engine::Str(id) + " into NpcFighterData.data");
    }
}
