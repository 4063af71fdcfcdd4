/*
 * Holds the fixed equipment tables, each built by a function-local static on its first call, so a
 * table that walks SetList finds it ready whatever is asked for first. The Get functions go
 * through Lookup and return rows by value, which keeps callers from altering the tables. Ring and
 * icon keys are a part name joined to a set name, so renaming a set changes those keys too.
 */
#include "state/EquipmentData.h"

#include "library/ZBExtCollection.h"

namespace {
// A lookup of a key the table lacks is a caller's fault: it is logged and answers a neutral row;
// nothing is added to the table.
template <typename K, typename V>
V Lookup(const engine::OrderedMap<K, V>& table, const K& key, const char* tableName) {
    const V* row = RUzevivur::ZBExtCollection::FindKey(table, key, tableName);
    // V{} is the neutral row, so each row type needs a default constructor: it gives modifiers of
    // 1, RingEffect::None, ArmorSpecial::None or a zero placement.
    return row ? *row : V{};
}
}  // namespace

const std::vector<SetId>& EquipmentData::SetList() {
    // Positions in this list carry meaning: EquipmentState::GetLastBought returns one, and
    // EquipmentHelper::GetSet takes the first match in this order.
    static const std::vector<SetId> list = engine::EnumValues<SetId>();
    return list;
}

const engine::OrderedMap<std::string, MeleeWeaponTypeDataStru>& EquipmentData::WeaponData() {
    // Each pair is the melee modifier, then the magic one. Staff alone changes the second: 0.5 for
    // melee and 2 for magic.
    static const engine::OrderedMap<std::string, MeleeWeaponTypeDataStru> table{
        {"Sword", {1.05f, 1}},   {"Blunt", {0.95f, 1}}, {"Spear", {1, 1}},
        {"Daggers", {1.35f, 1}}, {"Great", {1.7f, 1}},  {"Staff", {0.5f, 2}}};
    return table;
}

const engine::OrderedMap<SetId, ArmorSetDataStru>& EquipmentData::ArmorData() {
    static const engine::OrderedMap<SetId, ArmorSetDataStru> table = [] {
        engine::OrderedMap<SetId, ArmorSetDataStru> t;
        // Each set gets a row even though its special is None, so GetArmor finds every set of
        // SetList.
        for (SetId set : SetList()) t.Set(set, ArmorSetDataStru(ArmorSpecial::None));
        return t;
    }();
    return table;
}

const engine::OrderedMap<std::string, RingDataStru>& EquipmentData::RingData() {
    static const engine::OrderedMap<std::string, RingDataStru> table = [] {
        using E = RingEffect;
        struct Row {
            SetId set;
            E a, b;
        };
        // No effect appears twice here, which lets EquipmentHelper::GetRingFromEffect lead back
        // from an effect to a single ring. A set added to SetId needs its own row, or its two
        // rings will be missing from the table.
        const Row rows[] = {
            {SetId::Basic, E::HealthCoef, E::PreventDeath},
            {SetId::Leather, E::DodgeCooldownCoef, E::BlockCooldownCoef},
            {SetId::Chitin, E::RangeDmgCoef, E::PetStatsCoef},
            {SetId::Iron, E::FreeWeaponSpecialChance, E::BlockStack},
            {SetId::Bronze, E::CounterDamageCoef, E::DodgeStack},
            {SetId::RedPlate, E::BurnDurationBonus, E::BurnMeleeChance},
            {SetId::MageBlue, E::MagicDmgCoef, E::RegenChance},
            {SetId::Bone, E::FreeBowOnKillChance, E::RangeCooldownCoef},
            {SetId::Pirate, E::SuperMegaMeleeCoef, E::PoisonMeleeChance},
            {SetId::MageDark, E::SpellCooldownReduction, E::FirstSpellMega},
            {SetId::Antic, E::LifeSteal, E::SuperMegaEvasionCoef},
            {SetId::Black, E::OmnivizeCooldownReduction, E::MeleeDmgCoef},
        };
        engine::OrderedMap<std::string, RingDataStru> t;
        for (const Row& r : rows) {
            // The Iron row becomes "RingAIron" with FreeWeaponSpecialChance and "RingBIron" with
            // BlockStack.
            t.Set("RingA" + engine::Str(r.set), RingDataStru(r.a));
            t.Set("RingB" + engine::Str(r.set), RingDataStru(r.b));
        }
        return t;
    }();
    return table;
}

MeleeWeaponTypeDataStru EquipmentData::GetWeapon(const std::string& weaponPart) {
    return Lookup(WeaponData(), weaponPart, "weaponData");
}

RingEffect EquipmentData::GetRing(const std::string& attachmentId) {
    return Lookup(RingData(), attachmentId, "RingData").effect;
}

ArmorSpecial EquipmentData::GetArmor(SetId setId) {
    return Lookup(ArmorData(), setId, "armorData").FullSetSpecial;
}

const engine::OrderedMap<std::string, EquipmentIconDataStru>& EquipmentIconData::List() {
    static const engine::OrderedMap<std::string, EquipmentIconDataStru> list = [] {
        struct Row {
            const char* key;
            int x, y;
            float rotation;
        };
        // The keys must match what the id helpers build: "Daggers2" followed by a set name is what
        // EquipmentHelper::Attachment1To2 returns for the second dagger, and "Hand2" works the
        // same way for the second hand.
        const Row rows[] = {
            {"Helmet", -9, 5, 12},     {"Shoulder1", -14, -9, 0},  {"Shoulder2", 27, 10, 0},
            {"Body", -6, 2, 0},        {"Hand1", -18, -9, 45},     {"Hand2", 12, 9, 10},
            {"Foot1", -9, -11, 0},     {"Foot2", 14, 12, 0},       {"Shield", -20, -13, 11},
            {"Sword", 7, 51, -12},     {"Blunt", -12, -40, -10},   {"Spear", -26, -86, -13.9f},
            {"Daggers", -15, 15, -15}, {"Daggers2", 16, 13, -200}, {"Great", 9, 53, -15.6f},
            {"Staff", -9, -53, -8.2f}, {"Bow", -16, -6, 0},        {"Throw", 0, 0, 0},
            {"RingA", 0, 0, 0},        {"RingB", 0, 0, 0},
        };
        engine::OrderedMap<std::string, EquipmentIconDataStru> t;
        for (SetId set : EquipmentData::SetList())
            for (const Row& r : rows)
                t.Set(r.key + engine::Str(set), EquipmentIconDataStru(r.x, r.y, r.rotation));
        return t;
    }();
    return list;
}

EquipmentIconDataStru EquipmentIconData::Get(const std::string& attachmentId) {
    return Lookup(List(), attachmentId, "EquipmentIconData");
}
