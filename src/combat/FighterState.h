#pragma once
// The small value types of a fighter: its state flags, the answer of a dodge or block, the outcome
// of a hit on the main target and the outcome of one turn attempt.

namespace Combat {

/// All false when made.
struct FighterState {
    bool Activated = false;
    bool Blocking = false;
    bool Dead = false;
    bool Dodging = false;
    bool PlayingFlute = false;
};

struct EvadeResult {
    EvadeResult(bool pSuccess, bool pCounter) : success(pSuccess), counter(pCounter) {}
    bool success;
    bool counter;
};

struct HitResult {
    HitResult(bool pDodged, bool pBlocked) : dodged(pDodged), blocked(pBlocked) {}
    bool dodged;
    bool blocked;
};

/// CountAsTurn false: the same fighter acts again; SkippedTurn: no action was started.
struct TurnInfo {
    bool CountAsTurn = true;
    bool SkippedTurn = false;
};

}  // namespace Combat
