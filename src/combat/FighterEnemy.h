#pragma once
// FighterEnemy: an enemy of a wave. The fight makes three and sets them up again for each wave. An
// enemy may be a boss, a story boss, a mercenary met as an opponent, or the final boss, which
// rises once more at full health for its second phase.

#include <memory>

#include "combat/FighterNpc.h"
#include "engine/core/RunState.h"

class Tutorial;

namespace Combat {

class FighterTaming;

class FighterEnemy : public FighterNpc {
    ENGINE_TYPE(FighterEnemy, FighterNpc)
public:
    /// Injection: the taming of this enemy and the tutorial.
    void Init(std::shared_ptr<FighterTaming> taming, std::shared_ptr<::Tutorial> tutorial);

    /// Sets the enemy up for a wave.
    void SetEnemy(NpcId id, int level, bool isBoss, bool isStoryBoss);
    void SetFighter(engine::Vector3 pos) override;
    void Die() override;
    void Disappear() override;
    /// The NPC disappearance without the end-dialog tests (after a boss's end dialog).
    void ForceDisappear();
    float HealthPoint() const override;
    float Power() const override;
    bool OneShotable() const override { return !IsBoss && !IsMerc(); }

    bool IsMerc() const;
    float BossHealthCoef() const;
    float BossPowerCoef() const;
    /// The number of waves over all stages, at least 1 (a smaller count is logged and taken as 1).
    int TotalNbWave() const;

    bool IsBoss = false;
    bool IsStoryBoss = false;
    int Phase = 1;
    FighterTaming* Taming() const { return taming_.get(); }

    /// Whether the fight is an endless one (the enemy then always fades away at its death).
    static inline engine::RunVar<bool> IsEndless{false};

protected:
    std::string AnimSuffix() const override;

private:
    std::shared_ptr<FighterTaming> taming_;
    std::shared_ptr<::Tutorial> tutorial_;
};

}  // namespace Combat
