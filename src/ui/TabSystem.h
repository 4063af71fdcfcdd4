#pragma once
// TabSystem: a row of tab buttons, each showing one content object while it is chosen, with an
// optional cursor that follows the chosen tab's button and optional previous / next buttons that
// page through the tabs. The first tab is chosen when the system is created.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "library/ZBBehaviour.h"
#include "ui/ZBButton.h"

namespace RUzevivur::UI {

/// One tab: its button and the content shown while it is chosen.
struct ButtonTabStru {
    engine::Ref<ZBButton> btn;
    engine::Ref<engine::SceneObject> tab;

    static void Reflect(engine::StructFields<ButtonTabStru>& f);
    /// The button's on or off look and the content's active state (a missing part is skipped).
    void SetActive(bool active) const;
    bool operator==(const ButtonTabStru& o) const { return btn == o.btn && tab == o.tab; }
};

class TabSystem : public ZBBehaviour {
    ENGINE_TYPE(TabSystem, ZBBehaviour)
public:
    static void Reflect(engine::TypeBuilder<TabSystem>& t);

    engine::Event<> Switched;
    engine::Event<> ClickedTab;

    const std::vector<ButtonTabStru>& Tabs() const { return tabs; }
    /// Every tab's button, built once on first call.
    const std::vector<engine::Ref<ZBButton>>& Buttons();
    ZBButton* Next() const { return next.Get(); }
    ZBButton* Prev() const { return prev.Get(); }
    const ButtonTabStru& CurrTab() const { return currTab_; }
    void SetCurrTab(const ButtonTabStru& tab) { currTab_ = tab; }
    /// The index of CurrTab in the list (-1 when it is none of them).
    int CurrIndex() const;
    bool PageSystemOn() const { return pageSystemOn; }
    /// Also refreshes the on/off state of the paging buttons.
    void SetPageSystemOn(bool on);

    /// Chooses the tab at `index`; out of range does nothing.
    void Switch(int index, bool fireEvent);

    // Designer fields.
    engine::Ref<engine::SceneObject> cursor;
    std::vector<ButtonTabStru> tabs;
    engine::Ref<ZBButton> next;
    engine::Ref<ZBButton> prev;
    bool pageSystemOn = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void switchTab(ZBButton* b, bool fireEventSwitched);
    void RefreshPaging();
    bool canClickPrev() const;
    bool canClickNext() const;
    void onClickTab(ZBButton* b);
    void onClickNext(ZBButton* b);
    void onClickPrev(ZBButton* b);

    std::vector<engine::Ref<ZBButton>> buttons_;
    bool buttonsBuilt_ = false;
    ButtonTabStru currTab_;
};

}  // namespace RUzevivur::UI
