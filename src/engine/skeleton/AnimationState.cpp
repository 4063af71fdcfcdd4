/*
 * Plays animations on numbered tracks and poses a skeleton from them. Each track holds a current
 * entry, linked through next_ to those queued after it and through mixingFrom_ to those it is
 * fading from. Update moves the times on, starts queued entries and collects event keys; Apply
 * then lays the tracks over the setup pose from the lowest up, without moving time. Notifications
 * are queued while the tracks change and delivered by Drain afterwards, so handlers meet finished
 * tracks and may call back in. Entries come from a pool and are handed out again once nothing else
 * holds them.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Blend.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {
// Longest chain of entries mixing into each other that is kept (older ones are ended).
constexpr int kMaxMixDepth = 4;
// Loop passes raised in one update at most (a frame cannot usefully be longer).
constexpr int kMaxPasses = 64;
// Entries a track holds at once: the current one and those it mixes from, one queued after it,
// and one that game code keeps after it ended (the last one it played).
constexpr int kEntriesPerTrack = kMaxMixDepth + 2;
// Handlers a spare entry keeps room for in its event and completion lists, the two that figures
// listen to (once each) on the entries they play; the other lists cost nothing while nobody
// listens, and a list that once held more keeps that room.
constexpr size_t kHandlersPerNotification = 1;

using blend::Toward;
using blend::TowardAngle;
}  // namespace

// ---- AnimationStateData ----

AnimationStateData::AnimationStateData(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // The default serves pairs without a duration of their own. The skeleton data names its pairs
    // by animation index, and a later SetMix replaces what is entered here.
    defaultMix_ = data_->DefaultMix();
    const auto& animations = data_->Animations();
    for (const SkeletonData::Mix& m : data_->Mixes()) SetMix(*animations[m.from], *animations[m.to], m.duration);
}

// If either name is unknown, the durations stay as they were.
bool AnimationStateData::SetMix(std::string_view from, std::string_view to, float seconds) {
    const Animation* a = data_->FindAnimation(from);
    const Animation* b = data_->FindAnimation(to);
    if (!a || !b) return false;
    SetMix(*a, *b, seconds);
    return true;
}

void AnimationStateData::SetMix(const Animation& from, const Animation& to, float seconds) {
    mixes_[Key(from, to)] = seconds;
}

float AnimationStateData::GetMix(const Animation& from, const Animation& to) const {
    auto it = mixes_.find(Key(from, to));
    return it == mixes_.end() ? defaultMix_ : it->second;
}

// True also for a pair whose own duration is 0 or equals the default, which GetMix alone cannot
// tell apart from a fallback.
bool AnimationStateData::HasMix(const Animation& from, const Animation& to) const {
    return mixes_.count(Key(from, to)) != 0;
}

// ---- TrackEntry ----

TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation& animation, int track, bool loop)
    : data_(std::move(data)), animation_(&animation), track_(track), loop_(loop) {}

// NewEntry calls this on entries that only the pool holds. Dropping the links lowers the use count
// of the entries behind them, which may make those spare in turn.
void TrackEntry::Release() {
    next_.reset();
    mixingFrom_.reset();
    Started.Clear();
    Interrupted.Clear();
    Completed.Clear();
    Ended.Clear();
    EventRaised.Clear();
}

// Puts the playback fields back to their starting values; links and handler lists are Release's
// part. With firstUpdate_ set again, the first Collect includes keys at the very start time.
void TrackEntry::Reuse(const Animation& animation, int track, bool loop) {
    animation_ = &animation;
    track_ = track;
    loop_ = loop;
    active_ = true;
    firstUpdate_ = true;
    current_ = false;
    timeScale_ = 1;
    trackTime_ = 0;
    lastTime_ = 0;
    alpha_ = 1;
    mixDuration_ = 0;
    mixTime_ = 0;
    delay_ = 0;
}

// Moving lastTime_ along makes this a jump: keys between the old and the new time are not raised.
// After a jump to 1.5, an update to 1.6 raises only what lies from 1.5 on.
void TrackEntry::SetTrackTime(float time) {
    trackTime_ = time;
    lastTime_ = time;
}

float TrackEntry::AnimationTime() const {
    const float d = animation_->Duration();
    if (loop_ && d > 0) {
        // fmod keeps the sign of the track time, so with a duration of 1, 2.5 gives 0.5, but -0.25
        // stays -0.25 and has to be lifted to 0.75.
        float t = std::fmod(trackTime_, d);
        return t < 0 ? t + d : t;
    }
    return std::clamp(trackTime_, 0.f, d);
}

// ---- AnimationState ----

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() {
    // Entries held elsewhere outlive the state: mark them finished, without notifications.
    for (auto& current : tracks_) {
        // Entries being mixed from and entries queued hang on separate links of the current one,
        // hence two walks.
        for (auto e = current; e; e = e->mixingFrom_) e->active_ = false;
        for (auto e = current ? current->next_ : nullptr; e; e = e->next_) e->active_ = false;
    }
}

const Animation* AnimationState::Find(std::string_view name) const {
    const Animation* a = data_->Data().FindAnimation(name);
    if (!a)
        Log::Warning("AnimationState: skeleton '" + data_->Data().Name() + "' has no animation '" + std::string(name) + "'");
    return a;
}

// Needs track >= 0, which the callers check. A use count of 1 means that only entries_ holds the
// entry; a pointer kept by a track, a link, a waiting notice or game code keeps it from being
// handed out again. The pool grows only when no entry is spare.
std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation& animation, bool loop) {
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    // A spare entry still links to the entries it was queued before or mixed from: let go of
    // those first, so that they can be spare too.
    for (auto& e : entries_)
        if (e.use_count() == 1) e->Release();
    for (auto& e : entries_)
        if (e.use_count() == 1) {
            e->Reuse(animation, track, loop);
            return e;
        }
    entries_.push_back(std::make_shared<TrackEntry>(data_->SharedData(), animation, track, loop));
    return entries_.back();
}

void AnimationState::ReserveTracks(int tracks) {
    const auto& animations = data_->Data().Animations();
    if (tracks <= 0 || animations.empty()) return;  // with no animation nothing ever plays
    if (tracks_.capacity() < static_cast<size_t>(tracks)) tracks_.reserve(tracks);
    // Six entries a track, so two tracks ask for twelve.
    const size_t want = static_cast<size_t>(tracks) * kEntriesPerTrack;
    if (entries_.capacity() < want) entries_.reserve(want);
    while (entries_.size() < want) {
        // The first animation is only a placeholder, since an entry must refer to one; Reuse puts
        // the real one in.
        auto spare = std::make_shared<TrackEntry>(data_->SharedData(), *animations.front(), 0, false);
        spare->active_ = false;  // in no state until it is handed out
        spare->EventRaised.Reserve(kHandlersPerNotification);
        spare->Completed.Reserve(kHandlersPerNotification);
        entries_.push_back(std::move(spare));
    }
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* a = Find(name);
    return a ? SetAnimation(track, *a, loop) : nullptr;
}

// Replaces whatever the track plays and drops its queue. Outside a handler, Started has already
// gone out when the entry is returned, so a handler added to the returned entry comes too late for
// it.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    if (track < 0) return nullptr;
    auto entry = NewEntry(track, animation, loop);
    std::shared_ptr<TrackEntry> current = tracks_[track];
    if (current) {
        DropQueue(*current);
        Queue(Kind::Interrupted, current);
        // firstUpdate_ stays set until Collect has run. If A is playing and B and then C are set
        // before the next Update, C mixes from A, and B is both interrupted and ended.
        if (current->firstUpdate_) {
            // It never played a frame: drop it and mix from whatever it was mixing from.
            entry->mixingFrom_ = std::move(current->mixingFrom_);
            current->mixingFrom_ = nullptr;
            current->active_ = false;
            Queue(Kind::Ended, current);
        } else {
            entry->mixingFrom_ = current;
        }
        // Looked up only now because the source may be the older entry taken over above. With a
        // duration of 0 the source stays linked until the next Update, but Apply already gives the
        // new entry its full weight.
        if (entry->mixingFrom_) entry->mixDuration_ = data_->GetMix(entry->mixingFrom_->GetAnimation(), animation);
    }
    entry->current_ = true;
    // Set before Drain, so that a handler asking for the current entry gets this one.
    tracks_[track] = entry;
    Queue(Kind::Started, entry);
    TrimChain(*entry);
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* a = Find(name);
    return a ? AddAnimation(track, *a, loop, delay) : nullptr;
}

// On an empty track the entry becomes current at once and `delay` is a wait counted down by
// Update. Behind another entry, delay_ is instead a point on that entry's track time at which this
// one takes over.
std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const Animation& animation, bool loop, float delay) {
    if (track < 0) return nullptr;
    auto entry = NewEntry(track, animation, loop);
    std::shared_ptr<TrackEntry> last = tracks_[track];
    if (!last) {
        entry->delay_ = std::max(0.f, delay);
        entry->current_ = true;
        tracks_[track] = entry;
        Queue(Kind::Started, entry);
        Drain();
        return entry;
    }
    while (last->next_) last = last->next_;
    const float d = last->Duration();
    float end = d;
    // A looping current entry ends at the end of the loop it is in; anything else at its
    // first pass.
    if (last->current_ && last->loop_ && d > 0) end = (std::floor(last->trackTime_ / d) + 1) * d;
    // With a looping current entry of duration 2 at track time 5, end is 6, and a delay of -0.5
    // starts this one at 5.5, before the loop is over. A point already passed means a start in the
    // next Update.
    entry->delay_ = end + delay;
    entry->mixDuration_ = data_->GetMix(last->GetAnimation(), animation);
    last->next_ = entry;
    return entry;
}

// Ends the track without a mix: the next Apply starts from the setup pose and this track no longer
// adds to it. Queued entries are reported ended first, then the current one, then those it was
// mixing from.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track]) return;
    std::shared_ptr<TrackEntry> current = std::move(tracks_[track]);
    tracks_[track] = nullptr;
    DropQueue(*current);
    EndChain(current);
    Drain();
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (!tracks_[i]) continue;
        std::shared_ptr<TrackEntry> current = std::move(tracks_[i]);
        tracks_[i] = nullptr;
        DropQueue(*current);
        EndChain(current);
    }
    // Drained once after the loop, so handlers find all the tracks empty and an animation they
    // start is not cleared again.
    Drain();
}

// The entry may still be waiting for its delay. A track never used gives nullptr, as a cleared one
// does.
std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track];
}

// Ends the entry and everything it mixes from, newest first. Taking the pointer by value keeps
// each entry alive while it is unlinked; afterwards its notice holds it until delivery.
void AnimationState::EndChain(std::shared_ptr<TrackEntry> entry) {
    while (entry) {
        entry->active_ = false;
        Queue(Kind::Ended, entry);
        std::shared_ptr<TrackEntry> older = std::move(entry->mixingFrom_);
        entry->mixingFrom_ = nullptr;
        entry = std::move(older);
    }
}

// The entry passed in keeps playing; only those queued behind it end. They get Ended although they
// never had a Started.
void AnimationState::DropQueue(TrackEntry& entry) {
    std::shared_ptr<TrackEntry> n = std::move(entry.next_);
    entry.next_ = nullptr;
    while (n) {
        n->active_ = false;
        Queue(Kind::Ended, n);
        std::shared_ptr<TrackEntry> after = std::move(n->next_);
        n->next_ = nullptr;
        n = std::move(after);
    }
}

void AnimationState::TrimChain(TrackEntry& entry) {
    TrackEntry* e = &entry;
    for (int depth = 1; e->mixingFrom_; ++depth, e = e->mixingFrom_.get()) {
        // Counts the entry itself as 1, so at depth 4 `e` is the fourth of the chain and the fifth
        // and older ones end. This also bounds the recursion in ApplyEntry.
        if (depth >= kMaxMixDepth) {
            std::shared_ptr<TrackEntry> rest = std::move(e->mixingFrom_);
            e->mixingFrom_ = nullptr;
            EndChain(std::move(rest));
            return;
        }
    }
}

void AnimationState::Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry) {
    // noticeCount_ says how many notices are waiting, not how many the deque holds. Slots left
    // from earlier drains are filled again, and the deque grows only when all are taken.
    if (noticeCount_ == notices_.size()) notices_.emplace_back();
    Notice& n = notices_[noticeCount_++];
    n.kind = kind;
    n.entry = entry;
}

void AnimationState::QueueEvent(const std::shared_ptr<TrackEntry>& entry, const EventKey& key) {
    Queue(Kind::Event, entry);
    // The notice just queued. The key's values are copied into it, as delivery comes later.
    AnimationEvent& ev = notices_[noticeCount_ - 1].event;
    ev.name = data_->Data().Events()[key.event].name;  // assignment keeps the string's storage
    ev.time = key.time;
    ev.intValue = key.intValue;
    ev.floatValue = key.floatValue;
    ev.stringValue = key.stringValue;
}

void AnimationState::Drain() {
    if (draining_) return;  // the outer drain delivers what handlers queue
    draining_ = true;
    // Handlers run guarded (each event handler is); the queue is emptied however the drain ends.
    ScopeExit done([this] {
        // Letting go of the entries here lets the pool count them as spare again; the slots
        // themselves stay for the next notices.
        for (size_t i = 0; i < noticeCount_; ++i) notices_[i].entry.reset();
        noticeCount_ = 0;
        draining_ = false;
    });
    // notices_ is a deque: handlers may queue more while a notice is being delivered.
    for (size_t i = 0; i < noticeCount_; ++i) {
        Notice& n = notices_[i];
        std::shared_ptr<TrackEntry> keep = n.entry;
        TrackEntry& e = *keep;
        switch (n.kind) {
            case Kind::Started:
                // The entry's own handlers hear each notice before those of the whole state.
                e.Started.Invoke(e);
                Started.Invoke(e);
                break;
            case Kind::Interrupted:
                e.Interrupted.Invoke(e);
                Interrupted.Invoke(e);
                break;
            case Kind::Completed:
                e.Completed.Invoke(e);
                Completed.Invoke(e);
                break;
            case Kind::Ended:
                e.Ended.Invoke(e);
                Ended.Invoke(e);
                break;
            case Kind::Event:
                e.EventRaised.Invoke(e, notices_[i].event);
                EventRaised.Invoke(e, notices_[i].event);
                break;
        }
    }
}

// Queues the event keys and completions between the last collected time and `to`, and remembers
// `to` for the next call. The old time itself is left out except on the first call, so a key
// falling exactly on an update is raised once. When time ran backwards nothing is raised, but
// lastTime_ still follows.
void AnimationState::Collect(const std::shared_ptr<TrackEntry>& entry, float to) {
    TrackEntry& e = *entry;
    const float from = e.lastTime_;
    const bool inclusive = e.firstUpdate_;
    e.firstUpdate_ = false;
    e.lastTime_ = to;
    if (to < from) return;
    const Animation& anim = *e.animation_;
    const float d = anim.Duration();
    auto raise = [&](const EventKey& k) { QueueEvent(entry, k); };

    if (!e.loop_ || d <= 0) {
        anim.ForEachEvent(from, std::min(to, d), inclusive, raise);
        // Completion is queued only by the step that reaches the end: with duration 1, from 0.9 to
        // 1.1 completes and from 1.1 on does not. The inclusive case lets an animation of duration
        // 0 complete on its first update.
        if ((from < d || (inclusive && from <= d)) && to >= d) Queue(Kind::Completed, entry);
        return;
    }

    // Looping: each pass raises its keys, then its completion.
    double passStart = std::floor(static_cast<double>(from) / d) * d;
    float localFrom = static_cast<float>(from - passStart);
    bool localInclusive = inclusive;
    // With duration 1, a step from 0 to 100.5 would be 101 passes. passStart becomes 100 - 63 =
    // 37, which leaves 64 passes, the last one unfinished.
    if ((to - passStart) / d > kMaxPasses) {
        // An absurdly long step: only the last passes are raised.
        passStart = std::floor(static_cast<double>(to) / d) * d - (kMaxPasses - 1) * static_cast<double>(d);
        localFrom = 0;
        localInclusive = true;
    }
    for (;;) {
        const double passEnd = passStart + d;
        const float localTo = static_cast<float>(std::min<double>(to, passEnd) - passStart);
        // With duration 1, a step from 0.8 to 2.3 raises keys in 0.8-1, completes, raises 0-1,
        // completes, then raises 0-0.3. Later passes include their start, or a key at time 0 would
        // be heard only once.
        anim.ForEachEvent(localFrom, localTo, localInclusive, raise);
        // Landing exactly on the end completes the pass and also opens the next one, whose keys at
        // time 0 are raised now; the next call leaves them out.
        if (to < passEnd) break;
        Queue(Kind::Completed, entry);
        passStart = passEnd;
        localFrom = 0;
        localInclusive = true;
    }
}

// Moves the fading entries on, each at its own time scale, while the mix itself runs on unscaled
// by the entry. Collect is not called for them, so an entry being mixed from raises no more events
// or completions.
void AnimationState::UpdateMixingFrom(TrackEntry& to, float delta) {
    TrackEntry* from = to.mixingFrom_.get();
    if (!from) return;
    from->trackTime_ += delta * from->timeScale_;
    UpdateMixingFrom(*from, delta);
    to.mixTime_ += delta;
    // The source ends together with whatever it was still mixing from itself.
    if (to.mixTime_ >= to.mixDuration_) {
        std::shared_ptr<TrackEntry> done = std::move(to.mixingFrom_);
        to.mixingFrom_ = nullptr;
        EndChain(std::move(done));
    }
}

// Handlers run only in the Drain at the end, so the tracks cannot change under the loop.
void AnimationState::Update(float delta) {
    delta *= timeScale_;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        std::shared_ptr<TrackEntry> current = tracks_[i];
        if (!current) continue;
        float d = delta;
        if (current->delay_ > 0) {
            // Waiting to start.
            current->delay_ -= d;
            if (current->delay_ > 0) continue;
            // What is left of the step after the wait: a delay of 0.1 with a step of 0.25 plays
            // the first 0.15.
            d = -current->delay_;
            current->delay_ = 0;
        }
        current->trackTime_ += d * current->timeScale_;
        UpdateMixingFrom(*current, d);

        // Queued entries whose start has come (several when they are short).
        while (current->next_ && current->trackTime_ >= current->next_->delay_) {
            std::shared_ptr<TrackEntry> next = current->next_;
            const float start = next->delay_;
            // Raises the old entry's keys only up to the takeover, before Started is queued for
            // the next one.
            Collect(current, start);
            // Track time past the takeover, turned back into unscaled time: 0.3 over at time scale
            // 2 is 0.15. The next entry starts that far in, so a long frame loses no time.
            const float overflow = current->timeScale_ > 0 ? (current->trackTime_ - start) / current->timeScale_ : 0;
            // Cleared before the new entry links back through mixingFrom_; otherwise the two would
            // own each other and never become spare.
            current->next_ = nullptr;
            next->mixingFrom_ = current;
            // The takeover point has served its purpose; left above 0, Update and Apply would take
            // it for a wait.
            next->delay_ = 0;
            next->current_ = true;
            next->trackTime_ = overflow * next->timeScale_;
            next->mixTime_ = overflow;
            tracks_[i] = next;
            Queue(Kind::Started, next);
            if (next->mixTime_ >= next->mixDuration_ && next->mixDuration_ <= 0) {
                // No mix: the previous entry ends at once.
                EndChain(std::move(next->mixingFrom_));
                next->mixingFrom_ = nullptr;
            }
            TrimChain(*next);
            // The new entry's own queue is looked at next, so a single step can run through
            // several short entries.
            current = std::move(next);
        }
        Collect(current, current->trackTime_);
    }
    Drain();
}

// Bones start from the setup pose each time, but slot colours and attachments are not reset here
// and keep their last values where nothing keys them.
void AnimationState::Apply(Skeleton& skeleton) {
    skeleton.SetBonesToSetupPose();
    auto& bones = skeleton.Bones();
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* entry = tracks_[i].get();
        if (!entry || entry->delay_ > 0) continue;
        const float* base = nullptr;
        if (i > 0) {
            // Upper tracks mix out toward the pose the tracks below made.
            base_.resize(bones.size() * 5);
            for (size_t b = 0; b < bones.size(); ++b) {
                float* p = &base_[b * 5];
                // Five floats a bone, in the order ApplyEntry reads them: x, y, rotation, scaleX,
                // scaleY.
                p[0] = bones[b].x, p[1] = bones[b].y, p[2] = bones[b].rotation, p[3] = bones[b].scaleX, p[4] = bones[b].scaleY;
            }
            base = base_.data();
        }
        ApplyEntry(*entry, skeleton, entry->alpha_, true, base);
    }
}

// Applies the chain from the oldest entry to the newest, each laid over the result so far.
// `weight` is the current entry's alpha for the whole chain; the alpha of an entry being mixed
// from is not used. `base` is null on track 0, where the setup pose takes its place.
void AnimationState::ApplyEntry(TrackEntry& e, Skeleton& skeleton, float weight, bool current, const float* base) {
    const Animation& anim = *e.animation_;
    const float t = e.AnimationTime();
    if (!e.mixingFrom_) {
        anim.ApplyBones(skeleton, t, weight);
        anim.ApplyColors(skeleton, t, weight);
    } else {
        ApplyEntry(*e.mixingFrom_, skeleton, weight, false, base);
        const float a = e.mixDuration_ > 0 ? std::min(1.f, e.mixTime_ / e.mixDuration_) : 1.f;
        // A mix 0.1 into 0.4 gives a = 0.25, which at a weight of 0.8 moves the pose by 0.2.
        const float w = weight * a;
        anim.ApplyBones(skeleton, t, w);
        anim.ApplyColors(skeleton, t, w);
        // What this animation does not key goes back toward the pose below it.
        constexpr uint8_t all = Animation::kRotate | Animation::kTranslate | Animation::kScale;
        auto& bones = skeleton.Bones();
        for (size_t j = 0; j < bones.size(); ++j) {
            const uint8_t ch = anim.BoneChannels(static_cast<int>(j));
            if (ch == all) continue;
            Bone& b = bones[j];
            const BoneData& s = b.Data();
            const float* p = base ? base + j * 5 : nullptr;
            // Without this, a channel keyed only by the old animation would hold its pose through
            // the mix and jump when the old entry ends.
            if (!(ch & Animation::kTranslate)) {
                b.x = Toward(b.x, p ? p[0] : s.x, w);
                b.y = Toward(b.y, p ? p[1] : s.y, w);
            }
            if (!(ch & Animation::kRotate)) b.rotation = TowardAngle(b.rotation, p ? p[2] : s.rotation, w);
            if (!(ch & Animation::kScale)) {
                b.scaleX = Toward(b.scaleX, p ? p[3] : s.scaleX, w);
                b.scaleY = Toward(b.scaleY, p ? p[4] : s.scaleY, w);
            }
        }
    }
    // Attachments cannot be blended, so they follow the current entry from its first frame, and
    // those of entries being mixed from are left out.
    if (current) anim.ApplyAttachments(skeleton, t);
}

}  // namespace engine
