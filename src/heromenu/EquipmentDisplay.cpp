/*
 * Shows one equipment piece as a free-standing icon. Set stores the piece, places the display,
 * assigns the sprites and applies ownership. Sizing is put off: refreshSprite enables the
 * component, and the next LateUpdate sets the native sizes and disables it again, so it costs
 * nothing per frame between changes.
 */
#include "heromenu/EquipmentDisplay.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "state/EquipmentHelper.h"
#include "library/ZBExtWorldObject.h"

ENGINE_REGISTER(EquipmentDisplay)

void EquipmentDisplay::Reflect(engine::TypeBuilder<EquipmentDisplay>& t) {
    t.Field("UseNativeSize", &EquipmentDisplay::UseNativeSize).Field("DaggerOffset", &EquipmentDisplay::DaggerOffset);
}

void EquipmentDisplay::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    icon_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Icon", true);
    iconBis_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "IconBis", true);
}

void EquipmentDisplay::Set(engine::Transform* parent, SetId setId, const std::string& part,
                           const std::string& iconFile, float scale, const EquipmentPieceState& state) {
    // The icons are looked up in Awake, so it must have run before any sprite is assigned.
    ForceAwake();
    setId_ = setId;
    part_ = part;
    file_ = iconFile;
    state_ = state;
    hasState_ = true;
    // Without a parent the display keeps its present place and scale, and the scale argument has
    // no effect.
    if (parent) {
        Owner().SetParent(&parent->Owner(), false);
        GetTransform().SetLocalPosition({0, 0, 0});
        GetTransform().SetLocalScale({scale, scale, 1});
    }
    refreshSprite();
    UpdateState(true);
    if (engine::Image* bis = iconBis_.Get()) {
        // 170 degrees is the main icon's -10 turned by half a circle, and the offset is mirrored
        // too: with 12, the daggers sit at x = 12 and x = -12.
        bis->GetTransform().SetLocalEulerAngles({0, 0, 170});
        bis->GetTransform().SetLocalPosition({-DaggerOffset, 0, 0});
    }
}

void EquipmentDisplay::refreshSprite() {
    // Tests for a prefix: rfind from position 0 can only match at the very start of the name.
    const bool daggers = part_.rfind("Daggers", 0) == 0;
    engine::Sprite* sprite = EquipmentHelper::GetSprite(part_, setId_);
    if (engine::Image* i = icon_.Get()) {
        i->SetSprite(sprite);
        i->GetTransform().SetLocalEulerAngles({0, 0, -10});
        i->GetTransform().SetLocalPosition({daggers ? DaggerOffset : 0, 0, 0});
    }
    if (engine::Image* bis = iconBis_.Get()) {
        bis->SetSprite(sprite);
        bis->Owner().SetActive(daggers);
    }
    // The native sizes are taken once the frame's ordinary work is done.
    SetEnabled(true);
}

void EquipmentDisplay::LateUpdate() {
    if (UseNativeSize) {
        if (engine::Image* i = icon_.Get()) i->SetNativeSize();
        if (engine::Image* bis = iconBis_.Get()) bis->SetNativeSize();
    }
    SetEnabled(false);
}

void EquipmentDisplay::UpdateState(bool updateOwned) {
    // Until Set has supplied a piece, the object's active state is left alone.
    if (!hasState_) return;
    if (updateOwned) Owner().SetActive(state_.Owned());
}
