#pragma once
// MushyData: the chances of Mushy's rewards in the museum hall: the rarity of a reward, its kind,
// and which main stat takes a stats reward (the hero's weakest unlocked stat most often).
// RewardChance is shared: the stats and consumable weights are rewritten before every draw.

#include <array>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "state/Trophy.h"

class HeroState;
namespace Training {
class TrainingState;
}

namespace Museum {

class MushyData : public engine::Service {
public:
    static constexpr int StatsPointChance = 2;
    static constexpr int ConsumableChance = 1;

    void Init(HeroState& heroState);

    engine::OrderedMap<int, int> RarityChance{{1, 100}, {2, 35}, {3, 12}};
    engine::OrderedMap<MushyReward, int> RewardChance{
        {MushyReward::Xp, 2}, {MushyReward::Money, 3}, {MushyReward::StatsPoints, 2}, {MushyReward::Consumable, 1}};
    std::array<int, 5> statsWeight{10, 7, 4, 2, 1};

    /// Stat name to weight: the unlocked stats from the hero's lowest up take 10, 7, 4, 2 and 1;
    /// locked stats are left out (empty with no training unlocked).
    engine::OrderedMap<std::string, int> StatsChance(const Training::TrainingState& trainingState) const;

private:
    engine::ServiceRef<HeroState> heroState_;
};

}  // namespace Museum
