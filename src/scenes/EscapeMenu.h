#pragma once
// EscapeMenu: the game's pause menu, one for the run ("UI/EscapeMenu"), kept across scenes. Its
// pause button opens and closes it: opening pauses the game, blurs the background and drops the
// big title in; closing resumes. The "Pause" binding and the loss of the window's focus press the
// same button, which works only while the UI input gate is clear. Every scene load closes it.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/ZBUIElement.h"

namespace engine {
class RectTransform;
}
namespace RUzevivur {
class ButtonShowHide;
class ZBBlur;
namespace UI {
class ZBButton;
}
}  // namespace RUzevivur

class EscapeMenu : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(EscapeMenu, RUzevivur::UI::ZBUIElement)
public:
    static constexpr const char* TemplatePath = "UI/EscapeMenu";
    static constexpr float BlurInDuration = 0.275f;
    static constexpr float BlurOutDuration = 0.2f;

    RUzevivur::UI::ZBUIElement* Menu() const { return menu_.Get(); }
    RUzevivur::ButtonShowHide* BtnEscapeMenu() const { return btnEscapeMenu_.Get(); }
    RUzevivur::ZBBlur* BlurEffect() const { return blurEffect_.Get(); }
    RUzevivur::UI::ZBUIElement* MenuOptions() const { return menuOptions_.Get(); }

    /// The pause button's use predicate: the UI input gate is clear.
    static bool canInteract();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onClick(RUzevivur::UI::ZBButton* btn);
    void onSceneLoaded(const std::string& scene);
    void pressPause();

    engine::Ref<RUzevivur::UI::ZBUIElement> menu_;
    engine::Ref<RUzevivur::UI::ZBUIElement> menuOptions_;
    engine::Ref<RUzevivur::UI::ZBUIElement> menuContact_;
    engine::Ref<RUzevivur::ButtonShowHide> btnEscapeMenu_;
    engine::Ref<RUzevivur::ButtonShowHide> btnResume_;
    engine::Ref<RUzevivur::ButtonShowHide> btnContact_;
    engine::Ref<RUzevivur::ZBBlur> blurEffect_;
    engine::Ref<RUzevivur::UI::ZBUIElement> title_;
    engine::Ref<engine::RectTransform> btnToTitle_;
    /// The buttons around "Title screen", Quit last, with their places in the full menu.
    struct ColumnButton {
        engine::Ref<engine::RectTransform> rect;
        engine::Vector2 home;
    };
    std::vector<ColumnButton> column_;
};
