#pragma once
// HeroNames: the pools of random given names, read once from "Hero/HeroNames", shuffled by each
// Init and handed out in that order without repeats until a pool wraps. Also the clamp of a
// typed or drawn name: no control characters, upper case, at most MaxNameLength characters (a
// character is never cut inside its UTF-8 sequence).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunState.h"
#include "ids/Gender.h"

namespace Hero {

class HeroNames {
public:
    static constexpr int MaxNameLength = 15;
    static constexpr const char* ResourcePath = "Hero/HeroNames";

    static inline engine::RunVar<int> indexFemale{0};
    static inline engine::RunVar<int> indexMale{0};

    static const std::vector<std::string>& Female() { return pools().female; }
    static const std::vector<std::string>& Male() { return pools().male; }

    /// Both positions to 0 and both pools shuffled; in a debug build the names that occur twice are logged.
    static void Init();
    /// The next name of the pool of `gender` (`Other` picks a pool on a coin flip).
    static std::string GetName(Gender gender);

    /// Upper case (ASCII, Latin-1 letters and Cyrillic), control characters removed, cut to the
    /// first MaxNameLength characters.
    static std::string Clamp(std::string_view text);
    /// The number of characters (code points) of a UTF-8 text.
    static int Length(std::string_view text);

private:
    struct Pools {
        std::vector<std::string> female;
        std::vector<std::string> male;
    };
    static Pools& pools();
};

}  // namespace Hero
