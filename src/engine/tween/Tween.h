#pragma once
// Tween handles. A `Tween` or `Sequence` is a small value that names a pooled tween of the
// current world's TweenSystem; once that tween is killed or completed the handle reads inactive
// and every call on it does nothing, so keeping one is always safe.
//
//   Tweens::Move(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] { ... });
//
// Callbacks run on the main thread inside the tween update (after the components' Update). A
// callback that uses a component or object other than the tween's target should tie the tween to
// it with SetLink, so that the tween dies with it instead of calling into a destroyed object.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };
ENGINE_ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

/// How a rotation tween reaches its end angles.
enum class RotateMode {
    Fast,           // the shortest way to the end angles
    FastBeyond360,  // exactly from the current angles to the given ones (720 spins twice)
    WorldAxisAdd,   // adds the angles about the world axes
    LocalAxisAdd,   // adds the angles about the object's own axes
};
ENGINE_ENUM_NAMES(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd)

/// How a tween reads and writes its property: two thunks over a target pointer and a little
/// trivially copyable data (member pointers), or two callables for the generic tweens. Values
/// travel as up to four floats (float, Vector2, Vector3, Color).
struct TweenPlug {
    using Read = void (*)(const TweenPlug&, float* out);
    using Write = void (*)(const TweenPlug&, const float* in);
    /// Called once when the tween starts, after the start value is read: may turn the change
    /// (end minus start) into another path (shortest rotation) and keep what the writer needs.
    using Adjust = void (*)(TweenPlug&, const float* start, float* change, bool relative);
    Read read = nullptr;
    Write write = nullptr;
    Adjust adjust = nullptr;
    void* target = nullptr;
    alignas(16) unsigned char data[48] = {};
    /// What generic tweens (callables) need besides; kept out of line, so that the data the
    /// tween update walks stays small.
    struct Extra {
        std::function<void(float*)> get;
        std::function<void(const float*)> set;
    };
    std::unique_ptr<Extra> extra;

    Extra& Extras() {
        if (!extra) extra = std::make_unique<Extra>();
        return *extra;
    }
    template <typename D>
    D& Data() {
        static_assert(sizeof(D) <= sizeof(data) && std::is_trivially_copyable_v<D>);
        return *reinterpret_cast<D*>(data);
    }
    template <typename D>
    const D& Data() const {
        static_assert(sizeof(D) <= sizeof(data) && std::is_trivially_copyable_v<D>);
        return *reinterpret_cast<const D*>(data);
    }
};

/// The float layout of each tweenable value type.
template <typename V>
struct TweenValue;
template <>
struct TweenValue<float> {
    static constexpr int kDims = 1;
    static void Put(float v, float* o) { o[0] = v; }
    static float Get(const float* i) { return i[0]; }
};
template <>
struct TweenValue<Vector2> {
    static constexpr int kDims = 2;
    static void Put(Vector2 v, float* o) { o[0] = v.x, o[1] = v.y; }
    static Vector2 Get(const float* i) { return {i[0], i[1]}; }
};
template <>
struct TweenValue<Vector3> {
    static constexpr int kDims = 3;
    static void Put(Vector3 v, float* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z; }
    static Vector3 Get(const float* i) { return {i[0], i[1], i[2]}; }
};
template <>
struct TweenValue<Color> {
    static constexpr int kDims = 4;
    static void Put(Color v, float* o) { o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a; }
    static Color Get(const float* i) { return {i[0], i[1], i[2], i[3]}; }
};

struct TweenData;
class Tween;
class Sequence;

namespace detail {
/// The identity of a tween target: objects by their Object address, anything else by its own.
template <typename T>
const void* TweenKey(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<const Object*>(target);
    else return target;
}

// Operations behind the handles (they find the current world's TweenSystem).
struct TweenOps {
    static TweenData* Find(uint32_t index, uint32_t generation);
    static void SetId(TweenData*, std::string_view id);
    static void SetTarget(TweenData*, const void* key, ObjectHandle guard);
    static void SetLink(TweenData*, ObjectHandle guard);
    static void SetEase(TweenData*, Ease ease, float overshoot, float period);
    static void SetEase(TweenData*, const AnimationCurve& curve);
    static void SetDelay(TweenData*, float delay);
    static void SetLoops(TweenData*, int loops, LoopType type);
    static void SetRealtime(TweenData*, bool realtime);
    static void SetRelative(TweenData*, bool relative);
    static void SetSnapping(TweenData*, bool snapping);
    static void SetTimeScale(TweenData*, float scale);
    static void From(TweenData*, const float* value, int dims, bool relative);
    static void FromCurrent(TweenData*, bool relative);
    enum class Callback { Start, Update, StepComplete, Complete, Kill };
    static void On(TweenData*, Callback which, std::function<void()> f);
    static void Kill(TweenData*, bool complete);
    static void Complete(TweenData*);
    static void Pause(TweenData*, bool paused);
    static bool IsPlaying(const TweenData*);
    static float Elapsed(const TweenData*, bool includeLoops);
    static float Duration(const TweenData*, bool includeLoops);
    static int CompletedLoops(const TweenData*);
    static const std::string& Id(const TweenData*);
    // Sequences.
    static void Insert(TweenData* seq, double at, TweenData* child, bool join);
    static void Append(TweenData* seq, TweenData* child);
    static void Prepend(TweenData* seq, TweenData* child);
    static void AppendInterval(TweenData* seq, float interval);
    static void PrependInterval(TweenData* seq, float interval);
    static void InsertCallback(TweenData* seq, double at, std::function<void()> f, int where);
};
}  // namespace detail

