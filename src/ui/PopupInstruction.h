#pragma once
// PopupInstruction: explains a training discipline the first time it is played (once per
// discipline and save: its statistic flag is set before it opens and saved with the statistics).

#include "ids/MainStats.h"
#include "ui/Popup.h"

namespace RUzevivur::UI {

class PopupInstruction : public Popup {
    ENGINE_TYPE(PopupInstruction, Popup)
public:
    static constexpr const char* TemplatePath = "UI/Popup/PopupInstruction";

    engine::Ref<engine::SceneObject> controls;
    engine::Ref<engine::SceneObject> inputKeys;
    engine::Ref<engine::SceneObject> inputMouse;
    engine::Ref<engine::SceneObject> rangeInstruction1;
    engine::Ref<engine::SceneObject> rangeInstruction2;
    engine::Ref<engine::Text> keyLeft;
    engine::Ref<engine::Text> keyDown;
    engine::Ref<engine::Text> keyUp;
    engine::Ref<engine::Text> keyRight;

    static void Reflect(engine::TypeBuilder<PopupInstruction>& t);

    /// The statistic that records the discipline's instruction as shown.
    static std::string StatKey(MainStats stats);
    /// Opens the instruction unless it was shown in this save (or the debug key is held); true
    /// when it opened.
    bool Check(MainStats stats);
};

}  // namespace RUzevivur::UI
