/*
 * Runs a dialog as a small state machine over three flags: updating_ while lines play, running_
 * while the box counts as busy, closing_ from Close until the next Begin. Begin resolves the
 * lines, resets the box, starts the entrance tweens and schedules writeNextLine, which parses one
 * line and hands it to the text reveal. LateUpdate then turns clicks into completeLine or
 * writeNextLine, and a long hold into Close. Close slides the frame out, and onFrameClosed either
 * starts the next queued dialog or raises Completed. Awake must come before all of this, since it
 * records the resting positions that the slides and resets return to.
 */
#include "scenes/Dialog.h"

#include "scenes/EscapeMenu.h"
#include "presentation/Loot.h"
#include "ui/LootManager.h"
#include "state/NpcHelper.h"
#include "state/NpcSkinData.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextReveal.h"
#include "library/UserSettings.h"
#include "presentation/ObjectSpawner.h"
#include "presentation/ResourcePath.h"
#include "presentation/Sfx.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "presentation/ZBBlur.h"
#include "scenes/DialogParser.h"
#include "ids/NpcTownId.h"
#include "state/Tutorial.h"
#include "ui/Popup.h"
#include "ui/Pointer.h"
#include "ui/UIAnimation.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(Dialog)
ENGINE_INJECT(Dialog)

namespace {
// The comma expression registers the gate callback during static initialisation and then yields
// true, so the constant exists only for that side effect.
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::DialogRunning,
                                                            [] { return Dialog::Running(); }),
                        true);

using engine::Tweens;
using RUzevivur::ZBAnimation;
using RUzevivur::UI::UIAnimation;

// Anchored y of the frame when it is out of view; Begin starts the slide here and Close ends it
// here.
constexpr float kFrameHiddenY = -150;
constexpr float kSlideDuration = 0.5f;
constexpr float kCloseDuration = 0.4f;
}  // namespace

void Dialog::Reflect(engine::TypeBuilder<Dialog>& t) {
    t.Field("title", &Dialog::title)
        .Field("titleFrame", &Dialog::titleFrame)
        .Field("content", &Dialog::content)
        .Field("frame", &Dialog::frame)
        .Field("mask", &Dialog::mask)
        .Field("lootSpawner", &Dialog::lootSpawner)
        .Field("internalAnim", &Dialog::internalAnim);
}

// ---- Terms -----------------------------------------------------------------------------------

std::string Dialog::GetSheet(std::string_view speakerId) {
    // The tests run from most to least specific: the exact name first, then the mercenary prefix,
    // then the town enum. An id that matches none of them falls through to the enemy sheet.
    if (speakerId == "Barman") return "DialogHops";
    if (speakerId.starts_with("VizeMerc")) return "DialogMerc";
    if (engine::TryToEnum<NpcTownId>(speakerId)) return "DialogNpcTown";
    return "DialogEnemy";
}

// For example, "Barman" with dialog "Intro" gives "DialogHops/Barman/Intro", or "DialogHops/Intro"
// when speakerInTerm is false.
std::string Dialog::GetTerm(std::string_view speakerId, std::string_view dialogId, bool speakerInTerm) {
    std::string term = GetSheet(speakerId) + "/";
    if (speakerInTerm) term.append(speakerId).append("/");
    return term.append(dialogId);
}

std::vector<std::string> Dialog::GetLines(std::string_view speakerId, std::string_view dialogId, bool speakerInTerm) {
    const std::string term = GetTerm(speakerId, dialogId, speakerInTerm);
    // An unnumbered term wins outright, so numbered ones beside it are not read.
    if (auto whole = engine::Localization::Find(term)) return {*whole};
    std::vector<std::string> lines;
    // Numbering must start at 1 and have no gap: with "-1", "-2" and "-4" present, the result
    // holds two lines.
    for (int n = 1; n <= 99; ++n) {
        auto line = engine::Localization::Find(term + "-" + std::to_string(n));
        if (!line) break;
        lines.push_back(std::move(*line));
    }
    return lines;
}

