#pragma once
// HeroSettings ("HeroSettings"): the two designer curves that turn a main stat (divided by
// 40000) into the 0..1 progress of the derived statistics, and the experience constants.

#include "engine/tween/AnimationCurve.h"
#include "library/ZBBehaviour.h"

class HeroSettings : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(HeroSettings, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "HeroSettings";
    static constexpr int LevelMax = 300;
    static constexpr int XpNeededBase = 100;
    static constexpr int XpNeededMax = 1000000;
    static constexpr int XpPetNeededBase = 10;
    static constexpr int XpPetNeededMax = 100000;

    const engine::AnimationCurve& StatsEvolutionCurve() const { return statsEvolution; }
    const engine::AnimationCurve& MagicCoefStatsEvolutionCurve() const {
        return magicCoefStatsEvolutionCurve;
    }

    engine::AnimationCurve statsEvolution = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve magicCoefStatsEvolutionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    static void Reflect(engine::TypeBuilder<HeroSettings>& t);
};
