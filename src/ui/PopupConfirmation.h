#pragma once
// PopupConfirmation: the yes/no popup ("Delete this save?", "Release this pet?"). Only its two
// buttons close it; confirming runs the stored action first. Once closing has begun both buttons
// are ignored, so a double press runs the action once.

#include <functional>

#include "engine/core/Enum.h"
#include "engine/ui/Localize.h"
#include "ui/Popup.h"
#include "ui/ZBButton.h"

namespace RUzevivur::UI {

class PopupConfirmation : public Popup {
    ENGINE_TYPE(PopupConfirmation, Popup)
public:
    static constexpr const char* TemplatePath = "UI/Popup/PopupConfirmation";

    /// What is confirmed (its name ends the terms of the title and of the confirm label). Not
    /// named Type: every engine object has a Type() already.
    enum class PopupType { DeleteSave = 0, ReleasePet = 1 };
    ENGINE_ENUM_NAMES_IN_CLASS(PopupType, DeleteSave, ReleasePet)

    engine::Ref<ZBButton> confirm;
    engine::Ref<ZBButton> cancel;
    engine::Ref<engine::Localize> confirmLoc;

    static void Reflect(engine::TypeBuilder<PopupConfirmation>& t);

    /// Opens with the type's title and confirm label; `confirmCallback` runs on confirmation.
    void Pop(PopupType type, std::function<void()> confirmCallback);
    /// The same, where the action belongs to `owner`: it is dropped if the owner is gone by then.
    void Pop(PopupType type, std::function<void()> confirmCallback, const engine::Object* owner);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onConfirm(ZBButton* b);
    void onCancel(ZBButton* b);

    std::function<void()> confirmCallback_;
    engine::ObjectHandle callbackOwner_{};
    bool hasOwner_ = false;
};

}  // namespace RUzevivur::UI
