#pragma once
// ItemView: the screen widget of one item: its icon and, for a consumable, its count ("x3"),
// kept up to date on every change of the item counts. It can hide itself when the hero has none,
// and can be used: a use spends one item and flies the item's sprite to a target.
// A widget named "Slot..." gets its item from SetId; any other takes the item of its own name.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ids/ItemCategory.h"
#include "ids/ItemId.h"
#include "state/ItemState.h"
#include "ui/ZBUIElement.h"

namespace engine {
class Image;
class Text;
class Localize;
class SceneObject;
class Transform;
}  // namespace engine
namespace RUzevivur::UI {
class ZBButton;
}

class ItemView : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(ItemView, RUzevivur::UI::ZBUIElement)
public:
    /// With a count of 0: the icon and the count hidden, the button disabled.
    bool hideIfNone = false;
    /// At the item's maximum, the localised "Max" instead of the count.
    bool showMax = false;
    /// The widget can be used (its flying sprite is made at set-up).
    bool usable = false;
    /// A use with a count of 0 plays the denial animation.
    bool displayDenied = false;
    /// The count without the "x".
    bool hideXNb = false;

    static void Reflect(engine::TypeBuilder<ItemView>& t);

    void Init(ItemState& itemState) { itemState_ = &itemState; }

    ItemId Id = ItemId::Clover;
    ItemCategory Category = ItemCategory::Unique;

    engine::Image* Icon() const { return icon_.Get(); }
    RUzevivur::UI::ZBButton* Btn() const { return btn_.Get(); }
    engine::Text* Nb() const { return nb_.Get(); }
    engine::Localize* Title() const { return title_.Get(); }
    engine::SceneObject* ItemUsedAnim() const { return itemUsedAnim_.Get(); }
    /// The item's count.
    int Value() const;

    void SetId(ItemId id);
    void UpdateView();
    /// Spends one item and flies its sprite to the target; false (and nothing spent) at 0.
    bool TryUse(const engine::Transform& target);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ServiceRef<ItemState> itemState_;
    engine::Ref<engine::Image> icon_;
    engine::Ref<RUzevivur::UI::ZBButton> btn_;
    engine::Ref<engine::Text> nb_;
    engine::Ref<engine::Localize> title_;
    engine::Ref<engine::SceneObject> itemUsedAnim_;
};
