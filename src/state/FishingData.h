#pragma once
// The fishing tables: the catches with their rarity, pull and aquarium places, the catches of
// each fishing spot, the three rods, the casting depths along the lake, the strike thresholds and
// the fixed places of the fishing scene. Static data; nothing here is saved.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "ids/CatchId.h"

namespace Fishing {

/// How far out the hook lies. Max has no position and no rod reaches it; it still counts among
/// the depth values (the cast sounds scale by it).
enum class Depth { Close = 0, Medium = 1, Far = 2, Max = 3 };
ENGINE_ENUM_NAMES(Depth, Close, Medium, Far, Max)

/// One catch's record.
struct CatchDataStru {
    int Rarity = 1;        // 1 is the commonest
    float Power = 0;       // pulling speed in world units per second while it forces
    int AquariumSlot = 0;  // how many of this catch the aquarium keeps

    constexpr CatchDataStru() = default;
    constexpr CatchDataStru(int rarity, float power, int aquariumSlot)
        : Rarity(rarity), Power(power), AquariumSlot(aquariumSlot) {}
};

/// One rod's record.
struct RodDataStru {
    Depth MaxDepth = Depth::Close;  // the deepest depth it casts to
    float ReelPower = 0;            // reeling speed factor against a fish
    float ReelSpeedEmpty = 0;       // reeling speed with no fish
    float TensionMax = 0;           // tension at which the line breaks

    constexpr RodDataStru() = default;
    constexpr RodDataStru(Depth maxDepth, float reelPower, float reelSpeedEmpty, float tensionMax)
        : MaxDepth(maxDepth), ReelPower(reelPower), ReelSpeedEmpty(reelSpeedEmpty), TensionMax(tensionMax) {}
};

class FishingData {
public:
    static constexpr float BitePromptDuration = 1.0f;
    static constexpr float LoseX = 10.5f;
    static constexpr float CatchX = -2.4f;
    static constexpr float GroundY = -2.28f;
    static constexpr float RatioLoadMin = 0.25f;
    static constexpr float TensionIncreaseCoef = 6.0f;
    static constexpr float TensionDecreaseRatio = 0.5f;

    /// Index i: the longest reaction (s) that still earns reflex level i + 1.
    static constexpr std::array<float, 3> BiteReactionStep{1.0f, 0.5f, 0.375f};
    /// Index reflex level - 1: multiplies the fish's resting speed.
    static constexpr std::array<float, 3> FishSpeedMalus{1.0f, 0.88f, 0.75f};
    static constexpr engine::Vector2 HookDefaultPos{-6.59f, 0.0f};
    static constexpr engine::Vector2 HeroPos{-5.28f, -2.0f};

    /// Hook x positions of the depths with a place (Close, Medium, Far, in that order).
    static const engine::OrderedMap<Depth, float>& DepthPos();
    static float DepthPos(Depth depth);
    /// Rod levels 1 to 3.
    static const engine::OrderedMap<int, RodDataStru>& RodData();
    /// Spot id ("Fishing" + number) to its catches, in card order.
    static const engine::OrderedMap<std::string, std::vector<CatchId>>& CatchLocalization();
    static const engine::OrderedMap<CatchId, CatchDataStru>& CatchData();

    /// The row of the catch table.
    static CatchDataStru GetCatch(CatchId id);
    /// The number of catch kinds.
    static int NbTotalFish();
    /// The catches of a spot; the table's own list. Throws std::out_of_range for an unknown spot.
    static const std::vector<CatchId>& GetAvailableCatches(std::string_view id);
    /// The rod row of level 1 to 3. Throws std::out_of_range for another level.
    static RodDataStru GetRodData(int rodLevel);
};

class FishingHelper {
public:
    /// Every catch is a fish (the aquarium keeps those for which this holds).
    static bool IsFish(CatchId id);
    /// The depth of a hook x: the deepest depth whose position is at most x, else Close.
    static Depth GetDepth(float x);
    /// The caught count of the catch already fills its aquarium places.
    static bool OwnAll(CatchId id);
    /// The statistic key of a catch's caught count ("Red" + "Caught").
    static std::string CaughtKey(CatchId id);
};

}  // namespace Fishing
