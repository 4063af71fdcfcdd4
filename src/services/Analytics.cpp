/*
 * Turns game events into single debug log lines, and filters finished story combats through a
 * fixed list of steps before reporting them.
 */
#include "services/Analytics.h"

#include <algorithm>

#include "services/ServicesLog.h"

const std::vector<int>& Analytics::StageSteps() {
    static const std::vector<int> steps{1, 2, 3, 4, 6, 7, 9, 13, 14, 16, 17, 22, 25, 32, 36, 41, 46, 51, 61, 71, 78, 82, 85, 86};
    return steps;
}

std::string Analytics::Line(const std::string& event, const Parameters& parameters) {
    std::string line = "Analytics " + event;
    for (const auto& [name, value] : parameters) line += " " + name + "=" + std::to_string(value);
    return line;
}

void Analytics::Send(const std::string& event, const Parameters& parameters) {
    ServicesLog::Debug(Line(event, parameters));
}

void Analytics::SendStageComplete(int combatNum) {
    const std::vector<int>& steps = StageSteps();
    // Combat 4 writes "Analytics StageStep Value=4"; combat 5 is not in the list, so it writes
    // nothing.
    if (std::find(steps.begin(), steps.end(), combatNum) != steps.end()) Send(StageStep, {{Value, combatNum}});
}
