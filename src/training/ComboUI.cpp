/*
 * Draws the two counters from ProgressManager's numbers and plays the reaction to a broken combo.
 * UpdateCombo turns each number into a display step, which picks font size, colour and icon. Miss
 * and MissComboStar leave the old number on screen while it flashes, and the end of that flash
 * calls UpdateCombo to show the current one. Init must supply the progress manager before Start,
 * because Start is where the new-best event is subscribed.
 */
#include "training/ComboUI.h"

#include <string>

#include "engine/core/Reflect.h"
#include "engine/di/Injection.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/ZBDebug.h"
#include "training/MainTraining.h"
#include "training/ObjectiveUI.h"
#include "training/TrainingUI.h"
#include "training/ProgressManager.h"

ENGINE_REGISTER(Training::ComboUI)
ENGINE_INJECT(Training::ComboUI)

namespace Training {

void ComboUI::Reflect(engine::TypeBuilder<ComboUI>& t) {
    t.Field("StepFontColor", &ComboUI::StepFontColor)
        .Field("StepComboIcon", &ComboUI::StepComboIcon)
        .Field("StepComboStarIcon", &ComboUI::StepComboStarIcon)
        .Field("comboIcon", &ComboUI::comboIcon)
        .Field("comboStarIcon", &ComboUI::comboStarIcon)
        .Field("comboText", &ComboUI::comboText)
        .Field("comboStarText", &ComboUI::comboStarText)
        .Field("newBest", &ComboUI::newBest)
        .Field("newBestStar", &ComboUI::newBestStar);
}

void ComboUI::Init(ProgressManager& progress_) { progress = &progress_; }

// The thresholds must be in ascending order, since the last one reached wins. With StepsCombo a
// value of 120 reaches 0, 50 and 100 and gives step 2, and a value below the first threshold gives
// 0.
int ComboUI::Step(int value, const std::array<int, 5>& steps) {
    int step = 0;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i)
        if (value >= steps[static_cast<size_t>(i)]) step = i;
    return step;
}

void ComboUI::Awake() {
    ZBBehaviour::Awake();
    // The label colours are saved before any restyling changes them, because the miss effect
    // returns to them. Index 0 is the combo and index 1 the star combo, with white standing in for
    // a label that is not set.
    origins_ = {comboText ? comboText->GetColor() : engine::Color::White(),
                comboStarText ? comboStarText->GetColor() : engine::Color::White()};
}

void ComboUI::Start() {
    ResetHighscore();
    if (progress) progress->OnNewBest.Add(this, &ComboUI::onNewBest);
}

void ComboUI::OnDestroy() {
    if (progress) progress->OnNewBest.Remove(this, &ComboUI::onNewBest);
    ZBBehaviour::OnDestroy();
}

void ComboUI::onNewBest(bool star) {
    // A banner stays up until a miss or ResetHighscore hides it.
    if (engine::SceneObject* banner = (star ? newBestStar : newBest).Get()) banner->SetActive(true);
}

void ComboUI::restyle(engine::Text& text, int step) {
    engine::Tweens::KillTarget(&text.GetTransform());
    text.GetTransform().SetLocalEulerAngles({0, 0, 0});
    // Step returns 0 to 4, which fits the five font sizes. The colour list is filled through
    // reflection and can be shorter, hence the check on the next line; a step beyond it keeps the
    // present colour.
    text.SetFontSize(StepFontSize[static_cast<size_t>(step)]);
    if (static_cast<size_t>(step) < StepFontColor.size()) text.SetColor(StepFontColor[static_cast<size_t>(step)]);
    text.GetTransform().SetLocalScale(1.f);
    engine::Tweens::Scale(text.GetTransform(), 1.f, 0.27f).From(1.085f).SetEase(engine::Ease::OutBack);
}

