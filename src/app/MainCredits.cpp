/*
 * Runs a credits roll as one timed sequence built in Awake, with the back button as its last step.
 * Start hides that button, and Update can show it before the sequence does. Where the button leads
 * is settled once, in Awake, from a static flag that is cleared right after.
 */
#include "app/MainCredits.h"

#include "scenes/EscapeMenu.h"
#include "state/GameStatsHelper.h"
#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "library/GameStats.h"
#include "presentation/Ambient.h"
#include "presentation/Music.h"
#include "ui/ButtonNavigate.h"
#include "ui/ButtonShowHide.h"

ENGINE_REGISTER(MainCredits)
ENGINE_INJECT(MainCredits)

void MainCredits::Reflect(engine::TypeBuilder<MainCredits>& t) {
    t.Field("scrolling", &MainCredits::scrolling)
        .Field("buttonBack", &MainCredits::buttonBack)
        .Field("curve", &MainCredits::curve)
        .Field("zaze", &MainCredits::zaze);
}

void MainCredits::Init(engine::Ref<EscapeMenu> escapeMenu) { escapeMenu_ = std::move(escapeMenu); }

engine::SceneObject* MainCredits::backObject() const {
    RUzevivur::UI::ButtonNavigate* b = buttonBack.Get();
    return b ? &b->Owner() : nullptr;
}

void MainCredits::Awake() {
    engine::Component::Awake();
    if (engine::RectTransform* list = scrolling.Get()) {
        engine::Transform& t = list->GetTransform();
        engine::Vector3 p = t.Position();
        t.SetPosition({p.x, 0, p.z});
    }
    Ambient::StopAll();
    Music::Play(Music::Lullaby, true);
    // Before any slot is loaded nobody has been beaten.
    if (engine::SceneObject* figure = zaze.Get())
        figure->SetActive(RUzevivur::GameStats::State() && GameStatsHelper::HasKilled(NpcId::Zaze));

    // With no list an equal pause takes the roll's place, so the button shows after 62 + 3 = 65
    // seconds either way.
    engine::Sequence s = engine::Tweens::NewSequence();
    // The callback below holds a bare this, so the sequence is tied to the component's life.
    s.SetLink(this);
    if (engine::RectTransform* list = scrolling.Get())
        s.Append(engine::Tweens::LocalMoveY(list->GetTransform(), ScrollEndY, ScrollDuration).SetEase(curve));
    else
        s.AppendInterval(ScrollDuration);
    s.AppendInterval(BackDelay);
    s.AppendCallback([this] {
        if (engine::SceneObject* back = backObject()) back->SetActive(true);
    });

    if (EscapeMenu* menu = escapeMenu_.Get())
        if (RUzevivur::ButtonShowHide* pause = menu->BtnEscapeMenu()) pause->Disable();
    if (RUzevivur::UI::ButtonNavigate* b = buttonBack.Get())
        b->SetTargetScene(FromTavern() ? ScenesId::Town : ScenesId::MainTitle);
    // Cleared only after the target scene was chosen above; left set, it would send a later visit
    // from the title to the town.
    SetFromTavern(false);
}

void MainCredits::Start() {
    if (engine::SceneObject* back = backObject()) back->SetActive(false);
}

void MainCredits::Update() {
    engine::SceneObject* back = backObject();
    // The active check keeps a held mouse button from switching the object on again each frame.
    if (back && !back->ActiveSelf() && engine::Input::GetMouseButton(0)) back->SetActive(true);
}