// ---- Set-up ----------------------------------------------------------------------------------

void Dialog::Awake() {
    // Leaves early on a repeated call, so that the reveal handler is not added twice and the
    // origins are not read again from a box that may have moved.
    if (Awaken()) return;
    ZBUIElement::Awake();
    if (engine::Text* t = title.Get()) titleLoc_ = t->Owner().GetComponent<engine::Localize>();
    if (RUzevivur::UI::ZBUIElement* c = content.Get()) {
        c->ForceAwake();
        if (engine::Text* text = c->Text()) {
            engine::TextReveal* reveal = text->Owner().GetComponent<engine::TextReveal>();
            if (!reveal) reveal = text->Owner().AddComponent<engine::TextReveal>();
            reveal->SetTarget(text);
            // A line typed to its end sets the same flag as completeLine, so the next click moves
            // on whichever way the line was finished.
            reveal->Completed.Add(this, [this] { lineComplete_ = true; });
            reveal_ = reveal;
        }
    }
    // Origins as anchored positions: they hold whatever size the screen has.
    if (RUzevivur::UI::ZBUIElement* f = frame.Get()) {
        // This is the frame's resting place. It has to be read before any slide moves the frame,
        // because Begin and resetBox both return to it.
        f->ForceAwake();
        if (engine::RectTransform* r = f->Rect()) frameOrigin_ = r->AnchoredPosition();
    }
    if (RUzevivur::UI::ZBUIElement* c = content.Get())
        if (engine::RectTransform* r = c->Rect()) contentOrigin_ = r->AnchoredPosition();
    for (RUzevivur::UI::ZBUIElement* e : {titleFrame.Get(), mask.Get()})
        if (e) e->ForceAwake();
    queuedDialog_.clear();
    // The box stays hidden until Begin. Begin therefore forces Awake before it calls Enable; in
    // the other order this line would hide a dialog that had just been shown.
    Disable();
}

void Dialog::Init(engine::Ref<resources::LootManager> lootManager, engine::Ref<EscapeMenu> escapeMenu,
                  engine::Ref<RUzevivur::UI::Pointer> pointer) {
    lootManager_ = lootManager;
    escapeMenu_ = escapeMenu;
    pointer_ = pointer;
    ForceAwake();
    if (RUzevivur::UI::Pointer* p = pointer_.Get())
        if (engine::RectTransform* r = Rect()) p->Set(*r, PointerPos, PointerSize);
}

void Dialog::OnDestroy() {
    Tweens::Kill(TweenDelayedCall);
    Tweens::Kill(TweenClosing);
    detachPoolEmpty();
    // running_ is static and outlives the box. Left true, it would hold the input gate and make
    // the next Begin queue its dialog behind one that can no longer finish.
    if (updating_ || closing_) running_ = false;
    updating_ = false;
    ZBUIElement::OnDestroy();
}

// ---- Begin -----------------------------------------------------------------------------------

