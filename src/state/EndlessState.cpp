#include "state/EndlessState.h"

#include <algorithm>

#include "state/EndlessData.h"

EndlessState::EndlessState() {}
EndlessState::~EndlessState() {}

int EndlessState::GetRank(::ShellType type, bool clamped) const {
    int rank = type == ::ShellType::A ? (stageIndex_ + 5) / 10 : stageIndex_ / 10;
    return clamped ? std::clamp(rank, 0, EndlessData::NbShellRank) : rank;
}
