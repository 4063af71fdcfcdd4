#pragma once
// MainArmory: the museum's armory. Every equipment set stands twice along the room, as a rack of
// its weapons and as a stand of its armour, showing the pieces the player owns.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "scenes/MainRoom.h"

class EquipmentState;

namespace Museum {

class EquipmentSetView;
class RoomScroll;

class MainArmory : public Town::MainRoom {
    ENGINE_TYPE(MainArmory, Town::MainRoom)
public:
    static constexpr float SetInterval = 6.94f;

    std::string weaponSetView = "Museum/WeaponSetView";
    std::string armorSetView = "Museum/ArmorSetView";
    engine::Ref<engine::SceneObject> weaponsContainer;
    engine::Ref<engine::SceneObject> armorContainer;
    engine::Ref<RoomScroll> scroll;

    static void Reflect(engine::TypeBuilder<MainArmory>& t);
    void Init(EquipmentState& equipmentState);

    /// The displays in set order, each set's weapon rack before its armour stand.
    const std::vector<engine::Ref<EquipmentSetView>>& Views() const { return views_; }

protected:
    void Start() override;

private:
    engine::ServiceRef<EquipmentState> equipmentState_;
    std::vector<engine::Ref<EquipmentSetView>> views_;
};

}  // namespace Museum
