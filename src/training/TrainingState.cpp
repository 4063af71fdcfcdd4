/*
 * Answers which disciplines are unlocked from a table keyed by stat name, and derives its default
 * keys and the camp's top level from the enums.
 */
#include "training/TrainingState.h"

#include "training/PartsId.h"

namespace Training {

engine::OrderedMap<std::string, bool> TrainingState::DefaultUnlocked() {
    engine::OrderedMap<std::string, bool> table;
    for (MainStats stat : engine::EnumValues<MainStats>()) table.Set(engine::Str(stat), false);
    return table;
}

int TrainingState::CampLevelMax() {
    return static_cast<int>(engine::EnumValues<PartsId>().size());
}

bool TrainingState::IsUnlocked(MainStats stat) const {
    const bool* v = unlocked_.Find(engine::Str(stat));
    // A stat missing from the table counts as locked.
    return v && *v;
}

int TrainingState::GetNbUnlocked() const {
    int n = 0;
    for (auto& [stat, unlocked] : unlocked_) n += unlocked ? 1 : 0;
    return n;
}

}  // namespace Training
