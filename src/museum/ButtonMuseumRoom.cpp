/*
 * Adds to an ordinary navigation button a check that its target scene can be loaded. The check
 * decides the closed plate once at Start and is made again at each click, while the hover effects
 * run for open and shut doors alike.
 */
#include "museum/ButtonMuseumRoom.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "presentation/Sfx.h"
#include <filesystem>

#include "engine/core/Resources.h"
#include "ui/TitlePopup.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Town::ButtonMuseumRoom)

void Town::ButtonMuseumRoom::Reflect(engine::TypeBuilder<Town::ButtonMuseumRoom>& t) {
    t.Field("outline", &ButtonMuseumRoom::outline)
        .Field("title", &ButtonMuseumRoom::title)
        .Field("closed", &ButtonMuseumRoom::closed);
}

namespace Town {

using RUzevivur::UI::UIAnimation;

// Looks on the disk at every call, so it is better kept out of per-frame code. A door without a
// target is shut before a path is built.
bool ButtonMuseumRoom::IsOpen() const {
    // A room is open once its scene file is in the build.
    return TargetScene() != ScenesId::None &&
           std::filesystem::exists(engine::Paths::ScenesRoot() / (std::string(engine::Str(TargetScene())) + ".json"));
}

void ButtonMuseumRoom::Start() {
    ButtonNavigate::Start();
    if (engine::SceneObject* c = closed.Get()) c->SetActive(!IsOpen());
}

void ButtonMuseumRoom::Enter() {
    ButtonNavigate::Enter();
    if (RUzevivur::UI::TitlePopup* t = title.Get()) t->Appear();
    if (engine::Image* o = outline.Get()) UIAnimation::OutlineButtonOn(*o);
}

void ButtonMuseumRoom::Exit() {
    ButtonNavigate::Exit();
    if (RUzevivur::UI::TitlePopup* t = title.Get()) t->Disappear();
    if (engine::Image* o = outline.Get()) UIAnimation::OutlineButtonOff(*o);
}

void ButtonMuseumRoom::Click() {
    if (!IsOpen()) {
        // A shut room: refused, nowhere to go.
        Sfx::Play(Sfx::Resources::Denied, 1);
        UIAnimation::ActionDenied(*this);
        // Returning here keeps the base click, and with it the navigation, from running.
        return;
    }
    ButtonNavigate::Click();
}

}  // namespace Town
