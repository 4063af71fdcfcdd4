#pragma once
// The dialog ids the code names itself (each text equals its name) and the ids of the mercenaries'
// hire dialogs.

#include <string>

class DialogId {
public:
    static constexpr const char* Chapter = "Chapter";
    static constexpr const char* Chat = "Chat";
    static constexpr const char* Complete = "Complete";
    static constexpr const char* EncounterBegin = "EncounterBegin";
    static constexpr const char* EncounterEnd = "EncounterEnd";
    static constexpr const char* Intro = "Intro";
    static constexpr const char* HunterTrioKilled = "HunterTrioKilled";
    static constexpr const char* RankVizeMaster = "RankVizeMaster";
    static constexpr const char* RankVizeMasterAll = "RankVizeMasterAll";
    static constexpr const char* RankUpFirst = "RankUpFirst";
    static constexpr const char* TrainingLock = "TrainingLock";
    static constexpr const char* Trio = "Trio";
    static constexpr const char* Tutorial = "Tutorial";
    static constexpr const char* TutorialHeroDeath = "TutorialHeroDeath";

    /// "Hire" + step + "Begin" for steps up to 8, "HireLoopBegin" beyond.
    static std::string HireBegin(int step) { return "Hire" + Middle(step) + "Begin"; }
    static std::string HireEnd(int step) { return "Hire" + Middle(step) + "End"; }

private:
    static std::string Middle(int step) { return step <= 8 ? std::to_string(step) : std::string("Loop"); }
};
