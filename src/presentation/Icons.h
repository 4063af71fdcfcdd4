#pragma once
// Icons: the one place where icon pictures are looked up by kind. Each kind is a sprite pool
// loaded from its folder the first time that kind is asked for; a name the pool lacks, or whose
// picture is missing, gives nullptr (skills fall back to Omnivize's picture).

#include <string>

#include "ids/CatchId.h"
#include "ids/MainStats.h"
#include "ids/SkillId.h"
#include "ids/ShellType.h"
#include "ids/TrophyId.h"

namespace engine {
class Sprite;
}

class Icons {
public:
    static constexpr const char* ShellsPath = "Sprites/Shells/";
    static constexpr const char* SkillsPath = "Sprites/Skills/";
    static constexpr const char* TrophyPath = "Sprites/Trophy/";
    static constexpr const char* FishPath = "Sprites/Fish/";
    static constexpr const char* FishBlurPath = "Sprites/Fish/Blur/";
    static constexpr const char* StatsPath = "Sprites/StatsIcons/";
    static constexpr const char* CardsPath = "Sprites/Cards/";
    static constexpr const char* MedalsPath = "Sprites/Medals/";
    static constexpr int ShellRankMax = 6;
    static constexpr int CardRankMax = 5;
    static constexpr int MedalGradeMax = 6;

    /// "Shell" + type + rank.
    static engine::Sprite* Get(int rank, ShellType type);
    static engine::Sprite* Get(SkillId id);
    /// Lost children share a boy's and a girl's picture.
    static engine::Sprite* Get(TrophyId id);
    static engine::Sprite* Get(Fishing::CatchId id, bool blurred);
    static engine::Sprite* Get(MainStats id);
    static engine::Sprite* GetStatsFrameRank(int rank);
    static engine::Sprite* GetCards(int rank, bool lite);
    /// "Medal" + grade, or "MedalIcon" + a MedalId name.
    static engine::Sprite* GetMedal(const std::string& name);
};
