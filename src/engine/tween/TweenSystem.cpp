/*
 * Plays value tweens, paths, delayed calls and sequences of them from pooled slots, and carries
 * out the operations of the handles that name them by index and generation. A creator takes a slot
 * and puts it in active_. Each Update moves the tweens there through Goto, which works out the
 * loop and position, renders the value and fires callbacks; a sequence passes its own time down to
 * its children the same way. Ending a tween only marks it dead and takes it out of the id and
 * target indexes, and Compact later releases the slot. Callbacks may create, kill or complete
 * tweens at any point, so the flags, depth counters and snapshot lists shared here decide when
 * slots and lists may change.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A tween within a microsecond of a boundary has reached it: float frame times summed over many
// frames must not leave a tween one frame short of its end.
constexpr double kEpsilon = 1e-6;
constexpr size_t kBlock = 256;
constexpr size_t kIdRoom = 63;
constexpr size_t kPathRoom = 64;  // offsets: 6 s at the default vibrato of 10 or a target's quick miss shake (0.45 s at 85), and the two rests
constexpr size_t kReadyStepLists = 8;
// Children of a sequence: the usual one of a popup or notice (tweens, intervals' callbacks).
constexpr size_t kSequenceRoom = 16;
constexpr size_t kReadySequenceLists = 16;
// Moves on with each Acquire and skips 0 when it wraps round.
uint32_t nextGeneration = 1;  // unique across worlds, so a stale handle never names a new tween

// Tween callbacks (game code) running now, in any world: while one runs, dead tweens keep their
// slots, since the callback may belong to one of them.
int callbacksRunning = 0;

// Yoyo plays its odd loops backward: loop 0 forward, loop 1 backward, loop 2 forward. Other loop
// types run forward in each loop.
bool Forward(const TweenData& t, long loop) { return !(t.loopType == LoopType::Yoyo && loop % 2 == 1); }

/// The tween as a log line names it: its kind, its id and its target (or link) while it lives. A
/// tween inside a sequence is named by the outermost sequence, which holds the id.
CallbackOwner OwnerOf(const TweenData& t) {
    const TweenData* top = &t;
    while (top->parent) top = top->parent;
    const char* kind = top->kind == TweenKind::Callback ? "delayed call"
                       : top->kind == TweenKind::Sequence ? "sequence"
                                                          : "tween";
    // The tween's own target comes first, then its link; only when it has neither does the
    // outermost sequence supply the object.
    ObjectHandle object = t.guard[0].slot ? t.guard[0] : t.guard[1];
    if (!object.slot) object = top->guard[0].slot ? top->guard[0] : top->guard[1];
    return CallbackOwner::Tagged(kind, top->cold->id, object);
}

/// Runs one of a tween's callbacks, guarded. While it runs, dead tweens keep their slots.
void Call(const TweenData& t, const std::function<void()>& callback, const char* what) {
    ScopedCount running(callbacksRunning);
    Guarded(OwnerOf(t), what, callback);
}
}  // namespace

// Lists for the paths and sequences a busy scene plays at once (a camera shake, a punch on each
// fighter hit, a notice's sequence), so that the first time so many overlap makes none.
TweenSystem::TweenSystem()
    : idBuckets_(kBuckets, nullptr),
      keyBuckets_(kBuckets, nullptr),
      spareSteps_(kReadyStepLists, kPathRoom),
      spareItems_(kReadySequenceLists, kSequenceRoom) {
    // The reserves here set only the starting capacity; the lists can still grow past it.
    pathScratch_.reserve(kMaxPathSteps + 2);  // and the two rests
    active_.reserve(1024);
    dying_.reserve(kBlock);
    free_.reserve(kBlock);
}

TweenSystem::~TweenSystem() = default;

void TweenSystem::PostUpdate() { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

// ---- pool ----

TweenData& TweenSystem::Acquire(TweenKind kind) {
    // Before the pool grows, tweens killed by plain game code since the last update give their
    // slots back, so kills and new tweens between frames reuse slots instead of growing it.
    if (free_.empty() && dirty_ && !updating_ && callbacksRunning == 0 && scratchDepth_ == 0) Compact();
    // Checked again because Compact may have filled free_; a new block is made only if it did not.
    if (free_.empty()) {
        auto block = std::make_unique<TweenData[]>(kBlock);
        auto cold = std::make_unique<TweenCold[]>(kBlock);
        for (size_t i = 0; i < kBlock; ++i) {
            TweenData* t = &block[i];
            slots_.push_back(t);
            // Taken after the push, so indexes start at 1: the first slot has index 1 and sits at
            // slots_[0]. That leaves 0 to mean no tween, which Find turns away.
            t->index = static_cast<uint32_t>(slots_.size());
            t->cold = &cold[i];
            // Room for the usual id (an object's name and number with a prefix): a slot's first
            // tween with an id does not allocate one.
            t->cold->id.reserve(kIdRoom);
        }
        // Pushed from last to first, since slots are taken from the back: block[0] is handed out
        // first and a new block fills in memory order.
        for (size_t i = kBlock; i-- > 0;) free_.push_back(&block[i]);
        // Moving the unique_ptr leaves the array where it is, so the pointers already stored in
        // slots_ and free_ stay valid. Blocks are never moved or shrunk here, which is why a
        // TweenData reference survives later calls to Acquire.
        blocks_.push_back(std::move(block));
        coldBlocks_.push_back(std::move(cold));
    }
    TweenData& t = *free_.back();
    free_.pop_back();
    t.generation = nextGeneration++;
    if (nextGeneration == 0) nextGeneration = 1;
    t.kind = kind;
    t.path = TweenPath::Standard;
    t.dims = 0;
    t.inUse = true;
    // A slot keeps the state of its last tween, so whatever Release does not clear must be set
    // again here. A new field in TweenData needs a line in one of the two.
    t.dead = t.nested = t.paused = t.started = t.startValueSet = t.relative = t.snapping = t.realtime = false;
    t.busy = t.completeRequested = t.completing = t.finished = t.useCurve = false;
    t.loopType = LoopType::Restart;
    t.loops = 1;
    t.completedLoops = 0;
    t.duration = t.delay = 0;
    t.timeScale = 1;
    t.elapsed = 0;
    t.ease = Ease::Unset;
    t.overshoot = t.period = 0;
    t.callbacks = 0;
    t.cold->id.clear();
    t.cold->idHash = 0;
    t.cold->targetKey = nullptr;
    t.cold->lastInsert = 0;
    t.guard[0] = t.guard[1] = {};
    std::fill(std::begin(t.start), std::end(t.start), 0.f);
    std::fill(std::begin(t.end), std::end(t.end), 0.f);
    std::fill(std::begin(t.change), std::end(t.change), 0.f);
    t.seqDuration = 0;
    t.parent = nullptr;
    return t;
}

// Gives back a slot with all it owns. Children are released through their sequence and nowhere
// else: Compact drops nested tweens from active_ before it releases anything, so no slot reaches
// free_ twice.
void TweenSystem::Release(TweenData& t) {
    UnindexId(t);
    UnindexKey(t);
    for (auto& item : t.cold->items) Release(*item.tween);
    spareItems_.Give(t.cold->items);
    // Destroying the functions runs the destructors of what they captured, which can call back
    // into this system.
    t.cold->onStart = t.cold->onUpdate = t.cold->onStepComplete = t.cold->onComplete = t.cold->onKill = nullptr;
    t.callbacks = 0;
    t.plug.extra.reset();
    t.plug.read = nullptr;
    t.plug.write = nullptr;
    t.plug.adjust = nullptr;
    t.plug.target = nullptr;
    t.cold->curve = AnimationCurve();
    spareSteps_.Give(t.cold->waypoints);
    t.inUse = false;
    t.dead = true;
    // Handles to the old tween stop matching at once, even before the slot is taken again.
    ++t.generation;
    free_.push_back(&t);
}

// Turns a handle into its tween, or null when the index is 0 or out of range, the slot is free,
// the tween is dead, or the generation belongs to an earlier user of the slot. A nested tween is
// still found.
TweenData* TweenSystem::Find(uint32_t index, uint32_t generation) const {
    if (index == 0 || index > slots_.size()) return nullptr;
    TweenData* t = slots_[index - 1];
    return t->inUse && !t->dead && t->generation == generation ? t : nullptr;
}

// Ends a tween without freeing it. The dead flag is set and the indexes are left before the kill
// callback runs, so a callback that kills the same tween again returns at the first line, and one
// that kills by id does not find it. dirty_ asks for a Compact.
void TweenSystem::MarkDead(TweenData& t, bool fireKill) {
    if (t.dead) return;
    t.dead = true;
    dirty_ = true;
    UnindexId(t);
    UnindexKey(t);
    // Slots are reused only after the update loop, so the callback outlives its own call.
    if (fireKill && (t.callbacks & kOnKill)) Call(t, t.cold->onKill, "kill callback");
}

void TweenSystem::Compact() {
    if (compacting_) return;  // still dirty: the next one does it
    // Cleared before the releases, so that a tween killed by a destructor during them sets it
    // again and is collected by the next Compact.
    dirty_ = false;
    size_t w = 0;
    for (TweenData* t : active_) {
        if (t->nested) continue;  // owned by its sequence from now on
        if (t->dead) dying_.push_back(t);
        else active_[w++] = t;
    }
    // Survivors were moved down in place, so they keep their order of creation, which is also the
    // order in which Update steps them.
    active_.resize(w);
    // Releasing destroys the callbacks and what they captured: game code that may make or kill
    // tweens, so it runs once the list is whole again.
    compacting_ = true;
    for (size_t i = 0; i < dying_.size(); ++i) Release(*dying_[i]);
    dying_.clear();
    compacting_ = false;
}

// A guard with slot 0 was never set and counts as alive, so a tween with neither target nor link
// is not stopped by this test. One dead object out of the two is enough to fail it.
bool TweenSystem::GuardsAlive(const TweenData& t) const {
    for (const ObjectHandle& g : t.guard)
        if (g.slot != 0 && !ObjectTable::IsLive(g)) return false;
    return true;
}

// ---- creation ----

Tween TweenSystem::CreateTweener(int dims, TweenPlug plug, const float* end, float duration, const void* key,
                                 ObjectHandle guard) {
    // Only the end value is stored now. The start value is read in Startup at the first step after
    // the delay, so a tween queued behind a delay starts from wherever the value is by then.
    TweenData& t = Acquire(TweenKind::Tweener);
    t.dims = static_cast<uint8_t>(std::clamp(dims, 1, 4));
    t.plug = std::move(plug);
    // end must hold at least as many floats as the clamped dims, from 1 to 4.
    std::copy(end, end + t.dims, t.end);
    t.duration = duration;
    t.guard[0] = guard;
    active_.push_back(&t);
    SetTargetKey(t, key);
    return Tween(t.index, t.generation);
}

Tween TweenSystem::CreatePath(int dims, TweenPlug plug, TweenPath path, const std::vector<Vector3>& offsets,
                              float duration, const void* key, ObjectHandle guard) {
    float none[4]{};
    Tween handle = CreateTweener(dims, std::move(plug), none, duration, key, guard);
    // The handle was made a moment ago and nothing has run since that could kill it, so Find
    // cannot give null here.
    TweenData& t = *Find(handle.Index(), handle.Generation());
    t.path = path;
    t.ease = Ease::Linear;  // the steps shape the motion themselves
    // Punches and shakes come and go in play (a blow's punch, a camera shake): each takes a list
    // an earlier one gave back, so that their lists are reused, not made anew.
    std::vector<Vector3>& steps = t.cold->waypoints;  // none: a released tween gives its list back
    spareSteps_.Take(steps, offsets.size());
    steps.assign(offsets.begin(), offsets.end());
    return handle;
}

Tween TweenSystem::CreateDelayedCall(float delay, std::function<void()> callback, bool realtime) {
    // A delayed call is a tween without length: its duration stays 0, so Goto takes the
    // zero-length branch when the delay ends and runs the callback as its completion. With a delay
    // of 0 it still waits for an update and does not run inside this call.
    TweenData& t = Acquire(TweenKind::Callback);
    t.delay = std::max(0.f, delay);
    t.realtime = realtime;
    t.cold->onComplete = std::move(callback);
    RefreshCallbacks(t);
    active_.push_back(&t);
    return Tween(t.index, t.generation);
}

Sequence TweenSystem::CreateSequence() {
    TweenData& t = Acquire(TweenKind::Sequence);
    t.ease = Ease::Linear;
    spareItems_.Take(t.cold->items, kSequenceRoom);  // its children join a list an earlier sequence gave back
    active_.push_back(&t);
    return Sequence(t.index, t.generation);
}

// ---- settings ----

void TweenSystem::SetId(TweenData& t, std::string_view id) {
    // Must come before the hash changes: UnindexId finds the bucket through idHash, and with the
    // new hash it could overwrite the head of another chain.
    UnindexId(t);
    t.cold->id.assign(id);
    t.cold->idHash = std::hash<std::string_view>{}(id);
    // A nested tween keeps its id for reading but stays out of the index, so calls by id do not
    // reach into a sequence. An empty id is not indexed either.
    if (!t.nested && !t.cold->id.empty()) IndexId(t);
}

void TweenSystem::SetTargetKey(TweenData& t, const void* key) {
    // As with the id, the old key picks the bucket to leave, so it goes first.
    UnindexKey(t);
    t.cold->targetKey = key;
    if (!t.nested && key) IndexKey(t);
}

namespace {
void ReadCurrent(const TweenData& t, float* out) {
    // With no way to read, out keeps what it had; the callers pass zeroed arrays or a start
    // already cleared by Acquire.
    if (t.plug.read) t.plug.read(t.plug, out);
    else if (t.plug.extra && t.plug.extra->get) t.plug.extra->get(out);
}
}  // namespace

// Turns the tween round: it plays from the given end to the value of now. With a current value of
// 10 and an end of 4, start becomes 4 and end 10; when either the tween or this call is relative,
// start is 10 + 4 = 14.
void TweenSystem::ApplyFromCurrent(TweenData& t, bool relative) {
    if (t.kind != TweenKind::Tweener || t.path != TweenPath::Standard || t.started) {
        Log::Warning("Tween From: only a value tween that has not started can play from a value");
        return;
    }
    if (!GuardsAlive(t)) return;
    float current[4]{};
    ReadCurrent(t, current);
    for (int i = 0; i < t.dims; ++i) {
        float endGiven = t.relative ? current[i] + t.end[i] : t.end[i];
        t.start[i] = relative ? current[i] + t.end[i] : endGiven;
        t.end[i] = current[i];
    }
    // The end is now an absolute value. Left set, the flag would make Startup take that end as the
    // distance to travel.
    t.relative = false;
    t.startValueSet = true;
    // Written at once, so the target shows the start value even while the delay runs.
    Write(t, t.start);
}

// Plays from a given value to the end already set. A single value is spread over all components.
// The tween's own relative flag is kept, so a relative end then counts from the new start.
void TweenSystem::ApplyFrom(TweenData& t, const float* value, int dims, bool relative) {
    if (t.kind != TweenKind::Tweener || t.path != TweenPath::Standard || t.started) {
        Log::Warning("Tween From: only a value tween that has not started can play from a value");
        return;
    }
    if (!GuardsAlive(t)) return;
    if (dims != t.dims && dims != 1) {
        Log::Warning("Tween From: the value does not match the tweened property");
        return;
    }
    float current[4]{};
    ReadCurrent(t, current);
    for (int i = 0; i < t.dims; ++i) {
        float v = dims == 1 ? value[0] : value[i];
        t.start[i] = relative ? current[i] + v : v;
    }
    // Keeps Startup from reading the start again, which would replace the value given here.
    t.startValueSet = true;
    Write(t, t.start);
}

// ---- sequences ----

void TweenSystem::Nest(TweenData& seq, TweenData& child, double at) {
    if (seq.kind != TweenKind::Sequence) return;
    if (seq.started) {
        Log::Warning("Sequence: tweens are added before the sequence starts");
        return;
    }
    if (&child == &seq || child.nested || child.started || child.dead) {
        Log::Warning("Sequence: a tween that has started or already belongs to a sequence cannot be added");
        return;
    }
    // The sequence may itself be nested. Adding one of its ancestors to it would close a ring, and
    // walks over children such as Release and ResetChildren would not end.
    for (TweenData* p = seq.parent; p; p = p->parent)
        if (p == &child) return;
    // The sequence's own length is computed from the child's full length, so that must be finite.
    if (child.loops < 0) {
        Log::Warning("Sequence: a tween inside a sequence cannot loop forever; it plays once");
        child.loops = 1;
    }
    child.nested = true;
    child.parent = &seq;
    UnindexId(child);
    UnindexKey(child);
    // The child is still in active_, where loops skip it by its nested flag; this asks Compact to
    // drop it.
    dirty_ = true;
    at = std::max(0.0, at);
    // upper_bound places the child after those with the same start, so equal starts play in the
    // order they were added. SequenceForward relies on the list being sorted.
    auto pos = std::upper_bound(seq.cold->items.begin(), seq.cold->items.end(), at,
                                [](double a, const SequenceItem& i) { return a < i.start; });
    seq.cold->items.insert(pos, SequenceItem{&child, at});
    // The length only grows: in a sequence of 1 s, a child of 1.5 s at 0.5 makes it 2 s, while one
    // of 0.3 s at 0.5 leaves it at 1 s.
    seq.seqDuration = std::max(seq.seqDuration, at + child.FullLength());
}

// Moves all children by the same amount, so the list stays sorted.
void TweenSystem::Shift(TweenData& seq, double by) {
    for (auto& item : seq.cold->items) item.start += by;
    seq.seqDuration += by;
}

// ---- playback ----

float TweenSystem::EasedProgress(const TweenData& t, float x) const {
    if (t.useCurve) return t.cold->curve.Evaluate(x);
    return Evaluate(t.ease, x, t.overshoot, t.period);
}

void TweenSystem::Fire(TweenData& t, TweenCallbackBit which) {
    if (!(t.callbacks & which)) return;
    // Set while a tween is being completed: the children jump to their end values without their
    // callbacks, and only the completed tween's own callbacks run.
    if (suppressNested_ && t.nested) return;
    TweenCold& c = *t.cold;
    switch (which) {
        case kOnStart: Call(t, c.onStart, "start callback"); break;
        case kOnUpdate: Call(t, c.onUpdate, "update callback"); break;
        case kOnStepComplete: Call(t, c.onStepComplete, "step complete callback"); break;
        case kOnComplete: Call(t, c.onComplete, t.kind == TweenKind::Callback ? "callback" : "complete callback"); break;
        case kOnKill: Call(t, c.onKill, "kill callback"); break;
    }
}

// Mirrors which functions are set into one byte, so that Fire can pass over a tween without
// callbacks without touching its cold data. Must follow every change to those functions, or Fire
// goes by the old bits.
void TweenSystem::RefreshCallbacks(TweenData& t) {
    const TweenCold& c = *t.cold;
    t.callbacks = static_cast<uint8_t>((c.onStart ? kOnStart : 0) | (c.onUpdate ? kOnUpdate : 0) |
                                       (c.onStepComplete ? kOnStepComplete : 0) |
                                       (c.onComplete ? kOnComplete : 0) | (c.onKill ? kOnKill : 0));
}

void TweenSystem::Write(TweenData& t, const float* values) {
    // Tested right before the write because a callback or getter run earlier in the same step may
    // have destroyed the target.
    if (!GuardsAlive(t)) return;
    float v[4];
    for (int i = 0; i < t.dims; ++i) v[i] = t.snapping ? std::round(values[i]) : values[i];
    if (t.plug.write) t.plug.write(t.plug, v);
    else if (t.plug.extra && t.plug.extra->set) t.plug.extra->set(v);
}

void TweenSystem::Startup(TweenData& t) {
    if (t.kind == TweenKind::Sequence) {
        // Children can still get another delay or loop count after they were added, so the end is
        // measured again. Taking the maximum keeps an interval appended after the last child.
        for (auto& item : t.cold->items) t.seqDuration = std::max(t.seqDuration, item.start + item.tween->FullLength());
        return;
    }
    if (t.kind != TweenKind::Tweener) return;
    // Runs once, at the first step past the delay. A From has already set the start, so it is not
    // read again.
    if (!t.startValueSet) ReadCurrent(t, t.start);
    // A path adds its waypoint offsets to start and does not use change.
    if (t.path != TweenPath::Standard) return;
    for (int i = 0; i < t.dims; ++i) t.change[i] = t.relative ? t.end[i] : t.end[i] - t.start[i];
    if (t.plug.adjust) t.plug.adjust(t.plug, t.start, t.change, t.relative);
}

void TweenSystem::RenderLoop(TweenData& t, long loop, double position, bool forward) {
    double D = t.LoopDuration();
    if (t.kind == TweenKind::Sequence) {
        // Position counts from the beginning of the loop in the direction of play. A backward loop
        // of a 2 s sequence at position 0.5 therefore shows the children at 1.5 s.
        double p = forward ? position : D - position;
        if (D > 0 && (t.useCurve || (t.ease != Ease::Linear && t.ease != Ease::Unset)))
            p = D * static_cast<double>(EasedProgress(t, static_cast<float>(p / D)));
        if (forward) SequenceForward(t, p);
        else SequenceBackward(t, p);
        return;
    }
    if (t.kind != TweenKind::Tweener) return;
    // Without a length the tween stands at its end, x = 1, which a backward loop then turns into
    // 0, the start value.
    float x = D > 0 ? static_cast<float>(std::clamp(position / D, 0.0, 1.0)) : 1.f;
    if (!forward) x = 1 - x;
    float e = EasedProgress(t, x);
    float v[4];
    if (t.path == TweenPath::Standard) {
        // Incremental carries on from where the last loop ended: with start 0, change 10, loop 2
        // and e = 0.5 the value is 0 + 10 * (2 + 0.5) = 25.
        float base = t.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.f;
        for (int i = 0; i < t.dims; ++i) v[i] = t.start[i] + t.change[i] * (base + e);
    } else {
        // Fewer than two waypoints make no segment; the offset stays zero and the start value is
        // written.
        size_t segments = t.cold->waypoints.size() > 1 ? t.cold->waypoints.size() - 1 : 0;
        Vector3 offset{};
        if (segments) {
            float s = std::clamp(e, 0.f, 1.f) * static_cast<float>(segments);
            // With 5 waypoints there are 4 segments: e = 0.6 gives s = 2.4, so segment 2 at f =
            // 0.4. At e = 1, s is 4 and the min holds k at 3 with f = 1, the last waypoint,
            // instead of reading past the list.
            size_t k = std::min(static_cast<size_t>(s), segments - 1);
            float f = s - static_cast<float>(k);
            // Eases each segment by a cosine so that the motion slows to rest at each waypoint: f
            // = 0.25 becomes about 0.15, and 0.5 stays 0.5.
            if (t.path == TweenPath::Punch) f = (1 - std::cos(f * kPi)) / 2;
            offset = Vector3::Lerp(t.cold->waypoints[k], t.cold->waypoints[k + 1], f);
        }
        const float o[3] = {offset.x, offset.y, offset.z};
        for (int i = 0; i < t.dims; ++i) v[i] = t.start[i] + (i < 3 ? o[i] : 0.f);
    }
    Write(t, v);
}

// Shows a child at a given time without touching its own elapsed time, loop count or finished
// flag; backward play uses it where Goto would count progress. A delayed call renders nothing, so
// it does not run again on the way back.
void TweenSystem::RenderAt(TweenData& t, double time) {
    if (!t.started || !GuardsAlive(t)) return;
    double D = t.LoopDuration();
    double u = std::max(0.0, time - t.delay);
    long loop = 0;
    double pos = D;
    if (D > 0) {
        // The tolerance lets a time just short of a boundary count as past it: u = 0.9999995 with
        // D = 1 gives loop 1, and the slightly negative position is raised to 0.
        loop = static_cast<long>(std::floor((u + kEpsilon) / D));
        int loops = t.loops < 0 ? 1 : t.loops;
        // Past the last loop pos keeps its first value D, the end of that loop: with D = 1, 3
        // loops and u = 3, loop 3 becomes loop 2 at position 1.
        if (loop >= loops) loop = loops - 1;
        else pos = std::max(0.0, u - static_cast<double>(loop) * D);
    }
    RenderLoop(t, loop, pos, Forward(t, loop));
}

void TweenSystem::SequenceForward(TweenData& seq, double p) {
    for (size_t i = 0; i < seq.cold->items.size(); ++i) {
        SequenceItem item = seq.cold->items[i];
        if (p + kEpsilon < item.start) break;  // sorted by start: nothing later is reached yet
        TweenData& c = *item.tween;
        if (c.finished) continue;
        // Clamped so that a long frame puts a child exactly on its end: a child of 0.3 s starting
        // at 0.5 gets 0.3 when the sequence is at 1.0, and so finishes.
        double local = std::clamp(p - item.start, 0.0, c.FullLength());
        Goto(c, local);
        // Goto may have run game code, so the sequence is tested before the next child is touched.
        if (Stopped(seq)) return;
    }
}

void TweenSystem::SequenceBackward(TweenData& seq, double p) {
    // From last to first: a child not yet reached at p is put back at its start value. Where two
    // children move the same value, the earlier one writes last and wins, as it should at that
    // time.
    for (size_t i = seq.cold->items.size(); i-- > 0;) {
        SequenceItem item = seq.cold->items[i];
        TweenData& c = *item.tween;
        if (!c.started) continue;
        RenderAt(c, std::clamp(p - item.start, 0.0, c.FullLength()));
    }
}

// Makes children playable again for another forward loop. started stays set on purpose: the start
// values read the first time are kept, and start callbacks do not fire again in each loop.
void TweenSystem::ResetChildren(TweenData& seq) {
    for (auto& item : seq.cold->items) {
        TweenData& c = *item.tween;
        c.finished = false;
        c.elapsed = 0;
        c.completedLoops = 0;
        if (c.kind == TweenKind::Sequence) ResetChildren(c);
    }
}

// Moves a tween to an absolute time, its delay included, and fires whatever lies in between. Since
// game code can run in each render and callback, Stopped is tested after them and the step is
// given up when it says so.
void TweenSystem::Goto(TweenData& t, double time) {
    if (t.finished) return;
    t.elapsed = time;
    if (t.nested && !GuardsAlive(t)) {
        t.finished = true;  // its target is gone: skip it, touch nothing
        return;
    }
    if (time + kEpsilon < t.delay) return;
    if (!t.started) {
        // Set before the start callback, so settings that must not change after the start are
        // already refused inside it.
        t.started = true;
        Startup(t);
        Fire(t, kOnStart);
        if (Stopped(t)) return;
    }
    const double D = t.LoopDuration();
    const int loops = t.loops;
    // The last loop decides the final value: a Yoyo of 2 loops ends back at its start. The step
    // callback fires once whatever the loop count, and an endless tween without length finishes
    // here instead of looping forever.
    if (D <= 0) {
        // Zero or negative duration: the end at once, when the delay ends.
        if (t.kind == TweenKind::Sequence) SequenceForward(t, 0);
        else if (t.kind == TweenKind::Tweener) RenderLoop(t, std::max(0, loops - 1), 0, Forward(t, std::max(0, loops - 1)));
        if (Stopped(t)) return;
        if (t.kind == TweenKind::Tweener) {
            Fire(t, kOnUpdate);
            if (Stopped(t)) return;
        }
        t.completedLoops = loops < 0 ? 1 : loops;
        if (t.kind != TweenKind::Callback) {
            Fire(t, kOnStepComplete);
            if (Stopped(t)) return;
        }
        t.finished = true;
        Fire(t, kOnComplete);
        return;
    }
    double u = std::max(0.0, time - t.delay);
    long loop = static_cast<long>(std::floor((u + kEpsilon) / D));
    double pos = std::max(0.0, u - static_cast<double>(loop) * D);
    bool done = false;
    // Time beyond the last loop lands on its end: with D = 1, 3 loops and u = 3.2, loop 3 becomes
    // loop 2 with pos = 1. Endless tweens have negative loops and never get here.
    if (loops > 0 && loop >= loops) {
        loop = loops - 1;
        pos = D;
        done = true;
    }
    // A long frame can cross several loops, and each is closed at its end before the next: with D
    // = 0.1 and u = 0.35, loops 0, 1 and 2 are rendered at 0.1 and counted, then loop 3 is
    // rendered at 0.05. Otherwise children or step callbacks in the crossed loops would be missed.
    while (t.completedLoops < loop) {
        long closing = t.completedLoops;
        RenderLoop(t, closing, D, Forward(t, closing));
        if (Stopped(t)) return;
        ++t.completedLoops;
        Fire(t, kOnStepComplete);
        if (Stopped(t)) return;
        // Forward play skips finished children, so they are reset before a forward loop. Before a
        // backward loop they stay as they are, since SequenceBackward only needs them started.
        if (t.kind == TweenKind::Sequence && Forward(t, t.completedLoops)) ResetChildren(t);
    }
    RenderLoop(t, loop, pos, Forward(t, loop));
    if (Stopped(t)) return;
    Fire(t, kOnUpdate);
    if (Stopped(t)) return;
    if (done) {
        // The closing order is fixed: loop count, step callback, finished flag, complete callback.
        // The kill callback comes later, when the caller marks the tween dead.
        t.completedLoops = loops;
        Fire(t, kOnStepComplete);
        if (Stopped(t)) return;
        t.finished = true;
        Fire(t, kOnComplete);
    }
}

void TweenSystem::Update(float scaled, float real) {
    {
        ScopedValue updating(updating_, true);
        const size_t n = active_.size();  // tweens made by callbacks start next time
        // Goes by index, as a callback may add to active_ and move its storage. Until the loop is
        // over updating_ keeps Acquire from compacting the list underneath it.
        for (size_t i = 0; i < n; ++i) {
            TweenData* t = active_[i];
            if (t->dead || t->nested) continue;
            // Tested before paused, so a paused tween whose target is gone is still collected. No
            // kill callback runs for it.
            if (!GuardsAlive(*t)) {
                MarkDead(*t, false);
                continue;
            }
            if (t->paused) continue;
            double dt = static_cast<double>(t->realtime ? real : scaled) * static_cast<double>(t->timeScale);
            // Its callbacks are guarded one by one; what is left is game code that moves the value
            // (a getter or setter given to To): a tween whose step throws is killed.
            bool stepped;
            {
                // While busy, a request to complete this tween from its own callbacks is only
                // noted in completeRequested and carried out below, once the step has returned.
                ScopedValue busy(t->busy, true);
                stepped = Guarded(OwnerOf(*t), "step", [&] { Goto(*t, t->elapsed + dt); }, "the tween is killed");
            }
            if (!stepped) MarkDead(*t, true);
            if (t->dead) continue;
            if (t->completeRequested) {
                t->completeRequested = false;
                CompleteOne(*t);
            } else if (t->finished) {
                MarkDead(*t, true);
            }
        }
    }
    // Outside the block, so updating_ is already restored when the releases run captured
    // destructors.
    if (dirty_) Compact();
}

// ---- control ----

void TweenSystem::CompleteOne(TweenData& t) {
    if (t.dead || t.completing) return;
    if (t.nested) {
        Log::Warning("Tween: a tween inside a sequence is controlled through its sequence");
        return;
    }
    if (t.busy) {
        t.completeRequested = true;
        return;
    }
    if (!GuardsAlive(t)) {
        MarkDead(t, false);
        return;
    }
    // After 4 finished loops the count becomes 5, so the full length now ends with the loop that
    // is playing.
    if (t.loops < 0) t.loops = t.completedLoops + 1;  // an endless tween completes its current loop
    {
        ScopedValue suppress(suppressNested_, true);
        ScopedValue busy(t.busy, true);
        // A callback that completes the same tween again returns at the first test, so the jump
        // does not nest.
        ScopedValue completing(t.completing, true);
        ScopedCount running(callbacksRunning);  // its getters and setters are game code too
        Guarded(OwnerOf(t), "completion", [&] { Goto(t, t.FullLength()); });
    }
    t.completeRequested = false;
    // Runs even when the jump threw, so the tween is gone either way, and its kill callback
    // follows the complete callback.
    MarkDead(t, true);
}

void TweenSystem::KillOne(TweenData& t, bool complete) {
    if (t.dead) return;
    if (t.nested) {
        Log::Warning("Tween: a tween inside a sequence is controlled through its sequence");
        return;
    }
    if (!GuardsAlive(t)) {
        MarkDead(t, false);  // its target is gone: no callback may run
        return;
    }
    if (complete) CompleteOne(t);
    else MarkDead(t, true);
}

// Lends out lists like a stack: a lookup made inside a callback takes the next list, leaving the
// one being walked alone. The caller holds its reference while more lists may be added, so
// scratch_ must be a container that keeps references valid as it grows.
std::vector<TweenData*>& TweenSystem::Scratch() {
    if (scratchDepth_ == scratch_.size()) scratch_.emplace_back().reserve(64);
    auto& v = scratch_[scratchDepth_++];
    v.clear();
    return v;
}

template <typename F>
int TweenSystem::ForEachFound(std::vector<TweenData*>& found, F&& f) {
    // What was found is a snapshot: an earlier call may kill a later tween.
    ScopeExit done([this] { DoneScratch(); });
    // Counts the tweens f was called on, leaving out those an earlier call had already ended.
    int count = 0;
    for (TweenData* t : found)
        if (!t->dead) {
            f(*t);
            ++count;
        }
    return count;
}

template <typename F>
int TweenSystem::ForEachId(std::string_view id, F&& f) {
    // Empty ids are not indexed; this returns before a list is taken.
    if (id.empty()) return 0;
    size_t h = std::hash<std::string_view>{}(id);
    // Matches are collected first because f may kill a tween, which unlinks it from the very chain
    // being walked. The mask on the hash needs kBuckets to be a power of two to reach all buckets.
    auto& found = Scratch();
    for (TweenData* t = idBuckets_[h & (kBuckets - 1)]; t; t = t->cold->idNext)
        if (t->cold->idHash == h && !t->dead && t->cold->id == id) found.push_back(t);
    return ForEachFound(found, f);
}

template <typename F>
int TweenSystem::ForEachKey(const void* key, F&& f) {
    if (!key) return 0;
    auto& found = Scratch();
    for (TweenData* t = keyBuckets_[HashKey(key)]; t; t = t->cold->keyNext)
        if (t->cold->targetKey == key && !t->dead) found.push_back(t);
    return ForEachFound(found, f);
}

int TweenSystem::Kill(std::string_view id, bool complete) {
    return ForEachId(id, [this, complete](TweenData& t) { KillOne(t, complete); });
}
int TweenSystem::KillTarget(const void* key, bool complete) {
    return ForEachKey(key, [this, complete](TweenData& t) { KillOne(t, complete); });
}
int TweenSystem::Complete(std::string_view id) {
    return ForEachId(id, [this](TweenData& t) { CompleteOne(t); });
}
int TweenSystem::CompleteTarget(const void* key) {
    return ForEachKey(key, [this](TweenData& t) { CompleteOne(t); });
}
int TweenSystem::Pause(std::string_view id, bool paused) {
    // May set the flag directly, as the index holds no nested tweens.
    return ForEachId(id, [paused](TweenData& t) { t.paused = paused; });
}
int TweenSystem::PauseTarget(const void* key, bool paused) {
    return ForEachKey(key, [paused](TweenData& t) { t.paused = paused; });
}

int TweenSystem::KillAll(bool complete) {
    auto& found = Scratch();
    for (TweenData* t : active_)
        if (!t->dead && !t->nested) found.push_back(t);
    return ForEachFound(found, [this, complete](TweenData& t) { KillOne(t, complete); });
}

// A paused tween still counts, while one inside a sequence does not, since it has left the index.
bool TweenSystem::IsTweening(std::string_view id) const {
    size_t h = std::hash<std::string_view>{}(id);
    for (TweenData* t = idBuckets_[h & (kBuckets - 1)]; t; t = t->cold->idNext)
        if (t->cold->idHash == h && !t->dead && t->cold->id == id) return true;
    return false;
}

bool TweenSystem::IsTweeningTarget(const void* key) const {
    for (TweenData* t = keyBuckets_[HashKey(key)]; t; t = t->cold->keyNext)
        if (t->cold->targetKey == key && !t->dead) return true;
    return false;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    for (TweenData* t : active_)
        if (!t->dead && !t->nested) ++n;
    return n;
}

// ---- indexes ----

size_t TweenSystem::HashKey(const void* key) {
    auto v = reinterpret_cast<uintptr_t>(key);
    // The low 4 bits are dropped because they are equal for addresses aligned to 16 bytes.
    // Multiplication binds before the second shift, so the bucket comes from bit 40 of the product
    // upward, where the address bits are well mixed.
    return static_cast<size_t>((v >> 4) * 0x9E3779B97F4A7C15ull >> 40) & (kBuckets - 1);
}

// Puts the tween at the head of its bucket's chain. The links live in the tweens themselves, so
// joining and leaving allocate nothing and leaving needs no search. The tween must not be in the
// index already.
void TweenSystem::IndexId(TweenData& t) {
    TweenData*& head = idBuckets_[t.cold->idHash & (kBuckets - 1)];
    t.cold->idPrev = nullptr;
    t.cold->idNext = head;
    if (head) head->cold->idPrev = &t;
    head = &t;
    t.cold->inIdIndex = true;
}

void TweenSystem::UnindexId(TweenData& t) {
    // Makes a second call harmless: a killed tween is unindexed by MarkDead and again by Release.
    if (!t.cold->inIdIndex) return;
    if (t.cold->idPrev) t.cold->idPrev->cold->idNext = t.cold->idNext;
    else idBuckets_[t.cold->idHash & (kBuckets - 1)] = t.cold->idNext;
    if (t.cold->idNext) t.cold->idNext->cold->idPrev = t.cold->idPrev;
    t.cold->idNext = t.cold->idPrev = nullptr;
    t.cold->inIdIndex = false;
}

void TweenSystem::IndexKey(TweenData& t) {
    TweenData*& head = keyBuckets_[HashKey(t.cold->targetKey)];
    t.cold->keyPrev = nullptr;
    t.cold->keyNext = head;
    if (head) head->cold->keyPrev = &t;
    head = &t;
    t.cold->inKeyIndex = true;
}

void TweenSystem::UnindexKey(TweenData& t) {
    if (!t.cold->inKeyIndex) return;
    if (t.cold->keyPrev) t.cold->keyPrev->cold->keyNext = t.cold->keyNext;
    else keyBuckets_[HashKey(t.cold->targetKey)] = t.cold->keyNext;
    if (t.cold->keyNext) t.cold->keyNext->cold->keyPrev = t.cold->keyPrev;
    t.cold->keyNext = t.cold->keyPrev = nullptr;
    t.cold->inKeyIndex = false;
}

// ---- handle operations ----

namespace detail {
namespace {
TweenSystem* System() {
    World* w = World::TryCurrent();
    return w ? w->FindSystem<TweenSystem>() : nullptr;
}
}  // namespace

TweenData* TweenOps::Find(uint32_t index, uint32_t generation) {
    TweenSystem* s = System();
    // Without a current world or a tween system each handle reads as ended. The operations below
    // that use System() directly need both to be there.
    return s ? s->Find(index, generation) : nullptr;
}
void TweenOps::SetId(TweenData* t, std::string_view id) { System()->SetId(*t, id); }
void TweenOps::SetTarget(TweenData* t, const void* key, ObjectHandle guard) {
    t->guard[0] = guard;
    System()->SetTargetKey(*t, key);
}
void TweenOps::SetLink(TweenData* t, ObjectHandle guard) { t->guard[1] = guard; }
void TweenOps::SetEase(TweenData* t, Ease ease, float overshoot, float period) {
    t->ease = ease;
    t->overshoot = overshoot;
    t->period = period;
    t->useCurve = false;
}
void TweenOps::SetEase(TweenData* t, const AnimationCurve& curve) {
    t->cold->curve = curve;
    // An empty curve leaves the ease set earlier in force.
    t->useCurve = !curve.Empty();
}
void TweenOps::SetDelay(TweenData* t, float delay) {
    // The delay is part of the time Goto already measured against, so it is fixed once the tween
    // has started.
    if (t->started) return;
    t->delay = std::max(0.f, delay);
}
void TweenOps::SetLoops(TweenData* t, int loops, LoopType type) {
    if (t->started) return;
    // 0 counts as one loop and any negative number is stored as -1, endless, which a nested tween
    // may not be.
    if (loops == 0) loops = 1;
    if (loops < 0 && t->nested) loops = 1;
    t->loops = loops < 0 ? -1 : loops;
    t->loopType = type;
}
void TweenOps::SetRealtime(TweenData* t, bool realtime) { t->realtime = realtime; }
void TweenOps::SetRelative(TweenData* t, bool relative) {
    // After a From the end has been settled against a known start, so the flag can no longer
    // change.
    if (!t->started && !t->startValueSet) t->relative = relative;
}
void TweenOps::SetSnapping(TweenData* t, bool snapping) { t->snapping = snapping; }
// Not below 0, so time can stand still but elapsed does not run backward.
void TweenOps::SetTimeScale(TweenData* t, float scale) { t->timeScale = std::max(0.f, scale); }
void TweenOps::From(TweenData* t, const float* value, int dims, bool relative) {
    System()->ApplyFrom(*t, value, dims, relative);
}
void TweenOps::FromCurrent(TweenData* t, bool relative) { System()->ApplyFromCurrent(*t, relative); }
void TweenOps::On(TweenData* t, Callback which, std::function<void()> f) {
    switch (which) {
        case Callback::Start: t->cold->onStart = std::move(f); break;
        case Callback::Update: t->cold->onUpdate = std::move(f); break;
        case Callback::StepComplete: t->cold->onStepComplete = std::move(f); break;
        case Callback::Complete:
            if (t->kind == TweenKind::Callback) {
                // A delayed call's own call stays; the completion runs after it.
                auto call = std::move(t->cold->onComplete);
                // Each further completion wraps the one before, so they run in the order they were
                // given. For other kinds a new function replaces the old one.
                t->cold->onComplete = [call = std::move(call), then = std::move(f)] {
                    if (call) call();
                    if (then) then();
                };
            } else {
                t->cold->onComplete = std::move(f);
            }
            break;
        case Callback::Kill: t->cold->onKill = std::move(f); break;
    }
    System()->RefreshCallbacks(*t);
}
void TweenOps::Kill(TweenData* t, bool complete) { System()->KillOne(*t, complete); }
void TweenOps::Complete(TweenData* t) { System()->CompleteOne(*t); }
void TweenOps::Pause(TweenData* t, bool paused) {
    // Only the outermost sequence is stepped by Update, so a child's own flag would have no
    // effect.
    if (!t->nested) t->paused = paused;
}
bool TweenOps::IsPlaying(const TweenData* t) { return !t->paused && !t->nested; }
float TweenOps::Elapsed(const TweenData* t, bool includeLoops) {
    double u = std::max(0.0, t->elapsed - t->delay);
    // With duration 2, delay 1, elapsed 6 and 2 loops done, u is 5 and the time in the current
    // loop is 1. Goto may count a loop a microsecond early, which makes this slightly negative,
    // hence the clamp on return.
    if (!includeLoops) u -= t->LoopDuration() * t->completedLoops;
    return static_cast<float>(std::max(0.0, u));
}
float TweenOps::Duration(const TweenData* t, bool includeLoops) {
    if (!includeLoops) return static_cast<float>(t->LoopDuration());
    // An endless tween has no total, so -1 stands for it.
    if (t->loops < 0) return -1;
    return static_cast<float>(t->LoopDuration() * t->loops);
}
int TweenOps::CompletedLoops(const TweenData* t) { return t->completedLoops; }
const std::string& TweenOps::Id(const TweenData* t) { return t->cold->id; }

void TweenOps::Insert(TweenData* seq, double at, TweenData* child, bool join) {
    System()->Nest(*seq, *child, join ? seq->cold->lastInsert : at);
    // Nest sets parent when it takes the child, so a refused one does not become the point that
    // later joins line up with.
    if (child->parent == seq) seq->cold->lastInsert = join ? seq->cold->lastInsert : at;
}
void TweenOps::Append(TweenData* seq, TweenData* child) {
    // Read before Nest, which moves the end: in a sequence of 1.5 s a child of 0.5 s starts at 1.5
    // and the length becomes 2.
    double at = seq->seqDuration;
    System()->Nest(*seq, *child, at);
    if (child->parent == seq) seq->cold->lastInsert = at;
}
void TweenOps::Prepend(TweenData* seq, TweenData* child) {
    // Tested before the shift, or a refused child would leave a gap at the front.
    if (seq->started || child->nested || child->started) {
        System()->Nest(*seq, *child, 0);  // reports why it cannot
        return;
    }
    // Makes room first: with a child of 0.5 s, what started at 0 now starts at 0.5, and the child
    // takes 0.
    System()->Shift(*seq, child->FullLength());
    System()->Nest(*seq, *child, 0);
    seq->cold->lastInsert = 0;
}
void TweenOps::AppendInterval(TweenData* seq, float interval) {
    // An interval is no child, only a longer sequence: the next Append starts after it, and at the
    // end it holds back completion.
    if (seq->kind == TweenKind::Sequence && !seq->started) seq->seqDuration += std::max(0.f, interval);
}
void TweenOps::PrependInterval(TweenData* seq, float interval) {
    if (seq->kind == TweenKind::Sequence && !seq->started) System()->Shift(*seq, std::max(0.f, interval));
}
void TweenOps::InsertCallback(TweenData* seq, double at, std::function<void()> f, int where) {
    TweenSystem* s = System();
    // Tested before the call is made; created first and then refused, it would stay in active_ as
    // a free delayed call and run by itself.
    if (seq->kind != TweenKind::Sequence || seq->started) {
        Log::Warning("Sequence: callbacks are added before the sequence starts");
        return;
    }
    Tween call = s->CreateDelayedCall(0, std::move(f), false);
    TweenData* c = s->Find(call.Index(), call.Generation());
    // 0 places the call at the present end, 1 at the start of the child added last, 3 at the very
    // beginning; otherwise the given time is used. lastInsert is left alone, so a later join still
    // lines up with the tween and not with the callback.
    switch (where) {
        case 0: at = seq->seqDuration; break;
        case 1: at = seq->cold->lastInsert; break;
        case 3: at = 0; break;
        default: break;
    }
    s->Nest(*seq, *c, at);
    if (where == 3) {
        // Before whatever else starts at 0.
        auto it = std::find_if(seq->cold->items.begin(), seq->cold->items.end(), [c](const SequenceItem& i) { return i.tween == c; });
        // Nest put the call behind the others that start at 0. The rotation brings it to the front
        // and moves those before it back by one, which keeps the list sorted because its start is
        // 0.
        if (it != seq->cold->items.end()) std::rotate(seq->cold->items.begin(), it, it + 1);
    }
}
}  // namespace detail

}  // namespace engine
