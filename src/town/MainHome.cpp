/*
 * Links the house's parts, the upgrade menu and the saved state. Awake gathers the parts and
 * listens to them, and UpdateHome then derives each part's look from the state and from whether
 * the menu is open. A part's click comes back to onTryBuy, which checks, pays, plays the build,
 * records the part and refreshes them all. The object name of a part is its key in the state, so
 * renaming an object detaches it from its record.
 */
#include "town/MainHome.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/render/Camera.h"
#include "ids/AmbientId.h"
#include "library/CameraShake.h"
#include "library/ZBExtCameraOrtho.h"
#include "presentation/Ambient.h"
#include "presentation/Music.h"
#include "presentation/ParalaxManager.h"
#include "scenes/ScenesManager.h"
#include "state/HomeState.h"
#include "town/HomePart.h"
#include "town/HomeTopMenu.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Home::MainHome)
ENGINE_INJECT(Home::MainHome)

namespace Home {

void MainHome::Reflect(engine::TypeBuilder<MainHome>& t) {
    t.Field("ui", &MainHome::ui)
        .Field("buttonBack", &MainHome::buttonBack)
        .Field("topMenu", &MainHome::topMenu)
        .Field("paralax", &MainHome::paralax);
}

void MainHome::Init(HomeState& state) { state_ = &state; }

HomePart* MainHome::Part(const std::string& id) const {
    for (const auto& ref : homeParts_)
        if (HomePart* p = ref.Get(); p && p->Owner().Name() == id) return p;
    return nullptr;
}

void MainHome::Awake() {
    MainBase::Awake();
    if (engine::SceneObject* o = ui.Get()) o->SetActive(true);
    homeParts_.clear();
    // Hidden parts are gathered too. Both the list and the handlers are set up here, before Start
    // can return early, and OnDestroy undoes them through the same list.
    for (HomePart* p : Owner().GetComponentsInChildren<HomePart>(true)) {
        homeParts_.emplace_back(p);
        p->OnTryBuild.Add(this, &MainHome::onTryBuy);
    }
    if (RUzevivur::UI::ZBButton* b = buttonBack.Get()) b->Clicked.Add(this, &MainHome::onClickBack);
}

void MainHome::Start() {
    MainBase::Start();
    // While the boot chain runs the scene is left at once: the visit starts when it comes back.
    if (bootedFrom() != ScenesId::None) return;
    ZBExtCameraOrtho::Focus(engine::Camera::Main(),
                            {RUzevivur::CameraSetup::Default.x, RUzevivur::CameraSetup::Default.y}, 5.4f, 5, 5.1f,
                            engine::Ease::InOutCubic);
    if (RUzevivur::ParalaxManager* p = paralax.Get()) p->ScrollAllToOrigin({0, -1}, 5, engine::Ease::InOutQuad);
    UpdateHome();
    Music::FadeInside(0);
    Ambient::Play(AmbientId::Home);
}

void MainHome::OnDestroy() {
    if (RUzevivur::UI::ZBButton* b = buttonBack.Get()) b->Clicked.Remove(this, &MainHome::onClickBack);
    for (const auto& ref : homeParts_)
        if (HomePart* p = ref.Get()) p->OnTryBuild.Remove(this, &MainHome::onTryBuy);
    MainBase::OnDestroy();
}

void MainHome::UpdateHome() {
    if (!state_) return;
    const HomeTopMenu* menu = topMenu.Get();
    // A missing menu counts as closed, so built parts still show while no build button does.
    const bool open = menu && menu->IsOpen();
    for (const auto& ref : homeParts_) {
        HomePart* p = ref.Get();
        if (!p) continue;
        const bool built = state_->Get(p->Owner().Name());
        p->UpdateView(built, open && state_->AreBuilt(p->RequiredParts()));
    }
}

void MainHome::onClickBack(RUzevivur::UI::ZBButton*) {
    HomeTopMenu* menu = topMenu.Get();
    if (menu && menu->IsOpen()) {
        // While an upgrade plays the click is swallowed: it neither closes the menu nor falls
        // through to the navigation below.
        if (!HomeTopMenu::Upgrading()) menu->Close();
        return;
    }
    if (ScenesManager* s = sceneManager()) s->NavigateTo(ScenesId::Town, true, -1, -1);
}

void MainHome::onTryBuy(HomePart* part) {
    // One purchase at a time: a second click while the first upgrade plays (even in the same
    // frame) pays nothing.
    if (HomeTopMenu::Upgrading() || !part || !state_) return;
    // Checks what the last UpdateHome stored in the part, before any money moves.
    if (part->Built() || !part->CanBeBuilt()) return;
    HomeTopMenu* menu = topMenu.Get();
    RUzevivur::ButtonBuy* pay = menu ? menu->ButtonUpgrade() : nullptr;
    // TryBuy comes last among the checks because it takes the payment; a test placed after it
    // could charge the player and build nothing.
    if (!pay || !pay->TryBuy()) return;
    // The animation starts first, then the state is set, so that the refresh finds this part
    // built, hides its button and offers the parts that were waiting for it.
    part->Build();
    state_->Set(part->Owner().Name(), true);
    UpdateHome();
}

}  // namespace Home
