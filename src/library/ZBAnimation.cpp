/*
 * Wraps one skeleton figure, drawn in the world or on the screen, and drives its playback, mixes,
 * bones, slots and colours. One of the SetFrom methods must bind the skeleton component first; the
 * other methods reach it through Component() or skelAnim_ and cope with its absence. Play puts an
 * animation on track 0 and hooks the new entry, whose events return through OnEntryEvent and
 * OnEntryCompleted. Fades drive the skeleton's alpha, while fills and pulses drive a phase in
 * materials; their tweens look the target up again at every step, and cancelling finds them by ids
 * built from the figure's id and instance number.
 */
#include "library/ZBAnimation.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtCollection.h"
#include "library/ZBGlobalInstaller.h"

ENGINE_REGISTER(RUzevivur::ZBAnimation)

namespace RUzevivur {

namespace {
// The library's installer binds the wrapper as transient: each request makes a new object.
const bool kProvided = (ZBGlobalInstaller::Provide(ZBGlobalInstaller::Slot::ZBAnimation,
                                                   [](engine::DiContainer& c) {
                                                       c.Bind<ZBAnimation>().FromNewComponentOnNewObject().AsTransient();
                                                   }),
                        true);

// The material properties that fills and pulses write: how far the fill has gone, put back to 0 by
// the cancels, and the colour it fills with.
constexpr const char* kFillPhase = "_FillPhase";
constexpr const char* kFillColor = "_FillColor";
}  // namespace

// ---- Set-up ----------------------------------------------------------------------------------

void ZBAnimation::SetFromResources(const std::string& id, const std::string& layerName,
                                   const std::string& skeletonDataAssetPath, engine::Transform* parent,
                                   bool skeletonGraphic) {
    std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonJson::Load(skeletonDataAssetPath);
    if (!data) engine::Log::Error("skeletonDataAsset is null for " + id + " at " + skeletonDataAssetPath);
    // A component of the wanted kind already on the object is initialised anew and no second one
    // is added, so the same object can be set up again with other data.
    skelGraph_ = Owner().GetComponent<engine::ScreenSkeleton>();
    skelAnim_ = Owner().GetComponent<engine::WorldSkeleton>();
    if (skeletonGraphic) {
        engine::ScreenSkeleton* s = skelGraph_.Get();
        if (!s) skelGraph_ = s = Owner().AddComponent<engine::ScreenSkeleton>();
        s->Initialize(data);
    } else {
        engine::WorldSkeleton* w = skelAnim_.Get();
        if (!w) skelAnim_ = w = Owner().AddComponent<engine::WorldSkeleton>();
        w->Initialize(data);
    }
    // A new skeleton: the old entry and its hooks belong to a state that is gone.
    Unhook();
    trackEntry_.reset();
    setCommon(id, layerName, parent);
}

void ZBAnimation::SetFromComponent(const std::string& id, const std::string& layerName, engine::SceneObject* go,
                                   engine::Transform* parent) {
    // Without a given object the skeleton is looked for on the wrapper's own. It may therefore sit
    // on another object, which is why FigureTransform asks the component for its transform and
    // OnDestroy has to take the handlers off.
    engine::SceneObject& source = go ? *go : Owner();
    skelGraph_ = source.GetComponent<engine::ScreenSkeleton>();
    skelAnim_ = source.GetComponent<engine::WorldSkeleton>();
    // Read before setCommon, which writes sortOrderOrigin_ back to the component: without this the
    // figure would lose the order it came with.
    if (engine::WorldSkeleton* w = skelAnim_.Get()) sortOrderOrigin_ = w->SortingOrder();
    // An empty id takes the object's own name, so the renaming in setCommon leaves that name as it
    // was.
    setCommon(id.empty() ? Owner().Name() : id, layerName, parent);
}

// The common end of both set-ups. The component references must be bound by now, since the sorting
// and track steps go through them. OnSet comes last, so its handlers find the figure named, placed
// and ready to play.
void ZBAnimation::setCommon(const std::string& id, const std::string& layerName, engine::Transform* parent) {
    // The id becomes part of the tween ids, so set the figure up before starting a fade, fill or
    // pulse: a cancel looks for the id built from the current value.
    id_ = id;
    Owner().SetName(id_);
    Display().Set(parent, {}, {}, ZBDisplay::KeepAngle, true);
    if (engine::WorldSkeleton* w = skelAnim_.Get()) {
        w->SetSortingOrder(sortOrderOrigin_);
        if (!layerName.empty()) w->SetSortingLayerName(layerName);
    }
    // The figure plays on track 0 only: its entries are made now, not at the first blows.
    if (engine::AnimationState* state = AnimationState()) state->ReserveTracks(1);
    OnSet.Invoke();
}

// The world skeleton wins when both kinds are bound. The references read empty once their
// component is destroyed, so ask again at each use and do not keep the pointer.
engine::ISkeletonComponent* ZBAnimation::Component() const {
    if (engine::WorldSkeleton* w = skelAnim_.Get()) return w;
    if (engine::ScreenSkeleton* s = skelGraph_.Get()) return s;
    return nullptr;
}

engine::Skeleton* ZBAnimation::Skeleton() const {
    engine::ISkeletonComponent* c = Component();
    return c ? c->GetSkeleton() : nullptr;
}

engine::AnimationState* ZBAnimation::AnimationState() const {
    engine::ISkeletonComponent* c = Component();
    return c ? c->GetAnimationState() : nullptr;
}

engine::Transform* ZBAnimation::FigureTransform() const {
    engine::ISkeletonComponent* c = Component();
    return c ? &c->AsComponent().GetTransform() : nullptr;
}

// ---- Playback --------------------------------------------------------------------------------

void ZBAnimation::Unhook() {
    // The tokens belong to the entry in trackEntry_, so unhook before letting go of it. They are
    // cleared even when there is no entry, which leaves no token that a later entry could be asked
    // to remove.
    if (trackEntry_) {
        if (eventHook_) trackEntry_->EventRaised.Remove(*eventHook_);
        if (completeHook_) trackEntry_->Completed.Remove(*completeHook_);
    }
    eventHook_.reset();
    completeHook_.reset();
}

// Asking for the animation already current leaves it running untouched, and the new callback, time
// scale and start ratio are dropped with the request; forceRepeat starts it over. An unknown name
// warns and keeps the current animation, its hooks and its callback, because both checks come
// before anything is changed.
ZBAnimation& ZBAnimation::Play(std::string_view id, bool loop, Action completeCallback, float timeScale,
                               bool forceRepeat, float startAtProgress) {
    engine::AnimationState* state = AnimationState();
    if (!state || (CurrAnimID() == id && !forceRepeat)) return *this;
    if (!HasAnim(id)) {
        engine::Log::Warning("No animation named " + std::string(id) + " was found in " + id_);
        return *this;
    }
    // The old entry keeps its hooks: they only serve the current entry, and the entry's release
    // drops them. Removing them here, often from inside one of that entry's own events, would
    // copy its handler list.
    eventHook_.reset();
    completeHook_.reset();
    // With callback and hook cleared, a completion that the replaced entry still raises is turned
    // away in OnEntryCompleted.
    CompleteCallback = nullptr;
    trackEntry_ = state->SetAnimation(0, id, loop);
    engine::TrackEntry& entry = *trackEntry_;
    entry.SetTimeScale(timeScale);
    // The start is a ratio of the animation's length: 0.25 of a 2 second animation sets the track
    // time to 0.5.
    if (startAtProgress != 0) {
        auto current = state->GetCurrent(0);
        entry.SetTrackTime(startAtProgress * (current ? current->Duration() : entry.Duration()));
    }
    // The handlers hold the wrapper weakly: an entry can outlive it inside the state.
    engine::Ref<ZBAnimation> self(this);
    // A replaced entry still holds its handler, so the handler compares entries and lets through
    // just the events of the one Play made last.
    eventHook_ = entry.EventRaised.Add([self](engine::TrackEntry& raised, const engine::AnimationEvent& e) {
        if (ZBAnimation* a = self.Get(); a && a->trackEntry_.get() == &raised) a->OnEntryEvent(e);
    });
    // Without a callback no completion hook is added; the empty completeHook_ then tells
    // OnEntryCompleted that there is nothing to call.
    if (completeCallback) {
        CompleteCallback = std::move(completeCallback);
        completeHook_ = entry.Completed.Add([self](engine::TrackEntry& done) {
            if (ZBAnimation* a = self.Get()) a->OnEntryCompleted(done);
        });
    }
    if (debugOn_) engine::Log::Info("Play " + std::string(id) + " at " + std::to_string(entry.TimeScale()));
    return *this;
}

void ZBAnimation::OnEntryEvent(const engine::AnimationEvent& e) {
    // Stored before the lookup, so the action can read its own event here, and an event with no
    // bound action is recorded as well.
    LastEvent = e;
    auto it = eventAction_.find(e.name);
    if (it == eventAction_.end() || !it->second) return;
    // The action runs off the map (moved, not copied) and goes back once it is done: it may bind
    // more events, or destroy this figure. Bound actions are never unbound, so `it` stays valid
    // while the figure lives.
    Action action = std::move(it->second);
    engine::Ref<ZBAnimation> self(this);
    action();
    // The reference is tested first: once the figure is destroyed, `it` points into a map that is
    // gone.
    if (self.Get() && !it->second) it->second = std::move(action);
}

void ZBAnimation::OnEntryCompleted(engine::TrackEntry& entry) {
    // Only the current entry's first completion calls back. Its hook stays on the entry (removing
    // it while the entry's handlers run would copy their list) and does nothing from now on; the
    // entry's release drops it.
    if (trackEntry_.get() != &entry || !completeHook_ || !CompleteCallback) return;
    completeHook_.reset();
    // The callback leaves the figure first: it may call Play, which sets the next one.
    Action callback = std::move(CompleteCallback);
    // Emptied by hand, since a move need not leave its source empty, and done before the call, so
    // that a callback set by a Play inside it is not wiped afterwards.
    CompleteCallback = nullptr;
    callback();
}

// Adds to track 0 behind what it already holds and leaves trackEntry_ alone. The queued entry gets
// no hooks, so event actions and the completion callback serve just the entries started by Play.
ZBAnimation& ZBAnimation::Queue(std::string_view id, bool loop) {
    engine::AnimationState* state = AnimationState();
    if (!state) return *this;
    if (!HasAnim(id)) {
        engine::Log::Warning("No animation named " + std::string(id) + " was found in " + id_);
        return *this;
    }
    state->AddAnimation(0, id, loop, 0);
    return *this;
}

// Changes the entry started by the last Play and lasts as long as that entry: the next Play brings
// its own time scale.
void ZBAnimation::SetTimeScale(float value) {
    if (trackEntry_) trackEntry_->SetTimeScale(value);
}

void ZBAnimation::GoToRatio(float ratio, bool andStop) {
    // A ratio of 0.5 in a 2 second animation goes to 1 second.
    if (trackEntry_) GoToTime(ratio * CurrDuration(), andStop);
}

void ZBAnimation::GoToTime(float time, bool andStop) {
    if (!trackEntry_) return;
    trackEntry_->SetTrackTime(time);
    // Stopping is a time scale of 0, which holds the figure at the chosen time until the scale is
    // set again. Without andStop the scale becomes 1, whatever Play or SetTimeScale had given it.
    trackEntry_->SetTimeScale(andStop ? 0.f : 1.f);
}

void ZBAnimation::GoToTimeRandom() {
    if (const engine::Animation* a = GetAnimation(CurrAnimID())) GoToTime(engine::Random::CosmeticRange(0.f, a->Duration()));
}

void ZBAnimation::ResetPose() {
    if (engine::Skeleton* s = Skeleton()) s->SetToSetupPose();
}

void ZBAnimation::SetDefaultMix(float duration) {
    if (engine::AnimationState* state = AnimationState()) state->Data().SetDefaultMix(duration);
}

// ---- Mixes -----------------------------------------------------------------------------------

void ZBAnimation::SetMix(float duration, const std::string& from, const std::string& to, float durationBack) {
    engine::AnimationState* state = AnimationState();
    // Unknown names and a pair of equal names are passed over in silence, so the list methods
    // below can hand in every combination without checking it.
    if (!state || from == to || !HasAnim(from) || !HasAnim(to)) return;
    state->Data().SetMix(from, to, duration);
    // A return duration of -1 leaves the way back as it was. With 0.2 and a return of 0.1, going
    // from `from` to `to` mixes over 0.2 and coming back over 0.1.
    if (durationBack != -1) state->Data().SetMix(to, from, durationBack);
}

void ZBAnimation::SetMixAllTo(float duration, const std::string& to, float durationBack) {
    engine::Skeleton* s = Skeleton();
    if (!s) return;
    // The target is itself among the skeleton's animations; SetMix drops that pair.
    for (const auto& animation : s->Data().Animations()) SetMix(duration, animation->Name(), to, durationBack);
}

void ZBAnimation::SetMixAllToMany(float duration, const std::vector<std::string>& to, float durationBack) {
    for (const std::string& name : to) SetMixAllTo(duration, name, durationBack);
}

void ZBAnimation::SetMixOneToMany(float duration, const std::string& from, const std::vector<std::string>& to,
                                  float durationBack) {
    for (const std::string& name : to) SetMix(duration, from, name, durationBack);
}

void ZBAnimation::SetMixManyToMany(float duration, const std::vector<std::string>& from,
                                   const std::vector<std::string>& to, float durationBack) {
    for (const std::string& name : from) SetMixOneToMany(duration, name, to, durationBack);
}

void ZBAnimation::SetMixGroup(float duration, const std::vector<std::string>& group) {
    // Both directions of a pair come up in the two loops, so no return duration is passed. Three
    // different names make nine pairs, of which SetMix drops the three with equal names, leaving
    // six mixes.
    for (const std::string& a : group)
        for (const std::string& b : group) SetMix(duration, a, b);
}

// ---- Queries ---------------------------------------------------------------------------------

const std::string& ZBAnimation::CurrAnimID() const {
    return GetCurrent(0);
}

const std::string& ZBAnimation::GetCurrent(int trackIndex) const {
    // Static because the method returns a reference: a local empty string would be gone when the
    // caller reads it.
    static const std::string none;
    engine::AnimationState* state = AnimationState();
    if (!state) return none;
    auto entry = state->GetCurrent(trackIndex);
    return entry ? entry->AnimationName() : none;
}

float ZBAnimation::CurrDuration() const {
    const engine::Animation* a = GetAnimation(CurrAnimID());
    return a ? a->Duration() : 0.f;
}

float ZBAnimation::CurrTime() const {
    return trackEntry_ ? trackEntry_->TrackTime() : 0.f;
}

float ZBAnimation::Progress() const {
    engine::AnimationState* state = AnimationState();
    if (!state || !trackEntry_) return 0;
    auto current = state->GetCurrent(0);
    const float d = CurrDuration();
    // Without this test an animation of zero length would lead to a division by zero.
    if (!current || d <= 0) return 0;
    const float t = trackEntry_->TrackTime();
    // A looping animation wraps: 5 seconds into a 2 second loop gives 1 / 2 = 0.5. One that does
    // not loop is not capped, so 3 seconds on the track gives 1.5, and callers must not take 1 as
    // the upper bound.
    return current->Loop() ? std::fmod(t, d) / d : t / d;
}

// An animation without a restriction can be cut at any time. The comparison is strict: with a
// restriction of 0.6, a progress of exactly 0.6 still refuses. In a looping animation progress
// falls back to 0 with each round, so the refusal returns too.
bool ZBAnimation::CanBeCut() const {
    auto it = cutRestrictions_.find(CurrAnimID());
    return it == cutRestrictions_.end() || Progress() > it->second;
}

// An andHasReached of -1 asks about the name alone; any other value is a progress ratio that must
// be reached, the exact ratio included.
bool ZBAnimation::IsPlaying(std::string_view animId, float andHasReached) const {
    return CurrAnimID() == animId && (andHasReached == -1 || Progress() >= andHasReached);
}

// Compares the beginning of the name, so "attack" matches "attack_2" as well as "attack" itself.
bool ZBAnimation::IsPlayingType(std::string_view animId) const {
    return CurrAnimID().starts_with(animId);
}

bool ZBAnimation::HasAnim(std::string_view id) const {
    return GetAnimation(id) != nullptr;
}

std::string ZBAnimation::TryId(const std::string& id, const std::string& idDefault) const {
    return HasAnim(id) ? id : idDefault;
}

const engine::Animation* ZBAnimation::GetAnimation(std::string_view id) const {
    engine::Skeleton* s = Skeleton();
    return s ? s->Data().FindAnimation(id) : nullptr;
}

// ---- Events and cut restrictions -------------------------------------------------------------

void ZBAnimation::AddEventAction(const std::string& eventId, Action action) {
    // The first action bound to an event stays: try_emplace leaves an existing entry untouched,
    // and a second call for the same event has no effect.
    eventAction_.try_emplace(eventId, std::move(action));
}

void ZBAnimation::AddCutRestriction(const std::string& animId, float timeRatio) {
    // Unlike an event action, a later ratio replaces the earlier one.
    cutRestrictions_[animId] = timeRatio;
}

void ZBAnimation::AddMultipleCutRestriction(float timeRatio, const std::vector<std::string>& animIds) {
    for (const std::string& id : animIds) AddCutRestriction(id, timeRatio);
}

// ---- Bones -----------------------------------------------------------------------------------

engine::Bone* ZBAnimation::GetBone(const std::string& name) const {
    engine::Skeleton* s = Skeleton();
    engine::Bone* bone = s ? s->FindBone(name) : nullptr;
    if (!bone) engine::Log::Error("No Bone named " + name + " was found in " + id_);
    return bone;
}

engine::Vector3 ZBAnimation::GetBonePos(const std::string& bone, float positionScale) const {
    engine::Bone* b = GetBone(bone);
    engine::ISkeletonComponent* c = Component();
    // With no bone or skeleton the wrapper's own position stands in, so callers get a usable
    // point; the log entry from GetBone tells that the name was not found.
    if (!b || !c) return GetTransform().Position();
    // The scale is applied in the skeleton's space, before the conversion: 0.5 gives the point
    // halfway between the skeleton's origin and the bone, wherever the figure stands in the world.
    return c->SkeletonToWorld(b->WorldPosition() * positionScale);
}

// Works for a world skeleton; otherwise an empty token comes back and the function is dropped. The
// token is also kept in updateFunctions_, so that OnDestroy can take off what the caller has not
// removed.
engine::EventToken ZBAnimation::AddBoneDelegate(BoneDelegate function) {
    engine::WorldSkeleton* w = skelAnim_.Get();
    if (!w) return {};
    engine::EventToken token = w->Instance().UpdateLocal.Add(std::move(function));
    updateFunctions_.push_back(token);
    return token;
}

void ZBAnimation::RemoveBoneDelegate(engine::EventToken token) {
    if (engine::ISkeletonComponent* c = Component()) c->Instance().UpdateLocal.Remove(token);
    std::erase(updateFunctions_, token);
}

void ZBAnimation::OnDestroy() {
    ZBBehaviour::OnDestroy();
    // The skeleton component can belong to another object and go on playing after the wrapper, so
    // the entry's hooks and the bone delegates are removed here and not left to it. Without an
    // animation state there is no entry left to clean.
    if (AnimationState()) Unhook();
    if (engine::ISkeletonComponent* c = Component())
        for (engine::EventToken token : updateFunctions_) c->Instance().UpdateLocal.Remove(token);
    updateFunctions_.clear();
}

// ---- Slots and attachments -------------------------------------------------------------------

bool ZBAnimation::HasSlot(const std::string& slot) const {
    engine::Skeleton* s = Skeleton();
    return s && s->FindSlot(slot) != nullptr;
}

// For callers that expect the slot to exist: a miss is logged as an error and gives null, which
// they must still test. HasSlot asks the same question without logging.
engine::Slot* ZBAnimation::findSlotSafe(const std::string& name) const {
    engine::Skeleton* s = Skeleton();
    engine::Slot* slot = s ? s->FindSlot(name) : nullptr;
    if (!slot) engine::Log::Error("No slot named " + name + " was found in " + id_);
    return slot;
}

const engine::Attachment* ZBAnimation::GetAttachement(const std::string& slot, const std::string& attachment) const {
    engine::Skeleton* s = Skeleton();
    return s ? s->GetAttachment(slot, attachment) : nullptr;
}

bool ZBAnimation::HasAttachment(const std::string& slot, const std::string& attachment) const {
    return GetAttachement(slot, attachment) != nullptr;
}

void ZBAnimation::SetAttachement(const std::string& slot, const std::string& attachment) {
    if (engine::Skeleton* s = Skeleton()) s->SetAttachment(slot, attachment);
}

bool ZBAnimation::SetAttachementSafe(const std::string& slot, const std::string& attachment) {
    engine::WorldSkeleton* w = skelAnim_.Get();
    // Checked first, so a name that the slot does not offer never reaches the skeleton and the
    // attachment shown stays as it is. This variant serves world skeletons and returns false for
    // others.
    if (!w || !GetAttachement(slot, attachment)) return false;
    return w->GetSkeleton()->SetAttachment(slot, attachment);
}

int ZBAnimation::GetNbAttachment(const std::string& slot) const {
    engine::Skeleton* s = Skeleton();
    if (!s) return 0;
    const int index = s->FindSlotIndex(slot);
    // A negative index means the slot does not exist, which counts as no attachments.
    return index < 0 ? 0 : s->AttachmentCount(index);
}

// ---- Rendering -------------------------------------------------------------------------------

bool ZBAnimation::FlipX() const {
    engine::Skeleton* s = Skeleton();
    return s && s->FlipX();
}

void ZBAnimation::SetFlipX(bool flip) {
    if (engine::Skeleton* s = Skeleton()) s->SetFlipX(flip);
}

// Sorting order is handled for world skeletons; a figure on the screen reports 0, and SetSortOrder
// passes it over.
int ZBAnimation::SortOrder() const {
    engine::WorldSkeleton* w = skelAnim_.Get();
    return w ? w->SortingOrder() : 0;
}

void ZBAnimation::SetSortOrder(int order) {
    if (engine::WorldSkeleton* w = skelAnim_.Get()) w->SetSortingOrder(order);
}

engine::Rect ZBAnimation::MeshBounds() const {
    engine::WorldSkeleton* w = skelAnim_.Get();
    return w ? w->MeshBounds() : engine::Rect{};
}

// ---- Alpha and colour ------------------------------------------------------------------------

namespace {
/// Room for the longest (a pulse of a figure's slot with a long name), so that none grows it in
/// play; made as the library loads, not by the first id asked for (a drill's first pulse).
std::string tweenIdBuffer = [] {
    std::string room;
    room.reserve(128);
    return room;
}();

/// `kind` + the figure's id + its object's instance number + `slot`, put together in one buffer
/// that the next call reuses: fades start at every death and every slot is pulsed at each blow,
/// and a tween or a kill takes the id as a view, copying it where it keeps it. The view is good
/// only until the next call, so use it at once (never across a kill, whose callbacks may call).
std::string_view TweenIdOf(std::string_view kind, const std::string& figureId, long long instance,
                           std::string_view slot = {}) {
    std::string& id = tweenIdBuffer;
    // Room for any 64-bit number, which needs at most 20 characters with its sign, so the
    // conversion cannot fail and `ec` goes unread.
    char number[24];
    auto [end, ec] = std::to_chars(number, number + sizeof(number), instance);
    // The parts are joined without separators: kind "Fill", figure "orc", instance 42 and slot
    // "arm" give "Fillorc42arm". The instance number keeps two figures with the same id apart.
    // Starting and cancelling must pass the same parts, or the tween is not found.
    id.assign(kind).append(figureId).append(number, end).append(slot);
    return id;
}
}  // namespace

std::string ZBAnimation::TweenFadeID() const {
    // Copied into a string of its own, because the shared buffer changes with the next id.
    return std::string(TweenIdOf("Fade", id_, Owner().InstanceId()));
}

std::string ZBAnimation::TweenFillID() const {
    return std::string(TweenIdOf("Fill", id_, Owner().InstanceId()));
}

std::string ZBAnimation::TweenPulseID() const {
    return std::string(TweenIdOf("Pulse", id_, Owner().InstanceId()));
}

void ZBAnimation::SetAlpha(float value) {
    if (engine::WorldSkeleton* w = skelAnim_.Get())
        if (engine::Skeleton* s = w->GetSkeleton()) s->color.a = value;
}

namespace {
/// The figure's alpha, looked up at every tween step: the figure may be re-initialised (a new
/// skeleton) or destroyed while the fade runs.
float* FigureAlpha(const engine::TweenPlug& plug) {
    engine::WorldSkeleton* w = plug.Data<engine::Ref<engine::WorldSkeleton>>().Get();
    engine::Skeleton* s = w ? w->GetSkeleton() : nullptr;
    return s ? &s->color.a : nullptr;
}
}  // namespace

void ZBAnimation::Fade(float from, float to, float duration, engine::Ease ease, Action onComplete,
                       float delay) {
    // A `from` of -1 keeps the present alpha as the starting point. Any other value is set at
    // once, before the delay, so the figure already shows it while the fade waits.
    if (from != -1) SetAlpha(from);
    // The figure travels in the tween itself, so starting a fade stores no callable.
    engine::TweenPlug plug;
    plug.Data<engine::Ref<engine::WorldSkeleton>>() = skelAnim_;
    plug.read = [](const engine::TweenPlug& p, float* o) {
        const float* a = FigureAlpha(p);
        o[0] = a ? *a : 0.f;
    };
    plug.write = [](const engine::TweenPlug& p, const float* i) {
        if (float* a = FigureAlpha(p)) *a = i[0];
    };
    auto tween = engine::Tweens::System()
                     .CreateTweener(1, std::move(plug), &to, duration, nullptr, {})
                     .SetDelay(delay)
                     .SetLink(this)
                     .SetId(TweenIdOf("Fade", id_, Owner().InstanceId()));
    tween.SetEase(ease);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void ZBAnimation::CancelFade() {
    // The fade is killed before the alpha is restored; a fade still running would overwrite the 1
    // at its next step.
    engine::Tweens::Kill(TweenIdOf("Fade", id_, Owner().InstanceId()));
    SetAlpha(1);
}

// Slot alpha lives in the slot's own colour, apart from the skeleton's alpha that SetAlpha and
// Fade write, so CancelFade does not restore it.
void ZBAnimation::SetAlphaSlots(float value, const std::vector<std::string>& slots) {
    for (const std::string& name : slots)
        if (engine::Slot* slot = findSlotSafe(name)) slot->color.a = value;
}

float ZBAnimation::GetAlphaSlot(const std::string& slot) const {
    engine::Slot* s = findSlotSafe(slot);
    return s ? s->color.a : 0.f;
}

void ZBAnimation::SetSlotColor(const std::string& slotName, engine::Color color) {
    if (engine::Slot* slot = findSlotSafe(slotName)) slot->color = color;
}

// The whole colour is replaced, alpha included, so this overrides what SetAlphaSlots has set.
void ZBAnimation::SetAllSlotsColor(engine::Color color) {
    if (engine::WorldSkeleton* w = skelAnim_.Get())
        if (engine::Skeleton* s = w->GetSkeleton())
            for (engine::Slot& slot : s->Slots()) slot.color = color;
}

// ---- Fills and pulses ------------------------------------------------------------------------

engine::Material* ZBAnimation::SlotMaterial(int slotIndex, const engine::Material* source) {
    engine::WorldSkeleton* w = skelAnim_.Get();
    // WorldSlotIndex gives -1 without a world skeleton, and a slot that is not found has a
    // negative index too; both end here as null, which the fills and pulses take as nothing to do.
    if (!w || slotIndex < 0) return nullptr;
    auto& materials = w->CustomSlotMaterials();
    auto it = materials.find(slotIndex);
    // The slot gets a copy of its own at first use, so that filling it leaves the figure's shared
    // material alone. `source` counts just at that moment: a slot that already has a material
    // keeps it, whatever a later pulse passes.
    if (it == materials.end()) it = materials.emplace(slotIndex, source ? *source : w->GetMaterial()).first;
    return &it->second;
}

int ZBAnimation::WorldSlotIndex(const std::string& slot) const {
    engine::WorldSkeleton* w = skelAnim_.Get();
    engine::Skeleton* s = w ? w->GetSkeleton() : nullptr;
    return s ? s->FindSlotIndex(slot) : -1;
}

namespace {
// A slot material looked up at every tween step: re-initialising the figure drops its slot
// materials, and the figure may be destroyed while the tween runs.
struct SlotPhase {
    engine::Ref<engine::WorldSkeleton> figure;
    int index;
    engine::Material* Get() const {
        engine::WorldSkeleton* w = figure.Get();
        if (!w) return nullptr;
        auto& materials = w->CustomSlotMaterials();
        // A plain lookup, not SlotMaterial: a tween step that comes after the materials were
        // dropped must do nothing and not create a new one.
        auto it = materials.find(index);
        return it == materials.end() ? nullptr : &it->second;
    }
    // The call without an argument reads the phase, giving 0 when the material is gone; the one
    // with a value writes it.
    float operator()() const {
        engine::Material* m = Get();
        return m ? m->GetFloat(kFillPhase) : 0.f;
    }
    void operator()(float v) const {
        if (engine::Material* m = Get()) m->SetFloat(kFillPhase, v);
    }
};

/// A tween of a slot's fill phase: the slot travels in the tween itself, so making one calls for
/// no callable (what Tweens::To would store).
engine::Tween TweenSlotPhase(const SlotPhase& phase, float end, float duration) {
    engine::TweenPlug plug;
    plug.Data<SlotPhase>() = phase;
    plug.read = [](const engine::TweenPlug& p, float* o) { o[0] = p.Data<SlotPhase>()(); };
    plug.write = [](const engine::TweenPlug& p, const float* i) { p.Data<SlotPhase>()(i[0]); };
    return engine::Tweens::System().CreateTweener(1, std::move(plug), &end, duration, nullptr, {});
}

}  // namespace

void ZBAnimation::FillSlot(const std::string& slot, engine::Color color, float intensity) {
    engine::Material* m = SlotMaterial(WorldSlotIndex(slot));
    if (!m) return;
    m->SetFloat(kFillPhase, intensity);
    m->SetColor(kFillColor, color);
}

void ZBAnimation::FillAllSlots(engine::Color color, float intensity) {
    engine::WorldSkeleton* w = skelAnim_.Get();
    engine::Skeleton* s = w ? w->GetSkeleton() : nullptr;
    if (!s) return;
    // Goes through SlotMaterial, so slots without a material of their own receive one here, even
    // when the intensity is 0.
    for (engine::Slot& slot : s->Slots())
        if (engine::Material* m = SlotMaterial(slot.Index())) {
            m->SetFloat(kFillPhase, intensity);
            m->SetColor(kFillColor, color);
        }
}

// Makes the slot materials ahead of time, so the first fill or pulse in play has no material to
// copy. Slots that already have one are skipped, since their phase may be in use. Call it after
// the set-up, as initialising the figure again drops these materials.
void ZBAnimation::PrepareFills() {
    engine::WorldSkeleton* w = skelAnim_.Get();
    engine::Skeleton* s = w ? w->GetSkeleton() : nullptr;
    if (!s) return;
    const auto& materials = w->CustomSlotMaterials();
    for (engine::Slot& slot : s->Slots())
        if (!materials.contains(slot.Index()))
            if (engine::Material* m = SlotMaterial(slot.Index())) {
                m->SetFloat(kFillPhase, 0);
                m->SetColor(kFillColor, engine::Color::White());
            }
}

// `index` finds the material and `name` goes into the tween id; they must mean the same slot,
// because CancelFill rebuilds the id from the slot's name. An earlier fill of the slot is killed,
// or two tweens would write the same phase.
void ZBAnimation::FillSmoothIndex(int index, const std::string& name, engine::Color color, float intensity,
                                  float duration, engine::Ease ease) {
    engine::Material* m = SlotMaterial(index);
    if (!m) return;
    // The fill climbs from nothing: with an intensity of 0.8 the phase goes from 0 to 0.8 and
    // stays there until another call changes it.
    m->SetFloat(kFillPhase, 0);
    m->SetColor(kFillColor, color);
    // The id is written again for the new tween: a kill may run callbacks that reuse the buffer.
    engine::Tweens::Kill(TweenIdOf("Fill", id_, Owner().InstanceId(), name));
    TweenSlotPhase(SlotPhase{skelAnim_, index}, intensity, duration)
        .SetEase(ease)
        .SetLink(this)
        .SetId(TweenIdOf("Fill", id_, Owner().InstanceId(), name));
}

void ZBAnimation::FillSmoothSlot(const std::string& slot, engine::Color color, float intensity, float duration,
                                 engine::Ease ease) {
    FillSmoothIndex(WorldSlotIndex(slot), slot, color, intensity, duration, ease);
}

void ZBAnimation::FillSmoothManySlots(engine::Color color, float intensity, float duration, engine::Ease ease,
                                      const std::vector<std::string>& slots) {
    if (!skelAnim_) return;
    for (const std::string& slot : slots) FillSmoothSlot(slot, color, intensity, duration, ease);
}

void ZBAnimation::FillSmoothAllSlots(engine::Color color, float intensity, float duration, engine::Ease ease) {
    FillSmoothSlotsExcept(color, intensity, duration, ease, {});
}

void ZBAnimation::FillSmoothSlotsExcept(engine::Color color, float intensity, float duration, engine::Ease ease,
                                        const std::vector<std::string>& excludedSlots) {
    engine::WorldSkeleton* w = skelAnim_.Get();
    engine::Skeleton* s = w ? w->GetSkeleton() : nullptr;
    if (!s) return;
    // Names are compared exactly, and an empty exclusion list lets every slot through, which is
    // how FillSmoothAllSlots uses it.
    for (const engine::Slot& slot : s->Slots())
        if (std::find(excludedSlots.begin(), excludedSlots.end(), slot.Name()) == excludedSlots.end())
            FillSmoothIndex(slot.Index(), slot.Name(), color, intensity, duration, ease);
}

// The reverse of a smooth fill: the phase starts at the intensity and falls to 0, so an intensity
// of 0.8 flashes and fades away by itself. `material` matters just for a slot that has no material
// yet, as SlotMaterial keeps an existing one.
void ZBAnimation::PulseIndex(int index, const std::string& name, engine::Color color, float intensity, float duration,
                             engine::Ease ease, const engine::Material* material) {
    engine::Material* m = SlotMaterial(index, material);
    if (!m) return;
    m->SetFloat(kFillPhase, 0);
    m->SetColor(kFillColor, color);
    engine::Tweens::Kill(TweenIdOf("Pulse", id_, Owner().InstanceId(), name));  // as for fills
    auto tween = TweenSlotPhase(SlotPhase{skelAnim_, index}, 0.f, duration)
                     .From(intensity)
                     .SetLink(this)
                     .SetId(TweenIdOf("Pulse", id_, Owner().InstanceId(), name));
    tween.SetEase(ease);
}

void ZBAnimation::PulseSlot(const std::string& slot, engine::Color color, float intensity, float duration,
                            engine::Ease ease, const engine::Material* material) {
    PulseIndex(WorldSlotIndex(slot), slot, color, intensity, duration, ease, material);
}

void ZBAnimation::PulseManySlots(engine::Color color, float intensity, float duration, engine::Ease ease,
                                 const engine::Material* material, const std::vector<std::string>& slots) {
    for (const std::string& slot : slots) PulseSlot(slot, color, intensity, duration, ease, material);
}

void ZBAnimation::PulseAllSlot(engine::Color color, float intensity, float duration, engine::Ease ease) {
    engine::WorldSkeleton* w = skelAnim_.Get();
    engine::Skeleton* s = w ? w->GetSkeleton() : nullptr;
    if (!s) return;
    for (const engine::Slot& slot : s->Slots())
        PulseIndex(slot.Index(), slot.Name(), color, intensity, duration, ease, nullptr);
}

// Pulses the figure's shared material in one tween instead of one per slot; the phases in the
// slots' own materials are not touched. The tween is linked to the skeleton component but has no
// id, so it is not among those that CancelPulse looks for.
void ZBAnimation::PulseSkeleton(engine::Color color, float intensity, float duration, float delay) {
    engine::WorldSkeleton* w = skelAnim_.Get();
    if (!w) return;
    w->GetMaterial().SetFloat(kFillPhase, 0);
    w->GetMaterial().SetColor(kFillColor, color);
    // The callables hold this reference and not `w`, since the component may be destroyed while
    // the pulse waits or runs.
    engine::Ref<engine::WorldSkeleton> figure(w);
    engine::Tweens::To(
        [figure] {
            engine::WorldSkeleton* f = figure.Get();
            return f ? f->GetMaterial().GetFloat(kFillPhase) : 0.f;
        },
        [figure](float v) {
            if (engine::WorldSkeleton* f = figure.Get()) f->GetMaterial().SetFloat(kFillPhase, v);
        },
        0.f, duration)
        .From(intensity)
        .SetDelay(delay)
        .SetLink(w);
}

void ZBAnimation::CancelFill() {
    if (engine::Skeleton* s = Skeleton())
        for (const engine::Slot& slot : s->Slots())
            engine::Tweens::Kill(TweenIdOf("Fill", id_, Owner().InstanceId(), slot.Name()));
    // Comes after the kills, because a fill still running would raise the phase again at its next
    // step.
    FillAllSlots(engine::Color::White(), 0);
}

// Works in the same order as CancelFill. Fills and pulses share one phase per slot, so the reset
// at the end also clears a finished fill that was still showing.
void ZBAnimation::CancelPulse() {
    if (engine::Skeleton* s = Skeleton())
        for (const engine::Slot& slot : s->Slots())
            engine::Tweens::Kill(TweenIdOf("Pulse", id_, Owner().InstanceId(), slot.Name()));
    FillAllSlots(engine::Color::White(), 0);
}

// ---- Debugging -------------------------------------------------------------------------------

std::string ZBAnimation::ToString() const {
    const std::string current = CurrAnimID();
    std::string text = "[ZBAnimation:playing=" + (current.empty() ? std::string("<none>") : current) + ", ";
    if (engine::WorldSkeleton* w = skelAnim_.Get()) {
        std::vector<std::string> slots;
        if (engine::Skeleton* s = w->GetSkeleton())
            for (const engine::Slot& slot : s->Slots()) slots.push_back(slot.Name());
        text += ZBExtCollection::Log(slots, "Slots", false) + "]";
    }
    return text;
}

}  // namespace RUzevivur
