#pragma once
// DebugHelper: the developer shortcuts of a build whose settings turn the developer tools on.
// Every shortcut but the time scale needs Space held: they add days, money, experience and
// items, unlock or reset parts of the game for the current scene, hide the interface, pop the
// logo and reload the scene. With the tools off nothing here acts. It lives on an object of its
// own that the project container makes at the first scene and keeps for the whole run.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/di/Injection.h"
#include "library/ZBBehaviour.h"

class Days;
class DialogState;
class EquipmentState;
class EscapeMenu;
class ItemState;
class LogoAnim;
class ScenesManager;
class Tutorial;
namespace AnimationArmature {
class VizeSkin;
}
namespace Home {
class HomeState;
}
namespace Map {
class StagesState;
}
namespace Merc {
class MercState;
}
namespace Pet {
class PetState;
}
namespace Town {
class TownState;
}
namespace Training {
class TrainingState;
}
namespace resources {
class LootFactory;
class LootManager;
class Money;
class XpHero;
class XpPet;
}  // namespace resources

class DebugHelper : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(DebugHelper, RUzevivur::ZBBehaviour)
public:
    /// Injection: keeps the services the shortcuts act on (weakly).
    void Init(ScenesManager& scenesManager, engine::Ref<resources::LootManager> lootManager,
              resources::LootFactory& lootFactory, EquipmentState& equipmentState, Days& days,
              Map::StagesState& stagesState, Home::HomeState& homeState, Merc::MercState& mercState,
              Pet::PetState& petState, ItemState& itemState, Training::TrainingState& trainingState,
              engine::Id<"SkinHero", AnimationArmature::VizeSkin&> heroSkin, Town::TownState& townState,
              Tutorial& tutorial, resources::Money& money, resources::XpHero& xpHero, resources::XpPet& xpPet,
              DialogState& npcDialogState, engine::Ref<EscapeMenu> escapeMenu, engine::Ref<LogoAnim> logoAnim);

    /// The interface is hidden by the U shortcut.
    bool HideUI() const { return hideUI; }
    /// The copper the B shortcut adds this frame with the keys held now, for money `current`.
    static float MoneyToAdd(float current);

protected:
    void Update() override;

private:
    /// Whether every service is still there: the project container frees them at the end of the
    /// run, and this object may outlast them.
    bool servicesLive() const;
    void reload();
    /// The first matching row of the shortcut table; true when one acted.
    bool sceneShortcuts();
    void toggleUI();

    bool hideUI = false;
    engine::Ref<engine::SceneObject> lastUIHidden;

    engine::ServiceRef<ScenesManager> scenesManager_;
    engine::Ref<resources::LootManager> lootManager_;
    engine::ServiceRef<resources::LootFactory> lootFactory_;
    engine::ServiceRef<EquipmentState> equipmentState_;
    engine::ServiceRef<Days> days_;
    engine::ServiceRef<Map::StagesState> stagesState_;
    engine::ServiceRef<Home::HomeState> homeState_;
    engine::ServiceRef<Merc::MercState> mercState_;
    engine::ServiceRef<Pet::PetState> petState_;
    engine::ServiceRef<ItemState> itemState_;
    engine::ServiceRef<Training::TrainingState> trainingState_;
    engine::ServiceRef<AnimationArmature::VizeSkin> heroSkin_;
    engine::ServiceRef<Town::TownState> townState_;
    engine::ServiceRef<Tutorial> tutorial_;
    engine::ServiceRef<resources::Money> money_;
    engine::ServiceRef<resources::XpHero> xpHero_;
    engine::ServiceRef<resources::XpPet> xpPet_;
    engine::ServiceRef<DialogState> npcDialogState_;
    engine::Ref<EscapeMenu> escapeMenu_;
    engine::Ref<LogoAnim> logoAnim_;
};
