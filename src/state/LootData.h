#pragma once
// How many loot pieces each source makes of each kind, and the arithmetic that turns an amount
// into pieces (shared by every reward source).

#include <functional>
#include <map>
#include <utility>

#include "engine/core/Math.h"

#include "ids/LootType.h"
#include "engine/core/Service.h"
#include "library/Couple.h"

namespace RUzevivur {
class IResource;
}

namespace resources {

class Money;
class XpHero;

/// Where a collected piece of one kind flies (evaluated when its flight starts, so it follows the
/// camera) and what it increases there (none for items and equipment).
struct LootCollectionDataStru {
    std::function<engine::Vector2()> Position;
    engine::ServiceRef<RUzevivur::IResource> Resource;
};

class LootData : public engine::Service {
public:
    LootData();

    /// Money flies to the bottom-right corner into the purse, the rest to the bottom-left one (xp
    /// into the hero's experience).
    void Init(Money& money, XpHero& heroXp);
    void SetResources(RUzevivur::IResource* money, RUzevivur::IResource* heroXp);
    const LootCollectionDataStru& Get(LootType type) const;
    static engine::Vector2 BottomLeft();
    static engine::Vector2 BottomRight();

    /// The count range of a source and kind. A pair outside the table is logged and answers one
    /// piece.
    RUzevivur::Couple Get(LootSource src, LootType type) const;
    bool Has(LootSource src, LootType type) const { return resourceNbLoot.count({src, type}) > 0; }

private:
    std::map<LootType, LootCollectionDataStru> collect;
    std::map<std::pair<LootSource, LootType>, RUzevivur::Couple> resourceNbLoot;
};

class LootCount {
public:
    LootCount() = delete;

    /// The number of pieces of a money or experience bundle: overrideNb when it is not -1; for a
    /// catch or a chest the count range taken at the amount's place in its currency tier (value
    /// in tier / 999); for an enemy a random draw in its range; 1 for any other source.
    static int NbPieces(const LootData& data, LootType type, float value, LootSource src, int overrideNb);
    /// value / n rounded half to even, at least 1.
    static float PieceValue(float value, int n);
    /// The mushroom's count of a kind for a rarity (1 to 3; any other is clamped and logged).
    static int MushyCount(const LootData& data, LootType type, int& rarity);
    /// Clamps a mushroom rarity into 1 to 3, logging one outside.
    static void ClampRarity(int& rarity);
};

}  // namespace resources
