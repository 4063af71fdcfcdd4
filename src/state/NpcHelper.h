#pragma once
// The questions the game asks about an NPC id: race and kind tests, the words of its name, its
// terms, the animation suffix of its figure, and health and power by level.

#include <optional>
#include <string>

#include "state/NpcFighterDataStru.h"
#include "ids/NpcId.h"
#include "ids/Race.h"

namespace engine {
class AnimationCurve;
}
namespace RUzevivur::Animation {
class ZBSkin;
}

class NpcHelper {
public:
    NpcHelper() = delete;

    static bool IsVize(NpcId id);
    static bool IsGreenskin(NpcId id);
    static bool IsMerc(NpcId id);
    static bool IsPet(NpcId id);

    /// The first word of the name (MoleMama is one word: its family is its whole name).
    static std::string GetRadical(NpcId id);
    /// The second word of the name (the variant of a creature family).
    static std::string GetSkinAttachment(NpcId id);
    static std::string GetNameTerm(NpcId id);
    static std::string GetNameTerm(const std::string& name);
    static std::string GetDescTerm(NpcId id);

    /// The animation variant a figure plays: a Vize figure's weapon part, a green-skin figure's
    /// weapon attachment, "Phase<n>" for the final boss when its fighter's phase is known, else "".
    static std::string GetAnimSuffixForSkin(NpcId id, Race race, RUzevivur::Animation::ZBSkin* skin,
                                            std::optional<int> fighterPhase = std::nullopt);

    static float getStatsCoef(int modifier);
    static float Health(const Combat::NpcFighterDataStru& row, int level);
    static float Power(const Combat::NpcFighterDataStru& row, int level);
    static float HealthPet(const Combat::NpcFighterDataStru& row, int level);
    static float PowerPet(const Combat::NpcFighterDataStru& row, int level);

    /// The pet level of an experience total; the curve of the first call is kept for the run.
    static int GetPetLevel(float totalXp, const engine::AnimationCurve& curve);
};
