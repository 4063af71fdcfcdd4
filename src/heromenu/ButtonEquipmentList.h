#pragma once
// ButtonEquipmentList: every equipment piece of the game as a button in fixed grids, one grid per
// category (armour and melee: six parts in rows and six sets in columns per page; range: bows and
// throwing weapons, two rows of six each; rings: four rows of six). The 192 buttons are made once
// when the list is injected and only change state afterwards. Clicks and hovers go on to the
// inventory through three events; a hover with the left button held also clicks, so that dragging
// a press over the grid equips each piece passed over.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ids/EquipmentCategory.h"
#include "heromenu/ButtonEquipment.h"
#include "ui/ZBUIElement.h"

class EquipmentState;
class RingStats;
namespace AnimationArmature {
class VizeSkin;
}
namespace engine {
class RectTransform;
}

class ButtonEquipmentList : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(ButtonEquipmentList, RUzevivur::UI::ZBUIElement)
public:
    static constexpr int NbColumns = 6;
    static constexpr float IntervalY = 93;
    static constexpr float IntervalX = 92;
    static constexpr float PosX = 230;
    static constexpr float PosY = 271;

    using EquipmentHandler = engine::Event<ButtonEquipment*>;
    EquipmentHandler ClickEquipment;
    EquipmentHandler EnterEquipement;
    EquipmentHandler ExitEquipment;

    /// Builds every grid (once).
    void Init(std::shared_ptr<ButtonEquipment::Factory> factory, EquipmentState& equipmentState, RingStats& ringStats);

    /// Refreshes every button from the equipment state.
    void UpdateButtonState();
    /// Marks the worn pieces: a ring when one of the open ring slots wears it, another piece when
    /// its slot does.
    void UpdateSelection(AnimationArmature::VizeSkin& skin);

    const std::map<EquipmentCategory, std::vector<engine::Ref<ButtonEquipment>>>& Buttons() const { return buttons_; }
    /// The button of a full id ("SwordIron"), or nullptr.
    ButtonEquipment* Find(const std::string& full) const;
    /// The page container of a category ("Armor1" ... "Ring3").
    engine::RectTransform* Container(const std::string& key) const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void build();
    void newButton(EquipmentCategory category, const std::string& part, SetId set, int page, float x, float y);
    void onClick(RUzevivur::UI::ZBButton* b);
    void onEnter(RUzevivur::UI::ZBButton* b);
    void onExit(RUzevivur::UI::ZBButton* b);

    std::shared_ptr<ButtonEquipment::Factory> factory_;
    engine::ServiceRef<EquipmentState> equipmentState_;
    engine::ServiceRef<RingStats> ringStats_;
    std::map<std::string, engine::Ref<engine::RectTransform>> containers_;
    std::map<EquipmentCategory, std::vector<engine::Ref<ButtonEquipment>>> buttons_;
    bool built_ = false;
};
