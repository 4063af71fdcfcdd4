#pragma once
// The tween manager of a world: pooled tweens, sequences and delayed calls, updated once a frame
// after the components' Update (World::GetSystem<TweenSystem>(), or the static Tweens facade).
//
// Rules it keeps:
//  - a tween dies, silently, with its target or link; nothing of a destroyed object is touched;
//  - killing or creating tweens inside any callback is safe: dead tweens are only marked then and
//    their slots are reused after the update, or when the pool runs dry outside any callback;
//    tweens made during the update start on the next one;
//  - a tween made before the update (in a component's Update) advances in the same frame;
//  - no heap allocation in a frame once tweens run: tweens come from a pool and live in place.

#include <cstdint>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenKind : uint8_t { Tweener, Sequence, Callback };
enum class TweenPath : uint8_t { Standard, Punch, Shake };

struct SequenceItem {
    TweenData* tween;
    double start;
};

/// The parts of a pooled tween the update rarely touches: its id, callbacks, designer curve,
/// punch and shake steps, sequence children and index links.
struct TweenCold {
    std::string id;
    size_t idHash = 0;
    const void* targetKey = nullptr;
    AnimationCurve curve;
    // Punch and shake: offsets from the start value at even steps, first and last zero.
    std::vector<Vector3> waypoints;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    // Sequences: children sorted by start time (stable).
    std::vector<SequenceItem> items;
    double lastInsert = 0;  // where Join puts the next tween
    // Intrusive lists of the id and target indexes.
    TweenData* idNext = nullptr;
    TweenData* idPrev = nullptr;
    TweenData* keyNext = nullptr;
    TweenData* keyPrev = nullptr;
    bool inIdIndex = false;
    bool inKeyIndex = false;
};

/// Lists given back by released tweens, emptied with their room kept, for the next tween that
/// needs one: the tweens of a busy scene come and go and reuse the same few lists.
template <typename T>
class SpareLists {
public:
    /// `ready` lists with room for `room` items each, made now.
    SpareLists(size_t ready, size_t room) : room_(room) {
        lists_.resize(ready);
        for (auto& l : lists_) l.reserve(room);
        lists_.reserve(ready * 2);
    }
    /// Gives `list` room for `need` items: a spare list when its own is too small and one is
    /// there, else one made with room for at least the usual `room`.
    void Take(std::vector<T>& list, size_t need) {
        if (list.capacity() < need && !lists_.empty()) {
            list.swap(lists_.back());
            lists_.pop_back();
        }
        if (list.capacity() < need) list.reserve(std::max(need, room_));
    }
    /// Takes a tween's list back (emptied, its room kept); the tween is left with none.
    void Give(std::vector<T>& list) {
        if (list.capacity() == 0) return;
        list.clear();
        lists_.push_back(std::move(list));
        list = std::vector<T>();
    }

private:
    std::vector<std::vector<T>> lists_;
    size_t room_;
};

/// Which callbacks a tween has, so that the update need not look at them to know.
enum TweenCallbackBit : uint8_t {
    kOnStart = 1,
    kOnUpdate = 2,
    kOnStepComplete = 4,
    kOnComplete = 8,
    kOnKill = 16,
};

/// One pooled tween: what the update loop reads and writes every frame. Internal to the tween
/// module; game code uses the handles.
struct TweenData {
    uint32_t index = 0;
    uint32_t generation = 1;
    TweenKind kind = TweenKind::Tweener;
    TweenPath path = TweenPath::Standard;
    uint8_t dims = 0;
    uint8_t callbacks = 0;  // TweenCallbackBit
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    bool inUse = false;
    bool dead = false;
    bool nested = false;
    bool paused = false;
    bool started = false;    // start values read, OnStart fired
    bool startValueSet = false;  // From: the start value is fixed
    bool relative = false;
    bool snapping = false;
    bool realtime = false;
    bool busy = false;       // inside its own update
    bool completeRequested = false;
    bool completing = false;  // inside Complete: further requests are the same completion
    bool finished = false;   // reached its end (inside a sequence: for this loop)
    bool useCurve = false;
    int loops = 1;
    int completedLoops = 0;
    float duration = 0;
    float delay = 0;
    float timeScale = 1;
    float overshoot = 0;
    float period = 0;
    double elapsed = 0;      // seconds since the tween began, its delay included
    double seqDuration = 0;  // a sequence: the length of one loop
    ObjectHandle guard[2]{};  // target, link
    TweenData* parent = nullptr;
    TweenCold* cold = nullptr;
    float start[4]{}, end[4]{}, change[4]{};
    TweenPlug plug;

    /// One loop (a sequence's: its children's span).
    double LoopDuration() const { return kind == TweenKind::Sequence ? seqDuration : duration; }
    /// Delay plus every loop; infinite loops count as one inside sequences.
    double FullLength() const { return delay + LoopDuration() * (loops < 0 ? 1 : loops); }
};

class TweenSystem : public System {
public:
    TweenSystem();
    ~TweenSystem() override;
    int Order() const override { return system_order::Tweens; }
    void PostUpdate() override;

