/*
 * Answers questions about equipment by taking ids apart as text: the part name comes first and the
 * set name last. Set and ring lookups lean on EquipmentData, and GetSprite joins part and set
 * again into a resource path.
 */
#include "hero/EquipmentHelper.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "hero/EquipmentData.h"
#include "hero/SetPart.h"
#include "presentation/VizeArmature.h"

namespace {
bool StartsWith(const std::string& s, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the string
    // is not scanned.
    return s.rfind(prefix, 0) == 0;
}
bool EndsWith(const std::string& s, const std::string& suffix) {
    // The length test must come first: without it the unsigned subtraction would wrap for an id
    // shorter than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

bool EquipmentHelper::IsArmorPart(const std::string& part) {
    const auto& slots = AnimationArmature::VizeArmature::ArmorSlotsWithPair;
    return std::find(slots.begin(), slots.end(), part) != slots.end();
}

bool EquipmentHelper::IsMelee(const std::string& attachmentId) {
    return std::any_of(SetPart::MeleeParts.begin(), SetPart::MeleeParts.end(),
                       [&](const std::string& p) { return StartsWith(attachmentId, p); });
}

std::string EquipmentHelper::GetSlotFromPart(const std::string& part) {
    const auto& melee = SetPart::MeleeParts;
    return std::find(melee.begin(), melee.end(), part) != melee.end() ? "Weapon" : part;
}

SetId EquipmentHelper::GetSet(const std::string& attachmentId) {
    for (SetId set : EquipmentData::SetList())
        if (EndsWith(attachmentId, engine::Str(set))) return set;
    // Basic is also the answer for an unknown id, so it does not prove that the id names that set.
    return SetId::Basic;
}

std::string EquipmentHelper::GetRingEffectTerm(const std::string& attachmentId) {
    return "Equipment/RingEffect/" + engine::Str(EquipmentData::GetRing(attachmentId).effect);
}

engine::Sprite* EquipmentHelper::GetSprite(const std::string& part, SetId set) {
    const std::string setName = engine::Str(set);
    // The shield's art goes by another name: for Iron the path ends in "Iron/ShieldFrontIron".
    const std::string name = part == SetPart::Shield ? std::string("ShieldFront") : part;
    const std::string path = SpritesPath + setName + "/" + name + setName;
    // A piece without art gives nullptr here and never reaches Load.
    if (!engine::Resources::FindFile(path, {".svg", ".png"})) return nullptr;
    return engine::Sprite::Load(path);
}
