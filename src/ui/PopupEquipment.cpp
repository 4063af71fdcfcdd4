/*
 * Shows a list of equipment pieces as cards in an arc. Pop takes the title, the level and the kind
 * of description from the first piece, fills one card per piece as far as the frames reach, then
 * opens the popup and lays the cards out. Once the popup has closed, onCloseComplete moves the
 * tutorial on.
 */
#include "ui/PopupEquipment.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "state/EquipmentHelper.h"
#include "state/SetPart.h"
#include "library/TextFormat.h"
#include "presentation/Sfx.h"
#include "state/Tutorial.h"
#include "ui/UIHelper.h"
#include "ui/UISettings.h"

ENGINE_REGISTER(RUzevivur::UI::PopupEquipment)

void RUzevivur::UI::PopupEquipment::Reflect(engine::TypeBuilder<RUzevivur::UI::PopupEquipment>& t) {
    t.Field("iconFrames", &PopupEquipment::iconFrames)
        .Field("level", &PopupEquipment::level)
        .Field("levelFrame", &PopupEquipment::levelFrame)
        .Field("icons", &PopupEquipment::icons);
}

namespace RUzevivur::UI {

void PopupEquipment::Pop(const std::vector<EquipmentIds>& equipmentList) {
    // Nothing opens for an empty list, so no close follows from this call to step the tutorial.
    if (equipmentList.empty()) {
        engine::Log::Warning("PopupEquipment: nothing to show");
        return;
    }
    ForceAwake();
    Sfx::Play("Rewards" + std::to_string(3), 1);
    const EquipmentIds& first = equipmentList.front();
    const bool ring = first.IsRing();
    if (engine::Image* f = levelFrame.Get()) f->Owner().SetActive(!ring);
    // Cards of an earlier, longer list would stay visible, so all go off and the loop below
    // enables those it uses.
    for (auto& frame : iconFrames)
        if (ZBUIElement* f = frame.Get()) f->Disable();
    if (engine::Localize* title = MainTitle())
        title->SetTerm(ring ? EquipmentHelper::GetNameTerm(first.Attachment)
                            : EquipmentHelper::GetSetNameTerm(first.Set));
    // The level is the set's value plus one: the set with value 0 reads as level 1.
    if (engine::Text* t = level.Get())
        t->SetText(Loc::Get("Common/Level") + " " + std::to_string(static_cast<int>(first.Set) + 1));
    std::string desc = ring ? Loc::Get(EquipmentHelper::GetRingEffectTerm(first.Attachment)) : std::string();
    // Armour is described by its set, a lone weapon or a ring by its own text; a row of weapons
    // has no line of its own (the names of its pieces say it).
    const std::vector<std::string>& weapons = SetPart::AllWeapon();
    const bool weapon = std::find(weapons.begin(), weapons.end(), first.Part) != weapons.end();
    if (engine::Text* t = DescSub()) {
        if (ring || (weapon && equipmentList.size() == 1))
            t->SetText(Loc::Get(EquipmentHelper::GetPieceDescTerm(first.Attachment)));
        else
            t->SetText(weapon ? std::string() : Loc::Get(EquipmentHelper::GetDescTerm(first.Set)));
    }

    // Seven pieces for six frames show six and log a warning; the same limit keeps the index into
    // iconFrames in range.
    size_t shown = std::min(equipmentList.size(), iconFrames.size());
    if (equipmentList.size() > iconFrames.size())
        engine::Log::Warning("PopupEquipment: " + std::to_string(equipmentList.size()) + " pieces for " +
                             std::to_string(iconFrames.size()) + " frames");
    // Collects just the frames that exist, so the layout below gets no null entry.
    std::vector<IDisplay*> fan;
    for (size_t i = 0; i < shown; ++i) {
        const EquipmentIds& id = equipmentList[i];
        if (ZBUIElement* f = iconFrames[i].Get()) {
            f->Enable();
            fan.push_back(f);
        }
        // The picture fills its card's box, its proportions kept: a ring's sprite is a few
        // pixels wide and a sword's longer than the card.
        if (i < icons.size())
            if (engine::Image* icon = icons[i].Get()) icon->SetSprite(EquipmentHelper::GetSprite(id.Part, id.Set));
        // Three pieces read "A, B, C": the comma is left out after the last piece shown, even when
        // the list goes on. A ring skips this and keeps the effect text set above.
        if (!ring) {
            desc += Loc::Get(EquipmentHelper::GetPartNameTerm(id.Part));
            if (i + 1 < shown) desc += ", ";
        }
    }
    if (engine::Text* t = Desc()) t->SetText(desc);

    open(0.8f);
    // Clears the x that an earlier fan left on the cards, keeping their height and depth, before
    // the new layout.
    for (IDisplay* d : fan) {
        engine::Vector3 p = d->transform().LocalPosition();
        d->transform().SetLocalPosition({0, p.y, p.z});
    }
    UIHelper::DistributeInArc(fan, {CardInterval, 0}, UISettings::CardFanLayoutY(), 8, 0.4f, true, {0, 0});
}

void PopupEquipment::onCloseComplete() {
    Popup::onCloseComplete();
    if (Tutorial* t = tutorial()) t->NextStep();
}

}  // namespace RUzevivur::UI
