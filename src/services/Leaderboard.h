#pragma once
// Leaderboard: the leaderboard overlay, kept loaded across scenes. So far only its instance:
// while it is active and enabled (the overlay is open) the UI input gate is closed.

#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

class Leaderboard : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(Leaderboard, RUzevivur::ZBBehaviour)
public:
    /// The one leaderboard screen (nullptr when none exists).
    static Leaderboard* Instance() { return instance_.Get(); }
    /// Whether it exists and is active and enabled.
    static bool IsOpen();

    /// The injection method: registers this screen as the instance (the first one stays).
    void Init();

private:
    static inline engine::Ref<Leaderboard> instance_;
};
