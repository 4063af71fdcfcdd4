/*
 * Turns the facade's calls into pooled tweens of the current world's TweenSystem. A shortcut
 * builds a TweenPlug, whose read and write functions carry a property between an object and a
 * float array, and hands it with the end value and duration to CreateTweener; punches and shakes
 * work out a list of offsets first and go through CreatePath. Transform tweens are keyed by the
 * transform's address and guarded by its owner's handle, while the getter and setter form has
 * neither. The system runs the plugs later, so whatever they need must sit in their target, data
 * or closures. The punch and shake shortcuts share one scratch list, which must be used up before
 * the next path is built.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Random.h"

namespace engine {

// The world is looked up on each call, so a tween is created in, and later searched for in,
// whichever world is current at that moment.
TweenSystem& Tweens::System() { return World::Current().GetSystem<TweenSystem>(); }

namespace detail {
// Equal names give the same pointer, so callers can compare names by address. Nothing is ever
// erased from the set, so the pointer stays good until the program shuts down.
const std::string* InternedName(std::string_view name) {
    // Node-based, so every name keeps its address; the set of property names is small and fixed.
    static std::set<std::string, std::less<>> names;
    // The std::less<> comparator lets the set search by string_view, so a std::string is built
    // only the first time a name is seen.
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    return &*it;
}
}  // namespace detail

namespace {

// Tweens a value reached through two closures. The null key and empty guard tie the tween to no
// object, so whatever the closures capture must stay valid while it plays, unless the caller links
// it to an object.
template <typename V>
Tween Generic(std::function<V()> get, std::function<void(V)> set, V end, float duration) {
    TweenPlug plug;
    plug.Extras().get = [get = std::move(get)](float* out) { TweenValue<V>::Put(get(), out); };
    plug.Extras().set = [set = std::move(set)](const float* in) { set(TweenValue<V>::Get(in)); };
    float e[4];
    TweenValue<V>::Put(end, e);
    return Tweens::System().CreateTweener(TweenValue<V>::kDims, std::move(plug), e, duration, nullptr, {});
}

// The cast holds only for plugs whose target was set from a Transform, as the transform plug
// builders below do.
Transform& T(const TweenPlug& p) { return *static_cast<Transform*>(p.target); }

// Returns a reference so that the same helper serves reading and writing one component. Any axis
// other than 0 or 1 means z.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

struct AxisData {
    int axis;
};

// Which property of a transform a plug reaches.
enum class Prop { Position, LocalPosition, LocalScale };

Vector3 Get(const Transform& t, Prop prop) {
    switch (prop) {
        case Prop::Position: return t.Position();
        case Prop::LocalPosition: return t.LocalPosition();
        case Prop::LocalScale: return t.LocalScale();
    }
    // Reached only by a value outside the enum; the switch covers the named ones.
    return {};
}

void Set(Transform& t, Prop prop, Vector3 v) {
    switch (prop) {
        case Prop::Position: t.SetPosition(v); break;
        case Prop::LocalPosition: t.SetLocalPosition(v); break;
        case Prop::LocalScale: t.SetLocalScale(v); break;
    }
}

// The property is a template argument, so the lambdas capture nothing and take all they need from
// the plug they are passed.
template <Prop P>
TweenPlug VectorPlug(Transform& t) {
    TweenPlug plug;
    plug.target = &t;
    plug.read = [](const TweenPlug& p, float* o) { TweenValue<Vector3>::Put(Get(T(p), P), o); };
    plug.write = [](const TweenPlug& p, const float* i) { Set(T(p), P, TweenValue<Vector3>::Get(i)); };
    return plug;
}

template <Prop P>
TweenPlug AxisPlug(Transform& t, int axis) {
    TweenPlug plug;
    plug.target = &t;
    plug.Data<AxisData>().axis = axis;
    plug.read = [](const TweenPlug& p, float* o) {
        Vector3 v = Get(T(p), P);
        o[0] = Axis(v, p.Data<AxisData>().axis);
    };
    // Reads the whole vector again at each write and replaces one component, so the other two keep
    // what other code or tweens gave them meanwhile. With (1, 2, 3), axis 1 and a new value of 5,
    // it writes back (1, 5, 3). This is what lets an X and a Y tween run on one transform
    // together.
    plug.write = [](const TweenPlug& p, const float* i) {
        Vector3 v = Get(T(p), P);
        Axis(v, p.Data<AxisData>().axis) = i[0];
        Set(T(p), P, v);
    };
    return plug;
}

// All transform tweens pass through here or MakePath with the same key, so a move, a turn and a
// punch of one transform are all found under its address. The owner's handle lets the system end
// them when the object goes.
Tween Make(Transform& t, TweenPlug plug, int dims, const float* end, float duration) {
    return Tweens::System().CreateTweener(dims, std::move(plug), end, duration, &t, t.Owner().Handle());
}

Tween MakeVector(Transform& t, TweenPlug plug, Vector3 end, float duration) {
    float e[4];
    TweenValue<Vector3>::Put(end, e);
    return Make(t, std::move(plug), 3, e, duration);
}

Tween MakeFloat(Transform& t, TweenPlug plug, float end, float duration) { return Make(t, std::move(plug), 1, &end, duration); }

// Rotation: Euler angles travel as the value; the mode decides the path and how it is written.
struct RotationData {
    // The mode and space are fixed at creation; the two start fields are placeholders until adjust
    // fills them, and write uses them in the add modes.
    RotateMode mode;
    bool local;
    Quaternion startRotation;
    Vector3 startEuler;
};

TweenPlug RotationPlug(Transform& t, RotateMode mode, bool local) {
    TweenPlug plug;
    plug.target = &t;
    plug.Data<RotationData>() = RotationData{mode, local, {}, {}};
    plug.read = [](const TweenPlug& p, float* o) {
        const auto& d = p.Data<RotationData>();
        TweenValue<Vector3>::Put(d.local ? T(p).LocalEulerAngles() : T(p).EulerAngles(), o);
    };
    plug.write = [](const TweenPlug& p, const float* i) {
        const auto& d = p.Data<RotationData>();
        Vector3 v = TweenValue<Vector3>::Get(i);
        Quaternion q;
        // The add modes take the angles turned so far and apply them to the fixed start rotation,
        // never to the current one, so repeated writes do not pile up. With a start of (0, 350, 0)
        // and v at (0, 395, 0), the added turn is (0, 45, 0). The two modes differ only in the
        // side of the product the turn stands on; swapping the operands would swap the modes.
        if (d.mode == RotateMode::WorldAxisAdd) q = Quaternion::Euler(v - d.startEuler) * d.startRotation;
        else if (d.mode == RotateMode::LocalAxisAdd) q = d.startRotation * Quaternion::Euler(v - d.startEuler);
        else q = Quaternion::Euler(v);
        if (d.local) T(p).SetLocalRotation(q);
        else T(p).SetRotation(q);
    };
    // Must run once the start value is known and before the first write, since it records the
    // start that the add modes build on. The rotation is read in the same space as read and write
    // use, chosen by `local`.
    plug.adjust = [](TweenPlug& p, const float* start, float* change, bool relative) {
        auto& d = p.Data<RotationData>();
        Vector3 s = TweenValue<Vector3>::Get(start);
        d.startEuler = s;
        d.startRotation = d.local ? T(p).LocalRotation() : T(p).Rotation();
        // Fast takes the short way round: from 350 to 10 the change of -340 becomes 20. A relative
        // change is left alone, so a relative turn of 720 degrees still makes two full turns, and
        // the other modes keep their change as given.
        if (d.mode == RotateMode::Fast && !relative)
            for (int i = 0; i < 3; ++i) change[i] = math::DeltaAngle(start[i], start[i] + change[i]);
    };
    return plug;
}

Tween MakeRotation(Transform& t, Vector3 euler, float duration, RotateMode mode, bool local) {
    Tween tween = MakeVector(t, RotationPlug(t, mode, local), euler, duration);
    // The add modes always add the given angles.
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) tween.SetRelative(true);
    return tween;
}

// Euler angles of a local rotation read as offsets around the start, for punches and shakes.
TweenPlug LocalEulerPlug(Transform& t) {
    TweenPlug plug;
    plug.target = &t;
    plug.read = [](const TweenPlug& p, float* o) { TweenValue<Vector3>::Put(T(p).LocalEulerAngles(), o); };
    plug.write = [](const TweenPlug& p, const float* i) { T(p).SetLocalEulerAngles(TweenValue<Vector3>::Get(i)); };
    return plug;
}

Tween MakePath(Transform& t, TweenPlug plug, TweenPath path, const std::vector<Vector3>& offsets, float duration) {
    return Tweens::System().CreatePath(3, std::move(plug), path, offsets, duration, &t, t.Owner().Handle());
}

// The product is cut down to a whole number, then held between 2 and kMaxPathSteps. Vibrato 10
// over 0.55 seconds gives 5 steps; a zero or negative product gives 2.
int Steps(float duration, int vibrato) {
    int n = static_cast<int>(static_cast<float>(vibrato) * duration);
    return std::clamp(n, 2, TweenSystem::kMaxPathSteps);
}

// Punch: out to the punch, then back and forth with a strength falling evenly to nothing; the
// swings past the rest are scaled by the elasticity.
void PunchSteps(std::vector<Vector3>& out, Vector3 punch, float duration, int vibrato, float elasticity) {
    // With n = 4, a punch of 1 and elasticity 0.5, the list is 0, 1, -0.375, 0.5, -0.125, 0. Even
    // steps go towards the punch and odd ones past the rest; elasticity 0 brings the odd steps
    // back to the rest without crossing it. The list holds n + 2 points, the zeros at both ends
    // included.
    int n = Steps(duration, vibrato);
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    out.clear();
    out.reserve(static_cast<size_t>(n) + 2);
    out.push_back({});
    for (int k = 0; k < n; ++k) {
        float strength = static_cast<float>(n - k) / static_cast<float>(n);
        out.push_back(k % 2 == 0 ? punch * strength : punch * (-strength * elasticity));
    }
    out.push_back({});
}

// Shake: each step heads roughly opposite the last, straying by up to `randomness` degrees.
void ShakeSteps(std::vector<Vector3>& out, Vector3 strength, float duration, int vibrato, float randomness,
                bool fadeOut) {
    int n = Steps(duration, vibrato);
    randomness = std::clamp(randomness, 0.f, 180.f);
    RandomGenerator& rng = Random::Cosmetic();  // a look, never a rule
    bool zOnly = strength.x == 0 && strength.y == 0;
    // With strength on z alone, the offset is its cosine, so the first angle is kept near zero for
    // a strong first step: randomness 90 gives at most 45 degrees either way, a cosine of about
    // 0.7 or more. Otherwise the first step may head anywhere.
    float angle = zOnly ? rng.Range(-randomness, randomness) * 0.5f : rng.Range(0.f, 360.f);
    out.clear();
    out.reserve(static_cast<size_t>(n) + 2);
    out.push_back({});
    for (int k = 0; k < n; ++k) {
        // The first step uses the starting angle as it is. With randomness 0 and a start of 30
        // degrees the angles run 30, 210, 390, so the steps swing back and forth along one line.
        if (k > 0) angle += 180.f + rng.Range(-randomness, randomness);
        // With four steps a fading shake has strengths 1, 0.75, 0.5 and 0.25. Without the fade it
        // stays at full strength until the closing zero.
        float magnitude = fadeOut ? static_cast<float>(n - k) / static_cast<float>(n) : 1.f;
        float a = angle * kDeg2Rad;
        // z shares the cosine with x, so the two axes swing in step while y follows the sine.
        out.push_back(Vector3{strength.x * std::cos(a), strength.y * std::sin(a), strength.z * std::cos(a)} * magnitude);
    }
    out.push_back({});
}

// The steps of the transform shortcuts' punches and shakes, written into the system's kept list
// (the new tween copies them into its own), so that a punch or shake in play makes no list.
std::vector<Vector3>& PunchPath(Vector3 punch, float duration, int vibrato, float elasticity) {
    // The returned list is shared with ShakePath and overwritten by the next call of either, so
    // pass it straight to MakePath and do not keep the reference.
    std::vector<Vector3>& steps = Tweens::System().PathScratch();
    PunchSteps(steps, punch, duration, vibrato, elasticity);
    return steps;
}
std::vector<Vector3>& ShakePath(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
    std::vector<Vector3>& steps = Tweens::System().PathScratch();
    ShakeSteps(steps, strength, duration, vibrato, randomness, fadeOut);
    return steps;
}

}  // namespace

// ---- any value ----

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Generic<float>(std::move(get), std::move(set), end, duration);
}
Tween Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return Generic<Vector2>(std::move(get), std::move(set), end, duration);
}
Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return Generic<Vector3>(std::move(get), std::move(set), end, duration);
}
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Generic<Color>(std::move(get), std::move(set), end, duration);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> f, bool realtime) {
    return System().CreateDelayedCall(delay, std::move(f), realtime);
}

// The link ends the call silently with its owner, so f does not run after the owner is destroyed
// and may use it.
Tween Tweens::DelayedCall(const Object* owner, float delay, std::function<void()> f, bool realtime) {
    return DelayedCall(delay, std::move(f), realtime).SetLink(owner);
}

Sequence Tweens::NewSequence() { return System().CreateSequence(); }

// ---- transforms ----

Tween Tweens::Move(Transform& t, Vector3 end, float duration, bool snapping) {
    return MakeVector(t, VectorPlug<Prop::Position>(t), end, duration).SetSnapping(snapping);
}
Tween Tweens::MoveX(Transform& t, float end, float duration, bool snapping) {
    return MakeFloat(t, AxisPlug<Prop::Position>(t, 0), end, duration).SetSnapping(snapping);
}
Tween Tweens::MoveY(Transform& t, float end, float duration, bool snapping) {
    return MakeFloat(t, AxisPlug<Prop::Position>(t, 1), end, duration).SetSnapping(snapping);
}
Tween Tweens::MoveZ(Transform& t, float end, float duration, bool snapping) {
    return MakeFloat(t, AxisPlug<Prop::Position>(t, 2), end, duration).SetSnapping(snapping);
}
Tween Tweens::LocalMove(Transform& t, Vector3 end, float duration, bool snapping) {
    return MakeVector(t, VectorPlug<Prop::LocalPosition>(t), end, duration).SetSnapping(snapping);
}
Tween Tweens::LocalMoveX(Transform& t, float end, float duration, bool snapping) {
    return MakeFloat(t, AxisPlug<Prop::LocalPosition>(t, 0), end, duration).SetSnapping(snapping);
}
Tween Tweens::LocalMoveY(Transform& t, float end, float duration, bool snapping) {
    return MakeFloat(t, AxisPlug<Prop::LocalPosition>(t, 1), end, duration).SetSnapping(snapping);
}
Tween Tweens::LocalMoveZ(Transform& t, float end, float duration, bool snapping) {
    return MakeFloat(t, AxisPlug<Prop::LocalPosition>(t, 2), end, duration).SetSnapping(snapping);
}
Tween Tweens::Scale(Transform& t, Vector3 end, float duration) {
    return MakeVector(t, VectorPlug<Prop::LocalScale>(t), end, duration);
}
Tween Tweens::ScaleX(Transform& t, float end, float duration) {
    return MakeFloat(t, AxisPlug<Prop::LocalScale>(t, 0), end, duration);
}
Tween Tweens::ScaleY(Transform& t, float end, float duration) {
    return MakeFloat(t, AxisPlug<Prop::LocalScale>(t, 1), end, duration);
}
Tween Tweens::ScaleZ(Transform& t, float end, float duration) {
    return MakeFloat(t, AxisPlug<Prop::LocalScale>(t, 2), end, duration);
}
Tween Tweens::Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    return MakeRotation(t, euler, duration, mode, false);
}
Tween Tweens::LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    return MakeRotation(t, euler, duration, mode, true);
}

// Punches the local position, so the object can still follow a moving parent meanwhile.
Tween Tweens::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    return MakePath(t, VectorPlug<Prop::LocalPosition>(t), TweenPath::Punch,
                    PunchPath(punch, duration, vibrato, elasticity), duration)
        .SetSnapping(snapping);
}
Tween Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePath(t, VectorPlug<Prop::LocalScale>(t), TweenPath::Punch,
                    PunchPath(punch, duration, vibrato, elasticity), duration);
}
Tween Tweens::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePath(t, LocalEulerPlug(t), TweenPath::Punch, PunchPath(punch, duration, vibrato, elasticity), duration);
}
// A single strength shakes x and y alike and leaves z still.
Tween Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    return ShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    return MakePath(t, VectorPlug<Prop::LocalPosition>(t), TweenPath::Shake,
                    ShakePath(strength, duration, vibrato, randomness, fadeOut), duration)
        .SetSnapping(snapping);
}
// A single strength turns about z alone, which takes the z-only start angle in ShakeSteps.
Tween Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return MakePath(t, LocalEulerPlug(t), TweenPath::Shake, ShakePath(strength, duration, vibrato, randomness, fadeOut),
                    duration);
}

// Fills a list of its own, not the system's scratch list, so the caller may keep it while other
// punches and shakes are made.
std::vector<Vector3> Tweens::PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity) {
    std::vector<Vector3> out;
    PunchSteps(out, punch, duration, vibrato, elasticity);
    return out;
}

// Draws from the cosmetic generator, so two calls with equal arguments generally give different
// lists.
std::vector<Vector3> Tweens::ShakeOffsets(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
    std::vector<Vector3> out;
    ShakeSteps(out, strength, duration, vibrato, randomness, fadeOut);
    return out;
}

// ---- control ----

int Tweens::Kill(std::string_view id, bool complete) { return System().Kill(id, complete); }
int Tweens::KillAll(bool complete) { return System().KillAll(complete); }
int Tweens::Complete(std::string_view id) { return System().Complete(id); }
// Pause and Play are the same system call with the flag turned round; both return how many
// top-level tweens with this id they reached.
int Tweens::Pause(std::string_view id) { return System().Pause(id, true); }
int Tweens::Play(std::string_view id) { return System().Pause(id, false); }
bool Tweens::IsTweening(std::string_view id) { return System().IsTweening(id); }

}  // namespace engine
