/*
 * Ties one button to one item through the object's name, which Awake turns into both an item id
 * and an action id. Init subscribes updateView to the item state's changes, Start applies the
 * count once, and Update only refreshes the mask.
 */
#include "combat/ButtonItem.h"

#include "engine/di/Injection.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ItemState.h"
#include "ui/ItemView.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBInput.h"

ENGINE_REGISTER(Combat::ButtonItem)
ENGINE_INJECT(Combat::ButtonItem)

namespace Combat {

::ItemView* ButtonItem::ItemView() const { return itemView_.Get(); }
engine::Image* ButtonItem::QueuedMask() const { return queuedMask_.Get(); }

using RUzevivur::ZBExtWorldObject;

void ButtonItem::Init(ItemState& itemState) {
    // An earlier state is released first, so that updateView is not left subscribed to it.
    unhook();
    itemState_ = &itemState;
    itemState_->Changed.Add(this, &ButtonItem::updateView);
}

void ButtonItem::Awake() {
    ZBButton::Awake();
    itemView_ = GetComponent<::ItemView>();
    queuedMask_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "QueuedMask", true);
    key_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Key", true);
    if (engine::Text* key = key_.Get()) key->SetText(RUzevivur::ZBInput::GetInputName(Owner().Name(), true, 0));
    const std::string& name = Owner().Name();
    const auto item = engine::TryToEnum<ItemId>(name);
    const auto action = engine::TryToEnum<Combat::ActionId>(name);
    // Both lookups must succeed; otherwise the ids keep their Potion1 defaults and the view is
    // given none.
    if (!item || !action) {
        engine::Log::Warning("ButtonItem:: " + name + " names no usable item");
        return;
    }
    itemId_ = *item;
    actionId_ = *action;
    if (::ItemView* view = itemView_.Get()) view->SetId(itemId_);
}

void ButtonItem::Start() {
    ZBButton::Start();
    // Changed reports later changes only, so the starting count is read here, after Awake has set
    // itemId_.
    updateView();
}

void ButtonItem::updateView() {
    if (itemState_) Owner().SetActive(itemState_->Get(itemId_) > 0);
}

void ButtonItem::Update() {
    const auto& clickable = Clickable();
    // With no clickable test set, the mask stays hidden.
    if (engine::Image* mask = queuedMask_.Get()) mask->Owner().SetActive(clickable && !clickable());
}

void ButtonItem::unhook() {
    if (itemState_) itemState_->Changed.Remove(this, &ButtonItem::updateView);
}

void ButtonItem::OnDestroy() {
    unhook();
    ZBButton::OnDestroy();
}

}  // namespace Combat
