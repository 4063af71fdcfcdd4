/*
 * Presents one received item: Pop plays a sound for quest items, opens the popup, writes name and
 * description, and shows the picture object named like the id.
 */
#include "ui/PopupItem.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "state/ItemHelper.h"
#include "library/TextFormat.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(RUzevivur::UI::PopupItem)

void RUzevivur::UI::PopupItem::Reflect(engine::TypeBuilder<RUzevivur::UI::PopupItem>& t) { t.Field("items", &PopupItem::items); }

namespace RUzevivur::UI {

void PopupItem::Pop(ItemId id) {
    ForceAwake();
    if (ItemHelper::IsQuest(id)) Sfx::Play("Rewards" + std::to_string(3), 1);
    open(1.5f);
    if (engine::Localize* title = MainTitle()) title->SetTerm(ItemHelper::GetNameTerm(id));
    if (engine::Text* t = DescSub()) t->SetText(Loc::Get(ItemHelper::GetDescTerm(id)));
    const std::string name = engine::Str(id);
    // The picture of an earlier item may still be on. An id without a matching object ends up with
    // no picture.
    for (auto& item : items)
        if (engine::SceneObject* o = item.Get()) o->SetActive(false);
    for (auto& item : items)
        if (engine::SceneObject* o = item.Get(); o && o->Name() == name) o->SetActive(true);
}

}  // namespace RUzevivur::UI
