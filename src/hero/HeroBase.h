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
#include "hero/HeroSettings.h"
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

    resources::XpHero* Xp() const { return xp_; }
    void SetXp(resources::XpHero* v) { xp_ = v; }
    HeroStats* Stats() const { return stats_; }
    void SetStats(HeroStats* v) { stats_ = v; }
    HeroState* State() const { return state_; }
    void SetState(HeroState* v) { state_ = v; }
    EquipmentStats* EquipStats() const { return equipStats_; }
    void SetEquipStats(EquipmentStats* v) { equipStats_ = v; }
    EquipmentState* EquipState() const { return equipState_; }
    void SetEquipState(EquipmentState* v) { equipState_ = v; }
    HeroSettings* Settings() const { return settings_.Get(); }
    void SetSettings(HeroSettings* v) { settings_ = v; }
    AnimationArmature::VizeSkin* Skin() const { return skin_; }
    void SetSkin(AnimationArmature::VizeSkin* v) { skin_ = v; }
    SkillStats* GetSkillStats() const { return skillStats_; }
    void SetSkillStats(SkillStats* v) { skillStats_ = v; }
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

    resources::XpHero* xp_ = nullptr;
    HeroStats* stats_ = nullptr;
    HeroState* state_ = nullptr;
    SkillStats* skillStats_ = nullptr;
    EquipmentStats* equipStats_ = nullptr;
    EquipmentState* equipState_ = nullptr;
    engine::Ref<HeroSettings> settings_;
    AnimationArmature::VizeSkin* skin_ = nullptr;
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    std::optional<engine::EventToken> onSet_;
    bool animSet_ = false;
};

}  // namespace Hero
