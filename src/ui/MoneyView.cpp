/*
 * Ties the purse's events to what the counter shows: Changed redraws amount and icon, while
 * Increased, Decreased and Denied each animate the group. Init comes first, as it stores the purse
 * and finds the group; Start then subscribes and applies the active scene. From then on each scene
 * load decides again whether the view shows. The event tokens are kept so that OnDestroy can
 * remove exactly these handlers.
 */
#include "ui/MoneyView.h"

#include <algorithm>

#include "state/MoneyHelper.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "library/ZBExtWorldObject.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(resources::MoneyView)

void resources::MoneyView::Reflect(engine::TypeBuilder<resources::MoneyView>& t) {
    t.Field("showInScenes", &MoneyView::showInScenes);
}
ENGINE_INJECT(resources::MoneyView)

namespace resources {

using RUzevivur::UI::UIAnimation;
using RUzevivur::UI::ZBUIElement;

MoneyView* MoneyView::Instance() { return RUzevivur::WorldSingle<MoneyView>::Get(); }

// Awake is forced first, before the children and the canvas are used. The view hides until Start
// or a scene load finds a scene listed in showInScenes.
void MoneyView::Init(Money& money) {
    ForceAwake();
    money_ = &money;
    group_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<ZBUIElement>(Owner(), "group", true);
    RUzevivur::WorldSingle<MoneyView>::Set(this);
    if (engine::Canvas* c = Canvas()) c->SetWorldCamera(engine::Camera::Main());
    Hide();
}

void MoneyView::Start() {
    ZBUIElement::Start();
    // The flag keeps the four handlers from being added twice, which would play each animation
    // twice.
    if (money_ && !subscribed_) {
        subscribed_ = true;
        changed_ = money_->Changed.Add(this, [this] { refresh(); });
        increased_ = money_->Increased.Add(this, [this] { onIncreased(); });
        decreased_ = money_->Decreased.Add(this, [this] { onDecreased(); });
        denied_ = money_->Denied.Add(this, [this] { onDenied(); });
    }
    refresh();
    if (!sceneLoaded_)
        sceneLoaded_ = engine::World::Current().SceneLoaded.Add(
            this, [this](const std::string& n) { onSceneLoaded(n); });
    // The view is made while its first scene loads, after that scene's loaded event: that scene
    // decides its visibility here.
    ApplyScene(engine::World::Current().ActiveSceneName());
}

void MoneyView::OnDestroy() {
    if (money_) {
        money_->Changed.Remove(changed_);
        money_->Increased.Remove(increased_);
        money_->Decreased.Remove(decreased_);
        money_->Denied.Remove(denied_);
    }
    // The world may already be gone at shutdown, hence TryCurrent instead of the Current used in
    // Start.
    if (engine::World* w = engine::World::TryCurrent()) w->SceneLoaded.Remove(sceneLoaded_);
    ZBUIElement::OnDestroy();
}

void MoneyView::refresh() {
    ForceAwake();
    if (!money_) return;
    // Redraws whether or not the view is visible, and does nothing before Init has given the
    // purse.
    const float value = money_->Value();
    if (engine::Text* t = Text()) t->SetText(MoneyHelper::FormatString(value, "", 2));
    if (engine::Image* i = Image()) {
        i->SetSprite(MoneyHelper::GetCurrencyIcon(value, true));
        // The sprite changes with the tier, so the image takes the new sprite's own size.
        i->SetNativeSize();
    }
}

void MoneyView::onIncreased() {
    if (ZBUIElement* g = group_.Get()) UIAnimation::ResourceIncrease(*g, 1.1f);
}

void MoneyView::onDecreased() {
    if (ZBUIElement* g = group_.Get()) UIAnimation::ResourceDecrease(*g);
}

void MoneyView::onDenied() {
    if (ZBUIElement* g = group_.Get()) UIAnimation::ResourceDenied(*g, Image(), Text());
}

bool MoneyView::ShowsIn(const std::string& sceneName) const {
    std::optional<ScenesId> id = engine::TryToEnum<ScenesId>(sceneName);
    // A name that matches no ScenesId gives an empty optional, and the view stays hidden there.
    return id && std::find(showInScenes.begin(), showInScenes.end(), *id) != showInScenes.end();
}

void MoneyView::onSceneLoaded(const std::string& name) {
    ApplyScene(name);
}

void MoneyView::ApplyScene(const std::string& name) {
    if (ShowsIn(name)) {
        // Set again for each scene shown, since the main camera can differ from the one the canvas
        // had.
        if (engine::Canvas* c = Canvas()) c->SetWorldCamera(engine::Camera::Main());
        Show();
        refresh();
    } else {
        Hide();
    }
}

}  // namespace resources
