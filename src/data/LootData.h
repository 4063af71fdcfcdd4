#pragma once
// How many loot pieces each source makes of each kind, and the arithmetic that turns an amount
// into pieces (shared by every reward source).

#include <map>
#include <utility>

#include "data/LootType.h"
#include "library/Couple.h"

namespace resources {

class LootData {
public:
    LootData();

    /// The count range of a source and kind. A pair outside the table is logged and answers one
    /// piece.
    RUzevivur::Couple Get(LootSource src, LootType type) const;
    bool Has(LootSource src, LootType type) const { return resourceNbLoot.count({src, type}) > 0; }

private:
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
};

}  // namespace resources
