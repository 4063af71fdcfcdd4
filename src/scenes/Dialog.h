#pragma once
// Dialog: the one dialog box of the game ("UI/Dialog"), made once for the run by the container.
// It slides up a frame with the speaker's name, slides in the speaker's figure, darkens the
// screen and types the speaker's lines one after the other in the style of each line's emotion,
// with typing sounds, pauses after punctuation, shakes and a pointer that asks for the next
// click. A dialog begun while one shows waits in a queue. Write is raised before each line,
// Completed once the box has closed with nothing queued; Running (static) holds the UI input gate.
//
// Its delayed calls, tweens and loot handler hold the box weakly: a box destroyed mid-dialog
// leaves nothing behind that could reach it, and clears Running.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ids/NpcId.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunEvent.h"
#include "engine/core/RunState.h"
#include "presentation/BouncingObject.h"
#include "scenes/EmotionData.h"
#include "scenes/ParsedLine.h"
#include "ui/ZBUIElement.h"

class EscapeMenu;
namespace engine {
class Localize;
class TextReveal;
}  // namespace engine
namespace resources {
class Loot;
class LootManager;
}  // namespace resources
namespace RUzevivur {
class ObjectSpawner;
class ZBAnimation;
namespace UI {
class Pointer;
}
}  // namespace RUzevivur

class Dialog : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(Dialog, RUzevivur::UI::ZBUIElement)
public:
    static constexpr const char* TemplatePath = "UI/Dialog";
    static constexpr const char* TweenDelayedCall = "DialogDelayedCallId";
    static constexpr const char* TweenClosing = "DialogTweenClosing";
    /// Seconds of holding the button that close the box.
    static constexpr float SkipDuration = 1.5f;
    static constexpr engine::Vector3 AvatarPosIn{-760, -660, 0};
    static constexpr engine::Vector3 AvatarPosOut{-1500, -660, 0};
    /// Where the pointer waits under the box, and its size.
    static constexpr engine::Vector2 PointerPos{630, -480};
    static constexpr engine::Vector2 PointerSize{80, 80};

    /// A dialog waiting for the one on screen to close.
    struct QueuedDialog {
        std::string npcId;
        std::string dialogId;
        float delay = 0;
        engine::Ref<RUzevivur::ZBAnimation> anim;
        bool useNpcInId = true;
        float maskAlpha = 0.5f;
        bool showNpcAvatar = true;
    };

    static void Reflect(engine::TypeBuilder<Dialog>& t);

    // ---- parts of the template ----
    engine::Ref<engine::Text> title;
    engine::Ref<RUzevivur::UI::ZBUIElement> titleFrame;
    engine::Ref<RUzevivur::UI::ZBUIElement> content;
    engine::Ref<RUzevivur::UI::ZBUIElement> frame;
    engine::Ref<RUzevivur::UI::ZBUIElement> mask;
    engine::Ref<RUzevivur::ObjectSpawner> lootSpawner;
    engine::Ref<RUzevivur::ZBAnimation> internalAnim;

    /// Injection: the loot manager, the escape menu and a pointer of its own (any may be absent).
    void Init(engine::Ref<resources::LootManager> lootManager, engine::Ref<EscapeMenu> escapeMenu,
              engine::Ref<RUzevivur::UI::Pointer> pointer);

    /// Shows a dialog, or queues it while one is on screen. `npcId` is the speaker id, `delay` the
    /// seconds before the box comes in, `externalAnim` a figure of the scene that talks instead of
    /// the box's own, `maskAlpha` the darkness behind the box, `useNpcInId` whether the speaker is
    /// part of the term, `npcAvatarConnected` whether a figure shows at all, `manualLines` ready
    /// texts in place of the localised lines (not kept when queued).
    void Begin(const std::string& npcId, const std::string& dialogId, float delay = 0,
               RUzevivur::ZBAnimation* externalAnim = nullptr, float maskAlpha = 0.5f, bool useNpcInId = true,
               bool npcAvatarConnected = true, const std::vector<std::string>& manualLines = {});
    /// Closes the box; nothing when no dialog shows.
    void Close();
    /// Throws loot pieces out of the box (bottom left of the view), with their landing rotation.
    void Loot(const std::vector<resources::Loot*>& objects, float lootScaleCoef, RUzevivur::RotationMode rotation);

    static bool Running() { return running_; }
    static void SetRunning(bool running) { running_ = running; }
    /// Raised once the box has closed with nothing queued (the handlers belong to the run).
    static inline engine::RunEvent<> Completed;
    /// Raised with the index of the line about to be typed (the handlers belong to the run).
    static inline engine::RunEvent<int> Write;

    /// The id of the dialog last begun.
    const std::string& DialogId() const { return dialogId_; }
    int LineIndex() const { return lineIndex_; }
    bool LineComplete() const { return lineComplete_; }
    bool IsClosing() const { return closing_; }
    size_t QueuedCount() const { return queuedDialog_.size(); }
    const std::vector<std::string>& Lines() const { return lines_; }
    const ParsedLine& CurrentParsedLine() const { return parsedLine_; }
    /// The figure that talks in this dialog (none when no figure shows).
    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }
    engine::TextReveal* Reveal() const { return reveal_.Get(); }
    RUzevivur::UI::Pointer* BoxPointer() const { return pointer_.Get(); }

    /// The sheet of a speaker: "DialogHops" (the Barman), "DialogMerc" (mercenaries),
    /// "DialogNpcTown" (the other town characters) or "DialogEnemy".
    static std::string GetSheet(std::string_view speakerId);
    /// sheet/speaker/dialog, or sheet/dialog when the speaker is not part of the term.
    static std::string GetTerm(std::string_view speakerId, std::string_view dialogId, bool speakerInTerm = true);
    /// The localised lines of a dialog: the term's own text alone, else its numbered terms "-1",
    /// "-2", ... up to the first missing one (at most 99); none when neither exists.
    static std::vector<std::string> GetLines(std::string_view speakerId, std::string_view dialogId,
                                             bool speakerInTerm = true);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void killTweens();
    void resetBox();
    void setFigure(RUzevivur::ZBAnimation* externalAnim, bool shown);
    void idle();
    void writeNextLine();
    void completeLine();
    void onTyping(const std::string& visible);
    void onFrameClosed();
    void onPoolEmpty();
    void detachPoolEmpty();
    bool clickBlocked() const;
    void shake(engine::Transform& target, const ShakePos& s);

    engine::Ref<resources::LootManager> lootManager_;
    engine::Ref<EscapeMenu> escapeMenu_;
    engine::Ref<RUzevivur::UI::Pointer> pointer_;
    engine::Ref<engine::Localize> titleLoc_;
    engine::Ref<engine::TextReveal> reveal_;
    engine::Ref<RUzevivur::ZBAnimation> anim_;

    std::deque<QueuedDialog> queuedDialog_;
    std::vector<std::string> lines_;
    int lineIndex_ = -1;
    std::string currLine_;
    ParsedLine parsedLine_{EmotionId::Neutral, ""};
    EmotionDataStru emotionData_;
    bool lineComplete_ = false;
    bool closing_ = false;
    bool updating_ = false;
    bool pointerShown_ = false;
    bool waitingPool_ = false;
    std::string prevText_;
    float cntSkip_ = 0;
    std::string npcId_;
    NpcId npcIdTemp_ = NpcId::None;
    std::string dialogId_;
    engine::Vector2 frameOrigin_{};
    engine::Vector2 contentOrigin_{};

    static inline engine::RunVar<bool> running_{false};
};
