#pragma once
// Analytics: the game's progress events (the tutorial's start, steps and end, the first victory at
// a chosen set of story combats), kept on this machine: each event is one debug line of the
// game's log, "Analytics <event>" followed by its parameters as name=value. Nothing is sent.

#include <string>
#include <utility>
#include <vector>

class Analytics {
public:
    Analytics() = delete;
    static constexpr const char* TutorialStart = "TutorialStart";
    static constexpr const char* TutorialStep = "TutorialStep";
    static constexpr const char* TutorialComplete = "TutorialComplete";
    static constexpr const char* StageStep = "StageStep";
    static constexpr const char* Value = "Value";

    using Parameters = std::vector<std::pair<std::string, int>>;

    /// The combat numbers whose first victory is reported, in order.
    static const std::vector<int>& StageSteps();
    /// The event's line: "Analytics TutorialStep Value=3".
    static std::string Line(const std::string& event, const Parameters& parameters);
    /// Writes the event's line to the log (debug).
    static void Send(const std::string& event, const Parameters& parameters = {});
    /// "StageStep" with the combat number, when it is one of StageSteps.
    static void SendStageComplete(int combatNum);
};
