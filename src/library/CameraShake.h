#pragma once
// CameraShake: punches of the main camera's position or rotation for hits and misses, always gated
// by the user's "Screen Shake" setting. CameraSetup: a camera framing (position and orthographic
// size). ShakePos: the parameters of a position shake, handed to the tweens by its users.

#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace RUzevivur {

struct CameraSetup {
    static constexpr engine::Vector3 Default{0, 0, -10};
    engine::Vector3 Position = Default;
    float Size = 5.4f;

    CameraSetup() = default;
    CameraSetup(engine::Vector3 position, float size) : Position(position), Size(size) {}
    std::string ToString() const;
};

class CameraShake {
public:
    static constexpr const char* TWEEN_POSITION = "ScreenShakePosition";
    static constexpr const char* TWEEN_ROTATION = "ScreenShakeRotation";
    static constexpr const char* TWEEN_SCALE = "ScreenShakeScale";

    /// The main camera's orthographic size (0 without a camera).
    static float size();
    static void setSize(float value);

    /// Puts the camera at `defaultCamPos` ((0, 0, -10) for a zero one) and punches it by `punch`.
    static void Position(engine::Vector3 punch, float duration, int vibrato, engine::Vector3 defaultCamPos);
    /// The largest roll a punch may give the camera, in degrees: a hit's feedback is a small tilt,
    /// and the view must stay level enough to read however hard the hit.
    static constexpr float MaxRoll = 5;
    /// Straightens the camera and punches its Z angle by `z` degrees (at most MaxRoll either way).
    /// A new punch replaces the running one, so punches never add up.
    static void Rotation(float z, float duration, int vibrato, float elasticty);
    /// Cancels a scale shake and sets the size to `from`; nothing more (no caller asks for a tween).
    static void Scale(float from, float tp, float duration, engine::Ease ease);
};

}  // namespace RUzevivur

/// The parameters of a position shake.
struct ShakePos {
    float duration = 0;
    float strength = 0;
    int vibrato = 0;
    float randomness = 0;
    bool fadeOut = false;
    ShakePos() = default;
    ShakePos(float pDuration, float pStrength, int pVibrato, float pRandomness, bool pFadeOut)
        : duration(pDuration), strength(pStrength), vibrato(pVibrato), randomness(pRandomness), fadeOut(pFadeOut) {}
};
