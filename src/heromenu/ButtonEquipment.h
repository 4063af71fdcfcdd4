#pragma once
// ButtonEquipment: one equipment piece of the inventory's grids: its icon (two for pieces that
// come in pairs), its level, a selection look and the "new" marker. An unowned piece keeps its
// place in the grid but is invisible and takes no pointer events.

#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "state/EquipmentIds.h"
#include "ui/ZBButton.h"

class EquipmentPieceState;
namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class ButtonEquipment : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonEquipment, RUzevivur::UI::ZBButton)
public:
    static constexpr const char* TemplatePath = "UI/ButtonEquipment";
    /// Makes buttons from the template "UI/ButtonEquipment".
    class Factory : public engine::Factory<ButtonEquipment> {};
    /// The icons' holder scales the main icon's largest side to this many units (at most 3x).
    static constexpr float IconFit = 74;
    static constexpr float IconFitMax = 3;

    engine::Ref<engine::Image> icon, iconBis, bg, bgSelected, frameSelected, levelFrame;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::SceneObject> alert;

    static void Reflect(engine::TypeBuilder<ButtonEquipment>& t);

    const EquipmentIds& Id() const { return id_; }
    /// Names the button part + set and shows the piece's icons (rings without a level).
    void Set(const EquipmentIds& ids);
    /// Owned: icons, level and the button on; new: the marker. Nothing without a state.
    void UpdateState(const EquipmentPieceState* state);
    void SetSelection(bool selected);
    bool IsSelected() const { return selected_; }

protected:
    void Awake() override;

private:
    static void showIcon(engine::Image* image, const std::string& part, SetId set, const std::string& iconKey);

    EquipmentIds id_;
    bool selected_ = false;
};
