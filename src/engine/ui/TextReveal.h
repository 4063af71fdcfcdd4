#pragma once
// TextReveal: types a text out, from nothing to the whole line over timePerChar seconds per
// visible character, linearly. Rich-text tags are never typed: each step shows one more visible
// character, with the tags before it. The text is laid out whole from the start, so no word moves
// while it appears. Steps are delivered one character at a time even when a long frame makes
// several due, so a handler may Pause on punctuation; Play resumes, Complete shows all at once,
// Kill stops where it is. Each step costs what it adds (the prefixes are made incrementally).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Text;
class RichPrefixes;

class TextReveal : public Component {
    ENGINE_TYPE(TextReveal, Component)
public:
    using StepHandler = std::function<void(const std::string& visible)>;

    /// Starts typing `richText` into the text (its own object's when none was set).
    void Start(std::string richText, float timePerChar, StepHandler onStep = {});
    /// Resumes after Pause.
    void Play();
    void Pause();
    /// Shows everything now (one last step, then Completed).
    void Complete();
    /// Stops without completing; the text keeps what it shows.
    void Kill();

    bool IsPlaying() const { return running_ && !paused_; }
    bool IsPaused() const { return running_ && paused_; }
    bool IsRunning() const { return running_; }
    size_t VisibleCount() const { return shown_; }
    size_t TotalCount() const { return total_; }
    /// The rich text of what shows now (closed tags included).
    std::string VisibleText() const;
    const std::string& FullText() const { return full_; }

    Text* Target() const { return target_.Get(); }
    void SetTarget(Text* text) { target_ = text; }
    /// Runs on real time instead of game time.
    bool UnscaledTime() const { return unscaled_; }
    void SetUnscaledTime(bool v) { unscaled_ = v; }

    Event<const std::string&> Stepped;
    Event<> Completed;

    static void Reflect(engine::TypeBuilder<TextReveal>& t);

protected:
    void Update() override;

private:
    void Show(size_t count);
    Text* EnsureTarget();

    Ref<Text> target_;
    bool unscaled_ = false;
    std::string full_;
    float timePerChar_ = 0.03f;
    double elapsed_ = 0;
    size_t shown_ = 0, total_ = 0;
    bool running_ = false, paused_ = false;
    uint32_t generation_ = 0;  // bumps on Start, so a handler that starts a new line ends the old loop
    StepHandler onStep_;
    std::shared_ptr<RichPrefixes> prefixes_;  // shared: a handler that starts a new line keeps the old one alive
};

}  // namespace engine
