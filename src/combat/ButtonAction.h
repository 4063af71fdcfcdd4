#pragma once
// ButtonAction: the button of an active skill, its cooldown counted in the hero's turns. The hero
// controller gives the i-th skill to the i-th button; the button shows the skill's icon, its key,
// the cooldown mask and the turns left while the cooldown runs, and the "NeverUsed" highlight of
// a skill not used yet. The first completion of the counter (the one that makes every skill ready
// at the start of a fight) is not a "ready again".

#include <memory>

#include "ids/ActionId.h"
#include "engine/core/Ref.h"
#include "ids/SkillId.h"
#include "ui/ZBButton.h"

class SkillDisplayer;
namespace engine {
class Image;
class ParticleSystem;
class Text;
class SceneObject;
}  // namespace engine
namespace RUzevivur {
class Counter;
}

namespace Combat {

class ButtonAction : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonAction, RUzevivur::UI::ZBButton)
public:
    void Set(SkillId id, std::shared_ptr<RUzevivur::Counter> counter);

    Combat::ActionId ActionId() const { return actionId_; }
    SkillId Skill() const { return skillId_; }
    RUzevivur::Counter* Counter() const { return counter_.get(); }
    ::SkillDisplayer* SkillDisplayer() const;
    engine::SceneObject* Alert() const;
    /// The counter's next completion is the first one (ignored).
    bool FirstOnComplete() const { return firstOnComplete_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onComplete();
    void unhook();

    bool firstOnComplete_ = true;
    Combat::ActionId actionId_ = Combat::ActionId::AtkMelee;
    SkillId skillId_ = SkillId::WeaponSpecial;
    std::shared_ptr<RUzevivur::Counter> counter_;
    engine::Ref<::SkillDisplayer> skillDisplayer_;
    engine::Ref<engine::Image> cdMask_;
    engine::Ref<engine::Text> cdText_;
    engine::Ref<engine::Text> key_;
    engine::Ref<engine::SceneObject> alert_;
    engine::Ref<engine::ParticleSystem> ready_;
};

}  // namespace Combat
