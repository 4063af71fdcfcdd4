#pragma once
// The tween facade: tweens of any value through a getter and a setter, the transform shortcuts,
// small adapters for any target that exposes the usual accessors (colour, alpha, anchored
// position, size, orthographic size, material properties), delayed calls, sequences, and kill,
// complete and pause by id or by target. Everything acts on the current world's TweenSystem.
//
// A target is found again by its address: a component or other object by its Object address, a
// Transform by the Transform's own. A tween made by a shortcut dies with its target's object.

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

// What the adapters need of a target.
template <typename T>
concept ColorTarget = requires(T& t, Color c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <typename T>
concept AlphaTarget = requires(T& t, float a) {
    { t.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <typename T>
concept AnchoredTarget = requires(T& t, Vector2 v) {
    { t.AnchoredPosition() } -> std::convertible_to<Vector2>;
    t.SetAnchoredPosition(v);
};
template <typename T>
concept SizeTarget = requires(T& t, Vector2 v) {
    { t.SizeDelta() } -> std::convertible_to<Vector2>;
    t.SetSizeDelta(v);
};
template <typename T>
concept OrthoTarget = requires(T& t, float s) {
    { t.OrthographicSize() } -> std::convertible_to<float>;
    t.SetOrthographicSize(s);
};
template <typename M>
concept FloatPropertyTarget = requires(M& m, const std::string& name, float v) {
    { m.GetFloat(name) } -> std::convertible_to<float>;
    m.SetFloat(name, v);
};
template <typename M>
concept ColorPropertyTarget = requires(M& m, const std::string& name, Color c) {
    { m.GetColor(name) } -> std::convertible_to<Color>;
    m.SetColor(name, c);
};

/// Defaults of the punch and shake effects.
struct ShakeDefaults {
    static constexpr int kVibrato = 10;
    static constexpr float kElasticity = 1;
    static constexpr float kRandomness = 90;
};

class Tweens {
public:
    static TweenSystem& System();
    /// The ease of every tween that sets none (see kDefaultEase).
    static constexpr Ease DefaultEase() { return kDefaultEase; }

    // ---- any value ----
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

    /// A property of `target` through its getter and setter members; `target` is the tween's
    /// target (kill by target finds it; an Object target ends the tween when destroyed).
    ///   Tweens::To(image, &Image::FillAmount, &Image::SetFillAmount, 1.f, 0.3f);
    template <typename T, typename G, typename S, typename V>
    static Tween To(T* target, G getter, S setter, V end, float duration);

    // ---- delayed calls ----
    /// Calls `f` after `delay` seconds (game time, or real time). A delay of 0 calls it on the next
    /// tween update. Kill it by id to cancel.
    static Tween DelayedCall(float delay, std::function<void()> f, bool realtime = false);
    /// The same, cancelled silently when `owner` is destroyed first.
    static Tween DelayedCall(const Object* owner, float delay, std::function<void()> f, bool realtime = false);

    static Sequence NewSequence();

    // ---- transforms ----
    static Tween Move(Transform& t, Vector3 end, float duration, bool snapping = false);
    static Tween MoveX(Transform& t, float end, float duration, bool snapping = false);
    static Tween MoveY(Transform& t, float end, float duration, bool snapping = false);
    static Tween MoveZ(Transform& t, float end, float duration, bool snapping = false);
    static Tween LocalMove(Transform& t, Vector3 end, float duration, bool snapping = false);
    static Tween LocalMoveX(Transform& t, float end, float duration, bool snapping = false);
    static Tween LocalMoveY(Transform& t, float end, float duration, bool snapping = false);
    static Tween LocalMoveZ(Transform& t, float end, float duration, bool snapping = false);
    /// Local scale.
    static Tween Scale(Transform& t, Vector3 end, float duration);
    static Tween Scale(Transform& t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }
    static Tween ScaleX(Transform& t, float end, float duration);
    static Tween ScaleY(Transform& t, float end, float duration);
    static Tween ScaleZ(Transform& t, float end, float duration);
    /// World rotation to Euler angles (degrees).
    static Tween Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);

    /// Punches the local position away by `punch` and back, vibrating `vibrato` times a second;
    /// `elasticity` (0-1) is how far it swings past its rest on the way back.
    static Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = ShakeDefaults::kVibrato,
                               float elasticity = ShakeDefaults::kElasticity, bool snapping = false);
    static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = ShakeDefaults::kVibrato,
                            float elasticity = ShakeDefaults::kElasticity);
    /// Local Euler angles.
    static Tween PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = ShakeDefaults::kVibrato,
                               float elasticity = ShakeDefaults::kElasticity);
    /// Shakes the local position: a float strength shakes x and y; `randomness` (0-180 degrees)
    /// is how far each new direction strays from the opposite of the last; with `fadeOut` the
    /// shake weakens to nothing by the end.
    static Tween ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = ShakeDefaults::kVibrato,
                               float randomness = ShakeDefaults::kRandomness, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = ShakeDefaults::kVibrato,
                               float randomness = ShakeDefaults::kRandomness, bool snapping = false, bool fadeOut = true);
    /// Shakes the local rotation: a float strength shakes the Z angle only (this is a 2D game).
    static Tween ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = ShakeDefaults::kVibrato,
                               float randomness = ShakeDefaults::kRandomness, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = ShakeDefaults::kVibrato,
                               float randomness = ShakeDefaults::kRandomness, bool fadeOut = true);

    // ---- adapters for targets of other modules ----
    template <ColorTarget T>
    static Tween ColorTo(T& target, Color end, float duration);
    /// Alpha through Alpha()/SetAlpha() when the target has them, else its colour's alpha.
    template <typename T>
        requires AlphaTarget<T> || ColorTarget<T>
    static Tween Fade(T& target, float end, float duration);
    template <AnchoredTarget T>
    static Tween AnchorMove(T& target, Vector2 end, float duration, bool snapping = false);
    template <AnchoredTarget T>
    static Tween AnchorMoveX(T& target, float end, float duration, bool snapping = false);
    template <AnchoredTarget T>
    static Tween AnchorMoveY(T& target, float end, float duration, bool snapping = false);
    template <AnchoredTarget T>
    static Tween PunchAnchorMove(T& target, Vector2 punch, float duration, int vibrato = ShakeDefaults::kVibrato,
                                 float elasticity = ShakeDefaults::kElasticity, bool snapping = false);
    template <AnchoredTarget T>
    static Tween ShakeAnchorMove(T& target, float duration, Vector2 strength, int vibrato = ShakeDefaults::kVibrato,
                                 float randomness = ShakeDefaults::kRandomness, bool snapping = false,
                                 bool fadeOut = true);
    template <AnchoredTarget T>
    static Tween ShakeAnchorMove(T& target, float duration, float strength, int vibrato = ShakeDefaults::kVibrato,
                                 float randomness = ShakeDefaults::kRandomness, bool snapping = false,
                                 bool fadeOut = true) {
        return ShakeAnchorMove(target, duration, Vector2{strength, strength}, vibrato, randomness, snapping, fadeOut);
    }
    /// A rect's size delta.
    template <SizeTarget T>
    static Tween Size(T& target, Vector2 end, float duration, bool snapping = false);
    template <OrthoTarget T>
    static Tween OrthoSize(T& target, float end, float duration);
    /// A named float of a material. Materials are values inside their renderers and cannot tell
    /// when they go away: `link` is the object that owns it (the renderer), and the tween dies
    /// with it. Kill by target finds the tween by the material.
    template <FloatPropertyTarget M>
    static Tween MaterialFloat(M& material, std::string_view property, float end, float duration, const Object* link);
    template <ColorPropertyTarget M>
    static Tween MaterialColor(M& material, std::string_view property, Color end, float duration, const Object* link);

    // ---- control (top-level tweens and sequences) ----
    /// Stops every tween with the id where it is (no completion); returns how many.
    static int Kill(std::string_view id, bool complete = false);
    template <typename T>
    static int KillTarget(const T* target, bool complete = false) {
        return System().KillTarget(detail::TweenKey(target), complete);
    }
    static int KillTarget(const Transform& t, bool complete = false) { return KillTarget(&t, complete); }
    static int KillAll(bool complete = false);
    /// Jumps to the end and completes.
    static int Complete(std::string_view id);
    template <typename T>
    static int CompleteTarget(const T* target) {
        return System().CompleteTarget(detail::TweenKey(target));
    }
    static int CompleteTarget(const Transform& t) { return CompleteTarget(&t); }
    static int Pause(std::string_view id);
    static int Play(std::string_view id);
    template <typename T>
    static int PauseTarget(const T* target) {
        return System().PauseTarget(detail::TweenKey(target), true);
    }
    template <typename T>
    static int PlayTarget(const T* target) {
        return System().PauseTarget(detail::TweenKey(target), false);
    }
    static bool IsTweening(std::string_view id);
    template <typename T>
    static bool IsTweeningTarget(const T* target) {
        return System().IsTweeningTarget(detail::TweenKey(target));
    }

    // ---- building blocks for other modules' shortcuts ----
    /// A tween of `target`'s property read and written by the plug's thunks.
    template <typename V, typename T>
    static Tween Plugged(T* target, TweenPlug plug, V end, float duration) {
        float e[4];
        TweenValue<V>::Put(end, e);
        plug.target = const_cast<std::remove_const_t<T>*>(target);
        return System().CreateTweener(TweenValue<V>::kDims, std::move(plug), e, duration, detail::TweenKey(target),
                                      GuardOf(target));
    }
    static std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity);
    static std::vector<Vector3> ShakeOffsets(Vector3 strength, float duration, int vibrato, float randomness,
                                             bool fadeOut);

