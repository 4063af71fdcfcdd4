/*
 * Runs a timed input prompt: a label that pops in, shrinks as its time runs out and reacts to one
 * input. A caller sets it up with Set and launches it with the Start that takes a delay. Update
 * then counts the delay, starts the timer and reads the input, which leads to success or fail; the
 * timer's completion leads to end. All three outcomes pass through stop, which switches Update off
 * until the next launch.
 */
#include "ui/Prompt.h"

#include <algorithm>
#include <string_view>

#include "engine/di/DiContainer.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "library/Maths.h"
#include "library/ZBColors.h"
#include "library/ZBGlobalInstaller.h"
#include "library/ZBInput.h"
#include "presentation/EffectHelper.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(RUzevivur::Prompt)

void RUzevivur::Prompt::Reflect(engine::TypeBuilder<RUzevivur::Prompt>& t) {
    t.Field("alertText", &Prompt::alertText)
        .Field("useInputAsText", &Prompt::useInputAsText)
        .Field("inputColorBase", &Prompt::inputColorBase)
        .Field("soundFail", &Prompt::soundFail)
        .Field("soundSucces", &Prompt::soundSucces);
}
ENGINE_INJECT(RUzevivur::Prompt)

namespace RUzevivur {

namespace {
// What a prompt that shows no key name says: its alert, or "!" where the alert would not fit.
std::string_view AlertLabel(const std::string& alert) {
    // "Go" stays as it is, while "Run" becomes "!". The view may refer to `alert` itself, so that
    // string has to outlive the result.
    return alert.size() >= 3 ? std::string_view("!") : std::string_view(alert);
}
}  // namespace

using engine::Tweens;

namespace {
// The library's installer binds the one prompt of the run from its template.
const bool kProvided =
    (ZBGlobalInstaller::Provide(
         ZBGlobalInstaller::Slot::Prompt,
         [](engine::DiContainer& c) { c.Bind<Prompt>().FromTemplate(Prompt::TemplatePath).AsSingle(); }),
     true);
}  // namespace

void Prompt::Init(engine::Ref<Timer> timer) {
    timer_ = timer;
    if (Timer* t = timer_.Get()) t->Set(&GetTransform(), 0, 1, 0);
}

Prompt& Prompt::Set(engine::Transform* parent, float duration, float fadeAwayAt) {
    Display().Set(parent, {}, {}, ZBDisplay::KeepAngle, false);
    fadeAwayAt_ = fadeAwayAt;
    duration_ = duration;
    if (Timer* t = timer_.Get()) {
        // Subscribed once, however often the prompt is set up.
        t->OnComplete.Remove(this, &Prompt::end);
        t->OnComplete.Add(this, &Prompt::end);
    }
    return *this;
}

Prompt& Prompt::SetSounds(std::string succes, std::string failure) {
    soundSucces = std::move(succes);
    soundFail = std::move(failure);
    return *this;
}

// Arms the prompt without showing it: enabling lets Update run, and Update calls appear when the
// delay is over. With an empty input no key is read, and the prompt just runs out its time.
void Prompt::Start(float delayAppear, std::string input, std::function<void()> actionCallback,
                   PositionGetter posGetter) {
    input_ = std::move(input);
    actionCallback_ = std::move(actionCallback);
    posGetter_ = std::move(posGetter);
    counterAppear_ = delayAppear;
    if (Timer* t = timer_.Get()) t->SetInterval(duration_);
    startedDisappear_ = false;
    validable_ = false;
    SetEnabled(true);
    running_ = true;
}

void Prompt::Start() {
    ZBBehaviour::Start();
    // The sprite and the label are looked up once. Either may be absent, which is why the later
    // steps test them.
    if (!prepared_) {
        prepared_ = true;
        sprite_ = Owner().GetComponentInChildren<engine::SpriteRenderer>(true);
        inputText_ = Owner().GetComponentInChildren<engine::Text>(true);
    }
    // A prompt started in the frame it was made keeps running; an idle one hides.
    if (!running_) hide();
    Display().Set(nullptr, {}, {}, ZBDisplay::KeepAngle, true);
}

void Prompt::Update() {
    Timer* timer = timer_.Get();
    // Showing.
    if (counterAppear_ > 0) {
        // Counts in scaled time, so slow motion lengthens the delay. The frame that uses up the
        // delay does not start the timer; the next Update does.
        counterAppear_ -= engine::Time::TimeScale() * engine::Time::SmoothDeltaTime();
    } else if (timer && !timer->Running()) {
        // From here until stop a press succeeds. Since stop disables the component, a finished
        // prompt does not come back to this branch and start over.
        validable_ = true;
        timer->start(0);
        appear();
    }
    // Shrinking away once FadeAwayAt of the time has passed.
    if (timer && timer->Interval() > 0 && timer->Counter() / timer->Interval() > fadeAwayAt_ &&
        !startedDisappear_) {
        startedDisappear_ = true;
        // The pop-in may still be running, and its tween would work against the shrink.
        if (sprite_) Tweens::KillTarget(sprite_.Get());
        Tweens::KillTarget(GetTransform());
        // The shrink lasts exactly the time left: an interval of 2 s with 1.5 s passed gives 0.5
        // s.
        Tweens::Scale(GetTransform(), 0.01f, timer->Interval() - timer->Counter());
    }
    // Input.
    if (!input_.empty() && ZBInput::GetDown(input_, true)) {
        // A press during the delay finds validable_ still false and fails the prompt. The input is
        // read last, so a press in the very frame the prompt appears already succeeds.
        if (validable_)
            success();
        else
            fail();
    }
}

// Runs the action, ends the timing, then plays the pop: the prompt grows to 1.2 times its scale in
// 0.15 s while sprite and label turn transparent. Because stop disables Update, a second press
// during the pop is not read.
void Prompt::success() {
    if (actionCallback_) actionCallback_();
    stop();
    if (!soundSucces.empty()) Sfx::Play(soundSucces, 1);
    OnSucess.Invoke();
    engine::Transform& t = GetTransform();
    Tweens::KillTarget(t);
    // The shrink may have been under way, so the growth starts again from the full scale.
    Display().ResetScale();
    Tweens::Scale(t, Display().ScaleOrigin() * 1.2f, 0.15f).SetEase(engine::Ease::OutExpo);
    if (engine::SpriteRenderer* s = sprite_.Get()) {
        Tweens::ColorTo(*s, ZBColors::Alpha0, 0.15f);
        Flash(engine::Color::White(), 1, 0.075f, engine::Ease::OutExpo).OnComplete([this] { stop(); });
    }
    SetLabelColor(inputColorBase);
    if (engine::Text* label = inputText_.Get()) Tweens::ColorTo(*label, ZBColors::Alpha0, 0.15f);
}

// Ends the timing, then shakes the prompt sideways, to a random side first, under a red flash of
// 0.3 s. The flash's end calls disappearAfterFail; without a sprite there is no flash to wait for,
// so it is called at once.
void Prompt::fail() {
    stop();
    if (!soundFail.empty()) Sfx::Play(soundFail, 1);
    OnFail.Invoke();
    // Stops the running tweens and restores scale and position, so the shake starts from rest.
    resetAnim();
    Tweens::PunchPosition(GetTransform(), {0.3f * static_cast<float>(Maths::RandSign()), 0, 0}, 0.3f, 40, 1);
    if (sprite_)
        Flash(engine::Color::Red(), 1, 0.3f, engine::Ease::InExpo).OnComplete([this] {
            disappearAfterFail();
        });
    else
        disappearAfterFail();
    SetLabelColor(inputColorBase);
    // The label goes from red back to its base colour over the same 0.3 s as the flash.
    if (engine::Text* label = inputText_.Get())
        Tweens::ColorTo(*label, inputColorBase, 0.3f).From(engine::Color::Red());
}

// Fades the colour over the sprite from strength `from` down to 0. Without a sprite the result is
// an empty tween, so the callers that chain a callback test the sprite first. The tween is linked
// to this prompt because those callbacks use it.
engine::Tween Prompt::Flash(engine::Color color, float from, float duration, engine::Ease ease) {
    engine::SpriteRenderer* s = sprite_.Get();
    if (!s) return {};
    return EffectHelper::Flash(s->GetMaterial(), color, from, 0, duration, ease, {}, s).SetLink(this);
}

void Prompt::appear() {
    resetAnim();
    // Has to follow resetAnim, which puts the scale back to full and would undo this small start.
    GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
    Tweens::Scale(GetTransform(), Display().ScaleOrigin(), 0.32f).SetEase(engine::Ease::OutElastic);
}

// Returns the prompt to its plain look, whatever animation was cut short. The tweens are killed
// before the values are set, as a live one would overwrite them.
void Prompt::resetAnim() {
    if (sprite_) Tweens::KillTarget(sprite_.Get());
    Tweens::KillTarget(GetTransform());
    Display().ResetScale();
    if (engine::SpriteRenderer* s = sprite_.Get()) {
        EffectHelper::SetMaterialColor(s->GetMaterial(), engine::Color::White(), 0);
        s->SetColor(engine::Color::White());
    }
    SetLabelColor(inputColorBase);
    if (engine::Text* label = inputText_.Get()) {
        // Each input's key name is looked up once (a prompt shows a few inputs, often, in turn).
        if (!useInputAsText) {
            label->SetText(AlertLabel(alertText));
        } else {
            label->SetText(PrepareLabel(input_));
        }
    }
    // The position is asked for when the prompt appears or fails, not each frame, so a moving
    // target is not followed in between.
    if (posGetter_) GetTransform().SetPosition(posGetter_());
}

// Gives the label for an input, adding it to the cache on first use; names of three or more
// characters become "!", as with alerts. The reference points into inputLabels_, so use it before
// another label is added.
const std::string& Prompt::PrepareLabel(std::string_view input) {
    auto it = std::find_if(inputLabels_.begin(), inputLabels_.end(), [input](const InputLabel& l) { return l.input == input; });
    if (it == inputLabels_.end()) {
        std::string name = ZBInput::GetInputName(input, true, 0);
        if (name.size() >= 3) name = "!";
        it = inputLabels_.insert(inputLabels_.end(), {std::string(input), std::move(name)});
    }
    return it->label;
}

// Draws just the labels cached so far and the alert, so PrepareLabel should be called for the
// expected inputs beforehand. It may run before the engine's Start has found the label, hence its
// own lookup. The text on show is put back at the end.
void Prompt::PrepareSizes() {
    engine::Text* label = inputText_ ? inputText_.Get() : Owner().GetComponentInChildren<engine::Text>(true);
    if (!label) return;
    // Down to its smallest (it shrinks to nothing), up past the success's 1.2 (the pop's overshoot).
    label->PrepareScaling(0, 1.5f);
    // Each of its words laid out and drawn once: their glyphs are measured before the first shows.
    const std::string shown = label->GetText();
    for (const InputLabel& l : inputLabels_) {
        label->SetText(l.label);
        label->Prepare();
    }
    label->SetText(AlertLabel(alertText));
    label->Prepare();
    label->SetText(shown);
}

void Prompt::disappearAfterFail() {
    if (sprite_) Tweens::KillTarget(sprite_.Get());
    // Without a sprite the shake is still running here and has to give way to the final shrink.
    Tweens::KillTarget(GetTransform());
    Tweens::Scale(GetTransform(), 0.01f, 0.07f).OnComplete([this] { stop(); });
}

// The timer's completion arrives here: the time ran out without a press. Hiding comes before
// OnEnd, so a listener that launches the prompt again is not stopped by it.
void Prompt::end() {
    hide();
    OnEnd.Invoke();
}

// Makes the prompt invisible without touching its scale; resetAnim brings colour and text back at
// the next appearance.
void Prompt::hide() {
    stop();
    if (engine::SpriteRenderer* s = sprite_.Get()) s->SetColor(ZBColors::Alpha0);
    if (engine::Text* label = inputText_.Get()) label->SetText("");
}

// Ends timing and input but leaves the look alone, so the closing animations of success and fail
// can play on.
void Prompt::stop() {
    if (Timer* t = timer_.Get()) t->Stop();
    validable_ = false;
    SetEnabled(false);
    running_ = false;
}

void Prompt::SetLabelColor(engine::Color c) {
    if (engine::Text* label = inputText_.Get()) label->SetColor(c);
}

void Prompt::OnDestroy() {
    // The timer is a separate object and must not keep calling a destroyed prompt.
    if (Timer* t = timer_.Get()) t->OnComplete.Remove(this, &Prompt::end);
    ZBBehaviour::OnDestroy();
}

}  // namespace RUzevivur