void Dialog::Begin(const std::string& npcId, const std::string& dialogId, float delay, ZBAnimation* externalAnim,
                   float maskAlpha, bool useNpcInId, bool npcAvatarConnected,
                   const std::vector<std::string>& manualLines) {
    ForceAwake();
    if (RUzevivur::UI::Pointer* p = pointer_.Get()) p->PopOut();
    // The pointer is hidden even when the new dialog only gets queued. Clearing the flag lets
    // LateUpdate bring it back if the current line is already complete.
    pointerShown_ = false;
    if (running_) {
        queuedDialog_.push_back({npcId, dialogId, delay, externalAnim, useNpcInId, maskAlpha, npcAvatarConnected});
        return;
    }
    dialogId_ = dialogId;
    // A queued dialog reaches this point only when its turn comes, so its localised lines are
    // looked up then and not when it was queued.
    lines_ = manualLines.empty() ? GetLines(npcId, dialogId, useNpcInId) : manualLines;

    // Close clears running_ before its slide ends, so Begin can arrive while the box is still
    // leaving. The mask and figure tweens go by this id; the frame's slide has no id and is
    // stopped by killTweens through its rect.
    Tweens::Kill(TweenClosing);
    closing_ = false;
    Enable();
    if (engine::Canvas* c = Canvas()) c->SetWorldCamera(engine::Camera::Main());
    killTweens();
    resetBox();

    // A previous dialog may still be waiting for its loot to be collected. Its handler would
    // disable the box in the middle of this dialog.
    detachPoolEmpty();
    updating_ = true;
    running_ = true;
    npcId_ = npcId;
    // Becomes None for a speaker outside NpcId, such as a town character; setFigure then picks the
    // skeleton by name.
    npcIdTemp_ = engine::TryToEnum<NpcId>(npcId).value_or(NpcId::None);

    setFigure(externalAnim, npcAvatarConnected);

    engine::Ref<Dialog> self(this);
    if (RUzevivur::UI::ZBUIElement* f = frame.Get())
        if (engine::RectTransform* r = f->Rect()) {
            // resetBox has just put the frame at its origin, so it is moved down here for the
            // slide to bring it back up.
            r->SetAnchoredPosition({r->AnchoredPosition().x, kFrameHiddenY});
            Tweens::AnchorMoveY(*r, frameOrigin_.y, kSlideDuration).SetDelay(delay).SetEase(UIAnimation::EaseSmooth());
        }
    if (RUzevivur::UI::ZBUIElement* m = mask.Get())
        if (engine::Image* img = m->Image()) {
            img->SetColor({0, 0, 0, 0});
            Tweens::ColorTo(*img, engine::Color{0, 0, 0, maskAlpha}, kSlideDuration).SetDelay(delay);
        }
    // setFigure has already decided whether the box's own figure is active. An external figure
    // belongs to the scene and is not moved.
    if (ZBAnimation* own = internalAnim.Get(); own && own->Owner().ActiveSelf())
        Tweens::LocalMove(own->GetTransform(), AvatarPosIn, kSlideDuration)
            .SetDelay(delay)
            .SetEase(UIAnimation::EaseDiscreet());

    // The fade outlasts the slide: with a delay of 1, the frame arrives at 1.5 seconds while the
    // title fades from 1.36 to 1.86.
    if (engine::Text* t = title.Get()) {
        t->SetAlpha(0);
        Tweens::Fade(*t, 1.f, kSlideDuration).SetDelay(delay + 0.36f);
    }
    if (RUzevivur::UI::ZBUIElement* tf = titleFrame.Get())
        if (engine::Image* img = tf->Image()) {
            img->SetAlpha(0);
            Tweens::Fade(*img, 1.f, kSlideDuration).SetDelay(delay + 0.36f);
        }
    if (engine::Localize* loc = titleLoc_.Get()) loc->SetTerm(NpcHelper::GetNameTerm(npcId));

    lineComplete_ = false;
    cntSkip_ = 0;
    // Minus one means no line has started. clickBlocked tests for it, so clicks during the
    // entrance are ignored.
    lineIndex_ = -1;
    Tweens::DelayedCall(this, delay + kSlideDuration, [self] {
        if (Dialog* d = self.Get()) d->writeNextLine();
    }).SetId(TweenDelayedCall);
}

