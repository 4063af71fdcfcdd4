/*
 * Fills a market card from its ItemView and settles whether a click is paid by coupon or by money.
 * Set gives the view its item and calls UpdateView, which works out the sold-out state first, then
 * the price, the picture and the coupon mark, as the later steps read the earlier ones. Between
 * refreshes the item state's Changed event redraws the coupon mark alone. Both ways of paying lead
 * to onBuySuccess.
 */
#include "town/ButtonBuyItem.h"

#include <algorithm>

#include "state/MoneySettings.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "state/ItemData.h"
#include "state/ItemHelper.h"
#include "state/ItemState.h"
#include "ui/ItemView.h"
#include "library/ZBExtWorldObject.h"
#include "state/StageData.h"
#include "state/StagesState.h"
#include "presentation/Sfx.h"
#include "ui/UIAnimation.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Town::ButtonBuyItem)
ENGINE_INJECT(Town::ButtonBuyItem)

namespace Town {

using RUzevivur::ZBExtWorldObject;

::ItemView* ButtonBuyItem::GetItemView() const { return itemView_.Get(); }
::ItemView* ButtonBuyItem::CouponSource() const { return couponSource_.Get(); }
// Stores the counter without redrawing: the mark follows at the next updateCoupon.
void ButtonBuyItem::SetCouponSource(::ItemView* source) { couponSource_ = source; }

void ButtonBuyItem::Init(engine::Ref<resources::MoneySettings> prices, ItemState& itemState,
                         Map::StageData& stageData, Map::StagesState& stageState) {
    prices_ = prices;
    itemState_ = &itemState;
    stageData_ = &stageData;
    stageState_ = &stageState;
}

float ButtonBuyItem::PriceOf(const resources::MoneySettings& prices, ItemId id, const Map::StageData& stageData,
                             const Map::StagesState& stageState) {
    if (ItemHelper::IsConsumable(id)) {
        // A consumable without a ratio in the table costs 0. Halves round to the even number: a
        // base of 50 at a ratio of 0.25 gives 12.5, sold at 12, while 13.5 would become 14.
        const float* ratio = prices.LastChestRatio.Find(std::string(engine::Str(id)));
        const float base = prices.BattleWon().Get(static_cast<float>(stageState.TotalCombatCompleted()),
                                                  static_cast<float>(stageData.TotalNbCombat()), 1);
        return engine::format::RoundHalfEven(base * (ratio ? *ratio : 0.f));
    }
    // The market's own price, the one its alert in the town compares with the money.
    return prices.MarketItemPrice(id);
}

void ButtonBuyItem::Awake() {
    if (Awaken()) return;
    ButtonBuy::Awake();
    itemView_ = Owner().GetComponent<::ItemView>();
    coupon_ = ZBExtWorldObject::GetComponentNamed<engine::SceneObject>(Owner(), "Coupon", true);
    help_ = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::ZBButton>(Owner(), "Help", true);
    if (::ItemView* view = itemView_.Get()) {
        // The view is woken first so that its icon can be asked for. The icon's size is then
        // recorded as the box, which must happen before UpdateView's SetNativeSize overwrites it.
        if (!view->Awaken()) view->ForceAwake();
        if (engine::Image* icon = view->Icon())
            if (auto* rt = icon->Owner().GetComponent<engine::RectTransform>()) iconBox_ = rt->SizeDelta();
    }
    if (resources::MoneyBox* box = GetMoneyBox())
        if (engine::RectTransform* rect = Rect()) box->SetForCard(*rect);
    if (RUzevivur::UI::ZBButton* help = help_.Get()) help->Clicked.Add(this, &ButtonBuyItem::onHelp);
    // A state change refreshes just the coupon mark; price and sold-out state wait for UpdateView.
    if (itemState_) itemState_->Changed.Add(this, &ButtonBuyItem::updateCoupon);
}

void ButtonBuyItem::OnDestroy() {
    if (itemState_) itemState_->Changed.Remove(this, &ButtonBuyItem::updateCoupon);
    if (RUzevivur::UI::ZBButton* help = help_.Get()) help->Clicked.Remove(this, &ButtonBuyItem::onHelp);
    ButtonBuy::OnDestroy();
}

ItemId ButtonBuyItem::Id() const {
    const ::ItemView* view = itemView_.Get();
    // Clover is a mere fallback for a card without a view, not a sign that it sells one.
    return view ? view->Id : ItemId::Clover;
}

bool ButtonBuyItem::isConsumable() const {
    const ::ItemView* view = itemView_.Get();
    return view && view->Category == ItemCategory::Consumable;
}

void ButtonBuyItem::Set(ItemId id) {
    // A card may be given its item before it has woken, when itemView_ and iconBox_ are still
    // empty.
    if (!Awaken()) ForceAwake();
    if (::ItemView* view = itemView_.Get()) view->SetId(id);
    UpdateView();
}

void ButtonBuyItem::UpdateView() {
    if (!Awaken()) ForceAwake();
    ::ItemView* view = itemView_.Get();
    if (!view || !itemState_) return;
    const ItemId id = view->Id;
    // Comes first because the price, the price box and the coupon mark depend on SoldOut(). A
    // maxed item keeps its previous price value.
    SetSoldOut(itemState_->IsMaxed(id));
    if (!SoldOut())
        if (const resources::MoneySettings* prices = prices_.Get(); prices && stageData_ && stageState_)
            SetPrice(PriceOf(*prices, id, *stageData_, *stageState_));
    updateView();
    if (engine::Image* icon = view->Icon()) {
        icon->SetSprite(ItemHelper::GetSprite(id));
        // Resets the size to the new picture's own, which fitIcon then reads; swapping the two
        // would scale by the previous picture.
        icon->SetNativeSize();
        fitIcon(*icon);
    }
    if (engine::Localize* title = view->Title()) title->SetTerm(ItemHelper::GetNameTerm(id));
    updateCoupon();
}

void ButtonBuyItem::fitIcon(engine::Image& icon) {
    // Item pictures range from a 20 px ring to a 130 px flute: each is drawn at its native
    // proportions, scaled to fill the card's picture box.
    auto* rt = icon.Owner().GetComponent<engine::RectTransform>();
    if (!rt || iconBox_.x <= 0 || iconBox_.y <= 0) return;
    const engine::Vector2 size = rt->SizeDelta();
    if (size.x <= 0 || size.y <= 0) return;
    // The smaller ratio keeps the whole picture inside. In a 100 x 80 box, a 20 x 20 picture gets
    // min(5, 4) = 4 and is drawn 80 x 80. The scale is set rather than the size, so it replaces
    // the last item's instead of adding to it.
    const float scale = std::min(iconBox_.x / size.x, iconBox_.y / size.y);
    icon.GetTransform().SetLocalScale({scale, scale, 1});
}

void ButtonBuyItem::updateCoupon() {
    // A unique item takes no coupon, so its price box is left as it is.
    if (!isConsumable()) return;
    const ::ItemView* source = couponSource_.Get();
    const bool withCoupon = source && source->Value() >= 1;
    // A sold-out card shows neither a price nor the coupon mark.
    if (resources::MoneyBox* box = GetMoneyBox()) box->Owner().SetActive(!withCoupon && !SoldOut());
    if (engine::SceneObject* mark = coupon_.Get()) mark->SetActive(withCoupon && !SoldOut());
}

void ButtonBuyItem::Click() {
    if (isConsumable() && !SoldOut()) {
        // TryUse decides as it spends: when it succeeds, the plain ZBButton click is called by
        // name to pass over ButtonBuy's, which would go on to the money. When it fails, the click
        // falls through to the normal purchase.
        if (::ItemView* source = couponSource_.Get(); source && source->TryUse(GetTransform())) {
            RUzevivur::UI::ZBButton::Click();
            onBuySuccess();
            return;
        }
    }
    ButtonBuy::Click();
}

void ButtonBuyItem::onCantTryBuy() {
    if (!isConsumable()) return;
    // Shows the refusal on the item's count, which unique items do not get.
    if (::ItemView* view = itemView_.Get()) RUzevivur::UI::UIAnimation::ResourceDenied(*view, nullptr, view->Nb());
}

void ButtonBuyItem::onBuySuccess() {
    ButtonBuy::onBuySuccess();
    Sfx::PlayItem(Id());
}

void ButtonBuyItem::onHelp(RUzevivur::UI::ZBButton*) {
    // Passes the card itself, so the listener can read which item to describe from Id().
    ClickedHelp.Invoke(this);
}

}  // namespace Town
