#pragma once
// Prompt: the quick-time prompt. A small sprite with a key label pops up over a character and asks
// for one input binding within a short time: a press while it shows is a success, a press before
// it has appeared a failure, and no press lets it expire. Exactly one of OnSucess, OnFail and
// OnEnd is raised per Start. One prompt exists for the run ("RUzevivur/Prompt"); its timing is a
// Timer handed in by injection.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "library/Timer.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class Prompt : public ZBBehaviour {
    ENGINE_TYPE(Prompt, ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "RUzevivur/Prompt";
    using PositionGetter = std::function<engine::Vector3()>;

    std::string alertText = "!";
    bool useInputAsText = true;
    engine::Color inputColorBase{0, 0, 0, 1};
    std::string soundFail;
    std::string soundSucces;

    static void Reflect(engine::TypeBuilder<Prompt>& t);

    /// Injection: keeps the timer as a child of the prompt, one loop of no length and no delay.
    void Init(engine::Ref<Timer> timer);
    /// Places the prompt under `parent` and stores its showing time. Users call it once.
    Prompt& Set(engine::Transform* parent, float duration, float fadeAwayAt);
    Prompt& SetSounds(std::string soundSucces, std::string soundFail);
    /// Begins one prompt: it shows after `delayAppear` seconds of game time and asks for `input`.
    void Start(float delayAppear, std::string input, std::function<void()> actionCallback,
               PositionGetter posGetter);

    /// Looks up the key name the prompt shows for `input` now, so that the first prompt asking
    /// for it in play looks nothing up (a drill names its inputs when it starts).
    const std::string& PrepareLabel(std::string_view input);
    /// Opens the label's fonts at every size it draws at while the bubble pops up, grows on a
    /// success and shrinks away, from the scale it has now (its scale at rest), and lays out the
    /// words it may show (the prepared inputs' and the alert).
    void PrepareSizes();

    /// A prompt is in progress (class-wide: one prompt at a time).
    static bool Running() { return running_; }
    /// A press now counts as a success.
    static bool Validable() { return validable_; }
    float FadeAwayAt() const { return fadeAwayAt_; }
    void SetFadeAwayAt(float v) { fadeAwayAt_ = v; }
    float Duration() const { return duration_; }
    Timer* GetTimer() const { return timer_.Get(); }
    engine::SpriteRenderer* Sprite() const { return sprite_.Get(); }
    engine::Text* InputText() const { return inputText_.Get(); }

    engine::Event<> OnSucess;
    engine::Event<> OnFail;
    engine::Event<> OnEnd;

    /// Back to a fresh run (tests).
    static void ResetForTests() { running_ = validable_ = false; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void appear();
    void resetAnim();
    void disappearAfterFail();
    void end();
    void hide();
    void stop();
    void success();
    void fail();
    void SetLabelColor(engine::Color c);
    /// The sprite's flash from `from` to 0 (nothing without a sprite).
    engine::Tween Flash(engine::Color color, float from, float duration, engine::Ease ease);

    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::Ref<engine::Text> inputText_;
    engine::Ref<Timer> timer_;
    PositionGetter posGetter_;
    std::function<void()> actionCallback_;
    std::string input_;
    struct InputLabel {
        std::string input;
        std::string label;
    };
    // The key names shown so far, one per input (a drill asks for two or three inputs in turn).
    std::vector<InputLabel> inputLabels_;
    float duration_ = 1;
    float fadeAwayAt_ = 1;
    float counterAppear_ = 0;
    bool startedDisappear_ = false;
    bool prepared_ = false;

    static inline engine::RunVar<bool> validable_{false};
    static inline engine::RunVar<bool> running_{false};
};

}  // namespace RUzevivur
