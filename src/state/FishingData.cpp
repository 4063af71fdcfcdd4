/*
 * Holds the fishing tables and the rules read from them. Each table is a function-local static,
 * built on first use and then shared read-only. The single-row getters go through one lookup that
 * throws on a missing key, while the helpers combine the tables with a hook position or the caught
 * counts in the game statistics.
 */
#include "state/FishingData.h"

#include <iterator>
#include <stdexcept>

#include "library/GameStats.h"

namespace Fishing {

namespace {
/// A row of a fishing table; a missing key is a failed lookup that stops the caller.
template <typename Map, typename Key>
const auto& Lookup(const Map& table, const Key& key, const std::string& what) {
    const auto* row = table.Find(key);
    if (!row) throw std::out_of_range(what);
    // The reference points into the table, so the table must outlive the caller's use of it; the
    // static ones here do.
    return *row;
}
}  // namespace

const engine::OrderedMap<Depth, float>& FishingData::DepthPos() {
    static const engine::OrderedMap<Depth, float> table = [] {
        engine::OrderedMap<Depth, float> t;
        // Keep the rows in rising x order: GetDepth walks them backwards and stops at the first
        // match.
        t.Set(Depth::Close, 1.8f);
        t.Set(Depth::Medium, 3.5f);
        t.Set(Depth::Far, 5.75f);
        return t;
    }();
    return table;
}

float FishingData::DepthPos(Depth depth) {
    return Lookup(DepthPos(), depth, "No hook position for the depth " + engine::Str(depth));
}

const engine::OrderedMap<int, RodDataStru>& FishingData::RodData() {
    static const engine::OrderedMap<int, RodDataStru> table = [] {
        engine::OrderedMap<int, RodDataStru> t;
        // Columns are deepest cast, reel power, empty reel speed and breaking tension.
        t.Set(1, RodDataStru(Depth::Close, 2.5f, 1.5f, 10));
        t.Set(2, RodDataStru(Depth::Medium, 4, 1.5f, 20));
        t.Set(3, RodDataStru(Depth::Far, 6, 1.5f, 30));
        return t;
    }();
    return table;
}

const engine::OrderedMap<std::string, std::vector<CatchId>>& FishingData::CatchLocalization() {
    using enum CatchId;
    static const engine::OrderedMap<std::string, std::vector<CatchId>> table = [] {
        engine::OrderedMap<std::string, std::vector<CatchId>> t;
        t.Set("Fishing0", {Red, Cyan, Fire});
        t.Set("Fishing1", {Cyan, Blue, Ball});
        t.Set("Fishing2", {Blue, Green, Golden, Fire});
        t.Set("Fishing3", {Yellow, Ball, Dolphin});
        t.Set("Fishing4", {Purple, Brown, Green, Fire});
        t.Set("Fishing5", {Red, Brown, Dolphin, Fire});
        return t;
    }();
    return table;
}

const engine::OrderedMap<CatchId, CatchDataStru>& FishingData::CatchData() {
    using enum CatchId;
    static const engine::OrderedMap<CatchId, CatchDataStru> table = [] {
        engine::OrderedMap<CatchId, CatchDataStru> t;
        // Columns are rarity, pull and aquarium places. A new catch needs a row here, or GetCatch
        // and OwnAll throw for it.
        t.Set(Red, CatchDataStru(1, 1.2f, 7));
        t.Set(Blue, CatchDataStru(2, 1.6f, 5));
        t.Set(Yellow, CatchDataStru(2, 1.4f, 5));
        t.Set(Purple, CatchDataStru(3, 2.5f, 3));
        t.Set(Ball, CatchDataStru(3, 2, 4));
        t.Set(Cyan, CatchDataStru(2, 1.8f, 4));
        t.Set(Green, CatchDataStru(3, 3, 2));
        t.Set(Golden, CatchDataStru(4, 3, 3));
        t.Set(Brown, CatchDataStru(4, 3, 2));
        t.Set(Fire, CatchDataStru(10, 2, 3));
        t.Set(Dolphin, CatchDataStru(5, 4, 2));
        return t;
    }();
    return table;
}

CatchDataStru FishingData::GetCatch(CatchId id) {
    return Lookup(CatchData(), id, "No catch record for " + engine::Str(id));
}

// Counts the enum's values, not the rows of the catch table.
int FishingData::NbTotalFish() { return static_cast<int>(engine::EnumValues<CatchId>().size()); }

const std::vector<CatchId>& FishingData::GetAvailableCatches(std::string_view id) {
    return Lookup(CatchLocalization(), std::string(id), "No catches for the fishing spot '" + std::string(id) + "'");
}

RodDataStru FishingData::GetRodData(int rodLevel) {
    return Lookup(RodData(), rodLevel, "No rod of level " + std::to_string(rodLevel));
}

bool FishingHelper::IsFish(CatchId) { return true; }

Depth FishingHelper::GetDepth(float x) {
    const auto& table = FishingData::DepthPos();
    // Goes from the farthest depth inward. For x = 4, Far (5.75) is too far and Medium (3.5)
    // matches; exactly 3.5 is Medium too, and 1 matches nothing and falls back to Close.
    for (auto it = std::make_reverse_iterator(table.end()); it != std::make_reverse_iterator(table.begin()); ++it) {
        if (it->second <= x) return it->first;
    }
    return Depth::Close;
}

bool FishingHelper::OwnAll(CatchId id) {
    // Red has 7 places, so a count of 6 gives false and 7 or more gives true.
    return RUzevivur::GameStats::Get(CaughtKey(id)) >= static_cast<float>(FishingData::GetCatch(id).AquariumSlot);
}

// Must build the same key as the Caught case of GameStatsDefault, catch name first, or the count
// is read under a key that table never sets.
std::string FishingHelper::CaughtKey(CatchId id) { return engine::Str(id) + engine::Str(GameStatsId::Caught); }

}  // namespace Fishing
