#pragma once
// Maths: the game's numeric toolbox: limits and steps, angles and vectors, rounding to decimals
// with halves to even, random draws from the engine's shared generator and weighted picks.
// ComplexRandom: a percent chance that grows after each failure.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "library/Couple.h"

namespace engine {
class Transform;
class SceneObject;
}  // namespace engine

namespace RUzevivur {

class Maths {
public:
    static constexpr float DiagFix = 0.707f;
    static constexpr float Deg2Rad = 0.017453292f;
    static constexpr float Rad2Deg = 57.29578f;

    // Random draws (the engine's shared generator; where several values are drawn, in the order listed).
    static float Rand();
    static bool FlipCoin();
    static int RandSign();
    static float RandAngle();
    static float RandAngleRad();
    static engine::Quaternion RandRotation();
    static engine::Vector2 RandVector2();
    static engine::Vector3 RandVector3();
    static engine::Vector2 RandDirection();
    static float RandSplit(float value);
    static int RandSlipt(int value);
    static int PreventSameIndex(int lastIndex, int collectionLength);

    /// A key drawn with a chance proportional to its weight. A total weight below 1 is logged; the
    /// draw then gives the first key (a default key for an empty table). Negative weights count as 0.
    template <typename T, typename H>
    static T RandWeighted(const engine::OrderedMap<T, int, H>& itemAndWeight) {
        long long total = 0;
        for (auto& [k, w] : itemAndWeight) total += w > 0 ? w : 0;
        if (total <= 0) {
            engine::Log::Error("RandWeighted Sum of all weight = " + std::to_string(total) +
                               ", must be superior or equal to 1");
            return itemAndWeight.empty() ? T{} : itemAndWeight.begin()->first;
        }
        int roll = engine::Random::Range(0, static_cast<int>(total));
        float sum = 0;
        for (auto& [k, w] : itemAndWeight) {
            sum += static_cast<float>(w > 0 ? w : 0);
            if (sum > static_cast<float>(roll)) return k;
        }
        return itemAndWeight.begin()->first;  // not reached with a positive total
    }

    /// nb points in the ranges, each at least intervalMin from the others. Gives up after a bounded
    /// number of draws (logging a warning) and returns the points that fit.
    static std::vector<engine::Vector2> RandomScatteredPos(int nb, Couple limitX, Couple limitY, float intervalMin);
    /// Draws RandomScatteredPos makes for each point before it gives up.
    static constexpr int ScatterDrawsPerPoint = 1000;

    // Angles and vectors.
    static float Angle(engine::Vector2 a, engine::Vector2 b);
    static float Angle180(engine::Vector2 a, engine::Vector2 b);
    static float Angle360(engine::Vector2 a, engine::Vector2 b);
    static float GetAngleFromVector(engine::Vector2 v);
    static engine::Vector2 GetVectorFromAngle(float angle);
    static engine::Vector2 PointOnCircle(engine::Vector2 center, float radius, float angle);
    static engine::Quaternion Angle2D(float rotationZ);

    // Limits, steps and tests.
    static float Limit(float value, float limit);
    static int Limit(int value, int limit);
    static engine::Vector2 Limit(engine::Vector2 value, float limit);
    static float LimitMax(float value, float limit) { return value > limit ? limit : value; }
    static int LimitMax(int value, int limit) { return value > limit ? limit : value; }
    static float LimitMin(float value, float limit) { return value < limit ? limit : value; }
    static int LimitMin(int value, int limit) { return value < limit ? limit : value; }
    static float Increase(float value, float valueMax, float pitch);
    static float Decrease(float value, float valueMin, float pitch);
    static float TargetValue(float value, float target, float pitch);
    static float Snap(float value, float targetValue, float margin);
    static float PreventValue(float value, float excludedValue, float margin);
    static bool IsIncluded(float min, float value, float max) { return min < value && value < max; }
    static bool IsDivisble(float value, float n);
    static bool IsEven(float value);
    /// False for values strictly between -1 and 1, zero included.
    static bool IsWhole(float value);
    static int GetSign(float value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }
    static float Average(std::span<const float> values);

    // Rounding (value unchanged when whole).
    static float RoundDecimals(int nbDecimals, float value);
    static float RoundFloorDecimal(int nbDecimals, float value);
    static float RoundUpDecimal(int nbDecimals, float value);

    // Moving a transform.
    static void MoveRelatively(engine::Transform& target, engine::Transform& refA, engine::Transform& refB, float speed);
    static void MoveWithAngle(engine::SceneObject& obj, float angle, float speed);
    static engine::Vector3 MoveWithSinus(engine::Transform& transform, engine::Vector3 speed, engine::Vector3 sinAxis,
                                         float time, float frequency, float magnitude);
};

class ComplexRandom {
public:
    ComplexRandom(float chanceMin, float chancePitch, float chanceMax)
        : chanceMin_(chanceMin), chanceMax_(chanceMax), chanceCurr_(chanceMin), chancePitch_(chancePitch) {}

    /// A roll in percent against the current chance; a failure raises the chance by the pitch.
    bool Try();
    void Reset() { chanceCurr_ = chanceMin_; }
    void IncreaseChance(float value) { chanceCurr_ += value; }
    float ChanceCurr() const { return chanceCurr_; }

private:
    float chanceMin_;
    float chanceMax_;
    float chanceCurr_;
    float chancePitch_;
};

}  // namespace RUzevivur
