#pragma once
// `vize --battle <stage id or file> --seed <n> [--script <file>] [--auto]`: plays one fight
// headless with the battle runner on a new game's states and prints its log. The exit code is 0
// when the fight ended, 2 when the stage or the script cannot be read, 3 when the fight stalled.

#include <cstdint>
#include <string>

struct BattleCommand {
    std::string stage;
    uint32_t seed = 0;
    std::string scriptFile;
    /// The automatic player queues every ready skill.
    bool autoPlayer = false;
    /// Seconds of game time per frame.
    float frameTime = 1.f / 60.f;

    int Run() const;
};
