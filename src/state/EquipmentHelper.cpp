/*
 * Answers questions about a piece from the text of its id, without keeping any state. A full id
 * begins with a part and ends with a set name, so the part is found by prefix and the set by
 * suffix. Unknown ids mostly get a fallback answer such as Armor, Basic, Axe or an empty text, so
 * a caller that must tell them from real ones has to check beforehand.
 */
#include "state/EquipmentHelper.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "state/EquipmentData.h"
#include "state/SetPart.h"
#include "state/HeroSkinDefault.h"
#include "ids/VizeArmature.h"

namespace {
bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}
bool EndsWith(const std::string& s, const std::string& suffix) {
    // The size test comes first because the subtraction would wrap round for a text shorter than
    // the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
bool StartsWithAny(const std::string& s, const std::vector<std::string>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const std::string& p) { return StartsWith(s, p); });
}
template <typename List>
bool Contains(const List& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
}  // namespace

EquipmentCategory EquipmentHelper::GetCategory(const std::string& attachmentId) {
    if (StartsWith(attachmentId, SetPart::Bow) || StartsWith(attachmentId, SetPart::Throw))
        return EquipmentCategory::Range;
    // The prefix is the name of the enum value itself, so renaming that value would stop ring ids
    // from being recognised.
    if (StartsWith(attachmentId, engine::Str(EquipmentCategory::Ring))) return EquipmentCategory::Ring;
    if (IsMelee(attachmentId)) return EquipmentCategory::Melee;
    return EquipmentCategory::Armor;
}

bool EquipmentHelper::IsMelee(const std::string& attachmentId) {
    return StartsWithAny(attachmentId, SetPart::MeleeParts);
}

bool EquipmentHelper::IsArmor(const std::string& attachmentId, bool fullId) {
    // Both forms are needed because EquipmentIds gives armour slots a bare set name as attachment:
    // "Iron" passes only with fullId false.
    if (fullId) return StartsWithAny(attachmentId, SetPart::ArmorParts);
    const auto& sets = EquipmentData::SetList();
    return std::any_of(sets.begin(), sets.end(), [&](SetId s) { return attachmentId == engine::Str(s); });
}

bool EquipmentHelper::IsArmorPart(const std::string& part) {
    return Contains(AnimationArmature::VizeArmature::ArmorSlotsWithPair, part);
}

bool EquipmentHelper::Is2Handed(const std::string& weaponType) {
    return weaponType == SetPart::Daggers || weaponType == SetPart::Great || weaponType == SetPart::Staff;
}

bool EquipmentHelper::ComesInPair(const EquipmentIds& ids) {
    for (const char* p : {"Hand", "Foot", "Shoulder", "Daggers"})
        if (StartsWith(ids.Part, p)) return true;
    return false;
}

SetId EquipmentHelper::GetSet(const std::string& attachmentId) {
    // The first match wins, so a new set whose name ends with that of an earlier one, as
    // "DarkIron" would with "Iron", would be taken for the earlier set.
    for (SetId set : EquipmentData::SetList())
        if (EndsWith(attachmentId, engine::Str(set))) return set;
    return SetId::Basic;
}

std::string EquipmentHelper::GetSlotFromPart(const std::string& part) {
    // This compares whole part names: "Sword" gives "Weapon", but a full id such as "SwordIron"
    // comes back unchanged.
    return Contains(SetPart::MeleeParts, part) ? "Weapon" : part;
}

std::string EquipmentHelper::Part1To2(const std::string& part) {
    return EndsWith(part, "1") ? part.substr(0, part.size() - 1) + "2" : part;
}

std::string EquipmentHelper::Part2To1(const std::string& part) {
    return EndsWith(part, "2") ? part.substr(0, part.size() - 1) + "1" : part;
}

// Unlike Part1To2, this returns an empty text when there is no second half to name, which also
// covers a part already ending with "2". Daggers is handled apart because its first half carries
// no digit.
std::string EquipmentHelper::Attachment1To2(const std::string& part, SetId setId) {
    std::string kept;
    if (EndsWith(part, "1"))
        kept = part.substr(0, part.size() - 1);
    else if (part == SetPart::Daggers)
        kept = part;
    else
        return {};
    return kept + "2" + engine::Str(setId);
}

std::string EquipmentHelper::GetWeaponPart(const std::string& attachmentId) {
    if (attachmentId.empty() || attachmentId == Hero::HeroSkinDefault::DefaultWeapon) return SetPart::Blunt;
    // The first listed part that begins the id wins, so a part whose name starts with another
    // part's name must be listed before it.
    for (const auto* list : {&SetPart::MeleeParts, &SetPart::RangeParts})
        for (const std::string& part : *list)
            if (StartsWith(attachmentId, part)) return part;
    return "";
}

std::string EquipmentHelper::GetRingEffectTerm(const std::string& attachmentId) {
    return "Equipment/RingEffect/" + engine::Str(EquipmentData::GetRing(attachmentId));
}

std::string EquipmentHelper::GetRingFromEffect(RingEffect effect) {
    // No row carries RingEffect::None, so asking for it gives an empty id.
    for (const auto& [id, row] : EquipmentData::RingData())
        if (row.effect == effect) return id;
    return {};
}

engine::Sprite* EquipmentHelper::GetSprite(const std::string& part, SetId set) {
    const std::string setName = engine::Str(set);
    const std::string name = part == SetPart::Shield ? std::string("ShieldFront") : part;
    // Iron and Shield give "Iron/ShieldFrontIron" below SpritesPath. The path has no extension:
    // FindFile tries both, and Load receives the bare path.
    const std::string path = SpritesPath + setName + "/" + name + setName;
    if (!engine::Resources::FindFile(path, {".svg", ".png"})) return nullptr;
    return engine::Sprite::Load(path);
}

SfxAtk EquipmentHelper::GetAtkSound(const std::string& weaponPart) {
    // "Axe" is accepted anywhere in the name, while the rows below need the exact part, so a full
    // id such as "SwordIron" matches none of them and falls through to Axe.
    if (weaponPart.find("Axe") != std::string::npos) return SfxAtk::Axe;
    struct Row {
        const char* part;
        SfxAtk sound;
    };
    static constexpr Row rows[] = {{"Sword", SfxAtk::Sword}, {"Great", SfxAtk::Great},
                                   {"Blunt", SfxAtk::Club},  {"Spear", SfxAtk::Sword},
                                   {"Staff", SfxAtk::Club},  {"Daggers", SfxAtk::Dagger}};
    for (const Row& r : rows)
        if (weaponPart == r.part) return r.sound;
    return SfxAtk::Axe;
}