/// The settings and controls every tween handle has. `Self` is the handle type returned by chains.
template <typename Self>
class TweenHandle {
public:
    /// Whether the tween still exists (not killed, not completed).
    bool IsActive() const { return Data() != nullptr; }
    explicit operator bool() const { return IsActive(); }

    Self& SetId(std::string_view id) { return Do(&detail::TweenOps::SetId, id); }
    /// The object tweened: kill and complete by target find it, and the tween dies with it.
    template <typename T>
    Self& SetTarget(const T* target) {
        ObjectHandle guard{};
        if constexpr (std::is_base_of_v<Object, T>) guard = target ? target->Handle() : ObjectHandle{};
        return Do(&detail::TweenOps::SetTarget, detail::TweenKey(target), guard);
    }
    /// Ties the tween to an object it does not tween: the tween dies, silently, with it.
    Self& SetLink(const Object* owner) { return Do(&detail::TweenOps::SetLink, owner ? owner->Handle() : ObjectHandle{}); }
    Self& SetEase(Ease ease, float overshoot = 0, float period = 0) {
        if (auto* d = Data()) detail::TweenOps::SetEase(d, ease, overshoot, period);
        return self();
    }
    /// A designer curve as the ease, evaluated on the progress 0-1.
    Self& SetEase(const AnimationCurve& curve) {
        if (auto* d = Data()) detail::TweenOps::SetEase(d, curve);
        return self();
    }
    Self& SetDelay(float seconds) { return Do(&detail::TweenOps::SetDelay, seconds); }
    /// `loops` plays (-1 forever).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return Do(&detail::TweenOps::SetLoops, loops, type); }
    /// Real time ignores the time scale (runs while the game is paused).
    Self& SetRealtime(bool realtime = true) { return Do(&detail::TweenOps::SetRealtime, realtime); }
    /// The end value is an offset from the value at the start.
    Self& SetRelative(bool relative = true) { return Do(&detail::TweenOps::SetRelative, relative); }
    Self& SetSnapping(bool snapping = true) { return Do(&detail::TweenOps::SetSnapping, snapping); }
    Self& SetTimeScale(float scale) { return Do(&detail::TweenOps::SetTimeScale, scale); }

    /// Plays from the end value back to the current one. The end value is applied now, even when
    /// a delay follows. With `relative`, the start is the current value plus the end value.
    Self& From(bool relative = false) { return Do(&detail::TweenOps::FromCurrent, relative); }
    /// Plays from `value` to the end value; `value` is applied now.
    template <typename V, typename = decltype(TweenValue<V>::kDims)>
    Self& From(V value, bool relative = false) {
        float f[4];
        TweenValue<V>::Put(value, f);
        if (auto* d = Data()) detail::TweenOps::From(d, f, TweenValue<V>::kDims, relative);
        return self();
    }
    Self& From(double value, bool relative = false) { return From(static_cast<float>(value), relative); }
    Self& From(int value, bool relative = false) { return From(static_cast<float>(value), relative); }

    /// After the delay, before the first update of the value.
    Self& OnStart(std::function<void()> f) { return On(detail::TweenOps::Callback::Start, std::move(f)); }
    Self& OnUpdate(std::function<void()> f) { return On(detail::TweenOps::Callback::Update, std::move(f)); }
    /// At the end of every loop.
    Self& OnStepComplete(std::function<void()> f) { return On(detail::TweenOps::Callback::StepComplete, std::move(f)); }
    /// When the tween ends by itself or is completed (never when killed).
    Self& OnComplete(std::function<void()> f) { return On(detail::TweenOps::Callback::Complete, std::move(f)); }
    /// When the tween goes away: completed or killed (not when its target died).
    Self& OnKill(std::function<void()> f) { return On(detail::TweenOps::Callback::Kill, std::move(f)); }

