#pragma once
// Animation state: plays animations on numbered tracks, queues follow-ups, mixes between
// entries and reports events and completions per track entry.
//
// Timing (Update) and posing (Apply) are separate: Update advances every entry, starts queued
// entries, and raises the notifications; Apply only poses a skeleton. A headless figure that is
// never drawn therefore keeps exactly the same timing and events.
//
// Notifications, per entry and on the state for every entry:
//   Started      the entry became current (set, or a queued entry reached its start);
//   Interrupted  another entry was set over it (it may keep mixing out);
//   Completed    a non-looping entry reached its end; a looping one reached the end of a loop
//                (once per loop, however long the frame);
//   EventRaised  an event key was passed, once per pass, in time order, even when one frame
//                passes several keys; a key at time 0 is raised on the entry's first update;
//   Ended        the entry left the state (mixed out, cleared, replaced or dropped from a queue).
// They run at the end of Update (or at once, for Started and Interrupted raised by a call from
// game code). Handlers may set, add and clear animations: notifications that causes are
// delivered after those already waiting, in order.
//
// Entries are shared: game code may keep a std::shared_ptr<TrackEntry> as long as it likes. Once
// it has ended it stays readable and its setters no longer affect anything.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Skeleton;
class AnimationState;

/// Mix durations: a default, and per ordered pair of animations.
class AnimationStateData {
public:
    /// Starts with the default mix and the pair mixes written in the data file.
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }
    float DefaultMix() const { return defaultMix_; }
    void SetDefaultMix(float seconds) { defaultMix_ = seconds; }
    /// False (and nothing set) when either name is not an animation of the data.
    bool SetMix(std::string_view from, std::string_view to, float seconds);
    void SetMix(const Animation& from, const Animation& to, float seconds);
    /// The pair's mix, or the default mix.
    float GetMix(const Animation& from, const Animation& to) const;
    bool HasMix(const Animation& from, const Animation& to) const;
    void ClearMixes() { mixes_.clear(); }

private:
    static uint64_t Key(const Animation& from, const Animation& to) {
        return (static_cast<uint64_t>(from.Index()) << 32) | static_cast<uint32_t>(to.Index());
    }
    std::shared_ptr<const SkeletonData> data_;
    float defaultMix_ = 0;
    std::unordered_map<uint64_t, float> mixes_;
};

