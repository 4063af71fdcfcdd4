#pragma once
// TabSkills: the hero menu's skills tab. The tree is a fixed grid: a column of five skills per
// main stat (the lowest rank on top) and Omnivize below them, the unspent skill points, a reset
// button that gives every point back for free, and the information panel of the hovered skill.
// Buying the third and fifth level of an active skill plays its Super and Mega unlock, during
// which nothing in the tab (nor the menu) reacts.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/ZBBehaviour.h"

class ButtonSkill;
class HeroState;
class SkillInfo;
class SkillState;
namespace engine {
class Template;
class Text;
}  // namespace engine
namespace resources {
class XpHero;
}
namespace Training {
class TrainingState;
}
namespace RUzevivur::UI {
class TitlePopup;
class ZBButton;
class ZBUIElement;
}  // namespace RUzevivur::UI

class TabSkills : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TabSkills, RUzevivur::ZBBehaviour)
public:
    static constexpr float ColumnX = 130.5f;
    static constexpr float FirstColumnX = -261;
    static constexpr float FirstRowY = 136;
    static constexpr float RowY = 90;
    static constexpr float OmnivizeY = -320;

    engine::Ref<engine::SceneObject> skillContainer;
    engine::Ref<RUzevivur::UI::ZBUIElement> skillPointFrame, requirement;
    engine::Ref<engine::Text> skillpoint;
    engine::Ref<SkillInfo> info;
    engine::Template* templateActive = nullptr;
    engine::Template* templatePassive = nullptr;
    engine::Ref<RUzevivur::UI::TitlePopup> titlePopup;
    engine::Ref<RUzevivur::UI::ZBButton> btnReset;

    static void Reflect(engine::TypeBuilder<TabSkills>& t);

    void Init(SkillState& skillState, resources::XpHero& xp, HeroState& heroState,
              Training::TrainingState& trainingState);

    const std::vector<engine::Ref<ButtonSkill>>& Buttons() const { return btnSkills; }
    ButtonSkill* Button(int skillId) const;
    SkillInfo* Info() const { return info.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void build();
    void updateView();
    bool canInteract() const;
    void onClickSkill(RUzevivur::UI::ZBButton* b);
    void onEnterSkill(RUzevivur::UI::ZBButton* b);
    void onExitBtn(RUzevivur::UI::ZBButton* b);
    void onClickReset(RUzevivur::UI::ZBButton* b);
    void onEnterReset(RUzevivur::UI::ZBButton* b);
    void onExitReset(RUzevivur::UI::ZBButton* b);

    std::vector<engine::Ref<ButtonSkill>> btnSkills;
    engine::ServiceRef<SkillState> skillState;
    engine::ServiceRef<resources::XpHero> xp;
    engine::ServiceRef<HeroState> heroState;
    engine::ServiceRef<Training::TrainingState> trainingState;
    bool subscribed_ = false;
};
