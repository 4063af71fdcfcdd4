#pragma once
// Which disciplines the player has bought and how far the training camp is built; saved as
// "trainingUnlocked" and "trainingCampLevel".

#include <string>

#include "engine/core/OrderedMap.h"
#include "hero/MainStats.h"

namespace Training {

class TrainingState {
public:
    TrainingState() = default;
    TrainingState(const TrainingState&) = delete;
    TrainingState& operator=(const TrainingState&) = delete;

    /// Keyed by main-stat name, None included.
    engine::OrderedMap<std::string, bool>& Unlocked() { return unlocked_; }
    const engine::OrderedMap<std::string, bool>& Unlocked() const { return unlocked_; }
    void SetUnlocked(engine::OrderedMap<std::string, bool> unlocked) { unlocked_ = std::move(unlocked); }
    /// Every main stat, None included, locked.
    static engine::OrderedMap<std::string, bool> DefaultUnlocked();

    /// 0 to CampLevelMax().
    int CampLevel() const { return campLevel_; }
    void SetCampLevel(int level) { campLevel_ = level; }
    static int DefaultCampLevel() { return 0; }
    /// The number of camp parts (35).
    static int CampLevelMax();

    bool IsUnlocked(MainStats stat) const;
    int GetNbUnlocked() const;

private:
    engine::OrderedMap<std::string, bool> unlocked_;
    int campLevel_ = 0;
};

}  // namespace Training
