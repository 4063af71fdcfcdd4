#include "engine/core/RunState.h"

#include <vector>

namespace engine {

namespace {
std::vector<RunStateReset>& Resets() {
    static std::vector<RunStateReset> resets;
    return resets;
}
}  // namespace

bool RegisterRunStateReset(RunStateReset reset) {
    Resets().push_back(reset);
    return true;
}

void ResetRunState() {
    for (RunStateReset reset : Resets()) reset();
}

}  // namespace engine
