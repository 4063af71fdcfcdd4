#pragma once
// TabInventory: the hero menu's inventory tab, which dresses the hero. It shows the hero's figure
// in its current equipment, name and level, the equipment-driven derived stats, the equipment
// grids under category tabs (melee, armour, range, rings, items; melee and armour in pages), the
// items, a switch that hides the helmet and a button that equips the best pieces. Hovering a piece
// previews the stats and names it; a click puts it on (or takes a worn ring off). Every choice
// lives in the hero's skin, which the menu's close saves.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/ZBBehaviour.h"

class ButtonEquipment;
class ButtonEquipmentList;
class ButtonStatsDerived;
class EquipmentState;
class ItemView;
class RingSystem;
class Tutorial;
namespace engine {
class Image;
class Localize;
class Text;
}  // namespace engine
namespace Hero {
class HeroDisplay;
}
namespace RUzevivur::UI {
class TabSystem;
class TitlePopup;
class ZBButton;
class ZBButtonSwitch;
}  // namespace RUzevivur::UI

class TabInventory : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TabInventory, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* DerivedTag = "StatsEquipment";
    /// The child whose figure shows the hero.
    static constexpr const char* FigureName = "HeroAnimation";
    /// The screen-space skeleton that draws that figure.
    static constexpr const char* GraphicName = "HeroFigure";

    engine::Ref<RUzevivur::UI::TabSystem> tabs, meleePages, armorPages;
    engine::Ref<RUzevivur::UI::TitlePopup> titlePopupInfo, titlePopupContent;
    engine::Ref<engine::Text> heroLevel, heroName, specialTitle;
    engine::Ref<engine::Localize> infoDesc;
    engine::Ref<engine::Image> frameDesc;

    static void Reflect(engine::TypeBuilder<TabInventory>& t);

    /// Keeps the collaborators; the hero display's own figure goes: the tab shows the hero
    /// through its own.
    void Init(engine::Ref<Hero::HeroDisplay> hero, EquipmentState& equipmentState, RingSystem& ringSystem,
              Tutorial& tutorial);

    RUzevivur::UI::TabSystem* Tabs() const { return tabs.Get(); }
    RUzevivur::UI::TabSystem* MeleePages() const { return meleePages.Get(); }
    RUzevivur::UI::TabSystem* ArmorPages() const { return armorPages.Get(); }
    ButtonEquipmentList* List() const { return buttonEquipmentList.Get(); }
    ButtonStatsDerived* Derived(const std::string& id) const;
    ItemView* Item(const std::string& id) const;
    RUzevivur::UI::ZBButtonSwitch* BtnHideHelmet() const { return btnHideHelmet.Get(); }
    RUzevivur::UI::ZBButton* BtnEquipBest() const { return btnEquipBest.Get(); }
    Hero::HeroDisplay* HeroFigure() const { return hero.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void updateView();
    static void showPager(RUzevivur::UI::TabSystem& pages, bool on);
    void hideInfo();
    void showDesc(const std::string& term);
    void titleAbove(RUzevivur::UI::TitlePopup* popup, const std::string& term, engine::SceneObject& target, float above);
    void onEnterEquipment(ButtonEquipment* b);
    void onExitEquipment(ButtonEquipment* b);
    void onClickEquipment(ButtonEquipment* b);
    void onClickEquipBest(RUzevivur::UI::ZBButton* b);
    void onEnterEquipBest(RUzevivur::UI::ZBButton* b);
    void onEnterHideHelmet(RUzevivur::UI::ZBButton* b);
    void onSwitchHideHelmet(bool on);
    void onEnterItem(RUzevivur::UI::ZBButton* b);
    void onExit(RUzevivur::UI::ZBButton*) { hideInfo(); }
    void applySkin();
    void updateAlerts();
    void subscribe(bool add);

    std::map<std::string, engine::Ref<ButtonStatsDerived>> derived;
    std::vector<engine::Ref<ItemView>> items;
    engine::Ref<ButtonEquipmentList> buttonEquipmentList;
    engine::Ref<RUzevivur::UI::ZBButtonSwitch> btnHideHelmet;
    engine::Ref<RUzevivur::UI::ZBButton> btnEquipBest;
    engine::Ref<Hero::HeroDisplay> hero;
    engine::ServiceRef<EquipmentState> equipmentState;
    engine::ServiceRef<RingSystem> ringSystem;
    engine::ServiceRef<Tutorial> tutorial;
    bool subscribed_ = false;
};
