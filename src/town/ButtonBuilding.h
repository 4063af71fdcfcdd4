#pragma once
// ButtonBuilding: one building of the town scene. So far only its unlock flag: set while a
// building plays its unlock, it holds the UI input gate.

#include "library/ZBBehaviour.h"

namespace Town {

class ButtonBuilding : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(ButtonBuilding, RUzevivur::ZBBehaviour)
public:
    static bool IsUnlocking() { return isUnlocking_; }
    static void SetIsUnlocking(bool unlocking) { isUnlocking_ = unlocking; }

protected:
    /// A building destroyed mid-unlock must not hold the interface for good.
    void OnDestroy() override;

private:
    static inline bool isUnlocking_ = false;
};

}  // namespace Town
