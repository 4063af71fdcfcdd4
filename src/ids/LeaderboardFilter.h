#pragma once
// Which entries of a leaderboard to download: the top ones, the ones around the player, or the
// player's friends'.

#include "engine/core/Enum.h"

enum class LeaderboardFilter : int { Top = 0, Player = 1, Friends = 2 };
ENGINE_ENUM_NAMES(LeaderboardFilter, Top, Player, Friends)