// Chooses who talks: nobody when shown is false, the external figure when one is given, otherwise
// the box's own, rebuilt for this speaker. In the first two cases the box's own figure is switched
// off.
void Dialog::setFigure(ZBAnimation* externalAnim, bool shown) {
    ZBAnimation* own = internalAnim.Get();
    anim_ = nullptr;
    if (!shown || externalAnim) {
        if (own) own->Owner().SetActive(false);
        if (shown) anim_ = externalAnim;
        return;
    }
    if (!own) return;
    own->Owner().SetActive(true);
    // A speaker who is no fighter (a town character) has a skeleton of their own name.
    const std::string path =
        npcIdTemp_ != NpcId::None ? ResourcePath::GetSkeleton(npcIdTemp_) : ResourcePath::GetSkeleton(npcId_);
    own->SetFromResources(npcId_, "UI top", path, nullptr, true);
    own->GetTransform().SetLocalPosition(AvatarPosOut);
    own->SetDefaultMix(0.25f);
    if (RUzevivur::Animation::ZBSkin* skin = NpcSkinData::Get(npcIdTemp_)) {
        if (auto* vize = dynamic_cast<AnimationArmature::VizeSkin*>(skin)) {
            vize->ShowMainWeapons(own);
        } else {
            // The slot's alpha depends on the id text alone: "GoblinBoss" contains "Boss" and
            // shows the crown, other ids hide it.
            if (own->HasSlot("Crown"))
                own->SetAlphaSlots(npcId_.find("Boss") != std::string::npos ? 1.f : 0.f, {"Crown"});
            skin->Apply(own, false);
        }
    }
    // Must be set before idle, which plays on anim_ and does nothing when it is empty.
    anim_ = own;
    idle();
}

// Plays the first resting animation the skeleton has, in the order listed, and otherwise a fight
// idle chosen by speaker. It also runs as the callback that ends each talk animation.
void Dialog::idle() {
    ZBAnimation* a = anim_.Get();
    if (!a) return;
    for (const char* name : {"idle", "idle1", "idleFight", "idleFight_Phase1"})
        if (a->HasAnim(name)) {
            a->Play(name, true);
            return;
        }
    a->Play(npcIdTemp_ == NpcId::GoblinBoss ? "idleFight_Boss" : "idleFight_Default", true);
}

// ---- Tweens and reset ------------------------------------------------------------------------

void Dialog::killTweens() {
    Tweens::Kill(TweenDelayedCall);
    if (reveal_) reveal_->Kill();
    if (ZBAnimation* own = internalAnim.Get()) Tweens::KillTarget(own->GetTransform());
    for (RUzevivur::UI::ZBUIElement* e : {frame.Get(), mask.Get(), titleFrame.Get(), content.Get()}) {
        if (!e) continue;
        // Tweens are registered on different objects of the same element: shakes and scales on the
        // transform, slides on the rect, fades on the image or text. Each target has to be killed
        // separately.
        Tweens::KillTarget(e->GetTransform());
        if (engine::RectTransform* r = e->Rect()) Tweens::KillTarget(r);
        if (engine::Image* img = e->Image()) Tweens::KillTarget(img);
        if (engine::Text* text = e->Text()) Tweens::KillTarget(text);
    }
    if (engine::Text* t = title.Get()) Tweens::KillTarget(t);
}

