/*
 * Types a line out by raising the target text's visible-character limit as time passes, while the
 * full text stays set. Start resets the counters and sets the limit to 0; Update turns elapsed
 * time into a due count and calls Show once per character. Show moves the limit, then calls the
 * handler and Stepped. Since those callbacks may pause, kill or restart the line, the running,
 * paused and generation fields are checked again after each step.
 */
#include "engine/ui/TextReveal.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REGISTER(TextReveal)

void TextReveal::Reflect(engine::TypeBuilder<TextReveal>& t) {
    t.Field("target", &TextReveal::target_).Field("unscaledTime", &TextReveal::unscaled_);
}

Text* TextReveal::EnsureTarget() {
    if (!target_) target_ = GetComponent<Text>();
    return target_.Get();
}

void TextReveal::Start(std::string richText, float timePerChar, StepHandler onStep) {
    full_ = std::move(richText);
    timePerChar_ = std::max(0.f, timePerChar);
    onStep_ = std::move(onStep);
    prefixes_ = std::make_shared<RichPrefixes>(full_);
    total_ = prefixes_->Total();
    ++generation_;
    elapsed_ = 0;
    shown_ = 0;
    running_ = true;
    paused_ = false;
    if (Text* t = EnsureTarget()) {
        t->SetText(full_);
        t->SetMaxVisibleCharacters(0);
    }
    // Completing here also keeps Update from dividing by a zero timePerChar_.
    if (total_ == 0 || timePerChar_ == 0) Complete();
}

void TextReveal::Play() {
    if (running_) paused_ = false;
}

void TextReveal::Pause() {
    if (running_) paused_ = true;
}

void TextReveal::Kill() {
    running_ = false;
    paused_ = false;
}

std::string TextReveal::VisibleText() const { return RichText::VisiblePrefix(full_, shown_); }

void TextReveal::Show(size_t count) {
    shown_ = count;
    if (Text* t = EnsureTarget()) t->SetMaxVisibleCharacters(count >= total_ ? -1 : static_cast<int>(count));
    const std::shared_ptr<RichPrefixes> prefixes = prefixes_;
    if (!prefixes) return;
    const std::string& visible = prefixes->At(count);
    if (onStep_) {
        auto handler = onStep_;  // the handler may start another line
        handler(visible);
    }
    Stepped.Invoke(visible);
}

void TextReveal::Complete() {
    if (!running_) return;
    running_ = false;
    paused_ = false;
    // The step is skipped when the last character already had one; an empty text still gets a
    // single step.
    if (shown_ < total_ || total_ == 0) Show(total_);
    Completed.Invoke();
}

void TextReveal::Update() {
    Component::Update();
    if (!running_ || paused_) return;
    elapsed_ += unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Linear over the whole line: character n is due at n * timePerChar.
    size_t due = static_cast<size_t>(std::floor(elapsed_ / timePerChar_ + 1e-6));
    // At 0.05 s per character, 0.12 s elapsed gives 2.4, so two are due.
    if (due > total_) due = total_;
    const uint32_t generation = generation_;
    while (running_ && !paused_ && shown_ < due && generation == generation_) {
        size_t next = shown_ + 1;
        Show(next);
        // Drops the surplus of a long frame: at 0.1 s per character, pausing on character 2 with
        // 0.35 s elapsed rewinds to 0.2, so Play waits a full interval.
        if (paused_) elapsed_ = static_cast<double>(next) * timePerChar_;  // the pause starts here
    }
    if (generation == generation_ && running_ && shown_ >= total_) Complete();
}

}  // namespace engine
