/*
 * Runs a pause menu that toggles through one handler: the pause and resume buttons share onClick,
 * which pauses or resumes depending on whether the menu panel is visible at that moment. Awake
 * finds the child elements by name and hooks the events, and OnDestroy unhooks them. Update turns
 * the Pause binding and a loss of focus into a press of the pause button. onSceneLoaded returns
 * everything to the closed state and rearranges the button column for the title screen.
 */
#include "scenes/EscapeMenu.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ids/ScenesId.h"
#include "scenes/IHeroMenu.h"
#include "scenes/MainBase.h"
#include "library/GlobalManager.h"
#include "library/ZBColors.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBInput.h"
#include "presentation/ZBBlur.h"
#include "state/Tutorial.h"
#include "ui/ButtonShowHide.h"
#include "ui/UIAnimation.h"
#include "ui/UISettings.h"

ENGINE_REGISTER(EscapeMenu)

using RUzevivur::ButtonShowHide;
using RUzevivur::GlobalManager;
using RUzevivur::ZBExtWorldObject;
using RUzevivur::UI::ZBUIElement;

bool EscapeMenu::canInteract() { return RUzevivur::UI::UISettings::UIClear(); }

void EscapeMenu::Awake() {
    // Without this exit a second call would fill column_ again and hook the events again.
    if (Awaken()) return;
    ZBUIElement::Awake();
    engine::SceneObject& o = Owner();
    menu_ = ZBExtWorldObject::GetComponentNamed<ZBUIElement>(o, "Menu", true);
    menuOptions_ = ZBExtWorldObject::GetComponentNamed<ZBUIElement>(o, "MenuOptions", true);
    menuContact_ = ZBExtWorldObject::GetComponentNamed<ZBUIElement>(o, "MenuContact", true);
    btnEscapeMenu_ = ZBExtWorldObject::GetComponentNamed<ButtonShowHide>(o, "ButtonEscapeMenu", true);
    btnResume_ = ZBExtWorldObject::GetComponentNamed<ButtonShowHide>(o, "ButtonResume", true);
    btnContact_ = ZBExtWorldObject::GetComponentNamed<ButtonShowHide>(o, "ButtonContact", true);
    title_ = ZBExtWorldObject::GetComponentNamed<ZBUIElement>(o, "Title", true);
    btnToTitle_ = ZBExtWorldObject::GetComponentNamed<engine::RectTransform>(o, "ButtonTitle", true);
    // Quit must stay last: onSceneLoaded treats column_.back() as the button below the title
    // button. The positions are recorded here, before onSceneLoaded is hooked and can move them.
    for (const char* name : {"ButtonResume", "ButtonOptions", "ButtonQuit"})
        if (auto* rt = ZBExtWorldObject::GetComponentNamed<engine::RectTransform>(o, name, true))
            column_.push_back({rt, rt->AnchoredPosition()});
    blurEffect_ = o.GetComponentInChildren<RUzevivur::ZBBlur>(true);
    if (RUzevivur::ZBBlur* blur = blurEffect_.Get()) blur->SetEnabled(false);
    if (ButtonShowHide* b = btnEscapeMenu_.Get()) {
        b->SetInteractable([] { return canInteract(); });
        b->Clicked.Add(this, &EscapeMenu::onClick);
    }
    if (ButtonShowHide* b = btnResume_.Get()) b->Clicked.Add(this, &EscapeMenu::onClick);
    engine::World::Current().SceneLoaded.Add(this, &EscapeMenu::onSceneLoaded);
    if (ButtonShowHide* b = btnContact_.Get()) b->Disable();
}

void EscapeMenu::OnDestroy() {
    if (ButtonShowHide* b = btnEscapeMenu_.Get()) b->Clicked.Remove(this, &EscapeMenu::onClick);
    if (ButtonShowHide* b = btnResume_.Get()) b->Clicked.Remove(this, &EscapeMenu::onClick);
    // The world may already be gone at shutdown, so this asks with TryCurrent instead of Current.
    if (engine::World* w = engine::World::TryCurrent()) w->SceneLoaded.Remove(this, &EscapeMenu::onSceneLoaded);
    ZBUIElement::OnDestroy();
}

