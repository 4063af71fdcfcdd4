#pragma once
// XPSettings ("Resources/XPSettings"): the level curve shared by the hero and the pets, the gain
// curves of a killed enemy and of a training bar, and the experience coefficients. XpCoef: the
// gain multiplier earned by building the home and by the endless mode.

#include <array>

#include "engine/core/Service.h"
#include "engine/tween/AnimationCurve.h"
#include "library/Couple.h"
#include "library/ZBBehaviour.h"
#include "state/EndlessState.h"
#include "state/HomeState.h"

namespace resources {

/// A gain from gainLimits.min at the start of the curve to gainLimits.max at its end.
struct XpGainDataStru {
    RUzevivur::Couple gainLimits;
    engine::AnimationCurve gainEvolution = engine::AnimationCurve::Linear(0, 0, 1, 1);

    float Get(float step, float steptotal) const;

    static void Reflect(engine::StructFields<XpGainDataStru>& f);
};

class XPSettings : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(XPSettings, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "Resources/XPSettings";
    static constexpr float HomeFinalGainCoef = 5.0f;
    static constexpr float PetLowBonusCoef = 12.0f;
    static constexpr float PetHighMalusCoef = 0.2f;
    static constexpr float EndlessCoefStep = 0.25f;
    /// Read by the pet garden's feeding.
    static constexpr int PetMaxLevelUpByFood = 15;
    /// By mushroom rarity.
    static constexpr std::array<float, 4> MushyLevelUpRatio{0, 0.25f, 0.5f, 1};

    engine::AnimationCurve xpNeededCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    XpGainDataStru enemyKilled;
    XpGainDataStru training;

    const engine::AnimationCurve& XpNeededCurve() const { return xpNeededCurve; }
    const XpGainDataStru& EnemyKilled() const { return enemyKilled; }
    const XpGainDataStru& Training() const { return training; }

    static void Reflect(engine::TypeBuilder<XPSettings>& t);
};

class XpCoef : public engine::Service {
public:
    void Init(Home::HomeState& homeState, EndlessState& endlessState) {
        homeState_ = &homeState;
        endlessState_ = &endlessState;
    }
    /// The home's completion ratio x 5: up to 5 with the whole home built.
    float home() const;
    /// The endless rank of shell A x 0.25.
    float endless() const;
    float GlobalCoef() const { return home() + 1 + endless(); }

private:
    engine::ServiceRef<Home::HomeState> homeState_;
    engine::ServiceRef<EndlessState> endlessState_;
};

}  // namespace resources
