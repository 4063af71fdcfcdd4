/*
 * Ties the stats tab's buttons to the views on their own objects and wakes those views early, so
 * they are ready before their own turn comes. The main-stat button also gives its card a stat and,
 * under the debug modifier, presses itself repeatedly; the derived one adds a focus look that can
 * be triggered from outside.
 */
#include "heromenu/ButtonStats.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "ui/StatsMainView.h"
#include "heromenu/StatsView.h"
#include "library/ZBDebug.h"

ENGINE_REGISTER(ButtonStatsMain)
ENGINE_REGISTER(ButtonStatsDerived)

void ButtonStatsMain::Awake() {
    if (Awaken()) return;
    ZBButton::Awake();
    statsView_ = GetComponent<StatsView>();
    statsMainView_ = GetComponent<StatsMainView>();
    if (StatsView* v = statsView_.Get()) v->ForceAwake();
    if (StatsMainView* c = statsMainView_.Get()) {
        c->ForceAwake();
        // The object's name must spell a MainStats value exactly; any other name gives the card
        // None.
        c->SetStats(engine::TryToEnum<MainStats>(Owner().Name()).value_or(MainStats::None));
    }
}

void ButtonStatsMain::Update() {
    ZBButton::Update();
    if (!RUzevivur::ZBDebug::IsPressing() || !engine::Input::GetMouseButton(0)) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector2 mouse = engine::Input::MousePosition();
    const engine::Vector3 pointer = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    const engine::Vector3 p = GetTransform().Position();
    // The reach is a rectangle around the button's centre: a pointer 1.4 to the side and 0.3 above
    // counts, one 1.6 to the side doesn't.
    if (std::abs(p.x - pointer.x) <= PourReachX && std::abs(p.y - pointer.y) <= PourReachY) OnPointerDown();
}

void ButtonStatsMain::SetAvailableView(bool available) {
    if (engine::SceneObject* off = StateOff()) off->SetActive(!available);
}

void ButtonStatsDerived::Awake() {
    if (Awaken()) return;
    ZBButton::Awake();
    statsView_ = GetComponent<StatsView>();
    if (StatsView* v = statsView_.Get()) v->ForceAwake();
    if (engine::SceneObject* max = Owner().FindChild("Max", true)) max->SetActive(false);
    SetActiveSfx(false);
}

void ButtonStatsDerived::Focus(float variation, bool dontFocusIfNoVariation, bool forcePositive) {
    // This leaves before Highlight, so the row keeps its present look entirely.
    if (variation == 0 && dontFocusIfNoVariation) return;
    StatsView* v = statsView_.Get();
    if (!v) return;
    v->Highlight();
    ApplyFXEnter(false);
    if (variation != 0) v->DisplayVariationDerivedStats(variation, forcePositive);
    else v->HideVariation();
}
