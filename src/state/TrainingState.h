#pragma once
// Which disciplines the player has bought and how far the training camp is built; saved as
// "trainingUnlocked" and "trainingCampLevel".

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/RunState.h"
#include "engine/core/Service.h"
#include "ids/MainStats.h"
#include "library/Couple.h"

namespace System {
class EntrySection;
}

namespace Training {

class TrainingState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    TrainingState() = default;
    TrainingState(const TrainingState&) = delete;
    TrainingState& operator=(const TrainingState&) = delete;

    /// Keyed by main-stat name, None included.
    engine::OrderedMap<std::string, bool>& Unlocked() { return unlocked_; }
    const engine::OrderedMap<std::string, bool>& Unlocked() const { return unlocked_; }
    /// A "None" entry set to true (no discipline has that name) is read as false, with a warning.
    void SetUnlocked(engine::OrderedMap<std::string, bool> unlocked);
    /// Every main stat, None included, locked.
    static engine::OrderedMap<std::string, bool> DefaultUnlocked();

    /// 0 to CampLevelMax().
    int CampLevel() const { return campLevel_; }
    void SetCampLevel(int level) { campLevel_ = level; }
    static int DefaultCampLevel() { return 0; }
    /// The number of camp parts (35).
    static int CampLevelMax();

    /// False for None whatever is stored.
    bool IsUnlocked(MainStats stat) const;
    /// The number of the five disciplines unlocked (None is never counted).
    int GetNbUnlocked() const;
    /// "Current" = CampLevel, "Total" = CampLevelMax.
    RUzevivur::Completion CampBuiltCompletion() const;

    /// The next training track: a random one the first time in a program run, then the tracks in
    /// turn, so two runs in a row never play the same one.
    /// The training camp's music tracks, played in turn from a random first one.
    static constexpr const char* Musics[] = {"TrainingA", "TrainingB"};
    static std::string GetNextMusic();
    static int NextMusic() { return nextMusic_; }
    static void SetNextMusic(int v) { nextMusic_ = v; }

private:
    static inline engine::RunVar<int> nextMusic_{-1};
    engine::OrderedMap<std::string, bool> unlocked_;
    int campLevel_ = 0;
};

}  // namespace Training
