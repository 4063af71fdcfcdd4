#pragma once
// ZBButtonGroup: a radio group that keeps exactly one of its buttons selected. A press on a member
// selects it (on the press, before the release) and raises OnSelect; the first selection, made
// when the group is prepared, raises nothing.

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "ui/ZBButton.h"
#include "ui/ZBButtonGroupSettings.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class ZBButtonGroup : public ZBUIElement {
    ENGINE_TYPE(ZBButtonGroup, ZBUIElement)
public:
    using OnSelectHandler = engine::Event<ZBButton*>;
    OnSelectHandler OnSelect;

    static void Reflect(engine::TypeBuilder<ZBButtonGroup>& t);

    /// Prepares the group once: members (found among its children when autoFindButtonChild),
    /// their look, the first selection.
    void Init();
    /// Makes pBtn (a member) the selection and raises OnSelect, unless it is the selection already.
    void Select(ZBButton* pBtn);
    /// Select on every member, in order, whose object bears the name.
    void SelectByName(std::string_view name);
    ZBButton* CurrSelection() const { return currSelection.Get(); }
    const std::vector<engine::Ref<ZBButton>>& Buttons() const { return buttons; }

    std::vector<engine::Ref<ZBButton>> buttons;
    engine::Ref<ZBButton> currSelection;
    bool autoFindButtonChild = true;
    ZBButtonGroupSettings buttonEffectSetting;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool initialied = false;
};

}  // namespace RUzevivur::UI
