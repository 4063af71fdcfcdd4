/*
 * Gathers the panel's parts on waking and moves its two sub-panels. Awake fills the lists and
 * named references that UpdateView, SwitchFlutePanel and the hero controller read, so it has to
 * run before them. One flag, fluteShown_, sets the direction of both slides.
 */
#include "combat/HeroUI.h"

#include "combat/ButtonAction.h"
#include "combat/ButtonActionInstant.h"
#include "combat/ButtonItem.h"
#include "combat/ButtonNote.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtWorldObject.h"
#include "ui/Bar.h"
#include "ui/UIAnimation.h"
#include "ui/UIHelper.h"

ENGINE_REGISTER(Combat::HeroUI)

namespace Combat {

RUzevivur::UI::ZBUIElement* HeroUI::SkillPanel() const { return skillPanel_.Get(); }
RUzevivur::UI::ZBUIElement* HeroUI::FlutePanel() const { return flutePanel_.Get(); }

using RUzevivur::ZBExtWorldObject;
using RUzevivur::UI::UIAnimation;
using RUzevivur::UI::ZBUIElement;

namespace {

// Keeps the order in which the children were found; the hero controller pairs buttons with skills
// by that position.
template <typename T>
std::vector<engine::Ref<T>> refsOf(const std::vector<T*>& found) {
    std::vector<engine::Ref<T>> out;
    for (T* t : found) out.emplace_back(t);
    return out;
}

/// A panel slides in from below, or out; a panel without a layout rectangle is switched at once.
void slide(ZBUIElement& panel, bool in, float duration) {
    // Ends a slide still running on this panel, so a quick second switch does not leave two tweens
    // moving the same rectangle.
    if (engine::RectTransform* r = panel.Rect()) engine::Tweens::KillTarget(r);
    if (!panel.Rect()) {
        panel.SetEnable(in);
        return;
    }
    if (in) UIAnimation::PanelBottomIn(panel, -300, duration);
    else UIAnimation::PanelBottomOut(panel, -300, duration);
}

}  // namespace

void HeroUI::Awake() {
    ZBUIElement::Awake();
    BtnActionsById.clear();
    engine::SceneObject& o = Owner();
    skillPanel_ = ZBExtWorldObject::GetComponentNamed<ZBUIElement>(o, "SkillPanel", true);
    flutePanel_ = ZBExtWorldObject::GetComponentNamed<ZBUIElement>(o, "FlutePanel", true);
    BtnActions = refsOf(o.GetComponentsInChildren<ButtonAction>(true));
    BtnNotes = refsOf(o.GetComponentsInChildren<ButtonNote>(true));
    BtnBlock = ZBExtWorldObject::GetComponentNamed<ButtonActionInstant>(o, "Block", true);
    BtnDodge = ZBExtWorldObject::GetComponentNamed<ButtonActionInstant>(o, "Dodge", true);
    BtnAtkBow = ZBExtWorldObject::GetComponentNamed<ButtonActionInstant>(o, "AtkBow", true);
    BtnItems = refsOf(o.GetComponentsInChildren<ButtonItem>(true));
    FluteBar = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::Bar>(o, "FluteBar", true);
    if (ZBUIElement* skill = skillPanel_.Get()) skill->Enable();
    if (ZBUIElement* flute = flutePanel_.Get()) {
        flute->Enable();
        flute->Disable();
    }
    fluteShown_ = false;
}

void HeroUI::UpdateView() {
    std::vector<RUzevivur::IDisplay*> row;
    for (ButtonActionInstant* b : {BtnAtkBow.Get(), BtnBlock.Get(), BtnDodge.Get()})
        if (b) row.push_back(b);
    if (row.empty()) return;
    // The row takes the block button's height, or that of the first button present when there is
    // no block button.
    const float y = BtnBlock ? BtnBlock->GetTransform().LocalPosition().y : row[0]->transform().LocalPosition().y;
    RUzevivur::UI::UIHelper::DistributeX(row, InstantInterval, {0, y}, false);
}

void HeroUI::SwitchFlutePanel() {
    // Flipped before the slides, which both read the new value: the panel coming in gets a
    // duration of 0.25, the one leaving 0.2.
    fluteShown_ = !fluteShown_;
    if (ZBUIElement* flute = flutePanel_.Get()) slide(*flute, fluteShown_, fluteShown_ ? 0.25f : 0.2f);
    if (ZBUIElement* skill = skillPanel_.Get()) slide(*skill, !fluteShown_, fluteShown_ ? 0.2f : 0.25f);
}

}  // namespace Combat
