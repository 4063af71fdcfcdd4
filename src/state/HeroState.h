#pragma once
// The hero's name, five main stats and unspent stat points, saved as "heroName", "heroStats" and
// "heroStatsPoints". Everything else about the hero's strength is computed from these.

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "ids/MainStats.h"

namespace System {
class EntrySection;
}

class HeroState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    HeroState();
    ~HeroState();
    HeroState(const HeroState&) = delete;
    HeroState& operator=(const HeroState&) = delete;

    /// The name is class-wide: hero creation sets it before any save exists.
    static const std::string& Name();
    static void SetName(std::string name);
    static std::string DefaultName() { return "Player"; }

    float StatsPoints() const { return statsPoints_; }
    void SetStatsPoints(float points) { statsPoints_ = points; }
    static float DefaultStatsPoints() { return 0; }

    /// Keyed by main-stat name, in the order Melee, Range, Magic, Defense, Agility.
    engine::OrderedMap<std::string, float>& Stats() { return stats_; }
    const engine::OrderedMap<std::string, float>& Stats() const { return stats_; }
    void SetStats(engine::OrderedMap<std::string, float> stats) { stats_ = std::move(stats); }
    static engine::OrderedMap<std::string, float> DefaultStats();

    /// 0 for None, else the stat's value.
    float GetStats(MainStats id) const;
    /// Adds value to the stat and stores the sum rounded to a whole number, halves to even.
    void IncreaseStats(MainStats id, float value);
    void IncreaseStats(const std::string& id, float value);
    /// The stats ordered by value, lowest first; equal values keep the order of Stats.
    engine::OrderedMap<std::string, float> SortFromLowest() const;
    /// The stat of the last entry of SortFromLowest: among equal highest values, the one that
    /// comes last in the order Melee .. Agility.
    MainStats GetHighest() const;

private:
    float statsPoints_ = 0;
    engine::OrderedMap<std::string, float> stats_;
};
