#pragma once
// Popup: the base of the modal popups. A framed panel over a blurred backdrop that opens with a
// book sound and a short grow-in, holds the interface while it is up (Popup::Running, read by the
// input gate), becomes closable after a delay of real time, closes on a held click (unless it
// only closes by its buttons) and raises Closed once it has faded out.
//
// Running counts the popups that are open: it reads true while any of them is up, so closing one
// popup does not reopen the interface under another.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Localize.h"
#include "presentation/ZBBlur.h"
#include "ui/ZBUIElement.h"

class Tutorial;

namespace RUzevivur::UI {

class Popup : public ZBUIElement {
    ENGINE_TYPE(Popup, ZBUIElement)
public:
    /// The frame's height while it is folded.
    static constexpr float FoldedHeight = 60;

    engine::Ref<engine::ParticleSystem> particle;
    bool closableByAnyClick = true;

    static void Reflect(engine::TypeBuilder<Popup>& t);

    /// Injection: the tutorial, which content popups advance as they close.
    void Init(Tutorial* tutorial);

    /// True from the start of an opening until the end of the closing, while any popup is open
    /// (or a screen holds the flag itself with SetRunning).
    static bool Running() { return openCount_ > 0 || held_; }
    /// Holds the flag up for a screen that is not a popup (false lets it go again).
    static void SetRunning(bool running) { held_ = running; }
    /// How many popups are open now.
    static int OpenCount() { return openCount_; }
    /// Back to a fresh run (tests).
    static void ResetForTests() { openCount_ = 0, held_ = false; }

    engine::Event<> Closed;

    bool SeenEnough() const { return seenEnough_; }
    /// From the start of a closing until the popup opens again.
    bool IsClosing() const { return closing_; }
    bool IsOpen() const { return counted_; }

    ZBUIElement* MainFrame() const { return mainFrame_.Get(); }
    engine::CanvasGroup* Global() const { return global_.Get(); }
    engine::CanvasGroup* Content() const { return content_.Get(); }
    ZBBlur* Blur() const { return blur_.Get(); }
    engine::Localize* MainTitle() const { return mainTitle_.Get(); }
    engine::Text* PopupTitle() const { return popupTitle_.Get(); }
    engine::Text* Desc() const { return desc_.Get(); }
    engine::Text* DescSub() const { return descSub_.Get(); }
    engine::Image* MainIcon() const { return mainIcon_.Get(); }
    engine::Image* PopupIcon() const { return popupIcon_.Get(); }
    engine::Image* PopupIconFrame() const { return popupIconFrame_.Get(); }
    engine::Vector2 FrameSizeOrigin() const { return frameSizeOrigin_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Opens the popup; a held click may close it after `delayBeforeClosable` seconds of real time.
    void open(float delayBeforeClosable);
    /// Starts the closing (once per opening).
    virtual void close();
    /// Ends the closing: the flag drops, the popup hides and Closed is raised.
    virtual void onCloseComplete();
    /// Pops a part of the popup in by scale.
    void popInfo(engine::SceneObject& object);

    Tutorial* tutorial() const { return tutorial_.Get(); }

private:
    std::string SeenEnoughId() const { return "PopupSeenEnough" + std::to_string(InstanceId()); }
    void Count(bool open);

    engine::Ref<engine::CanvasGroup> global_;
    engine::Ref<engine::CanvasGroup> content_;
    engine::Ref<ZBUIElement> mainFrame_;
    engine::Vector2 frameSizeOrigin_{};
    engine::Ref<ZBBlur> blur_;
    engine::Ref<engine::Localize> mainTitle_;
    engine::Ref<engine::Text> popupTitle_;
    engine::Ref<engine::Text> desc_;
    engine::Ref<engine::Text> descSub_;
    engine::Ref<engine::Image> mainIcon_;
    engine::Ref<engine::Image> popupIcon_;
    engine::Ref<engine::Image> popupIconFrame_;
    engine::ServiceRef<Tutorial> tutorial_;
    bool seenEnough_ = false;
    bool closing_ = false;
    bool counted_ = false;

    static inline engine::RunVar<int> openCount_{0};
    static inline engine::RunVar<bool> held_{false};
};

}  // namespace RUzevivur::UI
