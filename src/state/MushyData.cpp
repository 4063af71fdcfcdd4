/*
 * Pairs the hero's unlocked stats, lowest first, with a falling list of weights for a reward draw.
 */
#include "state/MushyData.h"

#include "state/HeroState.h"
#include "state/TrainingState.h"

namespace Museum {

void MushyData::Init(HeroState& heroState) { heroState_ = &heroState; }

engine::OrderedMap<std::string, int> MushyData::StatsChance(const Training::TrainingState& trainingState) const {
    engine::OrderedMap<std::string, int> chance;
    if (!heroState_) return chance;
    size_t next = 0;
    for (const auto& [name, value] : heroState_->SortFromLowest()) {
        if (next >= statsWeight.size()) break;
        const auto stat = engine::TryToEnum<MainStats>(name);
        if (!stat || !trainingState.IsUnlocked(*stat)) continue;
        // The index moves only when a weight is handed out, so a locked stat uses none up: if the
        // lowest is locked, the second lowest gets 10.
        chance.Set(name, statsWeight[next++]);
    }
    return chance;
}

}  // namespace Museum
