/*
 * Implements stateless numeric helpers plus one stateful percent roll, ComplexRandom, whose chance
 * carries over between tries. Angles are in degrees unless a name ends in Rad, and the angle
 * functions build on each other, each widening the range of the one before. Random helpers draw
 * from the engine's shared generator, so the number and order of draws affect whatever is drawn
 * next. The movement helpers apply no frame time: speed is a distance per call.
 */
#include "library/Maths.h"

#include <cmath>

#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"

namespace RUzevivur {

using engine::Random;
using engine::Vector2;
using engine::Vector3;

float Maths::Rand() { return Random::Range(0.f, 1.f); }
// Relies on the integer Range leaving out its upper bound, as the other integer draws here do.
bool Maths::FlipCoin() { return Random::Range(0, 2) == 1; }
int Maths::RandSign() { return Random::Range(0, 2) == 1 ? -1 : 1; }
float Maths::RandAngle() { return static_cast<float>(Random::Range(0, 360)); }
float Maths::RandAngleRad() { return Random::Range(0.f, 6.2831855f); }
engine::Quaternion Maths::RandRotation() {
    return engine::Quaternion::Euler(0, 0, static_cast<float>(Random::Range(0, 360)));
}
// Covers a square, not a circle: the length can reach about 1.41.
Vector2 Maths::RandVector2() {
    float x = Random::Range(-1.f, 1.f);
    float y = Random::Range(-1.f, 1.f);
    return {x, y};
}
Vector3 Maths::RandVector3() {
    float x = Random::Range(-1.f, 1.f);
    float y = Random::Range(-1.f, 1.f);
    float z = Random::Range(-1.f, 1.f);
    return {x, y, z};
}
Vector2 Maths::RandDirection() {
    int axis = Random::Range(0, 2);
    float s = Random::Range(0, 2) == 1 ? -1.f : 1.f;
    return axis == 1 ? Vector2{s, 0} : Vector2{0, s};
}
float Maths::RandSplit(float value) { return Random::Range(-value * 0.5f, value * 0.5f); }
// Integer division drops the half: 5 gives Range(-2, 2), which yields -2 to 1.
int Maths::RandSlipt(int value) { return Random::Range(-value / 2, value / 2); }
// Adds an offset of 1 to length - 1 and wraps once, so the last index can't come back: 3 of 5
// gives 4 to 7, that is 4, 0, 1 or 2. Needs a length of at least 2 and a lastIndex inside the
// collection.
int Maths::PreventSameIndex(int lastIndex, int collectionLength) {
    int index = lastIndex + Random::Range(1, collectionLength);
    if (index > collectionLength - 1) index -= collectionLength;
    return index;
}

std::vector<Vector2> Maths::RandomScatteredPos(int nb, Couple limitX, Couple limitY, float intervalMin) {
    std::vector<Vector2> points;
    if (nb <= 0) return points;
    points.reserve(static_cast<size_t>(nb));
    // An area that cannot hold nb points at that spacing would otherwise keep drawing forever.
    long long drawsLeft = static_cast<long long>(nb) * ScatterDrawsPerPoint;
    // The budget is shared by all points: 10 points get 10000 draws in total, however they are
    // spread.
    while (static_cast<int>(points.size()) < nb) {
        if (drawsLeft-- <= 0) {
            engine::Log::Warning("RandomScatteredPos:: only " + std::to_string(points.size()) + " of " +
                                 std::to_string(nb) + " points fit " + engine::format::Shortest(intervalMin) +
                                 " apart in the given area");
            break;
        }
        float x = Random::Range(limitX.min, limitX.max);
        float y = Random::Range(limitY.min, limitY.max);
        Vector2 candidate{x, y};
        bool fits = true;
        for (const Vector2& p : points)
            if (Vector2::Distance(p, candidate) < intervalMin) {
                fits = false;
                break;
            }
        if (fits) points.push_back(candidate);
    }
    return points;
}

// The quotient loses the direction: from the origin, (1, 1) and (-1, -1) both give 45. A vertical
// line gives 90 or -90, and two equal points give NaN.
float Maths::Angle(Vector2 a, Vector2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    return std::atan(dy / dx) * Rad2Deg;
}
float Maths::Angle180(Vector2 a, Vector2 b) {
    float angle = Angle(a, b);
    // Restores the left half: (-1, -1) becomes 45 + 180 = 225. Lower right stays negative, so
    // results run from -90 to 270.
    if (b.x - a.x < 0) angle += 180;
    return angle;
}
float Maths::Angle360(Vector2 a, Vector2 b) {
    float angle = Angle180(a, b);
    // Only the lower right is still negative here: (1, -1) goes from -45 to 315.
    if (b.x - a.x >= 0 && b.y - a.y < 0) angle += 360;
    return angle;
}
// Ranges from -180 to 180, unlike Angle360: straight down is -90 here and 270 there.
float Maths::GetAngleFromVector(Vector2 v) { return std::atan2(v.y, v.x) * Rad2Deg; }
Vector2 Maths::GetVectorFromAngle(float angle) {
    float r = angle * Deg2Rad;
    return {std::cos(r), std::sin(r)};
}
Vector2 Maths::PointOnCircle(Vector2 center, float radius, float angle) {
    return center + GetVectorFromAngle(angle) * radius;
}
engine::Quaternion Maths::Angle2D(float rotationZ) { return engine::Quaternion::Euler(0, 0, rotationZ); }

// Clamps to the range -limit to limit, so limit is expected to be 0 or more; Limit(-7, 5) is -5.
float Maths::Limit(float value, float limit) {
    if (value >= 0) return value > limit ? limit : value;
    return value < -limit ? -limit : value;
}
int Maths::Limit(int value, int limit) {
    if (value >= 0) return value > limit ? limit : value;
    return value < -limit ? -limit : value;
}
// Each axis is clamped alone, which can turn the vector: (10, 2) with limit 5 becomes (5, 2).
Vector2 Maths::Limit(Vector2 value, float limit) { return {Limit(value.x, limit), Limit(value.y, limit)}; }

float Maths::Increase(float value, float valueMax, float pitch) {
    return value <= valueMax - pitch ? value + pitch : valueMax;
}
float Maths::Decrease(float value, float valueMin, float pitch) {
    return value - pitch >= valueMin ? value - pitch : valueMin;
}
float Maths::TargetValue(float value, float target, float pitch) {
    // Only logs; the step below still runs with the given pitch.
    if (pitch <= 0) engine::Log::Error("pitch can't be negative or null");
    if (value <= target - pitch) return value + pitch;
    if (value >= target + pitch) return value - pitch;
    // Closer than one pitch, it lands on the target instead of swinging around it: 4 towards 10 by
    // 4 goes 8, then 10.
    return target;
}
float Maths::Snap(float value, float targetValue, float margin) {
    return std::fabs(value - targetValue) < margin ? targetValue : value;
}
float Maths::PreventValue(float value, float excludedValue, float margin) {
    // The reverse of Snap: values inside the margin are pushed to its edge, and one equal to
    // excludedValue goes up.
    if (std::fabs(value - excludedValue) < margin)
        return value < excludedValue ? excludedValue - margin : excludedValue + margin;
    return value;
}
bool Maths::IsDivisble(float value, float n) { return std::fmod(value, n) == 0; }
bool Maths::IsEven(float value) { return std::fmod(value, 2.f) == 0; }
// From 1 upwards in size the remainder is the fraction: 2.5 modulo 2 leaves 0.5. Below that the
// divisor is 0 and the NaN compares false.
bool Maths::IsWhole(float value) { return std::fmod(value, std::trunc(value)) == 0; }
// An empty span gives NaN, from 0 / 0.
float Maths::Average(std::span<const float> values) {
    float sum = 0;
    for (float v : values) sum += v;
    return sum / static_cast<float>(values.size());
}

namespace {
// A negative n divides instead: -2 gives about 0.01. At most one of the loops runs.
float PowerOfTen(int n) {
    float p = 1;
    for (int i = 0; i < n; ++i) p *= 10.f;
    for (int i = 0; i > n; --i) p /= 10.f;
    return p;
}
}  // namespace

float Maths::RoundDecimals(int nbDecimals, float value) {
    if (IsWhole(value)) return value;
    float p = PowerOfTen(nbDecimals);
    float s = value * p;
    double w = 0;
    double f = std::modf(static_cast<double>(s), &w);
    double result;
    // Parity decides exact halves: to one decimal, 2.25 scales to 22.5 and gives 2.2, while 2.75
    // scales to 27.5 and gives 2.8.
    bool odd = std::fmod(w, 2.0) != 0;
    if (s >= 0)
        result = f == 0.5 ? (odd ? w + 1 : w) : std::floor(static_cast<double>(s) + 0.5);
    else
        result = f == -0.5 ? (odd ? w - 1 : w) : std::ceil(static_cast<double>(s) - 0.5);
    return static_cast<float>(result) / p;
}
float Maths::RoundFloorDecimal(int nbDecimals, float value) {
    if (IsWhole(value)) return value;
    float p = PowerOfTen(nbDecimals);
    // Rounds towards minus infinity, so -1.25 to one decimal gives -1.3; RoundUpDecimal gives
    // -1.2.
    return std::floor(value * p) / p;
}
float Maths::RoundUpDecimal(int nbDecimals, float value) {
    if (IsWhole(value)) return value;
    float p = PowerOfTen(nbDecimals);
    return std::ceil(value * p) / p;
}

void Maths::MoveRelatively(engine::Transform& target, engine::Transform& refA, engine::Transform& refB, float speed) {
    // Both references are read before any move, so target may be one of them. Only the sign of
    // each difference counts, and equal coordinates move it by -speed.
    Vector3 a = refA.Position(), b = refB.Position();
    Vector3 p = target.Position();
    p.x += a.x < b.x ? speed : -speed;
    target.SetPosition(p);
    p = target.Position();
    p.y += a.y < b.y ? speed : -speed;
    target.SetPosition(p);
}
void Maths::MoveWithAngle(engine::SceneObject& obj, float angle, float speed) {
    obj.GetTransform().Translate(Vector3(GetVectorFromAngle(angle) * speed), true);
}
Vector3 Maths::MoveWithSinus(engine::Transform& transform, Vector3 speed, Vector3 sinAxis, float time, float frequency,
                             float magnitude) {
    // The sine term is added to the current position on each call, so it accumulates as a varying
    // step rather than being an offset from a fixed path.
    Vector3 p = transform.Position() + speed + sinAxis * std::sin(time * frequency) * magnitude / 10.f;
    transform.SetPosition(p);
    return p;
}

bool ComplexRandom::Try() {
    float roll = Random::Range(0.f, 1.f) * 100.f;
    if (roll <= chanceCurr_) {
        chanceCurr_ = chanceMin_;
        return true;
    }
    // chanceMax_ stops further raises but doesn't cap the last one: with 10, pitch 20 and maximum
    // 45, the chance goes 10, 30, 50 and stays there until a success.
    if (chanceCurr_ < chanceMax_) chanceCurr_ += chancePitch_;
    return false;
}

}  // namespace RUzevivur
