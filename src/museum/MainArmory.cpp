/*
 * Lines the room with one column per SetId, placing a weapon display and an armour display at the
 * same x in their own containers. Start does all the work in one pass and then fits the scroll to
 * the last column. Init must come before it, as each view is filled from the equipment state.
 */
#include "museum/MainArmory.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "ids/SetId.h"
#include "museum/EquipmentSetView.h"
#include "museum/RoomScroll.h"
#include "state/EquipmentState.h"

ENGINE_REGISTER(Museum::MainArmory)
ENGINE_INJECT(Museum::MainArmory)

void Museum::MainArmory::Reflect(engine::TypeBuilder<Museum::MainArmory>& t) {
    t.Field("weaponSetView", &MainArmory::weaponSetView)
        .Field("armorSetView", &MainArmory::armorSetView)
        .Field("weaponsContainer", &MainArmory::weaponsContainer)
        .Field("armorContainer", &MainArmory::armorContainer)
        .Field("scroll", &MainArmory::scroll);
}

namespace Museum {

void MainArmory::Init(EquipmentState& equipmentState) { equipmentState_ = &equipmentState; }

void MainArmory::Start() {
    MainRoom::Start();
    if (bootedFrom() != ScenesId::None || !equipmentState_) return;
    int k = 0;
    for (SetId set : engine::EnumValues<SetId>()) {
        for (auto [path, container] : {std::pair{&weaponSetView, weaponsContainer.Get()},
                                       std::pair{&armorSetView, armorContainer.Get()}}) {
            // A missing container skips only its own kind of display; the other still gets built.
            if (!container) continue;
            engine::SceneObject* display = engine::Instantiate(*path, container);
            if (!display) continue;
            display->GetTransform().SetLocalPosition({static_cast<float>(k) * SetInterval, 0, 0});
            auto* view = display->GetComponent<EquipmentSetView>();
            if (!view) {
                engine::Log::Error("The armory's template " + *path + " has no EquipmentSetView", &Owner());
                continue;
            }
            view->Set(set, *equipmentState_);
            views_.emplace_back(view);
        }
        // Counted per set even if a display failed, so later sets keep their places: the fourth
        // set has k = 3 and stands at 3 * 6.94 = 20.82.
        ++k;
    }
    // k is now the number of sets, so k - 1 is the index of the last column.
    if (RoomScroll* s = scroll.Get()) s->FitContent(static_cast<float>(k - 1) * SetInterval, 19.2f, 2.2f);
}

}  // namespace Museum
