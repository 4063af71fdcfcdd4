#pragma once
// HeroBase: the hero's shared model objects for scene code, with one fresh animation wrapper of
// its own (on its own object, under this one). The first time the wrapper is set up, the figure
// receives the hero's cut restrictions and mixes and shows its main weapons; later set-ups of the
// same wrapper keep them and do not add them again.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Injection.h"
#include "state/HeroSettings.h"
#include "library/ZBBehaviour.h"

class HeroState;
class HeroStats;
class EquipmentStats;
class EquipmentState;
class SkillStats;
namespace resources {
class XpHero;
}
namespace AnimationArmature {
class VizeSkin;
}
namespace RUzevivur {
class ZBAnimation;
}

namespace Hero {

class HeroBase : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(HeroBase, RUzevivur::ZBBehaviour)
public:
    std::string debugID;

    /// The injection method. The wrapper is made here: a new object named "ZBAnimation from
    /// HeroBase" under this one.
    void Init(resources::XpHero& xp, HeroStats& stats, HeroState& state, SkillStats& skillStats,
              EquipmentStats& equipStats, EquipmentState& equipState, engine::Ref<HeroSettings> settings,
              engine::Id<"SkinHero", AnimationArmature::VizeSkin&> skin);

    resources::XpHero* Xp() const { return xp_.Get(); }
    void SetXp(resources::XpHero* v);
    HeroStats* Stats() const { return stats_.Get(); }
    void SetStats(HeroStats* v);
    HeroState* State() const { return state_.Get(); }
    void SetState(HeroState* v);
    EquipmentStats* EquipStats() const { return equipStats_.Get(); }
    void SetEquipStats(EquipmentStats* v);
    EquipmentState* EquipState() const { return equipState_.Get(); }
    void SetEquipState(EquipmentState* v);
    HeroSettings* Settings() const { return settings_.Get(); }
    void SetSettings(HeroSettings* v);
    AnimationArmature::VizeSkin* Skin() const { return skin_.Get(); }
    void SetSkin(AnimationArmature::VizeSkin* v);
    SkillStats* GetSkillStats() const { return skillStats_.Get(); }
    void SetSkillStats(SkillStats* v);
    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }
    /// Replaces the wrapper; the figure set-up follows the new one when it has not run yet.
    void SetAnim(RUzevivur::ZBAnimation* anim);

    /// Binds the model objects and a wrapper directly (tests and code outside the container).
    void Bind(resources::XpHero* xp, HeroStats* stats, HeroState* state, SkillStats* skillStats,
              EquipmentStats* equipStats, EquipmentState* equipState, HeroSettings* settings,
              AnimationArmature::VizeSkin* skin, RUzevivur::ZBAnimation* anim);

protected:
    void OnDestroy() override;

private:
    void initAnim();
    void unhook();

    engine::ServiceRef<resources::XpHero> xp_;
    engine::ServiceRef<HeroStats> stats_;
    engine::ServiceRef<HeroState> state_;
    engine::ServiceRef<SkillStats> skillStats_;
    engine::ServiceRef<EquipmentStats> equipStats_;
    engine::ServiceRef<EquipmentState> equipState_;
    engine::Ref<HeroSettings> settings_;
    engine::ServiceRef<AnimationArmature::VizeSkin> skin_;
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    std::optional<engine::EventToken> onSet_;
    bool animSet_ = false;
};

}  // namespace Hero
