/*
 * Answers questions about an NPC from two sources: the words of its enumerator name and its row in
 * NpcFighterData. Names give the family, skin and text terms, while rows give race and the
 * modifiers behind health and power. Pet figures reuse the same formulas with a ring bonus on top.
 */
#include "state/NpcHelper.h"

#include <cmath>
#include <memory>

#include "state/NpcFighterData.h"
#include "state/XpSystem.h"
#include "state/EquipmentHelper.h"
#include "state/RingStats.h"
#include "library/ZBExtString.h"
#include "library/ProjectService.h"
#include "library/ZBSkin.h"
#include "state/PetData.h"

namespace {

std::vector<std::string> words(NpcId id) {
    return RUzevivur::ZBExtString::CamelList(engine::Str(id));
}

std::unique_ptr<RUzevivur::XpSystem>& petXp() {
    static std::unique_ptr<RUzevivur::XpSystem> xp;
    return xp;
}

// Without a ring service the factor is 1, leaving pet figures unchanged.
float petCoef() {
    RingStats* rings = RUzevivur::ProjectService<RingStats>();
    return rings ? rings->PetStatsCoef() : 1.0f;
}

}  // namespace

bool NpcHelper::IsVize(NpcId id) {
    return NpcFighterData::Get(id).Race == Race::Vize;
}
bool NpcHelper::IsGreenskin(NpcId id) {
    return NpcFighterData::Get(id).Race == Race::GreenSkin;
}
bool NpcHelper::IsMerc(NpcId id) {
    // Tests for a prefix: rfind from position 0 can match only at the start.
    return engine::Str(id).rfind("VizeMerc", 0) == 0;
}
bool NpcHelper::IsPet(NpcId id) {
    return id != NpcId::None && Pet::PetData::InPetList(id);
}

std::string NpcHelper::GetRadical(NpcId id) {
    if (id == NpcId::MoleMama) return engine::Str(id);
    return words(id).front();
}

std::string NpcHelper::GetSkinAttachment(NpcId id) {
    auto w = words(id);
    return w.size() > 1 ? w[1] : std::string();
}

std::string NpcHelper::GetNameTerm(NpcId id) {
    return GetNameTerm(engine::Str(id));
}
std::string NpcHelper::GetNameTerm(const std::string& name) {
    return "Npc/Name/" + name;
}

// VizeOrderCleric gives Order, VizeMageBlueFire gives MageBlue and GoblinBoss gives Goblin; other
// races keep the full name, as in MoleBrown.
std::string NpcHelper::GetDescTerm(NpcId id) {
    auto w = words(id);
    std::string word = engine::Str(id);
    const Race race = NpcFighterData::Get(id).Race;
    if (race == Race::Vize && w.size() > 1) {
        word = w[1];
        if (word.rfind("Mage", 0) == 0 && w.size() > 2) word += w[2];
    } else if (race == Race::GreenSkin) {
        word = w.front();
    }
    return "Npc/Description/" + word;
}

std::string NpcHelper::GetAnimSuffixForSkin(NpcId id, Race race, RUzevivur::Animation::ZBSkin* skin,
                                            std::optional<int> fighterPhase) {
    static const std::string weapon = "Weapon";
    if (race == Race::Vize) return EquipmentHelper::GetWeaponPart(skin ? skin->GetAttachment(weapon) : "");
    // Applies to any race but Vize whose figure has the slot, and comes before the phase test.
    if (skin && skin->HasSlot(weapon)) return skin->GetAttachment(weapon);
    if (id == NpcId::Zaze && fighterPhase) return "Phase" + std::to_string(*fighterPhase);
    return "";
}

float NpcHelper::getStatsCoef(int modifier) {
    // Modifiers 1, 2 and 3 give 1, 1.5 and 2.
    return (static_cast<float>(modifier) + 1.0f) * 0.5f;
}

float NpcHelper::Health(const Combat::NpcFighterDataStru& row, int level) {
    const float c = getStatsCoef(row.Health);
    const float l1 = static_cast<float>(level + 1);
    if (level <= 99) return c * std::pow(l1, 2.6f) + 1.0f;
    // From level 100 the exponent is lower but the factor higher. With coefficient 1, level 99
    // gives about 158,490 and level 100 about 256,300.
    return c * std::pow(l1, 2.5f) * 2.5f + 1.0f;
}

float NpcHelper::Power(const Combat::NpcFighterDataStru& row, int level) {
    // Level 9 with modifier 3 gives 2 x 10^2.2 + 1, about 318.
    return getStatsCoef(row.Power) * std::pow(static_cast<float>(level + 1), 2.2f) + 1.0f;
}

float NpcHelper::HealthPet(const Combat::NpcFighterDataStru& row, int level) {
    return Health(row, level) * 0.6f * petCoef();
}

float NpcHelper::PowerPet(const Combat::NpcFighterDataStru& row, int level) {
    return Power(row, level) * petCoef();
}

int NpcHelper::GetPetLevel(float totalXp, const engine::AnimationCurve& curve) {
    auto& xp = petXp();
    if (!xp) {
        xp = std::make_unique<RUzevivur::XpSystem>();
        xp->SetEvolution(300, 10, 100000, curve);
    }
    // One shared XpSystem serves every pet, so the total must be set again before each reading.
    xp->SetValue(totalXp);
    return xp->Level();
}
