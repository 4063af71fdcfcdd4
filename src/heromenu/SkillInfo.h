#pragma once
// SkillInfo: the skills tab's information panel about the hovered skill: icon in its active or
// passive frame, name, description, kind, its statistic with the next level's gain, and for an
// active skill its Super and Mega evolutions. Nothing clears it while an evolution unlocks.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/SkillId.h"
#include "library/ZBBehaviour.h"

class SkillStats;
class SkillStatsView;
class SkillSuperMegaView;
namespace engine {
class Image;
class Localize;
class Sprite;
}  // namespace engine

class SkillInfo : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(SkillInfo, RUzevivur::ZBBehaviour)
public:
    engine::Sprite* iconFrameActive = nullptr;
    engine::Sprite* iconFramePassive = nullptr;

    static void Reflect(engine::TypeBuilder<SkillInfo>& t);

    void Init(SkillStats& skillStats);
    void UpdateInfo(SkillId id);
    void Clear();

    SkillSuperMegaView* SuperView() const { return superView_.Get(); }
    SkillSuperMegaView* MegaView() const { return megaView_.Get(); }
    engine::Localize* TitleLoc() const { return title_.Get(); }
    SkillStatsView* StatsRow() const { return skillView_.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> icon_, iconFrame_, typeFrame_;
    engine::Ref<engine::Localize> title_, desc_, type_;
    engine::Ref<SkillStatsView> skillView_;
    engine::Ref<SkillSuperMegaView> superView_, megaView_;
    engine::ServiceRef<SkillStats> skillStats_;
};
