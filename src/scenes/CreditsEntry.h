#pragma once
// CreditsEntry: how the credits were reached. The tavern opens them after the Barman's last words
// and sets the flag, so that their back button leads to the town; the credits clear it once read.

#include "engine/core/RunState.h"

struct CreditsEntry {
    static inline engine::RunVar<bool> fromTavern{false};
};
