/*
 * Sets up the market's two fans of cards, unique items and consumables, and handles what follows a
 * purchase or a request for help. Start gathers the cards, subscribes to them, fills them from the
 * item state, shows the prices, lays out the fans and lets the cards fly in, in that order. A
 * purchase is recorded in the item state first; card, prices, popups and effects follow from
 * there. Help goes to the dialog, spoken by the merchant who sells that kind of item.
 */
#include "town/MainMarket.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/ui/Canvas.h"
#include "engine/particles/ParticleSystem.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentIds.h"
#include "state/EquipmentState.h"
#include "state/ItemHelper.h"
#include "state/ItemState.h"
#include "ui/ItemView.h"
#include "presentation/Ambient.h"
#include "presentation/Music.h"
#include "presentation/Particles.h"
#include "library/ZBAnimation.h"
#include "scenes/Dialog.h"
#include "ids/NpcTownId.h"
#include "town/ButtonBuyItem.h"
#include "state/PetState.h"
#include "ui/PopupEquipment.h"
#include "ui/PopupItem.h"
#include "ui/UIAnimation.h"
#include "ui/UIHelper.h"
#include "ui/UISettings.h"

ENGINE_REGISTER(Town::MainMarket)
ENGINE_INJECT(Town::MainMarket)

namespace Town {

namespace {
/// The fans lean 3 degrees at their ends.
constexpr float FanRotation = 3;
/// The seconds of a fan laid out at the start (set at once, so only a length for the layout).
constexpr float StartLayoutDuration = 0.7f;
}  // namespace

void MainMarket::Reflect(engine::TypeBuilder<MainMarket>& t) {
    t.Field("intervalUnique", &MainMarket::intervalUnique)
        .Field("intervalConsumable", &MainMarket::intervalConsumable)
        .Field("coupon", &MainMarket::coupon)
        .Field("merchant1", &MainMarket::merchant1)
        .Field("merchant2", &MainMarket::merchant2);
}

void MainMarket::Init(Pet::PetState& petState, ItemState& itemState, EquipmentState& equipmentState,
                      engine::Ref<Dialog> dialog, engine::Ref<RUzevivur::UI::PopupItem> popupItem,
                      engine::Ref<RUzevivur::UI::PopupEquipment> popupEquipment) {
    petState_ = &petState;
    itemState_ = &itemState;
    equipmentState_ = &equipmentState;
    dialog_ = dialog;
    popupItem_ = popupItem;
    popupEquipment_ = popupEquipment;
}

void MainMarket::Awake() {
    MainBase::Awake();
    // The cards live in the scene's interface, shown from the start.
    if (engine::SceneObject* ui = Owner().FindChild("UI", true)) ui->SetActive(true);
}

// Builds three lists: one for each fan, used for filling and layout, and one of every card found
// under the scene's object, used for events and lookup. A card outside both fans would therefore
// still be heard but not laid out.
void MainMarket::gather() {
    unique_ = Owner().FindChild("Unique", true);
    consum_ = Owner().FindChild("Consumables", true);
    auto take = [](engine::SceneObject* parent, std::vector<engine::Ref<ButtonBuyItem>>& into) {
        // Cleared before the null check, so a missing parent leaves an empty list and not the
        // cards of an earlier call.
        into.clear();
        if (!parent) return;
        for (ButtonBuyItem* card : parent->GetComponentsInChildren<ButtonBuyItem>(false)) into.emplace_back(card);
    };
    take(unique_.Get(), btnUnique_);
    take(consum_.Get(), btnConsum_);
    allBtnBuy_.clear();
    for (ButtonBuyItem* card : Owner().GetComponentsInChildren<ButtonBuyItem>(false)) allBtnBuy_.emplace_back(card);
}

void MainMarket::OnDestroy() {
    subscribe(false);
    MainBase::OnDestroy();
}

void MainMarket::subscribe(bool add) {
    // Makes repeated calls harmless, including the one from OnDestroy after a visit that never got
    // as far as subscribing.
    if (add == subscribed_) return;
    subscribed_ = add;
    for (const auto& ref : allBtnBuy_) {
        ButtonBuyItem* card = ref.Get();
        if (!card) continue;
        if (add) {
            card->Bought.Add(this, &MainMarket::onBuy);
            card->ClickedHelp.Add(this, &MainMarket::onHelp);
        } else {
            card->Bought.Remove(this, &MainMarket::onBuy);
            card->ClickedHelp.Remove(this, &MainMarket::onHelp);
        }
    }
}

ButtonBuyItem* MainMarket::CardOf(ItemId id) const {
    // Cards switched off are passed over, so an item whose card is hidden gives nullptr. If two
    // active cards had the same id, the first in the list would win.
    for (const auto& ref : allBtnBuy_)
        if (ButtonBuyItem* card = ref.Get(); card && card->Owner().ActiveSelf() && card->Id() == id) return card;
    return nullptr;
}

void MainMarket::Start() {
    MainBase::Start();
    // While the boot chain runs the scene is left at once: the visit starts when it comes back.
    if (bootedFrom() != ScenesId::None || !itemState_) return;

    // The cards are gathered once the scene's objects have all woken.
    gather();
    Music::FadeInside(0.4f);
    Ambient::Play(AmbientId::Market);
    // Placed after gather because it goes through allBtnBuy_, which is empty until then.
    subscribe(true);

    // The stock is drawn once per visit: a card bought stays sold out until the next visit.
    const std::vector<ItemId> stock = itemState_->GetForSales();
    size_t next = 0;
    for (const auto& ref : btnUnique_) {
        ButtonBuyItem* card = ref.Get();
        if (!card) continue;
        // With four cards and a stock of three, the first three cards take the items in order and
        // the fourth is hidden. If the stock is longer than the fan, the surplus is not shown. A
        // dead reference uses up no item.
        if (next < stock.size())
            card->Set(stock[next++]);
        else
            card->Owner().SetActive(false);
    }
    for (const auto& ref : btnConsum_) {
        ButtonBuyItem* card = ref.Get();
        if (!card) continue;
        card->SetCouponSource(coupon.Get());
        // A consumable's card is tied to its item by its object's name. A name that matches no
        // ItemId leaves the card without a Set call here.
        if (auto id = engine::TryToEnum<ItemId>(card->Owner().Name())) card->Set(*id);
        // Tested on the card's id, so it has to come after Set. A missing pet state counts as
        // owning no pet, which hides the food as well.
        if (card->Id() == ItemId::PetFood && !(petState_ && petState_->OwnAPet())) card->Owner().SetActive(false);
    }

    showPrices();
    // Both fans are put in place at once, without a tween, so that the entrance below starts from
    // cards already standing where they belong.
    layout(btnUnique_, intervalUnique, false, StartLayoutDuration);
    layout(btnConsum_, intervalConsumable, false, StartLayoutDuration);

    // Each card comes in after its place in its fan, the unique fan first.
    for (const auto* fan : {&btnUnique_, &btnConsum_})
        for (size_t i = 0; i < fan->size(); ++i)
            if (ButtonBuyItem* card = (*fan)[i].Get(); card && card->Owner().ActiveSelf()) {
                // Made transparent before the entrance, or the card would be visible at its final
                // place ahead of its turn.
                if (engine::CanvasGroup* group = card->CanvasGroup()) group->SetAlpha(0);
                // The index starts again at 0 in each fan, so the first unique card and the first
                // consumable are given the same order. A hidden card is skipped but keeps its
                // index.
                RUzevivur::UI::UIAnimation::CardIn(static_cast<int>(i), *card, 1, true, true);
            }
}

void MainMarket::layout(const std::vector<engine::Ref<ButtonBuyItem>>& cards, engine::Vector2 interval, bool tween,
                        float duration) {
    // Only dead references are left out; cards that are switched off are still handed to the
    // layout.
    std::vector<IDisplay*> displays;
    for (const auto& ref : cards)
        if (ButtonBuyItem* card = ref.Get()) displays.push_back(card);
    RUzevivur::UI::UIHelper::DistributeInArc(displays, interval, RUzevivur::UI::UISettings::CardFanLayoutY(),
                                             FanRotation, duration, tween, {0, 0});
}

void MainMarket::showPrices() {
    // Both fans are read together: the player compares every price on the screen.
    std::vector<engine::Ref<ButtonBuyItem>> cards = btnUnique_;
    // Works on a joined copy, so the two fans keep their own lists and their separate layouts.
    cards.insert(cards.end(), btnConsum_.begin(), btnConsum_.end());
    RUzevivur::ButtonBuy::ShowPricesAsList(cards);
}

void MainMarket::onBuy(RUzevivur::ButtonBuy* button) {
    // The event carries the base button type, while the item id exists only on the derived card;
    // any other button is ignored.
    auto* card = dynamic_cast<ButtonBuyItem*>(button);
    if (!card || !itemState_) return;
    const ItemId id = card->Id();
    // The item is recorded before the card and the prices are refreshed, so that both are redrawn
    // after the state has changed.
    itemState_->Acquire(id);
    card->UpdateView();
    showPrices();

    // The kind of item decides what follows. A ring is unlocked as equipment and shown in the
    // equipment popup, a book gets no popup, and any other unique item opens the item popup. A
    // consumable opens neither and goes straight to the particles.
    const bool unique = !ItemHelper::IsConsumable(id);
    if (ItemHelper::IsRing(id)) {
        const std::string name(engine::Str(id));
        if (equipmentState_) equipmentState_->Unlock(name, true);
        // The popup expects equipment ids, so the set is looked up from the ring's name and paired
        // with "RingB".
        if (RUzevivur::UI::PopupEquipment* popup = popupEquipment_.Get())
            popup->Pop({EquipmentIds("RingB", EquipmentHelper::GetSet(name))});
    }
    if (unique) {
        if (!ItemHelper::IsRing(id) && !ItemHelper::IsBook(id))
            if (RUzevivur::UI::PopupItem* popup = popupItem_.Get()) popup->Pop(id);
        // Only the unique fan is laid out again, this time with a tween, so its cards glide to
        // their places; the consumables do not move.
        layout(btnUnique_, intervalUnique, true, RelayoutDuration);
    }

    engine::Transform& t = card->GetTransform();
    if (engine::ParticleSystem* p = RUzevivur::Particles::Play(
            unique ? ParticleId::BuyItemUnique : ParticleId::BuyConsumable, t.Position())) {
        engine::Transform& pt = p->GetTransform();
        const engine::Vector3 angles = pt.EulerAngles();
        // Only the z angle is copied from the card, so the burst leans with it: beside a card
        // turned by 3 degrees the effect is turned by 3 degrees too. Its own x and y angles stay
        // as they were.
        pt.SetEulerAngles({angles.x, angles.y, t.EulerAngles().z});
    }
}

void MainMarket::onHelp(ButtonBuyItem* card) {
    if (!card) return;
    const bool consumable = ItemHelper::IsConsumable(card->Id());
    Dialog* dialog = dialog_.Get();
    if (!dialog) return;
    // Speaker and figure are chosen by the same test, so the name in the dialog and the merchant
    // who moves belong together. The item's id selects the text.
    RUzevivur::ZBAnimation* merchant = consumable ? merchant2.Get() : merchant1.Get();
    dialog->Begin(std::string(engine::Str(consumable ? NpcTownId::Merchant2 : NpcTownId::Merchant1)),
                  std::string(engine::Str(card->Id())), 0, merchant, 0, true, true);
}

}  // namespace Town
