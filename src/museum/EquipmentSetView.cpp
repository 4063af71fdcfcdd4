/*
 * Shows which pieces of one equipment set are owned and animates them under the pointer. Set fills
 * the sprites, hides the missing pieces and records each resting place; the enter and exit
 * handlers then move the pieces relative to those places. The lists parts, shadows and origin are
 * matched by index, so their order has to agree.
 */
#include "museum/EquipmentSetView.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localize.h"
#include "museum/MuseumInfo.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentPieceState.h"
#include "state/EquipmentState.h"
#include "ui/UIAnimation.h"
#include "ui/UISettings.h"
#include "ui/ZBButtonLite.h"

ENGINE_REGISTER(Museum::EquipmentSetView)

void Museum::EquipmentSetView::Reflect(engine::TypeBuilder<Museum::EquipmentSetView>& t) {
    t.Field("parts", &EquipmentSetView::parts)
        .Field("shadows", &EquipmentSetView::shadows)
        .Field("isArmorSet", &EquipmentSetView::isArmorSet);
}

namespace Museum {

using RUzevivur::UI::ZBButtonLite;

std::string EquipmentSetView::PieceId(const std::string& part, SetId set, bool armorSet) {
    // The armour stand turns its part name into the first of the pair before adding the set; a
    // rack uses the name as it is, so "Sword" with the set Basic gives "SwordBasic".
    return (armorSet ? EquipmentHelper::Part2To1(part) : part) + engine::Str(set);
}

void EquipmentSetView::Set(SetId set, const EquipmentState& state) {
    setId = set;
    origin.clear();
    bool any = false;
    for (size_t k = 0; k < parts.size(); ++k) {
        engine::SpriteRenderer* part = parts[k].Get();
        if (!part) {
            // An empty entry for a missing renderer, so that origin[k] still belongs to parts[k]
            // for those after it.
            origin.push_back({});
            continue;
        }
        const std::string& name = part->Owner().Name();
        part->SetSprite(EquipmentHelper::GetSprite(name, set));
        const EquipmentPieceState* piece = state.Get(PieceId(name, set, isArmorSet));
        // A piece the state does not know counts as not owned.
        const bool owned = piece && piece->Owned();
        part->Owner().SetActive(owned);
        any = any || owned;
        if (k < shadows.size())
            if (engine::SpriteRenderer* shadow = shadows[k].Get()) {
                // On a rack the shadow takes the shape of its weapon. An armour stand keeps the
                // shadow sprites it was given.
                if (!isArmorSet) shadow->SetSprite(part->GetSprite());
                shadow->Owner().SetActive(owned);
            }
        // Local places: the room slides along under the pointer.
        origin.push_back(part->Owner().GetTransform().LocalPosition());
    }
    // The plaque under the display names its set.
    if (engine::SceneObject* plate = Owner().FindChild("Name", true))
        if (auto* loc = plate->GetComponentInChildren<engine::Localize>(true)) loc->SetTerm(EquipmentHelper::GetSetNameTerm(set));
    if (!button_) button_ = Owner().GetComponent<ZBButtonLite>();
    ZBButtonLite* b = button_.Get();
    if (!b) return;
    reacts_ = any;
    b->SetActiveSfx(any);
    if (!any) {
        // An empty display stays still under the pointer.
        b->SetInteractable([] { return false; });
        return;
    }
    b->SetActiveSfxClick(false);
    // Set may run more than once; without this flag each run would add the handlers again.
    if (!subscribed_) {
        b->Enter.Add(this, &EquipmentSetView::onEnter);
        b->Exit.Add(this, &EquipmentSetView::onExit);
        subscribed_ = true;
    }
    // onEnter passes the button's object name to the info panel, so the object has to carry the
    // set's name.
    b->Owner().SetName(std::string(engine::Str(set)));
    b->SetInteractable([] { return RUzevivur::UI::UISettings::UIClearAndUnpaused(); });
}

void EquipmentSetView::onEnter(engine::SceneObject& button) {
    if (MuseumInfo* info = MuseumInfo::Instance()) info->ShowInfo(setId, button.Name());
    for (size_t k = 0; k < parts.size() && k < origin.size(); ++k) {
        engine::SpriteRenderer* part = parts[k].Get();
        if (!part) continue;
        engine::Transform& t = part->Owner().GetTransform();
        engine::Tweens::KillTarget(t);
        // Back to rest before lifting, so entering again in the middle of a movement does not
        // start from a half-raised place.
        t.SetLocalPosition(origin[k]);
        // Raises the pieces by 0.1 one after another: the first at once, the fourth after 3 * 0.02
        // = 0.06 seconds.
        engine::Tweens::LocalMoveY(t, origin[k].y + 0.1f, 0.4f)
            .SetEase(RUzevivur::UI::UIAnimation::EaseDiscreet())
            .SetDelay(static_cast<float>(k) * 0.02f);
    }
}

void EquipmentSetView::onExit(engine::SceneObject&) {
    for (size_t k = 0; k < parts.size() && k < origin.size(); ++k) {
        engine::SpriteRenderer* part = parts[k].Get();
        if (!part) continue;
        engine::Transform& t = part->Owner().GetTransform();
        // Stops a lift still running or waiting on its delay; the piece then drops from the height
        // it had reached.
        engine::Tweens::KillTarget(t);
        engine::Tweens::LocalMoveY(t, origin[k].y, 0.2f).SetEase(engine::Ease::OutBack);
    }
}

void EquipmentSetView::OnDestroy() {
    if (subscribed_) {
        // The button may already be gone. If it is still there, it must not keep handlers that
        // point to this object.
        if (ZBButtonLite* b = button_.Get()) {
            b->Enter.Remove(this, &EquipmentSetView::onEnter);
            b->Exit.Remove(this, &EquipmentSetView::onExit);
        }
        subscribed_ = false;
    }
    ZBBehaviour::OnDestroy();
}

}  // namespace Museum
