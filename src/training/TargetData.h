/*
 * Holds the tuning of training targets: a kind's own row is fetched by its enum value, while
 * values shared between kinds are compile-time constants. Range targets read a row's depth and
 * scale limits as they are placed, and its duration and sounds as they move or are hit.
 */
#pragma once
// TargetData: one row of timing, depth, scale, collision and sound values for each kind of
// training target, and the constants every target shares.

#include <string>

#include "engine/core/Math.h"
#include "library/Couple.h"

namespace Training {

enum class TargetType {
    Ground = 0,
    Dummy = 1,
    Extent = 2,
    Roll = 3,
    Oscilate = 4,
    Rotate = 5,
    RotateOscilate = 6,
    Coin = 7,
    Gravity = 8,
    Chaser = 9,
    Ring = 10,
    Still = 11,
    Star = 12,
    Fill = 13,
};
// One more than the highest kind value, 13; it must grow with the enum, whose values run without
// gaps from 0.
inline constexpr int TargetTypeCount = 14;

enum class CollisionMode { Stick = 0, Bounce = 1 };

struct TargetDataStru {
    float Duration = 0;
    float DelaySpawnInit = 0;
    // The field has the same name as its enum, so the type is written with its namespace. In the
    // initializer, lookup before :: skips non-types and finds the enum.
    Training::CollisionMode CollisionMode = CollisionMode::Stick;
    RUzevivur::Couple DepthLimits;
    RUzevivur::Couple ScaleLimits;
    std::string SfxHit;
    std::string SfxPop;

    TargetDataStru() = default;
    // Sounds come before the two couples here, though the fields are declared the other way round.
    TargetDataStru(float duration, float delaySpawnInit, Training::CollisionMode collisionMode, std::string sfxHit,
                   std::string sfxPop, RUzevivur::Couple depthLimit, RUzevivur::Couple sizeLimit)
        : Duration(duration),
          DelaySpawnInit(delaySpawnInit),
          CollisionMode(collisionMode),
          DepthLimits(depthLimit),
          ScaleLimits(sizeLimit),
          SfxHit(std::move(sfxHit)),
          SfxPop(std::move(sfxPop)) {}
};

class TargetData {
public:
    static constexpr float ForcedFadeDuration = 0.25f;
    static constexpr float MissFadeDuration = 1.5f;
    static constexpr float WarningDuration = 2.5f;
    static constexpr float Perspective = 5.3f;
    static constexpr float PulseDuration = 0.65f;
    static constexpr float StillTargetCenterRadius = 0.57f;
    // Multiplied by the target's scale: at 0.4 the star circle measures 0.3, against 0.228 for a
    // still target.
    static constexpr float MovingTargetCenterRadius = 0.75f;
    static constexpr RUzevivur::Couple PulseIntensity{0.5f, 1};
    static constexpr engine::Color WarningColor{1, 0, 0, 1};
    static constexpr engine::Color MissColor{1, 0.15f, 0.15f, 0.6f};
    // A maximum of 0 makes range placement take depth ratio 0, giving the largest scale and the
    // widest lane.
    static constexpr RUzevivur::Couple NoDepth{0, 0};
    static constexpr RUzevivur::Couple DepthLimit{0, 25};
    static constexpr RUzevivur::Couple ScaleLimit{0.3f, 1};
    static constexpr RUzevivur::Couple FullScale{1, 1};

    /// The kind's row; the table is built on first use.
    static const TargetDataStru& Get(TargetType id);
};

}  // namespace Training
