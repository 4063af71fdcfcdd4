#pragma once
// MainTown: the town scene's controller. On arrival the map location becomes the town, the music
// and ambient loop start, the buildings that progress has earned open (their animations play half
// a second later), the characters' new lines are queued, the camera settles, the boat opens once
// Zaze is beaten and the Barman is silent, a run-out mercenary contract ends with its dialog, the
// endless popup opens again after an endless fight, the game is saved and every building shows
// its state.

#include <vector>

#include "scenes/MainBase.h"
#include "ids/ScenesId.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/Service.h"

class Dialog;
class DialogState;
class ItemState;
namespace Museum {
class MuseumCompletion;
}
namespace resources {
class Money;
}
namespace Map {
class StagesState;
}
namespace Merc {
class MercState;
class MercStateStru;
}  // namespace Merc
namespace Pet {
class PetState;
}
namespace RUzevivur {
class ParalaxManager;
}
namespace RUzevivur::UI {
class PopupEndless;
}
namespace Town {
class ButtonBuilding;
class TownState;
}  // namespace Town

class MainTown : public MainBase {
    ENGINE_TYPE(MainTown, MainBase)
public:
    /// The tutorial's arrival: the wreck's particles, the wreck tilting back, the white lifting.
    void shipwreckArrival();
    engine::Ref<engine::SceneObject> boat;
    engine::Ref<engine::SceneObject> boatBroken;
    static void Reflect(engine::TypeBuilder<MainTown>& t);

    void Init(engine::Ref<Dialog> dialog, Town::TownState& townState, Map::StagesState& stagesState,
              Pet::PetState& petState, Merc::MercState& mercState, DialogState& dialogState,
              Museum::MuseumCompletion& completion, engine::Ref<RUzevivur::UI::PopupEndless> popupEndless,
              resources::Money& money, ItemState& itemState);

    const std::vector<engine::Ref<Town::ButtonBuilding>>& Buildings() const { return buildings_; }

    /// Developer switch (--dev-town-open): each arrival opens the map, the training camp and the
    /// blacksmith, as the tutorial's end does.
    static void SetDevTownOpen(bool open) { devTownOpen_ = open; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void onBuildingUnlocked(ScenesId id);
    /// The buildings' alerts asked again: what they tell may have changed.
    void refreshAlerts();
    void onMercChanged(Merc::MercStateStru&) { refreshAlerts(); }
    void subscribeAlerts(bool add);

    engine::Ref<Dialog> dialog_;
    engine::ServiceRef<Town::TownState> townState_;
    engine::ServiceRef<Map::StagesState> stagesState_;
    engine::ServiceRef<Pet::PetState> petState_;
    engine::ServiceRef<Merc::MercState> mercState_;
    engine::ServiceRef<DialogState> dialogState_;
    engine::ServiceRef<Museum::MuseumCompletion> completion_;
    engine::Ref<RUzevivur::UI::PopupEndless> popupEndless_;
    engine::ServiceRef<resources::Money> money_;
    engine::ServiceRef<ItemState> itemState_;
    engine::Ref<RUzevivur::ParalaxManager> paralax_;
    std::vector<engine::Ref<Town::ButtonBuilding>> buildings_;
    bool subscribed_ = false;
    bool alertsSubscribed_ = false;

    static inline engine::RunVar<bool> devTownOpen_{false};
};