    /// Stops where it is; with `complete`, jumps to the end and completes first.
    void Kill(bool complete = false) const {
        if (auto* d = Data()) detail::TweenOps::Kill(d, complete);
    }
    /// Jumps to the end value and runs the completion.
    void Complete() const {
        if (auto* d = Data()) detail::TweenOps::Complete(d);
    }
    void Pause() const {
        if (auto* d = Data()) detail::TweenOps::Pause(d, true);
    }
    void Play() const {
        if (auto* d = Data()) detail::TweenOps::Pause(d, false);
    }
    bool IsPlaying() const {
        auto* d = Data();
        return d && detail::TweenOps::IsPlaying(d);
    }
    /// Seconds played since the delay ended (in the current loop unless `includeLoops`).
    float Elapsed(bool includeLoops = true) const {
        auto* d = Data();
        return d ? detail::TweenOps::Elapsed(d, includeLoops) : 0.f;
    }
    /// One loop, or every loop (-1 for infinite loops); the delay excluded.
    float Duration(bool includeLoops = true) const {
        auto* d = Data();
        return d ? detail::TweenOps::Duration(d, includeLoops) : 0.f;
    }
    int CompletedLoops() const {
        auto* d = Data();
        return d ? detail::TweenOps::CompletedLoops(d) : 0;
    }
    const std::string& Id() const {
        static const std::string none;
        auto* d = Data();
        return d ? detail::TweenOps::Id(d) : none;
    }

    bool operator==(const TweenHandle& o) const { return index_ == o.index_ && generation_ == o.generation_; }

    uint32_t Index() const { return index_; }
    uint32_t Generation() const { return generation_; }

protected:
    TweenHandle() = default;
    TweenHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    TweenData* Data() const { return index_ ? detail::TweenOps::Find(index_, generation_) : nullptr; }
    Self& self() { return static_cast<Self&>(*this); }
    template <typename F, typename... A>
    Self& Do(F f, A&&... a) {
        if (auto* d = Data()) f(d, std::forward<A>(a)...);
        return self();
    }
    Self& On(detail::TweenOps::Callback which, std::function<void()> f) {
        if (auto* d = Data()) detail::TweenOps::On(d, which, std::move(f));
        return self();
    }

    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    Tween(uint32_t index, uint32_t generation) : TweenHandle(index, generation) {}
};

/// A timeline of tweens and callbacks. A tween added to a sequence belongs to it: it plays on the
/// sequence's clock and can no longer be controlled on its own. Add tweens before the sequence
/// starts (the frame it is made in).
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    Sequence(uint32_t index, uint32_t generation) : TweenHandle(index, generation) {}
    operator Tween() const { return Tween(index_, generation_); }  // NOLINT: a sequence nests in another

    /// After everything added so far.
    Sequence& Append(Tween t) { return Add(t, [](TweenData* s, TweenData* c) { detail::TweenOps::Append(s, c); }); }
    /// At the same time as the last tween added (by Append, Insert or Join).
    Sequence& Join(Tween t) {
        return Add(t, [](TweenData* s, TweenData* c) { detail::TweenOps::Insert(s, 0, c, true); });
    }
    /// At `time` seconds from the sequence's start, whatever else plays then.
    Sequence& Insert(float time, Tween t) {
        return Add(t, [time](TweenData* s, TweenData* c) { detail::TweenOps::Insert(s, time, c, false); });
    }
    /// Before everything, pushing the rest later.
    Sequence& Prepend(Tween t) { return Add(t, [](TweenData* s, TweenData* c) { detail::TweenOps::Prepend(s, c); }); }
    Sequence& AppendInterval(float seconds) { return Do(&detail::TweenOps::AppendInterval, seconds); }
    Sequence& PrependInterval(float seconds) { return Do(&detail::TweenOps::PrependInterval, seconds); }
    Sequence& AppendCallback(std::function<void()> f) { return Callback(0, std::move(f), 0); }
    Sequence& JoinCallback(std::function<void()> f) { return Callback(0, std::move(f), 1); }
    Sequence& InsertCallback(float time, std::function<void()> f) { return Callback(time, std::move(f), 2); }
    Sequence& PrependCallback(std::function<void()> f) { return Callback(0, std::move(f), 3); }

private:
    template <typename F>
    Sequence& Add(Tween t, F f) {
        auto* s = Data();
        auto* c = t.IsActive() ? detail::TweenOps::Find(t.Index(), t.Generation()) : nullptr;
        if (s && c) f(s, c);
        return *this;
    }
    Sequence& Callback(float time, std::function<void()> f, int where) {
        if (auto* s = Data()) detail::TweenOps::InsertCallback(s, time, std::move(f), where);
        return *this;
    }
};

}  // namespace engine
