#pragma once
// SaveManager: saves the whole game state into the current slot, entry by entry in a fixed order,
// and loads it back onto every state's defaults. One lives for the whole run; its construction
// prepares the four slots, kept encrypted, with slot 0 selected.
//
// A load is all or nothing: the whole record is read and checked before any state changes. A
// record that cannot be read leaves every state on its defaults (logged); a saved value that
// would break the game later (a number that names nothing, a negative count, a level out of its
// range, a map location that names no stage) falls back to its default with a warning.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/di/Injection.h"
#include "persistence/ISavePopup.h"

namespace resources {
class XpHero;
class Money;
}  // namespace resources
class ItemState;
class DialogState;
class HeroState;
class SkillState;
class EquipmentState;
class EndlessState;
namespace Town {
class TownState;
}
namespace Merc {
class MercState;
}
namespace AnimationArmature {
class VizeSkin;
}
namespace Pet {
class PetState;
}
namespace Map {
class StagesState;
}
namespace Home {
class HomeState;
}
namespace Museum {
class MuseumStashState;
}
namespace Training {
class MissionState;
class TrainingState;
}  // namespace Training

namespace System {

class SaveManager : public engine::Service {
public:
    /// The number of save slots.
    static constexpr unsigned NbSlot = 4;

    using InjectConstructor =
        void(resources::XpHero&, resources::Money&, ItemState&, Town::TownState&, Merc::MercState&, DialogState&,
             engine::Ref<ISavePopup>, HeroState&, SkillState&, EquipmentState&,
             engine::Id<"SkinHero", AnimationArmature::VizeSkin&>, EndlessState&, Pet::PetState&, Map::StagesState&,
             Home::HomeState&, Museum::MuseumStashState&, Training::MissionState&, Training::TrainingState&);

    SaveManager(resources::XpHero& xpHero, resources::Money& money, ItemState& itemState,
                Town::TownState& townState, Merc::MercState& mercState, DialogState& dialogState,
                engine::Ref<ISavePopup> saveAlert, HeroState& heroState, SkillState& skillState,
                EquipmentState& equipmentState, AnimationArmature::VizeSkin& heroSkin,
                EndlessState& endlessState, Pet::PetState& petState, Map::StagesState& stagesState,
                Home::HomeState& homeState, Museum::MuseumStashState& museumStash,
                Training::MissionState& missionState, Training::TrainingState& trainingState);
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    /// Writes the current state into the current slot; nothing while the tutorial runs, on the
    /// title screen, or before the first Load of the run (logged). False when nothing was saved.
    bool Save();
    /// Replaces every state's values by those of the current slot (chosen beforehand with
    /// SaveSystem::SetCurrentSlot). False when the slot could not be read (every state is then on
    /// its defaults).
    bool Load();
    /// Loads the current slot unless a load already happened in this run.
    void CheckMockUpLoad();

    bool Loaded() const { return loaded; }
    /// The saving indicator may come after the manager (it is a screen element).
    void SetSaveAlert(engine::Ref<ISavePopup> alert) { saveAlert = alert; }

    /// Raised after every completed save.
    engine::Event<> OnGameSaved;

private:
    bool loaded = false;
    EndlessState& endlessState;
    EquipmentState& equipmentState;
    Home::HomeState& homeState;
    HeroState& heroState;
    ItemState& itemState;
    Training::MissionState& missionState;
    resources::Money& money;
    Museum::MuseumStashState& museumStash;
    Merc::MercState& mercState;
    DialogState& dialogState;
    Pet::PetState& petState;
    SkillState& skillState;
    AnimationArmature::VizeSkin& heroSkin;
    Map::StagesState& stagesState;
    Town::TownState& townState;
    Training::TrainingState& trainingState;
    resources::XpHero& xpHero;
    engine::Ref<ISavePopup> saveAlert;
};

}  // namespace System
