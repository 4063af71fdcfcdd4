/*
 * Holds the unlocked disciplines and the camp level, and declares both as save entries, each with
 * its own correction for bad values. It also picks the training music; that position is static, so
 * it is shared by all instances, and it is not among the entries declared here.
 */
#include "state/TrainingState.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ids/TrainingPartsId.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

namespace Training {

engine::OrderedMap<std::string, bool> TrainingState::DefaultUnlocked() {
    engine::OrderedMap<std::string, bool> table;
    for (MainStats stat : engine::EnumValues<MainStats>()) table.Set(engine::Str(stat), false);
    return table;
}

void TrainingState::SetUnlocked(engine::OrderedMap<std::string, bool> unlocked) {
    unlocked_ = std::move(unlocked);
    // Unlocked() hands out the raw table without the None test that IsUnlocked makes, so the entry
    // itself is corrected. A table without a None entry is left as it is.
    if (bool* none = unlocked_.Find(engine::Str(MainStats::None)); none && *none) {
        engine::Log::Warning("trainingUnlocked: None is no discipline, read as locked");
        *none = false;
    }
}

int TrainingState::CampLevelMax() {
    // Counted from the enum, so adding a part also raises the completion total and the limit
    // applied to a saved level.
    return static_cast<int>(engine::EnumValues<PartsId>().size());
}

bool TrainingState::IsUnlocked(MainStats stat) const {
    if (stat == MainStats::None) return false;
    // A discipline absent from the table, as a loaded one may lack it, reads as locked.
    const bool* v = unlocked_.Find(engine::Str(stat));
    return v && *v;
}

int TrainingState::GetNbUnlocked() const {
    int n = 0;
    for (MainStats stat : engine::EnumValues<MainStats>()) n += IsUnlocked(stat) ? 1 : 0;
    return n;
}

RUzevivur::Completion TrainingState::CampBuiltCompletion() const {
    return RUzevivur::Completion(static_cast<float>(campLevel_), static_cast<float>(CampLevelMax()));
}

std::string TrainingState::GetNextMusic() {
    constexpr int n = static_cast<int>(std::size(Musics));
    // A negative index means no track has been picked yet. After the random start the index steps
    // by one and wraps: with two tracks, 1 leads to (1 + 1) % 2 = 0.
    if (nextMusic_ < 0) nextMusic_ = engine::Random::Range(0, n);
    else nextMusic_ = (nextMusic_ + 1) % n;
    return Musics[nextMusic_];
}

}  // namespace Training

void Training::TrainingState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    using Table = engine::OrderedMap<std::string, bool>;
    // SetCampLevel stores whatever it is given, so the range rule for a saved level lives in the
    // check attached here.
    section.Add(SaveEntry<int>(SaveId::trainingCampLevel, [this] { return CampLevel(); }, &DefaultCampLevel,
                               [this](int v) { SetCampLevel(v); }))
        .Checked([](const System::SaveChecker& c, const char* id, int& level) {
            // A level outside the camp's parts is clamped to the nearest end.
            if (level >= 0 && level <= CampLevelMax()) return;
            c.Warn(id, "the value " + std::to_string(level) + " is out of its range");
            // With 35 parts, a saved 40 becomes 35 and a saved -2 becomes 0.
            level = std::clamp(level, 0, CampLevelMax());
        });
    // Loading goes through SetUnlocked rather than straight to the field, so the None correction
    // covers saved tables too.
    section.Add(SaveEntry<Table>(SaveId::trainingUnlocked, [this]() -> const Table& { return Unlocked(); },
                                 &DefaultUnlocked, [this](Table&& v) { SetUnlocked(std::move(v)); }));
}