/// An event raised by an entry: the event's name and the key's payloads. A plain value: it can
/// be kept after the handler returns.
struct AnimationEvent {
    std::string name;
    float time = 0;  // key time within the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation& animation, int track, bool loop);
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const Animation& GetAnimation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->Name(); }
    float Duration() const { return animation_->Duration(); }
    int TrackIndex() const { return track_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Multiplies the time this entry advances by (0 freezes its pose and its events).
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    /// Seconds of animation played since the entry started. Keeps running after the end of a
    /// non-looping animation. Writing it jumps: event keys between are not raised.
    float TrackTime() const { return trackTime_; }
    void SetTrackTime(float time);
    /// The time within the animation: the track time looped, or held at the end.
    float AnimationTime() const;
    /// Whether a non-looping entry has reached its end, or a looping one its first loop end.
    bool IsComplete() const { return trackTime_ >= animation_->Duration(); }

    /// Weight of this entry over the tracks below it (1 by default; track 0 is over the setup pose).
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    /// Seconds over which this entry mixes in from the previous one (0: at once).
    float MixDuration() const { return mixDuration_; }
    void SetMixDuration(float seconds) { mixDuration_ = seconds; }
    float MixTime() const { return mixTime_; }
    /// For a queued entry: the previous entry's track time at which it starts; for a current
    /// entry: seconds still to wait before it starts playing.
    float Delay() const { return delay_; }

    /// The entry queued after this one, the one it is mixing out of, or none.
    const std::shared_ptr<TrackEntry>& Next() const { return next_; }
    const std::shared_ptr<TrackEntry>& MixingFrom() const { return mixingFrom_; }
    /// Still current, mixing out, or queued in a state.
    bool IsActive() const { return active_; }

    Event<TrackEntry&> Started;
    Event<TrackEntry&> Interrupted;
    Event<TrackEntry&> Completed;
    Event<TrackEntry&> Ended;
    Event<TrackEntry&, const AnimationEvent&> EventRaised;

private:
    friend class AnimationState;
    std::shared_ptr<const SkeletonData> data_;  // keeps animation_ alive
    const Animation* animation_;
    int track_;
    bool loop_;
    bool active_ = true;
    bool firstUpdate_ = true;  // the next update raises keys at its start time too
    bool current_ = false;     // has been the current entry of its track
    float timeScale_ = 1;
    float trackTime_ = 0;
    float lastTime_ = 0;  // track time up to which keys and completions were raised
    float alpha_ = 1;
    float mixDuration_ = 0;
    float mixTime_ = 0;
    float delay_ = 0;
    std::shared_ptr<TrackEntry> next_;
    std::shared_ptr<TrackEntry> mixingFrom_;

    /// A spare entry lets go of the entries it links to and of its handlers.
    void Release();
    /// Makes a released entry new again for `animation`, with default values.
    void Reuse(const Animation& animation, int track, bool loop);
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationStateData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState();

    AnimationStateData& Data() { return *data_; }
    const std::shared_ptr<AnimationStateData>& SharedData() const { return data_; }
    /// Multiplies the time of every track.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    /// Advances every track by `delta` seconds, starts queued entries and raises notifications.
    void Update(float delta);
    /// Poses the skeleton: bones start from the setup pose, then each track applies over the
    /// ones below. Slot colours and attachments are changed only where an animation keys them.
    void Apply(Skeleton& skeleton);

    /// Makes the animation current on the track, mixing from the entry there, and drops the
    /// track's queue. nullptr (logged) when the data has no such animation.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> SetAnimation(int track, const Animation& animation, bool loop);
    /// Queues the animation after the last entry of the track: it starts `delay` seconds after
    /// that entry ends (the end of the current loop for a looping entry) and mixes from it.
    /// On an empty track it becomes current after `delay` seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    std::shared_ptr<TrackEntry> AddAnimation(int track, const Animation& animation, bool loop, float delay);
    /// Removes the track's entries; bones it moved return to the setup pose on the next Apply.
    void ClearTrack(int track);
    void ClearTracks();

    /// Makes the entries the first `tracks` tracks can hold at once in steady play: each track's
    /// current entry, the ones it mixes from, one queued after it and one the game still keeps
    /// after it ended, each with room for a few event and completion handlers. The spares are on
    /// no track and raise nothing; playing hands them out as it would a released entry. Calling
    /// it again adds only what is missing.
    void ReserveTracks(int tracks);

    /// The current entry of a track, or nullptr.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    /// Current entries by track index (empty tracks hold nullptr).
    const std::vector<std::shared_ptr<TrackEntry>>& Tracks() const { return tracks_; }
    /// Delivering notifications: the state must not be destroyed now (its owner defers it).
    bool IsDelivering() const { return draining_; }

    // Notifications of every entry, raised after the entry's own.
    Event<TrackEntry&> Started;
    Event<TrackEntry&> Interrupted;
    Event<TrackEntry&> Completed;
    Event<TrackEntry&> Ended;
    Event<TrackEntry&, const AnimationEvent&> EventRaised;

private:
    enum class Kind : uint8_t { Started, Interrupted, Completed, Ended, Event };
    struct Notice {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        AnimationEvent event;  // for Kind::Event
    };

    const Animation* Find(std::string_view name) const;
    std::shared_ptr<TrackEntry> NewEntry(int track, const Animation& animation, bool loop);
    void Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry);
    void QueueEvent(const std::shared_ptr<TrackEntry>& entry, const EventKey& key);
    void Drain();
    /// Raises keys and completions of an entry for its track time from lastTime_ to `to`.
    void Collect(const std::shared_ptr<TrackEntry>& entry, float to);
    void StartQueued(int track, const std::shared_ptr<TrackEntry>& current, float startTime);
    void UpdateMixingFrom(TrackEntry& to, float delta);
    void EndChain(std::shared_ptr<TrackEntry> entry);  // entry and everything it mixes from
    void DropQueue(TrackEntry& entry);                  // entries queued after it
    void TrimChain(TrackEntry& entry);
    void ApplyEntry(TrackEntry& entry, Skeleton& skeleton, float weight, bool current, const float* base);

    std::shared_ptr<AnimationStateData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    float timeScale_ = 1;
    std::deque<Notice> notices_;  // stable while handlers queue more; elements are reused
    size_t noticeCount_ = 0;
    bool draining_ = false;
    std::vector<float> base_;  // bone locals below an upper track (5 floats per bone)
    // Every entry this state made. One nobody else holds any more (its count is 1) is made new
    // again by NewEntry, so playing animations in steady play does not allocate.
    std::vector<std::shared_ptr<TrackEntry>> entries_;
};

}  // namespace engine
