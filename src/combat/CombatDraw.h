#pragma once
// The draws of the combat rules: chance rolls in percent, status resistances and properties all
// come from the engine's shared generator (seeded by the harness), never from the cosmetic
// stream. A test may queue exact draws, which are used first, in order.

#include <cstddef>
#include <deque>
#include <initializer_list>
#include "engine/core/RunState.h"

namespace Combat {

class CombatDraw {
public:
    CombatDraw() = delete;

    /// A uniform draw in [0, 1]: the next queued one, else the shared generator's.
    static float Rand();
    /// A percent chance roll: passes when chance >= 100 x the draw (chance 0 passes at a draw of 0).
    static bool Chance(float chance) { return chance >= Rand() * 100; }
    /// A resistance ratio beats the draw when it is greater (ratio 1 resists unless the draw is 1).
    static bool Beats(float ratio) { return ratio > Rand(); }

    /// Queues exact draws for the next rolls (tests); Clear drops what is left.
    static void Queue(std::initializer_list<float> draws) { queued_->insert(queued_->end(), draws); }
    static void Clear() { queued_->clear(); }
    static std::size_t Queued() { return queued_->size(); }

private:
    static inline engine::RunVar<std::deque<float>> queued_;
};

}  // namespace Combat
