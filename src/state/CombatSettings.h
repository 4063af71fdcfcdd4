#pragma once
// CombatSettings ("Combat/CombatSettings"): the pace of a fight, the distances and speeds of attack
// moves, the colours of combat texts and the fixed layout of the battlefield (where fighters and
// their panels stand for a side of one, two or three, and where blows land on a fighter).

#include <array>
#include <optional>
#include <vector>

#include "state/ActionSettings.h"
#include "ids/Direction.h"
#include "engine/core/Math.h"
#include "library/ZBBehaviour.h"

namespace Combat {

class CombatSettings : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(CombatSettings, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "Combat/CombatSettings";
    static constexpr float DayPerWon = 1.0f;
    static constexpr float BlockCounterTiming = 0.14f;
    static constexpr float DodgeCounterTiming = 0.2f;
    static constexpr float PromptCriticDuration = 0.5f;
    static constexpr int MaxSideSize = 3;

    float AtkDistance() const { return atkDistance; }
    float AtkReachSpeed() const { return atkReachSpeed; }
    float PreAttackDuration() const { return preAttackDuration; }
    float CombatStartDelay() const { return combatStartDelay; }
    float FirstWaveTurnDelay() const { return firstWaveTurnDelay; }
    float TurnIntervalDelay() const { return turnIntervalDelay; }
    float DisappearDuration() const { return disappearDuration; }
    float SpawnDelay() const { return spawnDelay; }
    float SpawnDuration() const { return spawnDuration; }
    const ActionSettings& Actions() const { return actions; }
    engine::Color CounterColor() const { return counterColor; }
    engine::Color SkillColor() const { return skillColor; }
    engine::Color MalusColor() const { return malusColor; }
    engine::Color BonusColor() const { return bonusColor; }
    engine::Color RingColor() const { return ringColor; }

    /// Where fighter num of a side of nb stands (world units); allies mirror the enemies in x.
    /// A side of 1 to 3 and an index below it; anything else has no place and throws.
    static engine::Vector3 AllyPos(int nb, int num);
    static engine::Vector3 EnemyPos(int nb, int num);
    /// Where the panel of fighter num of a side of nb stands (screen units).
    static engine::Vector3 AllyUIPos(int nb, int npcNum);
    static engine::Vector3 EnemyUIpose(int nb, int num);
    /// The same places for a fight's own set-up, where a side's size comes from data: a side with
    /// no such place logs it and gives none.
    static std::optional<engine::Vector3> FindAllyPos(int nb, int num);
    static std::optional<engine::Vector3> FindEnemyPos(int nb, int num);
    static std::optional<engine::Vector3> FindAllyUIPos(int nb, int num);
    static std::optional<engine::Vector3> FindEnemyUIPos(int nb, int num);
    /// The middle of a side of three: where a melee blow on a whole side lands.
    static engine::Vector3 MeleeHitAllPos();
    /// The point of a fighter, relative to it, that a blow from this direction hits.
    static engine::Vector3 ImpactSpot(Direction direction);

    float atkDistance = 1.2f;
    float atkReachSpeed = 12;
    float preAttackDuration = 0.15f;
    float combatStartDelay = 0.5f;
    float firstWaveTurnDelay = 0.8f;
    float turnIntervalDelay = 0.4f;
    float disappearDuration = 0.6f;
    float spawnDelay = 0.3f;
    float spawnDuration = 0.6f;
    ActionSettings actions;
    engine::Color counterColor{1, 1, 1, 1};
    engine::Color skillColor{1, 1, 1, 1};
    engine::Color malusColor{1, 1, 1, 1};
    engine::Color bonusColor{1, 1, 1, 1};
    engine::Color ringColor{1, 1, 1, 1};

    static void Reflect(engine::TypeBuilder<CombatSettings>& t);
};

}  // namespace Combat
