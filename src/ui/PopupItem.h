#pragma once
// PopupItem: a received item: its name, its description and its picture (the child of `items`
// named after the item).

#include <vector>

#include "ids/ItemId.h"
#include "ui/Popup.h"

namespace RUzevivur::UI {

class PopupItem : public Popup {
    ENGINE_TYPE(PopupItem, Popup)
public:
    static constexpr const char* TemplatePath = "UI/Popup/PopupItem";

    std::vector<engine::Ref<engine::SceneObject>> items;

    static void Reflect(engine::TypeBuilder<PopupItem>& t);

    void Pop(ItemId id);
};

}  // namespace RUzevivur::UI