private:
    template <typename T>
    static ObjectHandle GuardOf(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) return target ? target->Handle() : ObjectHandle{};
        else return {};
    }
};

// ---- templates ----

namespace detail {
/// One lasting copy of a property name, the same address for the same text: material tweens
/// carry it instead of a string of their own.
const std::string* InternedName(std::string_view name);

template <typename T, typename G, typename S, typename V>
struct MemberAccess {
    G getter;
    S setter;
    static void Read(const TweenPlug& p, float* out) {
        auto& a = p.Data<MemberAccess>();
        TweenValue<V>::Put(static_cast<V>((static_cast<T*>(p.target)->*a.getter)()), out);
    }
    static void Write(const TweenPlug& p, const float* in) {
        auto& a = p.Data<MemberAccess>();
        (static_cast<T*>(p.target)->*a.setter)(TweenValue<V>::Get(in));
    }
};
}  // namespace detail

template <typename T, typename G, typename S, typename V>
Tween Tweens::To(T* target, G getter, S setter, V end, float duration) {
    using Access = detail::MemberAccess<T, G, S, V>;
    TweenPlug plug;
    plug.Data<Access>() = Access{getter, setter};
    plug.read = &Access::Read;
    plug.write = &Access::Write;
    return Plugged<V>(target, std::move(plug), end, duration);
}