// A shake or scale killed halfway leaves its element displaced, so position, scale and angle are
// put back before a new dialog or line.
void Dialog::resetBox() {
    if (RUzevivur::UI::ZBUIElement* c = content.Get()) {
        if (engine::Text* text = c->Text()) text->SetText("");
        if (engine::RectTransform* r = c->Rect()) r->SetAnchoredPosition(contentOrigin_);
        c->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (RUzevivur::UI::ZBUIElement* f = frame.Get()) {
        if (engine::RectTransform* r = f->Rect()) r->SetAnchoredPosition(frameOrigin_);
        f->GetTransform().SetLocalScale({1, 1, 1});
        RUzevivur::ZBDisplay::SetLocalAngleZ(f->GetTransform(), 0);
    }
}

// ---- Lines -----------------------------------------------------------------------------------

void Dialog::writeNextLine() {
    lineComplete_ = false;
    if (RUzevivur::UI::ZBUIElement* c = content.Get()) {
        Tweens::KillTarget(c->GetTransform());
        if (engine::Text* text = c->Text()) Tweens::KillTarget(text);
    }
    if (RUzevivur::UI::ZBUIElement* f = frame.Get()) Tweens::KillTarget(f->GetTransform());
    // Ends the dialog after the last line: with three lines and index 2, 2 + 1 reaches 3 and the
    // box closes. A dialog without lines closes on its first call, since -1 + 1 equals 0.
    if (lineIndex_ + 1 >= static_cast<int>(lines_.size())) {
        if (!closing_) Close();
        return;
    }
    resetBox();
    ++lineIndex_;
    currLine_ = lines_[static_cast<size_t>(lineIndex_)];
    engine::Ref<Dialog> self(this);
    // Handlers see the new index, while CurrentParsedLine still holds the previous line until
    // parsing below.
    Write.Invoke(lineIndex_);
    if (!self || !updating_) return;  // a handler closed or destroyed the box

    // Parsing can start music as a side effect, so it is done once per line and the result kept.
    // The cleaned text replaces currLine_ because completeLine shows that string as it is.
    parsedLine_ = DialogParser::ParseLine(currLine_);
    currLine_ = parsedLine_.Line;
    emotionData_ = EmotionData::Get(parsedLine_.Emotion);
    engine::Text* text = content ? content->Text() : nullptr;
    if (text) {
        text->SetFontSize(emotionData_.Size);
        text->SetFontStyle(emotionData_.Style);
        text->SetBestFit(emotionData_.BestFit);
        text->SetAlignment(emotionData_.Alignement);
    }
    prevText_.clear();
    if (engine::TextReveal* reveal = reveal_.Get())
        reveal->Start(currLine_, emotionData_.TimePerChar, [self](const std::string& visible) {
            if (Dialog* d = self.Get()) d->onTyping(visible);
        });

    // The shake setting also governs the emotion's opening sound, not just the movement.
    const bool shakeOn = RUzevivur::UserSettings::TextShake();
    if (shakeOn) Sfx::Play(emotionData_.SfxStart, 1);

    if (ZBAnimation* a = anim_.Get(); a && a->HasAnim("talk")) {
        // Prefers a variant named after the emotion, such as "talkShout", and falls back to plain
        // "talk". The plain one must exist for either to play.
        const std::string talk = "talk" + std::string(engine::Str(parsedLine_.Emotion));
        a->Play(a->HasAnim(talk) ? talk : "talk", false, [self] {
            if (Dialog* d = self.Get()) d->idle();
        }, 1, true);
    }

    RUzevivur::UI::ZBUIElement* f = frame.Get();
    if (shakeOn) {
        if (content && emotionData_.TextShake) shake(content->GetTransform(), *emotionData_.TextShake);
        if (f && emotionData_.FrameShake) shake(f->GetTransform(), *emotionData_.FrameShake);
    }
    // A frame that does not shake gets a small pulse instead, up to 1.02 and back in 0.2 seconds,
    // so that each new line is still marked.
    if (f && (!shakeOn || !emotionData_.FrameShake))
        Tweens::Scale(f->GetTransform(), 1.02f, 0.1f).SetLoops(2, engine::LoopType::Yoyo).SetEase(engine::Ease::OutCubic);
}

void Dialog::shake(engine::Transform& target, const ShakePos& s) {
    Tweens::ShakePosition(target, s.duration, s.strength, s.vibrato, s.randomness, false, s.fadeOut);
}

// Shows the rest of the line at once when the player clicks during typing; the following click
// then advances.
void Dialog::completeLine() {
    if (engine::TextReveal* reveal = reveal_.Get()) reveal->Kill();
    if (engine::Text* text = content ? content->Text() : nullptr) {
        text->SetText(currLine_);
        text->SetMaxVisibleCharacters(-1);
    }
    lineComplete_ = true;
}

void Dialog::onTyping(const std::string& visible) {
    // A repeated call with unchanged text is dropped, so sounds and pauses are not triggered twice
    // for one character.
    if (visible == prevText_) return;
    prevText_ = visible;
    // Markup is removed first, so that the ending and the last character are those the player sees
    // and not part of a tag.
    const std::string typed = engine::RichText::Strip(visible);
    // Shouted lines run through without pauses at punctuation.
    if (parsedLine_.Emotion != EmotionId::Shout) {
        for (const auto& [ending, seconds] : EmotionData::PunctuationDuration()) {
            if (!typed.ends_with(ending)) continue;
            const bool dash = ending == "-";
            // Only this speaker pauses on a dash, with an extra sound and a short frame shake; for
            // others the dash is typed like any letter.
            if (dash && npcId_ != "VizeMerc2") continue;
            if (engine::TextReveal* reveal = reveal_.Get()) reveal->Pause();
            engine::Ref<Dialog> self(this);
            Tweens::DelayedCall(this, seconds, [self] {
                if (Dialog* d = self.Get())
                    if (engine::TextReveal* r = d->reveal_.Get()) r->Play();
            }).SetId(TweenDelayedCall);
            if (dash) {
                Sfx::Play(Sfx::Dialog::TypeDeclaim, 1);
                if (RUzevivur::UI::ZBUIElement* f = frame.Get()) shake(f->GetTransform(), ShakePos(0.1f, 4, 10, 90, true));
            }
            // One pause per character: the first ending in the table that matches decides its
            // length.
            break;
        }
    }
    // Spaces are silent. Other characters play the neutral sound, with the emotion's own layered
    // on top when it differs.
    if (!typed.empty() && typed.back() != ' ') {
        Sfx::Play(Sfx::Dialog::TypeNeutral, 1);
        if (emotionData_.SfxType != Sfx::Dialog::TypeNeutral) Sfx::Play(emotionData_.SfxType, 1);
    }
}

// ---- Per frame -------------------------------------------------------------------------------

bool Dialog::clickBlocked() const {
    if (RUzevivur::UI::Popup::Running()) return true;
    if (EscapeMenu* menu = escapeMenu_.Get()) {
        if (RUzevivur::UI::ZBUIElement* panel = menu->Menu(); panel && panel->Visible()) return true;
        if (RUzevivur::ZBBlur* blur = menu->BlurEffect(); blur && blur->Enabled()) return true;
    }
    return lineIndex_ < 0;
}

void Dialog::LateUpdate() {
    ZBUIElement::LateUpdate();
    if (!updating_) return;
    if (engine::Input::GetMouseButton(0)) {
        cntSkip_ += engine::Time::DeltaTime();
        // During a tutorial the timer never builds up, so holding the button cannot skip the
        // dialog.
        if (Tutorial::Running()) cntSkip_ = 0;
        if (cntSkip_ >= SkipDuration) {
            Close();
            return;
        }
    } else {
        // Only one unbroken hold counts: releasing after 1.4 seconds starts again from zero.
        cntSkip_ = 0;
    }
    if (engine::Input::GetMouseButtonDown(0) && !clickBlocked()) {
        if (lineComplete_) writeNextLine();
        else completeLine();
        // Advancing past the last line closes the box, and the pointer must not be popped in again
        // after that.
        if (!updating_) return;
    }
    RUzevivur::UI::Pointer* p = pointer_.Get();
    if (!p) return;
    // Compared with pointerShown_ so that the pop animations start only when the state changes,
    // not every frame.
    if (lineComplete_ && !pointerShown_) {
        p->PopIn(false, 0);
        pointerShown_ = true;
    } else if (!lineComplete_ && pointerShown_) {
        p->PopOut();
        pointerShown_ = false;
    }
}

// ---- Close -----------------------------------------------------------------------------------

void Dialog::Close() {
    if (!running_) return;
    updating_ = false;
    running_ = false;
    closing_ = true;
    if (resources::LootManager* lm = lootManager_.Get()) lm->ForceCollectAll();
    // Has to run before the closing tweens are created, as it would kill them too.
    killTweens();
    if (RUzevivur::UI::Pointer* p = pointer_.Get()) p->PopOut();
    pointerShown_ = false;
    if (RUzevivur::UI::ZBUIElement* m = mask.Get())
        if (engine::Image* img = m->Image())
            Tweens::ColorTo(*img, engine::Color{0, 0, 0, 0}, kCloseDuration).SetId(TweenClosing);
    if (ZBAnimation* own = internalAnim.Get(); own && own->Owner().ActiveSelf())
        Tweens::LocalMoveX(own->GetTransform(), AvatarPosOut.x, kCloseDuration)
            .SetEase(engine::Ease::InOutSine)
            .SetId(TweenClosing);
    engine::Ref<Dialog> self(this);
    engine::RectTransform* r = frame ? frame->Rect() : nullptr;
    // Without a frame there is no slide to wait for, so the end is handled at once; otherwise the
    // queue and Completed would never be reached.
    if (!r) {
        onFrameClosed();
        return;
    }
    Tweens::AnchorMoveY(*r, kFrameHiddenY, kCloseDuration).SetEase(engine::Ease::OutSine).OnComplete([self] {
        if (Dialog* d = self.Get()) d->onFrameClosed();
    });
}

void Dialog::onFrameClosed() {
    updating_ = false;
    running_ = false;
    RUzevivur::ObjectSpawner* spawner = lootSpawner.Get();
    resources::LootManager* lm = lootManager_.Get();
    // With loot still in the spawner the box stays enabled, and onPoolEmpty disables it once the
    // pool has emptied.
    if (!spawner || spawner->IsEmpty() || !lm) {
        Disable();
    } else {
        lm->PoolEmpty.Add(this, &Dialog::onPoolEmpty);
        waitingPool_ = true;
    }
    if (!queuedDialog_.empty()) {
        // The entry is taken out before Begin runs, so the queue no longer holds it. Begin enables
        // the box again and drops the loot handler added above, and Completed waits until the
        // queue is empty.
        QueuedDialog q = std::move(queuedDialog_.front());
        queuedDialog_.pop_front();
        Begin(q.npcId, q.dialogId, q.delay, q.anim.Get(), q.maskAlpha, q.useNpcInId, q.showNpcAvatar);
        return;
    }
    Completed.Invoke();
}

void Dialog::onPoolEmpty() {
    detachPoolEmpty();
    Disable();
}

// Can be called at any time: waitingPool_ records whether the handler is attached, so it is
// removed once and only if it was added.
void Dialog::detachPoolEmpty() {
    if (!waitingPool_) return;
    waitingPool_ = false;
    if (resources::LootManager* lm = lootManager_.Get()) lm->PoolEmpty.Remove(this, &Dialog::onPoolEmpty);
}

// ---- Loot ------------------------------------------------------------------------------------

void Dialog::Loot(const std::vector<resources::Loot*>& objects, float lootScaleCoef, RUzevivur::RotationMode rotation) {
    RUzevivur::ObjectSpawner* spawner = lootSpawner.Get();
    engine::Camera* cam = engine::Camera::Main();
    if (!spawner || !cam) return;
    for (resources::Loot* l : objects)
        if (l && l->Bouncing()) l->Bouncing()->SetRotationResult(rotation);
    // The spawn point follows the camera: with the view's bottom left corner at (-8, -5), the
    // pieces start at (-5.5, 1.5) on the z = 0 plane.
    const engine::Vector3 corner = cam->ViewportToWorldPoint({0, 0, 0});
    spawner->Spawn(objects, {corner.x + 2.5f, corner.y + 6.5f, 0}, lootScaleCoef, 0);
}
