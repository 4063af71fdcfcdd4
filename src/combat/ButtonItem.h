#pragma once
// ButtonItem: the button of a usable item (the three potions and the flute), named after the item,
// which is also its action and its input id. The button is there only while the hero owns one of
// the item; "QueuedMask" shows while the hero controller refuses a click (the item is queued, or
// the flute plays).

#include "ids/ActionId.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/ItemId.h"
#include "ui/ZBButton.h"

class ItemState;
class ItemView;
namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Combat {

class ButtonItem : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonItem, RUzevivur::UI::ZBButton)
public:
    /// Injection: the hero's items (the button follows their changes).
    void Init(ItemState& itemState);

    Combat::ActionId ActionId() const { return actionId_; }
    ItemId Item() const { return itemId_; }
    ::ItemView* ItemView() const;
    engine::Image* QueuedMask() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void updateView();
    void unhook();

    engine::ServiceRef<ItemState> itemState_;  // a whole-run model object of the container
    Combat::ActionId actionId_ = Combat::ActionId::Potion1;
    ItemId itemId_ = ItemId::Potion1;
    engine::Ref<::ItemView> itemView_;
    engine::Ref<engine::Image> queuedMask_;
    engine::Ref<engine::Text> key_;
};

}  // namespace Combat