template <ColorTarget T>
Tween Tweens::ColorTo(T& target, Color end, float duration) {
    TweenPlug plug;
    plug.read = [](const TweenPlug& p, float* o) { TweenValue<Color>::Put(static_cast<T*>(p.target)->GetColor(), o); };
    plug.write = [](const TweenPlug& p, const float* i) { static_cast<T*>(p.target)->SetColor(TweenValue<Color>::Get(i)); };
    return Plugged<Color>(&target, std::move(plug), end, duration);
}

template <typename T>
    requires AlphaTarget<T> || ColorTarget<T>
Tween Tweens::Fade(T& target, float end, float duration) {
    TweenPlug plug;
    if constexpr (AlphaTarget<T>) {
        plug.read = [](const TweenPlug& p, float* o) { o[0] = static_cast<T*>(p.target)->Alpha(); };
        plug.write = [](const TweenPlug& p, const float* i) { static_cast<T*>(p.target)->SetAlpha(i[0]); };
    } else {
        plug.read = [](const TweenPlug& p, float* o) { o[0] = static_cast<T*>(p.target)->GetColor().a; };
        plug.write = [](const TweenPlug& p, const float* i) {
            T* t = static_cast<T*>(p.target);
            t->SetColor(Color(t->GetColor()).WithAlpha(i[0]));
        };
    }
    return Plugged<float>(&target, std::move(plug), end, duration);
}

namespace detail {
template <typename T, int Axis>
void AnchoredAxisRead(const TweenPlug& p, float* o) {
    Vector2 v = static_cast<T*>(p.target)->AnchoredPosition();
    o[0] = Axis == 0 ? v.x : v.y;
}
template <typename T, int Axis>
void AnchoredAxisWrite(const TweenPlug& p, const float* i) {
    T* t = static_cast<T*>(p.target);
    Vector2 v = t->AnchoredPosition();
    (Axis == 0 ? v.x : v.y) = i[0];
    t->SetAnchoredPosition(v);
}
template <typename T>
TweenPlug AnchoredPlug(T& target) {
    TweenPlug plug;
    plug.target = &target;
    plug.read = [](const TweenPlug& p, float* o) { TweenValue<Vector2>::Put(static_cast<T*>(p.target)->AnchoredPosition(), o); };
    plug.write = [](const TweenPlug& p, const float* i) {
        static_cast<T*>(p.target)->SetAnchoredPosition(TweenValue<Vector2>::Get(i));
    };
    return plug;
}
}  // namespace detail

