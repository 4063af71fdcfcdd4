#pragma once
// ButtonSkill: one skill of the skills tab's tree: its icon (covered while locked), its level
// slots (two or five), its frame and maxed frame. A five-level skill at level L needs its stat at
// rank L for the next level; a two-level skill takes its first level at once and its second at
// rank 3; Omnivize ignores ranks.

#include <vector>

#include "engine/core/Ref.h"
#include "ids/SkillId.h"
#include "ui/ZBButton.h"

class SkillDisplayer;
namespace engine {
class Image;
class Sprite;
}  // namespace engine

class ButtonSkill : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonSkill, RUzevivur::UI::ZBButton)
public:
    std::vector<engine::Ref<engine::Image>> levelSlots5, levelSlots2;
    engine::Ref<engine::Image> frame, frameMaxed;
    engine::Sprite* frame2Pts = nullptr;
    engine::Sprite* frameMaxed2Pts = nullptr;
    engine::Sprite* frame5Pts = nullptr;
    engine::Sprite* frameMaxed5Pts = nullptr;

    static void Reflect(engine::TypeBuilder<ButtonSkill>& t);

    void Set(SkillId id);
    void UpdateState(bool unlocked, int skillLevel, int statsRank);
    /// The level-up look: sounds, shake, slot particle, and more once maxed.
    void Upgrade();

    SkillId Id() const { return skillId_; }
    int Level() const { return level_; }
    bool IsActive() const { return isActive_; }
    bool Maxed() const;
    /// The rank the next level asks for.
    int LevelRequired() const;
    /// The highest level the stat's rank allows buying from.
    int LevelLimit() const;
    SkillDisplayer* Displayer() const { return skillDisplayer_.Get(); }

protected:
    void Awake() override;

private:
    int levelMax() const;

    engine::Ref<SkillDisplayer> skillDisplayer_;
    SkillId skillId_ = SkillId::WeaponSpecial;
    bool isActive_ = false;
    bool unlocked_ = false;
    int levelLimit_ = 0;
    int level_ = 0;
};
