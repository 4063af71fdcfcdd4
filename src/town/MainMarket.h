#pragma once
// MainMarket: the market scene's controller. Two fans of cards: under "Unique" the next unique
// items of the market list not owned yet (chosen once per visit), under "Consumables" the potions
// and the pet food (the pet food only once a pet is owned). A purchase takes the item: a ring is
// owned as equipment and shown in the equipment popup, any other unique item but a book in the
// item popup. A card's help makes a merchant describe its item in the dialog box.

#include <vector>

#include "scenes/MainBase.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/ItemId.h"

class Dialog;
class EquipmentState;
class ItemState;
class ItemView;
namespace Pet {
class PetState;
}
namespace RUzevivur {
class ButtonBuy;
class ZBAnimation;
namespace UI {
class PopupEquipment;
class PopupItem;
}  // namespace UI
}  // namespace RUzevivur
namespace Town {
class ButtonBuyItem;
}

namespace Town {

class MainMarket : public MainBase {
    ENGINE_TYPE(MainMarket, MainBase)
public:
    /// The seconds the unique fan takes to close up after a purchase.
    static constexpr float RelayoutDuration = 0.6f;

    engine::Vector2 intervalUnique{260, 10};
    engine::Vector2 intervalConsumable{235, 10};
    engine::Ref<::ItemView> coupon;
    engine::Ref<RUzevivur::ZBAnimation> merchant1;
    engine::Ref<RUzevivur::ZBAnimation> merchant2;

    static void Reflect(engine::TypeBuilder<MainMarket>& t);

    void Init(Pet::PetState& petState, ItemState& itemState, EquipmentState& equipmentState,
              engine::Ref<Dialog> dialog, engine::Ref<RUzevivur::UI::PopupItem> popupItem,
              engine::Ref<RUzevivur::UI::PopupEquipment> popupEquipment);

    const std::vector<engine::Ref<ButtonBuyItem>>& BtnUnique() const { return btnUnique_; }
    const std::vector<engine::Ref<ButtonBuyItem>>& BtnConsum() const { return btnConsum_; }
    /// The card of an item among every card of the scene, or nullptr.
    ButtonBuyItem* CardOf(ItemId id) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void onBuy(RUzevivur::ButtonBuy* button);
    void onHelp(ButtonBuyItem* card);
    /// Reads the prices on show as one list (their tiers side by side).
    void showPrices();
    /// Lays a fan out over its active cards (tweened or at once).
    void layout(const std::vector<engine::Ref<ButtonBuyItem>>& cards, engine::Vector2 interval, bool tween,
                float duration);
    void subscribe(bool add);
    /// Finds the two fans and their active cards.
    void gather();

    engine::ServiceRef<Pet::PetState> petState_;
    engine::ServiceRef<ItemState> itemState_;
    engine::ServiceRef<EquipmentState> equipmentState_;
    engine::Ref<Dialog> dialog_;
    engine::Ref<RUzevivur::UI::PopupItem> popupItem_;
    engine::Ref<RUzevivur::UI::PopupEquipment> popupEquipment_;

    engine::Ref<engine::SceneObject> unique_;
    engine::Ref<engine::SceneObject> consum_;
    std::vector<engine::Ref<ButtonBuyItem>> btnUnique_;
    std::vector<engine::Ref<ButtonBuyItem>> btnConsum_;
    std::vector<engine::Ref<ButtonBuyItem>> allBtnBuy_;
    bool subscribed_ = false;
};

}  // namespace Town
