/*
 * Prepares a set of buttons once and then moves the selection between them. Init hands each live
 * member the look settings, subscribes Select to its Clicked event and settles the first
 * selection. From then on a press or a call from code ends in Select, which swaps the two looks,
 * stores the new selection and raises OnSelect. The public selecting methods run Init themselves,
 * so they also work before Start.
 */
#include "ui/ZBButtonGroup.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(RUzevivur::UI::ZBButtonGroup)

void RUzevivur::UI::ZBButtonGroup::Reflect(engine::TypeBuilder<RUzevivur::UI::ZBButtonGroup>& t) {
    t.Field("buttons", &ZBButtonGroup::buttons)
        .Field("currSelection", &ZBButtonGroup::currSelection)
        .Field("autoFindButtonChild", &ZBButtonGroup::autoFindButtonChild)
        .Field("buttonEffectSetting", &ZBButtonGroup::buttonEffectSetting);
}

namespace RUzevivur::UI {

void ZBButtonGroup::Start() {
    ZBUIElement::Start();
    Init();
}

void ZBButtonGroup::Init() {
    if (initialied) return;
    initialied = true;
    if (autoFindButtonChild) {
        buttons.clear();
        for (ZBButton* b : Owner().GetComponentsInChildren<ZBButton>(true)) buttons.push_back(b);
    }
    for (auto& ref : buttons) {
        ZBButton* b = ref.Get();
        if (!b) continue;
        b->SetGroupSetting(buttonEffectSetting);
        // Needs the settings from the line above, since the look shown is the group's.
        b->SetSelect(false);
        b->Clicked.Add(this, &ZBButtonGroup::Select);
    }
    // A selection set in the designer wins; otherwise the first live entry is taken, so {null, B,
    // C} starts on B.
    if (!currSelection) {
        for (auto& ref : buttons)
            if (ref) {
                currSelection = ref;
                break;
            }
    }
    if (ZBButton* s = currSelection.Get()) s->SetSelect(true);
}

void ZBButtonGroup::Select(ZBButton* pBtn) {
    // If this first call prepares the group and pBtn becomes the initial selection, the next test
    // returns and OnSelect stays silent.
    Init();
    if (!pBtn || pBtn == currSelection.Get()) return;
    if (ZBButton* s = currSelection.Get()) s->SetSelect(false);
    pBtn->SetSelect(true);
    // Stored before the event, so handlers that read CurrSelection() see the new button.
    currSelection = pBtn;
    OnSelect.Invoke(pBtn);
}

void ZBButtonGroup::SelectByName(std::string_view name) {
    Init();
    // A copy: a handler of OnSelect may change the list.
    std::vector<engine::Ref<ZBButton>> members = buttons;
    // Members sharing a name are selected in turn: with A, B1, B2 and A selected, OnSelect is
    // raised twice and B2 stays selected.
    for (auto& ref : members)
        if (ZBButton* b = ref.Get(); b && b->Owner().Name() == name) Select(b);
}

void ZBButtonGroup::OnDestroy() {
    ZBUIElement::OnDestroy();
    for (auto& ref : buttons)
        if (ZBButton* b = ref.Get()) b->Clicked.Remove(this, &ZBButtonGroup::Select);
}

}  // namespace RUzevivur::UI
