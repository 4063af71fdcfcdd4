#pragma once
// ButtonBuyItem: a card of the market. It shows one item (its own ItemView: icon, title, count)
// at its price: a consumable's grows with the story's progress, a unique item's follows its place
// in the market list. A consumable is paid with a coupon from the scene's coupon counter while
// any is held (the price box then gives way to the coupon mark), else with money. Its help button
// asks a merchant to describe the item.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ids/ItemId.h"
#include "ui/ButtonBuy.h"

class ItemState;
class ItemView;
namespace engine {
class Image;
}
namespace Map {
class StageData;
class StagesState;
}  // namespace Map
namespace resources {
class MoneySettings;
}

namespace Town {

class ButtonBuyItem : public RUzevivur::ButtonBuy {
    ENGINE_TYPE(ButtonBuyItem, RUzevivur::ButtonBuy)
public:
    using ButtonBuyHandler = engine::Event<ButtonBuyItem*>;

    void Init(engine::Ref<resources::MoneySettings> prices, ItemState& itemState, Map::StageData& stageData,
              Map::StagesState& stageState);

    /// The price of an item now: a consumable's from the story combats completed, a unique
    /// item's from its place in the market list.
    static float PriceOf(const resources::MoneySettings& prices, ItemId id, const Map::StageData& stageData,
                         const Map::StagesState& stageState);

    /// Shows that item and refreshes.
    void Set(ItemId id);
    /// Sold out at the item's maximum count; else the price; then icon, title and coupon mark.
    void UpdateView();
    /// Consumables: the coupon mark in place of the price box while a coupon is held.
    void updateCoupon();

    ItemId Id() const;
    ::ItemView* GetItemView() const;
    ::ItemView* CouponSource() const;
    void SetCouponSource(::ItemView* source);
    engine::SceneObject* Coupon() const { return coupon_.Get(); }
    RUzevivur::UI::ZBButton* Help() const { return help_.Get(); }

    /// Raised when the help button is clicked.
    ButtonBuyHandler ClickedHelp;

protected:
    /// The coupon first for a consumable, then money.
    void Click() override;
    void Awake() override;
    void OnDestroy() override;
    void onCantTryBuy() override;
    void onBuySuccess() override;

private:
    bool isConsumable() const;
    void onHelp(RUzevivur::UI::ZBButton*);
    void fitIcon(engine::Image& icon);

    engine::Ref<resources::MoneySettings> prices_;
    engine::ServiceRef<ItemState> itemState_;
    engine::ServiceRef<Map::StageData> stageData_;
    engine::ServiceRef<Map::StagesState> stageState_;
    engine::Ref<::ItemView> itemView_;
    engine::Ref<::ItemView> couponSource_;
    engine::Ref<engine::SceneObject> coupon_;
    engine::Ref<RUzevivur::UI::ZBButton> help_;
    /// The picture box of the card, as the template sizes the icon.
    engine::Vector2 iconBox_{};
};

}  // namespace Town
