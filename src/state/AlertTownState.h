#pragma once
// AlertTownState: the town's alert predicates, reached by name: a building asks for the one named
// after its scene and the icon's kind ("TavernQuest", "MarketDialog"). It keeps no state: each
// predicate reads the live states. A name it does not know is logged once and answers false.
// The "Vizeon" predicates tell that the money covers a purchase inside; they price it as the
// building's own card does, so the icon agrees with the card.

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/ZBUtils.h"

class DialogState;
class EquipmentState;
class ItemState;
namespace Home {
class HomeState;
}
namespace Merc {
class MercState;
}
namespace Pet {
class PetState;
}
namespace Museum {
class MuseumStashState;
}
namespace resources {
class Money;
class MoneySettings;
class XPSettings;
}  // namespace resources
namespace Training {
class TrainingState;
}

namespace Town {

class TownState;

class AlertTownState : public engine::Service {
public:
    void Init(DialogState& dialogState, TownState& townState, resources::Money& money,
              engine::Ref<resources::MoneySettings> prices, Merc::MercState& mercState,
              EquipmentState& equipmentState, Home::HomeState& homeState, Training::TrainingState& trainingState,
              ItemState& itemState, Pet::PetState& petState,
              Museum::MuseumStashState& stash, engine::Ref<resources::XPSettings> xpSettings);

    bool BlacksmithDialog() const;
    bool MarketDialog() const;
    bool MuseumDialog() const;
    /// Some book among the items is new (not read yet).
    bool MuseumBook() const;
    /// The player holds more than five clovers.
    bool MuseumClover() const;
    /// The purse has stocked 5 days or more.
    bool MuseumPurse() const;
    /// A share step can be bought: the share is not 100 and the money covers its price.
    bool MuseumVizeon() const;
    /// The player holds a clover for Mushy.
    bool MuseumMushy() const;
    bool TavernQuest() const;
    bool TrainingDialog() const;

    bool BlacksmithVizeon() const;
    bool HomeVizeon() const;
    bool MarketCoupon() const;
    bool MarketVizeon() const;
    bool PetsGardenPet() const;
    bool PetsGardenPetFood() const;
    bool TavernVizeon() const;
    bool TrainingVizeon() const;
    bool TrainingUpgradeCamp() const;

    /// The predicate of that name; false (logged once per name) when there is none.
    bool Ask(std::string_view name);

    static const RUzevivur::NamedMembers<AlertTownState>& Members();

private:
    bool covers(float price) const;

    engine::ServiceRef<DialogState> dialogState_;
    engine::ServiceRef<TownState> townState_;
    engine::ServiceRef<resources::Money> money_;
    engine::Ref<resources::MoneySettings> prices_;
    engine::ServiceRef<Merc::MercState> mercState_;
    engine::ServiceRef<EquipmentState> equipmentState_;
    engine::ServiceRef<Home::HomeState> homeState_;
    engine::ServiceRef<Training::TrainingState> trainingState_;
    engine::ServiceRef<ItemState> itemState_;
    engine::ServiceRef<Pet::PetState> petState_;
    engine::ServiceRef<Museum::MuseumStashState> stash_;
    engine::Ref<resources::XPSettings> xpSettings_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace Town
