/*
 * Turns a reward amount into a number of loot pieces and a value for each, and tells where pieces
 * of a kind fly and which resource they feed. The constructor fills the count ranges, which
 * LootCount reads through LootData; Init or SetResources must run before Get(LootType) can give a
 * money or xp resource.
 */
#include "state/LootData.h"

#include <algorithm>
#include <cmath>

#include "state/Money.h"
#include "state/MoneyHelper.h"
#include "state/XpHero.h"
#include "engine/core/Log.h"
#include "library/ZBExtCameraOrtho.h"

namespace resources {

LootData::LootData() {
    using S = LootSource;
    using T = LootType;
    resourceNbLoot = {
        {{S::Catch, T::Money}, {4, 12}}, {{S::Chest, T::Money}, {12, 40}}, {{S::Enemy, T::Money}, {1, 4}},
        {{S::Enemy, T::Xp}, {3, 6}},     {{S::Mushy, T::Money}, {4, 30}},  {{S::Mushy, T::Xp}, {5, 30}},
    };
}

void LootData::Init(Money& money, XpHero& heroXp) {
    SetResources(&money, &heroXp);
}

void LootData::SetResources(RUzevivur::IResource* money, RUzevivur::IResource* heroXp) {
    collect[LootType::Money] = {&LootData::BottomRight, money};
    collect[LootType::Xp] = {&LootData::BottomLeft, heroXp};
    collect[LootType::Item] = {&LootData::BottomLeft, nullptr};
    collect[LootType::Equipment] = {&LootData::BottomLeft, nullptr};
}

const LootCollectionDataStru& LootData::Get(LootType type) const {
    // Static because a reference to it is returned; a kind asked for before SetResources gets this
    // target, without a resource.
    static const LootCollectionDataStru nowhere{&LootData::BottomLeft, nullptr};
    auto it = collect.find(type);
    return it == collect.end() ? nowhere : it->second;
}

engine::Vector2 LootData::BottomLeft() {
    return ZBExtCameraOrtho::BottomLeft() + engine::Vector2{1, 1};
}
engine::Vector2 LootData::BottomRight() {
    return ZBExtCameraOrtho::BottomRight() + engine::Vector2{-1, 1};
}

RUzevivur::Couple LootData::Get(LootSource src, LootType type) const {
    auto it = resourceNbLoot.find({src, type});
    if (it != resourceNbLoot.end()) return it->second;
    engine::Log::Error("LootData has no count for " + engine::Str(src) + " " + engine::Str(type));
    return {1, 1};
}

int LootCount::NbPieces(const LootData& data, LootType type, float value, LootSource src, int overrideNb) {
    // Any override but -1 is returned untouched, 0 included.
    if (overrideNb != -1) return overrideNb;
    // Items and equipment leave here, before a range lookup that has no entry for them and would
    // log an error.
    if (type != LootType::Money && type != LootType::Xp) return 1;
    switch (src) {
        case LootSource::Catch:
        case LootSource::Chest: {
            // An amount at 333 in its tier gives 333 / 999, a ratio of one third.
            const float ratio = MoneyHelper::GetRelative(value).Value / 999.0f;
            return static_cast<int>(data.Get(src, type).ByRatio(ratio, true));
        }
        case LootSource::Enemy:
            return static_cast<int>(data.Get(src, type).Rand());
        default:
            return 1;
    }
}

float LootCount::PieceValue(float value, int n) {
    if (n <= 0) return 1;
    // 10 over 4 pieces is 2.5, rounded to 2; 1 over 4 rounds to 0 and is raised to 1.
    return std::max(1.0f, std::nearbyint(value / static_cast<float>(n)));
}

void LootCount::ClampRarity(int& rarity) {
    if (rarity >= 1 && rarity <= 3) return;
    engine::Log::Error("Mushy rarity " + std::to_string(rarity) + " is outside 1 to 3");
    rarity = std::clamp(rarity, 1, 3);
}

int LootCount::MushyCount(const LootData& data, LootType type, int& rarity) {
    ClampRarity(rarity);
    // Rarities 1, 2 and 3 become the ratios 0, 0.5 and 1. The caller's rarity is clamped too, as
    // it is passed by reference.
    return static_cast<int>(data.Get(LootSource::Mushy, type).ByRatio((rarity - 1) * 0.5f, true));
}

}  // namespace resources