void ComboUI::UpdateCombo(bool tweenStar) {
    // The end of a miss flash can call this after the drill has stopped, and then nothing is
    // redrawn.
    if (!MainTraining::Running() || !progress) return;
    const int step = Step(progress->Combo(), StepsCombo);
    if (engine::Text* text = comboText.Get()) {
        engine::Tweens::KillTarget(&text->GetTransform());
        text->GetTransform().SetLocalEulerAngles({0, 0, 0});
        // Going back to the saved colour first keeps an earlier step's colour from staying when
        // the new step has none in the list.
        text->SetColor(origins_[0]);
        text->SetText(std::to_string(progress->Combo()));
        restyle(*text, step);
    }
    if (engine::Image* icon = comboIcon.Get(); icon && static_cast<size_t>(step) < StepComboIcon.size()) {
        icon->SetSprite(StepComboIcon[static_cast<size_t>(step)]);
        // The icons of different steps need not share a size, so the image is refitted after each
        // swap.
        icon->SetNativeSize();
    }
    const int stepStar = Step(progress->ComboStar(), StepsComboStar);
    if (engine::Text* text = comboStarText.Get()) {
        text->SetText(std::to_string(progress->ComboStar()));
        // Without tweenStar the star number and icon still change, but its font size, colour and
        // pop are left alone.
        if (tweenStar) restyle(*text, stepStar);
    }
    if (engine::Image* icon = comboStarIcon.Get(); icon && static_cast<size_t>(stepStar) < StepComboStarIcon.size()) {
        icon->SetSprite(StepComboStarIcon[static_cast<size_t>(stepStar)]);
        icon->SetNativeSize();
    }
    if (TrainingUI* ui = MainTraining::UI(); ui && ui->GetObjectiveUI()) ui->GetObjectiveUI()->CheckCombos();
}

void ComboUI::missOn(engine::Text& text, engine::Color origin) {
    // Two kills are needed: the scale and rotation tweens target the transform, while the colour
    // tween below is targeted at the text itself.
    engine::Tweens::KillTarget(&text.GetTransform());
    engine::Tweens::KillTarget(&text);
    text.GetTransform().SetLocalEulerAngles({0, 0, 0});
    text.SetColor(origin);
    // The flash goes from red to the saved colour and keeps that colour's alpha. The number is
    // refreshed when it completes, one second later.
    engine::Tweens::ColorTo(text, origin, 1.f)
        .From(engine::Color{1, 0, 0, origin.a})
        .SetTarget(&text)
        .SetLink(this)
        .OnComplete([self = engine::Ref<ComboUI>(this)] {
            if (self) self->UpdateCombo(true);
        });
    // The shake lasts 0.8 s and so is over before the flash ends and restyle resets the angle.
    engine::Tweens::PunchRotation(text.GetTransform(), {0, 0, 8}, 0.8f, 10, 1);
}

// A broken combo hides both banners, whereas MissComboStar hides just the star one.
void ComboUI::Miss() {
    if (engine::SceneObject* b = newBest.Get()) b->SetActive(false);
    if (engine::SceneObject* b = newBestStar.Get()) b->SetActive(false);
    if (engine::Text* text = comboText.Get()) missOn(*text, origins_[0]);
}

void ComboUI::MissComboStar() {
    if (engine::SceneObject* b = newBestStar.Get()) b->SetActive(false);
    if (engine::Text* text = comboStarText.Get()) missOn(*text, origins_[1]);
}

void ComboUI::ResetHighscore() {
    if (engine::SceneObject* b = newBest.Get()) b->SetActive(false);
    if (engine::SceneObject* b = newBestStar.Get()) b->SetActive(false);
}

void ComboUI::Update() {
    if (!RUzevivur::ZBDebug::DebugOn() || !progress) return;
    using engine::Input;
    using engine::KeyCode;
    int combo = progress->Combo();
    // F1 counts on every frame it is held, while F2 adds once per press. Keypad0 is tested last,
    // so its 300 replaces either sum.
    if (Input::GetKey(KeyCode::F1)) combo += 1;
    if (Input::GetKeyDown(KeyCode::F2)) combo += 25;
    if (Input::GetKey(KeyCode::Keypad0)) combo = 300;
    if (Input::GetKeyDown(KeyCode::F4)) progress->DebugComplete();
    // The counters are redrawn only if a key really changed the number.
    if (combo != progress->Combo()) {
        progress->SetCombo(combo);
        UpdateCombo(false);
    }
}

}  // namespace Training
