#pragma once
// MedalHelper: what the screens ask of a discipline's medals: the grade won, the threshold of the
// next grade and whether the stat's rank lets the player reach it, and how many disciplines hold
// a grade. Grades come from the stored bests and the completed missions, never saved themselves.

#include <string>

#include "ids/MainStats.h"
#include "ids/MedalId.h"

class MedalHelper {
public:
    static int Rank(MedalId id, MainStats stats);
    /// The rank title of one grade below the medal's (no caller in the game).
    static std::string RankName(MedalId id, MainStats stats);
    /// At stat rank r the medals up to grade r + 1 are within reach (the combo medals up to 6 from
    /// rank 4); true also once every combo medal is won.
    static bool Available(MedalId id, MainStats stats);
    static int Next(MedalId id, MainStats stats);
    static int Requirement(MedalId id, MainStats stats);
    /// The disciplines whose medal has at least that grade.
    static int NbMedalOfRank(MedalId id, int rank);
};
