/*
 * Derives shell ranks from the number of stages won and registers the two saved indexes, both with
 * the same range check.
 */
#include "state/EndlessState.h"

#include <algorithm>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"
#include "state/EndlessData.h"

EndlessState::EndlessState() {}
EndlessState::~EndlessState() {}

// A rank rises every ten stages, with A five stages ahead of B: index 7 gives A (7 + 5) / 10 = 1
// and B 0, index 10 gives 1 for both, and index 15 gives A 2 and B 1.
int EndlessState::GetRank(::ShellType type, bool clamped) const {
    int rank = type == ::ShellType::A ? (stageIndex_ + 5) / 10 : stageIndex_ / 10;
    return clamped ? std::clamp(rank, 0, EndlessData::NbShellRank) : rank;
}

namespace {
// An index below 0 or beyond what the generator gives is brought back within them.
void clampIndex(const System::SaveChecker&, const char* id, int& v) {
    const int kept = std::clamp(v, 0, EndlessData::MaxStageIndex);
    // A value within range passes silently, so the warning appears only when v is really changed.
    if (kept == v) return;
    engine::Log::Warning(std::string("Save entry '") + id + "': the endless index " + std::to_string(v) +
                         " is outside 0.." + std::to_string(EndlessData::MaxStageIndex) + "; " +
                         std::to_string(kept) + " is used");
    v = kept;
}
}  // namespace

void EndlessState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    section.Add(SaveEntry<int>(SaveId::endlessStageIndex, [this] { return StageIndex(); }, &DefaultStageIndex,
                               [this](int v) { SetStageIndex(v); }))
        .Checked(clampIndex);
    section.Add(SaveEntry<int>(SaveId::endlessStageIndexNew, [this] { return StageIndexNew(); },
                               &DefaultStageIndexSeen, [this](int v) { SetStageIndexNew(v); }))
        .Checked(clampIndex);
}
