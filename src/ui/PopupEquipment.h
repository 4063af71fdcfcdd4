#pragma once
// PopupEquipment: the equipment pieces just obtained, fanned out like cards: one set's pieces
// with the set's level and the list of their part names, or one ring with its effect.

#include <vector>

#include "state/EquipmentIds.h"
#include "ui/Popup.h"

namespace RUzevivur::UI {

class PopupEquipment : public Popup {
    ENGINE_TYPE(PopupEquipment, Popup)
public:
    static constexpr const char* TemplatePath = "UI/Popup/PopupEquipment";
    /// The fan's step between cards: a card's width and a little air, so that no picture lies
    /// under its neighbour (six cards fit in the panel).
    static constexpr float CardInterval = 180;

    std::vector<engine::Ref<ZBUIElement>> iconFrames;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Image> levelFrame;
    std::vector<engine::Ref<engine::Image>> icons;

    static void Reflect(engine::TypeBuilder<PopupEquipment>& t);

    /// Shows the pieces: ids of one set, or one ring. An empty list shows nothing; ids beyond the
    /// template's frames are left out.
    void Pop(const std::vector<EquipmentIds>& equipmentList);

protected:
    void onCloseComplete() override;
};

}  // namespace RUzevivur::UI