template <AnchoredTarget T>
Tween Tweens::AnchorMove(T& target, Vector2 end, float duration, bool snapping) {
    return Plugged<Vector2>(&target, detail::AnchoredPlug(target), end, duration).SetSnapping(snapping);
}

template <AnchoredTarget T>
Tween Tweens::AnchorMoveX(T& target, float end, float duration, bool snapping) {
    TweenPlug plug;
    plug.read = &detail::AnchoredAxisRead<T, 0>;
    plug.write = &detail::AnchoredAxisWrite<T, 0>;
    return Plugged<float>(&target, std::move(plug), end, duration).SetSnapping(snapping);
}

template <AnchoredTarget T>
Tween Tweens::AnchorMoveY(T& target, float end, float duration, bool snapping) {
    TweenPlug plug;
    plug.read = &detail::AnchoredAxisRead<T, 1>;
    plug.write = &detail::AnchoredAxisWrite<T, 1>;
    return Plugged<float>(&target, std::move(plug), end, duration).SetSnapping(snapping);
}

template <AnchoredTarget T>
Tween Tweens::PunchAnchorMove(T& target, Vector2 punch, float duration, int vibrato, float elasticity, bool snapping) {
    return System()
        .CreatePath(2, detail::AnchoredPlug(target), TweenPath::Punch, PunchOffsets(punch, duration, vibrato, elasticity),
                    duration, detail::TweenKey(&target), GuardOf(&target))
        .SetSnapping(snapping);
}

template <AnchoredTarget T>
Tween Tweens::ShakeAnchorMove(T& target, float duration, Vector2 strength, int vibrato, float randomness, bool snapping,
                              bool fadeOut) {
    return System()
        .CreatePath(2, detail::AnchoredPlug(target), TweenPath::Shake,
                    ShakeOffsets(strength, duration, vibrato, randomness, fadeOut), duration, detail::TweenKey(&target),
                    GuardOf(&target))
        .SetSnapping(snapping);
}

template <SizeTarget T>
Tween Tweens::Size(T& target, Vector2 end, float duration, bool snapping) {
    TweenPlug plug;
    plug.read = [](const TweenPlug& p, float* o) { TweenValue<Vector2>::Put(static_cast<T*>(p.target)->SizeDelta(), o); };
    plug.write = [](const TweenPlug& p, const float* i) { static_cast<T*>(p.target)->SetSizeDelta(TweenValue<Vector2>::Get(i)); };
    return Plugged<Vector2>(&target, std::move(plug), end, duration).SetSnapping(snapping);
}

template <OrthoTarget T>
Tween Tweens::OrthoSize(T& target, float end, float duration) {
    TweenPlug plug;
    plug.read = [](const TweenPlug& p, float* o) { o[0] = static_cast<T*>(p.target)->OrthographicSize(); };
    plug.write = [](const TweenPlug& p, const float* i) { static_cast<T*>(p.target)->SetOrthographicSize(i[0]); };
    return Plugged<float>(&target, std::move(plug), end, duration);
}

template <FloatPropertyTarget M>
Tween Tweens::MaterialFloat(M& material, std::string_view property, float end, float duration, const Object* link) {
    TweenPlug plug;
    plug.Data<const std::string*>() = detail::InternedName(property);
    plug.read = [](const TweenPlug& p, float* o) { o[0] = static_cast<M*>(p.target)->GetFloat(*p.Data<const std::string*>()); };
    plug.write = [](const TweenPlug& p, const float* i) {
        static_cast<M*>(p.target)->SetFloat(*p.Data<const std::string*>(), i[0]);
    };
    return Plugged<float>(&material, std::move(plug), end, duration).SetLink(link);
}

template <ColorPropertyTarget M>
Tween Tweens::MaterialColor(M& material, std::string_view property, Color end, float duration, const Object* link) {
    TweenPlug plug;
    plug.Data<const std::string*>() = detail::InternedName(property);
    plug.read = [](const TweenPlug& p, float* o) {
        TweenValue<Color>::Put(static_cast<M*>(p.target)->GetColor(*p.Data<const std::string*>()), o);
    };
    plug.write = [](const TweenPlug& p, const float* i) {
        static_cast<M*>(p.target)->SetColor(*p.Data<const std::string*>(), TweenValue<Color>::Get(i));
    };
    return Plugged<Color>(&material, std::move(plug), end, duration).SetLink(link);
}

}  // namespace engine
