/*
 * Draws one equipment piece as a button: its icon, an optional second icon for pairs, the level
 * and the selection frame. Set binds the button to a piece and comes first, because UpdateState
 * uses the stored id to decide on the second icon. UpdateState and SetSelection share selected_
 * and the enabled flag, so they can be called in either order afterwards.
 */
#include "heromenu/ButtonEquipment.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/EquipmentData.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentPieceState.h"

ENGINE_REGISTER(ButtonEquipment)

void ButtonEquipment::Reflect(engine::TypeBuilder<ButtonEquipment>& t) {
    t.Field("icon", &ButtonEquipment::icon)
        .Field("iconBis", &ButtonEquipment::iconBis)
        .Field("bg", &ButtonEquipment::bg)
        .Field("bgSelected", &ButtonEquipment::bgSelected)
        .Field("frameSelected", &ButtonEquipment::frameSelected)
        .Field("levelFrame", &ButtonEquipment::levelFrame)
        .Field("levelText", &ButtonEquipment::levelText)
        .Field("alert", &ButtonEquipment::alert);
}

void ButtonEquipment::Awake() {
    // Set can force the wake-up early; running this again would hide the second icon and drop the
    // selection.
    if (Awaken()) return;
    ZBButton::Awake();
    if (engine::Image* i = iconBis.Get()) i->SetEnabled(false);
    SetSelection(false);
}

void ButtonEquipment::showIcon(engine::Image* image, const std::string& part, SetId set, const std::string& iconKey) {
    if (!image) return;
    image->SetSprite(EquipmentHelper::GetSprite(part, set));
    // Follows the sprite change, since the native size comes from the sprite.
    image->SetNativeSize();
    const EquipmentIconDataStru data = EquipmentIconData::Get(iconKey);
    engine::Transform& t = image->GetTransform();
    t.SetLocalPosition(data.Offset);
    t.SetLocalEulerAngles({0, 0, data.Rotation});
}

void ButtonEquipment::Set(const EquipmentIds& ids) {
    id_ = ids;
    Owner().SetName(ids.Part + engine::Str(ids.Set));
    // Awake hides the second icon, so it has to be over before the icons are set up below.
    ForceAwake();
    showIcon(icon.Get(), ids.Part, ids.Set, ids.Full);
    // The icons keep their native size; their holder fits the largest side into the button.
    if (engine::Image* i = icon.Get(); i && i->Owner().Parent()) {
        const engine::Vector2 size = i->GetRectTransform().SizeDelta();
        const float side = std::max(size.x, size.y);
        // An icon whose largest side is twice IconFit gets a quotient of 0.5; small icons are held
        // at IconFitMax, and a side of 0 keeps scale 1.
        const float scale = side > 0 ? std::min(IconFitMax, IconFit / side) : 1.f;
        i->Owner().Parent()->GetTransform().SetLocalScale({scale, scale, 1});
    }
    if (EquipmentHelper::ComesInPair(ids)) {
        if (engine::Image* bis = iconBis.Get()) {
            bis->Owner().SetActive(true);
            bis->SetEnabled(true);
            // The second icon uses the matching part's own sprite and placement data, not a copy
            // of the first.
            showIcon(bis, EquipmentHelper::Part1To2(ids.Part), ids.Set, EquipmentHelper::Attachment1To2(ids.Part, ids.Set));
        }
    }
    // Rings show no level, so its frame and text are switched off as whole objects, which
    // UpdateState does not undo.
    if (ids.IsRing()) {
        if (engine::Image* f = levelFrame.Get()) f->Owner().SetActive(false);
        if (engine::Text* l = levelText.Get()) l->Owner().SetActive(false);
    }
}

void ButtonEquipment::UpdateState(const EquipmentPieceState* state) {
    // Without a state the button keeps its last look.
    if (!state) return;
    const bool owned = state->Owned();
    const bool pair = EquipmentHelper::ComesInPair(id_);
    if (engine::Image* i = icon.Get()) i->SetEnabled(owned);
    if (engine::Image* i = iconBis.Get()) i->SetEnabled(owned && pair);
    if (engine::Image* i = levelFrame.Get()) i->SetEnabled(owned);
    if (engine::Text* l = levelText.Get()) {
        l->SetEnabled(owned);
        l->SetText(std::to_string(state->Level()));
    }
    // Unowned: no background either, and no pointer events.
    if (engine::Image* i = bg.Get()) i->SetEnabled(owned && !selected_);
    if (engine::Image* i = bgSelected.Get()) i->SetEnabled(owned && selected_);
    if (engine::Image* i = frameSelected.Get()) i->SetEnabled(owned && selected_);
    SetEnabled(owned);
    if (engine::SceneObject* a = alert.Get()) a->SetActive(owned && state->IsNew());
}

void ButtonEquipment::SetSelection(bool selected) {
    selected_ = selected;
    // Enabled stands for owned here, as UpdateState sets it. Selecting an unowned piece shows
    // nothing yet, but selected_ is kept and takes effect at the next UpdateState once the piece
    // is owned.
    const bool shown = Enabled();
    if (engine::Image* i = bgSelected.Get()) i->SetEnabled(shown && selected);
    if (engine::Image* i = frameSelected.Get()) i->SetEnabled(shown && selected);
    if (engine::Image* i = bg.Get()) i->SetEnabled(shown && !selected);
}