void EscapeMenu::onClick(RUzevivur::UI::ZBButton*) {
    ZBUIElement* menu = menu_.Get();
    RUzevivur::ZBBlur* blur = blurEffect_.Get();
    ZBUIElement* title = title_.Get();
    if (menu && menu->Visible()) {
        GlobalManager::Resume();
        if (blur) blur->FadeOut(BlurOutDuration);
        if (title) RUzevivur::UI::UIAnimation::TitleBigOut(*title);
    } else {
        GlobalManager::Pause();
        if (Tutorial::Running())
            if (IHeroMenu* heroMenu = MainBase::heroMenu()) heroMenu->Close();
        if (blur) blur->FadeIn(BlurInDuration);
        if (title) RUzevivur::UI::UIAnimation::TitleBigIn(*title);
    }
    // Either way the sub-panels go, so neither Options nor Contact is left over from the previous
    // state.
    if (ZBUIElement* e = menuOptions_.Get()) e->Disable();
    if (ZBUIElement* e = menuContact_.Get()) e->Disable();
}

void EscapeMenu::pressPause() {
    // A hidden pause button (the credits hide it) cannot be pressed either.
    ButtonShowHide* b = btnEscapeMenu_.Get();
    if (b && b->Owner().ActiveInHierarchy()) b->OnPointerDown();
}

void EscapeMenu::Update() {
    ZBUIElement* options = menuOptions_.Get();
    ZBUIElement* contact = menuContact_.Get();
    // The title gives way while Options or Contact is visible and returns when both are gone.
    if (Visible())
        if (ZBUIElement* title = title_.Get())
            title->Owner().SetActive(!(options && options->Visible()) && !(contact && contact->Visible()));
    // At most one press a frame, since a second could undo the first. Focus loss presses only
    // while the game is not paused; otherwise each unfocused frame would press the button again.
    if (RUzevivur::ZBInput::GetDown(RUzevivur::ZBInput::Pause, false))
        pressPause();
    else if (!engine::Input::HasFocus() && !GlobalManager::GamePaused())
        pressPause();
}

void EscapeMenu::onSceneLoaded(const std::string& scene) {
    // The title screen's own menu has no way back to the title: the button goes and the others
    // close up around the middle of the panel, Quit into its place.
    const bool onTitle = scene == engine::Str(ScenesId::MainTitle);
    if (engine::RectTransform* toTitle = btnToTitle_.Get()) {
        toTitle->Owner().SetActive(!onTitle);
        const engine::Vector2 titleAt = toTitle->AnchoredPosition();
        // Example with y upwards: homes 100, 0 and Quit at -200, with the title button at -100,
        // give step = -200 - -100 = -100. On the title screen the upper two move by -50 to 50 and
        // -50, and Quit by +50 to -150, so the spacing stays 100 and the middle stays at -50.
        const float step = column_.empty() ? 0.f : column_.back().home.y - titleAt.y;
        for (const ColumnButton& b : column_) {
            engine::RectTransform* rt = b.rect.Get();
            if (!rt) continue;
            // Starts from the recorded home, not the current position, so repeated loads do not
            // add up and other scenes get the full layout back.
            engine::Vector2 at = b.home;
            // Half a step down above the gap, half a step up below it.
            if (onTitle) at.y += (&b == &column_.back() ? -step : step) / 2;
            rt->SetAnchoredPosition(at);
        }
    }
    if (ZBUIElement* e = menu_.Get()) e->Disable();
    if (ZBUIElement* e = menuOptions_.Get()) e->Disable();
    if (ZBUIElement* e = menuContact_.Get()) e->Disable();
    // The menu outlives the scene, so its canvas needs the main camera of the newly loaded one.
    if (engine::Canvas* canvas = Canvas()) canvas->SetWorldCamera(engine::Camera::Main());
    GlobalManager::Resume();
    if (RUzevivur::ZBBlur* blur = blurEffect_.Get()) blur->SetEnabled(false);
    if (ZBUIElement* title = title_.Get())
        if (engine::Text* t = title->Text()) t->SetColor(RUzevivur::ZBColors::Alpha0);
}
