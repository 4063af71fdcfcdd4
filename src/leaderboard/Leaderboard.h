#pragma once
// Leaderboard: the leaderboard overlay of the persistent leaderboard scene, kept loaded across
// scenes. While it is active and enabled (the overlay is open) the UI input gate is closed. Its
// first frame hides it and goes on with the boot of the persistent scenes. The scores themselves
// come with the storefront services.

#include "scenes/MainBase.h"
#include "engine/core/Ref.h"

class Leaderboard : public MainBase {
    ENGINE_TYPE(Leaderboard, MainBase)
public:
    /// The one leaderboard screen, the persistent scene's registered controller (nullptr when none
    /// exists).
    static Leaderboard* Instance() { return dynamic_cast<Leaderboard*>(persistent(ScenesId::Leaderboard)); }
    /// Whether it exists and is active and enabled.
    static bool IsOpen();

    /// The injection method: registers this screen as the persistent scene's controller (the
    /// first one stays).
    void Init();

protected:
    void Awake() override;
    void Start() override;
};
