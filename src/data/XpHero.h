#pragma once
// The hero's experience: one object for the run, saved as "xpValue".

#include "data/XpSystem.h"

namespace resources {

class XpHero : public RUzevivur::XpSystem {
public:
    static constexpr int LevelMax = 300;
    static constexpr int XpNeededBase = 100;
    static constexpr int XpNeededMax = 1000000;

    /// The hero's evolution from the start; the designers' level curve replaces the straight one
    /// when the settings are injected.
    XpHero() { SetEvolution(LevelMax, XpNeededBase, XpNeededMax, nullptr); }
};

}  // namespace resources