    /// Advances every tween: `scaled` for game-time tweens, `real` for real-time ones.
    void Update(float scaled, float real);

    // Creation (the facade and the shortcuts call these).
    Tween CreateTweener(int dims, TweenPlug plug, const float* end, float duration, const void* key, ObjectHandle guard);
    /// A punch (`shake` false) or shake of a value around its start; `offsets` (first and last
    /// zero) are reached at even steps.
    Tween CreatePath(int dims, TweenPlug plug, TweenPath path, const std::vector<Vector3>& offsets, float duration,
                     const void* key, ObjectHandle guard);
    Tween CreateDelayedCall(float delay, std::function<void()> callback, bool realtime);
    Sequence CreateSequence();

    // Control. Each returns how many tweens it reached; only top-level tweens are found.
    int Kill(std::string_view id, bool complete = false);
    int KillTarget(const void* key, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(std::string_view id);
    int CompleteTarget(const void* key);
    int Pause(std::string_view id, bool paused);
    int PauseTarget(const void* key, bool paused);
    bool IsTweening(std::string_view id) const;
    bool IsTweeningTarget(const void* key) const;
    /// Live top-level tweens (sequences count once).
    int ActiveCount() const;
    /// The most steps a punch or shake takes (its vibrato times its duration, clamped).
    static constexpr int kMaxPathSteps = 400;
    /// Where the punch and shake shortcuts write their steps before the new tween copies them:
    /// made with the system with room for the longest path, so that no punch in play grows it.
    std::vector<Vector3>& PathScratch() { return pathScratch_; }

    /// Pool size (for tests and benchmarks).
    size_t PoolSize() const { return slots_.size(); }

    // Handle operations.
    TweenData* Find(uint32_t index, uint32_t generation) const;
    void KillOne(TweenData& t, bool complete);
    void CompleteOne(TweenData& t);
    void SetId(TweenData& t, std::string_view id);
    void SetTargetKey(TweenData& t, const void* key);
    void ApplyFrom(TweenData& t, const float* value, int dims, bool relative);
    void ApplyFromCurrent(TweenData& t, bool relative);
    void Nest(TweenData& seq, TweenData& child, double at);
    void Shift(TweenData& seq, double by);
    /// Notes which callbacks a tween has (after they were set).
    static void RefreshCallbacks(TweenData& t);

private:
    static constexpr size_t kBuckets = 4096;

    TweenData& Acquire(TweenKind kind);
    void Release(TweenData& t);
    void MarkDead(TweenData& t, bool fireKill);
    void Compact();
    bool GuardsAlive(const TweenData& t) const;
    bool Stopped(const TweenData& t) const { return t.dead || t.completeRequested; }

    // Playback.
    void Goto(TweenData& t, double time);
    void RenderLoop(TweenData& t, long loop, double position, bool forward);
    void RenderAt(TweenData& t, double time);
    void SequenceForward(TweenData& seq, double position);
    void SequenceBackward(TweenData& seq, double position);
    void ResetChildren(TweenData& seq);
    void Startup(TweenData& t);
    void Write(TweenData& t, const float* values);
    float EasedProgress(const TweenData& t, float x) const;
    void Fire(TweenData& t, TweenCallbackBit which);
    void Finish(TweenData& t);

    // Indexes.
    static size_t HashKey(const void* key);
    void IndexId(TweenData& t);
    void UnindexId(TweenData& t);
    void IndexKey(TweenData& t);
    void UnindexKey(TweenData& t);
    std::vector<TweenData*>& Scratch();
    void DoneScratch() { --scratchDepth_; }
    /// Calls f on each found tween still alive, ends the scratch list; how many it reached.
    template <typename F>
    int ForEachFound(std::vector<TweenData*>& found, F&& f);
    template <typename F>
    int ForEachId(std::string_view id, F&& f);
    template <typename F>
    int ForEachKey(const void* key, F&& f);

    std::vector<std::unique_ptr<TweenData[]>> blocks_;
    std::vector<std::unique_ptr<TweenCold[]>> coldBlocks_;
    std::vector<TweenData*> slots_;   // by index - 1
    std::vector<TweenData*> free_;
    std::vector<TweenData*> active_;  // top-level tweens, creation order
    std::vector<TweenData*> dying_;   // taken out of active_ by Compact, released after the walk
    std::vector<TweenData*> idBuckets_;
    std::vector<TweenData*> keyBuckets_;
    std::deque<std::vector<TweenData*>> scratch_;
    SpareLists<Vector3> spareSteps_;     // punch and shake steps
    SpareLists<SequenceItem> spareItems_;  // sequences' children
    std::vector<Vector3> pathScratch_;
    size_t scratchDepth_ = 0;
    bool updating_ = false;
    bool dirty_ = false;   // something in active_ died or nested
    bool compacting_ = false;
    bool suppressNested_ = false;  // completing a sequence skips its inner callbacks
};

}  // namespace engine
