#pragma once
// SkillDisplayer: the icon of one skill on a button: Set shows the skill's icon in the image named
// "Icon"; UpdateState keeps whether the skill is unlocked and shows the icon or its "Locked" cover.

#include "engine/core/Ref.h"
#include "ids/SkillId.h"
#include "ui/ZBUIElement.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class SkillDisplayer : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(SkillDisplayer, RUzevivur::UI::ZBUIElement)
public:
    void Set(SkillId skill);
    void UpdateState(bool unlocked);
    bool Unlocked() const { return unlocked_; }
    SkillId Skill() const { return skill_; }

private:
    void find();

    SkillId skill_ = SkillId::WeaponSpecial;
    bool unlocked_ = false;
    bool found_ = false;
    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::SceneObject> locked_;
};
