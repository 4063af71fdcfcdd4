#pragma once
// MainPetGarden: the pet garden's scene. Every owned pet stands on a spot of the garden, in the pet
// list's order; hovering a pet shows its card, a click equips it (or unequips the equipped one)
// and opens its panel, where pet food raises its level up to the strongest enemy killed and a
// confirmed release gives it up for good.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/NpcId.h"
#include "scenes/MainRoom.h"

class ItemView;
namespace engine {
class Image;
class RectTransform;
}  // namespace engine
namespace RUzevivur::UI {
class PopupConfirmation;
class ZBButton;
}  // namespace RUzevivur::UI
namespace Combat {
class TargetSelect;
}
namespace Pet {
class PetDisplayer;
class PetInfoDisplayer;
class PetPopupLite;
class PetState;
}  // namespace Pet

namespace Town {

class MainPetGarden : public MainRoom {
    ENGINE_TYPE(MainPetGarden, MainRoom)
public:
    /// The template of one pet.
    std::string petBlueprint = "UI/PetGarden/PetDisplayer";
    engine::Ref<Pet::PetInfoDisplayer> panel;
    engine::Ref<Pet::PetPopupLite> popupLite;
    engine::Ref<ItemView> petFood;
    engine::Ref<engine::RectTransform> petContainer;

    static void Reflect(engine::TypeBuilder<MainPetGarden>& t);

    void Init(Pet::PetState& petState, engine::Ref<Combat::TargetSelect> targetSelect,
              engine::Ref<RUzevivur::UI::PopupConfirmation> popupConfirmation);

    const std::vector<engine::Ref<Pet::PetDisplayer>>& Pets() const { return pets_; }
    Pet::PetDisplayer* PetOf(NpcId id) const;
    Pet::PetDisplayer* PetSelected() const { return petSelected_.Get(); }
    Combat::TargetSelect* Marker() const { return targetSelect_.Get(); }
    size_t NbSpots() const { return spots_; }
    float LevelUpSfxPitch() const { return levelUpSfxPitch_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void buildPets();
    void refreshFeedButton();
    void onEnter(RUzevivur::UI::ZBButton* button);
    void onExit(RUzevivur::UI::ZBButton* button);
    void onClick(RUzevivur::UI::ZBButton* button);
    void onFeed(RUzevivur::UI::ZBButton* button);
    void onRelease(RUzevivur::UI::ZBButton* button);
    void release(NpcId id);
    /// The marker on the pet, shown.
    void mark(const Pet::PetDisplayer& pet);
    Pet::PetDisplayer* displayerOf(RUzevivur::UI::ZBButton* button) const;

    engine::ServiceRef<Pet::PetState> petState_;
    engine::Ref<Combat::TargetSelect> targetSelect_;
    engine::Ref<RUzevivur::UI::PopupConfirmation> popupConfirmation_;
    std::vector<engine::Ref<Pet::PetDisplayer>> pets_;
    engine::Ref<Pet::PetDisplayer> petSelected_;
    size_t spots_ = 0;
    float levelUpSfxPitch_ = 1;
    bool subscribed_ = false;
};

}  // namespace Town
