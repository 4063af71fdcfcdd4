#pragma once
// HeroUI: the bottom panel of the combat screen through which the player commands the hero: the
// skill buttons, the item buttons, the bow, block and dodge buttons and, while the flute plays,
// the note buttons and the melody bar in place of the skill panel. It finds its parts among its
// children once, when it wakes (inactive ones included), lays out the real-time buttons and swaps
// the two panels.

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "ids/SkillId.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {
class Bar;
}

namespace Combat {

class ButtonAction;
class ButtonActionInstant;
class ButtonItem;
class ButtonNote;

class HeroUI : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(HeroUI, RUzevivur::UI::ZBUIElement)
public:
    /// Room between the real-time buttons.
    static constexpr float InstantInterval = 80;

    /// Lays the active real-time buttons out in a row (bow, block, dodge) centred on x = 0.
    void UpdateView();
    /// The flute panel in and the skill panel out, or the other way (the panel shown is kept here,
    /// so two calls in a row bring the skill panel back even while the first slide runs).
    void SwitchFlutePanel();
    bool FlutePanelShown() const { return fluteShown_; }

    // Filled when the panel wakes; BtnActionsById by the hero controller's set-up.
    std::vector<engine::Ref<ButtonAction>> BtnActions;
    std::map<SkillId, engine::Ref<ButtonAction>> BtnActionsById;
    std::vector<engine::Ref<ButtonNote>> BtnNotes;
    engine::Ref<ButtonActionInstant> BtnBlock;
    engine::Ref<ButtonActionInstant> BtnDodge;
    engine::Ref<ButtonActionInstant> BtnAtkBow;
    std::vector<engine::Ref<ButtonItem>> BtnItems;
    engine::Ref<RUzevivur::UI::Bar> FluteBar;

    RUzevivur::UI::ZBUIElement* SkillPanel() const;
    RUzevivur::UI::ZBUIElement* FlutePanel() const;

protected:
    void Awake() override;

private:
    engine::Ref<RUzevivur::UI::ZBUIElement> skillPanel_;
    engine::Ref<RUzevivur::UI::ZBUIElement> flutePanel_;
    bool fluteShown_ = false;
};

}  // namespace Combat
