#pragma once
// PopupEndless: the endless-mode popup, with Zaze beside the endless view. Only its three buttons
// close it, and none of them reacts while the endless view plays its rank-up.

#include "engine/skeleton/ScreenSkeleton.h"
#include "ui/Popup.h"
#include "ui/ZBButton.h"

namespace RUzevivur::UI {

class PopupEndless : public Popup {
    ENGINE_TYPE(PopupEndless, Popup)
public:
    static constexpr const char* TemplatePath = "UI/Popup/PopupEndless";

    engine::Ref<ZBButton> confirm;
    engine::Ref<ZBButton> buttonOut;
    engine::Ref<ZBButton> buttonBack;
    engine::Ref<engine::ScreenSkeleton> zaze;

    static void Reflect(engine::TypeBuilder<PopupEndless>& t);

    void Pop();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void close() override;

private:
    void onButton(ZBButton* b);
};

}  // namespace RUzevivur::UI
