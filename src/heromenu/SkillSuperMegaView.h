#pragma once
// SkillSuperMegaView: a super or mega skill evolution of the hero menu. So far only its unlock
// flag: set while an evolution plays its unlock sequence, it holds the UI input gate.

#include "library/ZBBehaviour.h"

class SkillSuperMegaView : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(SkillSuperMegaView, RUzevivur::ZBBehaviour)
public:
    static bool IsUnlocking() { return isUnlocking_; }
    static void SetIsUnlocking(bool unlocking) { isUnlocking_ = unlocking; }

private:
    static inline bool isUnlocking_ = false;
};
