/*
 * Finds the parts of an item widget by component and child name, then redraws them from the item
 * counts whenever those change. Awake resolves the parts, subscribes UpdateView and, unless the
 * object's name starts with "Slot", reads the item from that name; a slot stays on its default
 * item until SetId is called. Id and Category have to change together, because UpdateView looks up
 * the count by one and decides whether to write a number by the other. TryUse takes the item off
 * the counts before it plays the flight, so the animation has no say in the result.
 */
#include "ui/ItemView.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "state/ItemData.h"
#include "state/ItemHelper.h"
#include "state/ItemState.h"
#include "library/ZBExtWorldObject.h"
#include "ui/UIAnimation.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(ItemView)

void ItemView::Reflect(engine::TypeBuilder<ItemView>& t) {
    t.Field("hideIfNone", &ItemView::hideIfNone)
        .Field("showMax", &ItemView::showMax)
        .Field("usable", &ItemView::usable)
        .Field("displayDenied", &ItemView::displayDenied)
        .Field("hideXNb", &ItemView::hideXNb);
}
ENGINE_INJECT(ItemView)

using RUzevivur::ZBExtWorldObject;
using RUzevivur::UI::UIAnimation;

void ItemView::Awake() {
    // UpdateView can force the wake-up early, so a second run has to stop here, or the widget
    // would subscribe twice and make a second flying sprite.
    if (Awaken()) return;
    ZBUIElement::Awake();
    // An Image on the widget's own object wins over a child named "Icon"; with hideIfNone,
    // UpdateView then switches off the whole widget object, not just a picture inside it.
    engine::Image* own = Owner().GetComponent<engine::Image>();
    icon_ = own ? own : ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Icon", true);
    btn_ = Owner().GetComponent<RUzevivur::UI::ZBButton>();
    nb_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Nb", true);
    title_ = ZBExtWorldObject::GetComponentNamed<engine::Localize>(Owner(), "Title", true);
    if (itemState_)
        itemState_->Changed.Add(this, &ItemView::UpdateView);
    else
        engine::Log::Error("ItemView " + Owner().Name() + " has no item state", &Owner());

    if (!Owner().Name().starts_with("Slot")) {
        if (auto id = engine::TryToEnum<ItemId>(Owner().Name())) {
            Id = *id;
            Category = ItemHelper::GetCategory(Id);
            UpdateView();
        } else {
            engine::Log::Error("ItemView " + Owner().Name() + " names no item", &Owner());
        }
    }

    if (usable) {
        // Made at the root and then put under the widget keeping its world size, so the sprite
        // draws at its own size over the interface rather than at the canvas's scale.
        engine::SceneObject* anim = engine::SceneObject::Create("ItemUsedAnim");
        auto* renderer = anim->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(engine::Sprite::Load(std::string(ItemHelper::SpritesPath) + engine::Str(Id)));
        renderer->SetSortingLayerName("UI overlay");
        anim->SetActive(false);
        anim->SetParent(&Owner(), true);
        engine::Transform& t = anim->GetTransform();
        t.SetLocalScale(t.LocalScale() * 0.42f);
        itemUsedAnim_ = anim;
    }
}

void ItemView::OnDestroy() {
    ZBUIElement::OnDestroy();
    // Undoes the subscription made in Awake, so the event does not call into a destroyed widget.
    if (itemState_) itemState_->Changed.Remove(this, &ItemView::UpdateView);
}

int ItemView::Value() const {
    return itemState_ ? itemState_->Get(Id) : 0;
}

void ItemView::SetId(ItemId id) {
    Id = id;
    Category = ItemHelper::GetCategory(id);
    UpdateView();
}

void ItemView::UpdateView() {
    if (!Awaken()) ForceAwake();
    if (!itemState_) return;
    const int n = Value();
    engine::Text* nb = nb_.Get();
    if (Category == ItemCategory::Consumable && nb) {
        // A count of 3 reads "x3", or "3" with hideXNb; at the maximum the next step overwrites
        // either.
        nb->SetText(hideXNb ? std::to_string(n) : "x" + std::to_string(n));
        if (showMax && itemState_->IsMaxed(Id))
            nb->SetText(engine::ToUpper(engine::Localization::Get("Common/Max")));
    }
    if (hideIfNone) {
        if (engine::Image* icon = icon_.Get()) icon->Owner().SetActive(n > 0);
        if (nb) nb->Owner().SetActive(n > 0);
        if (RUzevivur::UI::ZBButton* btn = btn_.Get()) btn->SetEnabled(n > 0);
    }
}

bool ItemView::TryUse(const engine::Transform& target) {
    if (!itemState_) return false;
    if (Value() <= 0) {
        if (displayDenied) UIAnimation::ResourceDenied(*this, icon_.Get(), nb_.Get());
        return false;
    }
    itemState_->Decrease(Id);
    UIAnimation::ResourceDecrease(*this);
    if (engine::SceneObject* anim = itemUsedAnim_.Get()) {
        engine::Transform& t = anim->GetTransform();
        // Stops a flight still under way from an earlier use: it would pull the sprite off its new
        // start, and its completion would hide the sprite in mid-flight.
        engine::Tweens::KillTarget(t);
        t.SetPosition(GetTransform().Position());
        anim->SetActive(true);
        // The callback holds a Ref and tests it, since the sprite may be gone when the flight ends
        // 0.15 seconds later.
        engine::Ref<engine::SceneObject> flying = anim;
        engine::Tweens::Move(t, target.Position(), 0.15f)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([flying] {
                if (engine::SceneObject* o = flying.Get()) o->SetActive(false);
            });
    }
    return true;
}
