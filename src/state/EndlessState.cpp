#include "state/EndlessState.h"

#include <algorithm>

#include "state/EndlessData.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

EndlessState::EndlessState() {}
EndlessState::~EndlessState() {}

int EndlessState::GetRank(::ShellType type, bool clamped) const {
    int rank = type == ::ShellType::A ? (stageIndex_ + 5) / 10 : stageIndex_ / 10;
    return clamped ? std::clamp(rank, 0, EndlessData::NbShellRank) : rank;
}

void EndlessState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    section.Add(SaveEntry<int>(SaveId::endlessStageIndex, [this] { return StageIndex(); }, &DefaultStageIndex,
                               [this](int v) { SetStageIndex(v); }))
        .NonNegative();
    section.Add(SaveEntry<int>(SaveId::endlessStageIndexNew, [this] { return StageIndexNew(); },
                               &DefaultStageIndexSeen, [this](int v) { SetStageIndexNew(v); }))
        .NonNegative();
}
