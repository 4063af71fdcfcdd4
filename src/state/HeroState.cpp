/*
 * Keeps the hero's name in a run-scoped variable shared by the whole class, and the stats and
 * unspent points in the service object itself. Lookups by enum go through the stat's text name,
 * which is the key of the map. The save entries read and write through the same accessors as other
 * callers.
 */
#include "state/HeroState.h"

#include <algorithm>
#include <vector>

#include "engine/core/NumberFormat.h"
#include "engine/core/RunState.h"
#include "library/ZBExtCollection.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

namespace {
// The hero's name belongs to the run: a new run's hero is called by the default name again.
engine::RunVar<std::string> name{HeroState::DefaultName()};
// SetName has a parameter that hides the variable of the same name, so access goes through this
// function.
std::string& NameStore() { return name.Value(); }
}  // namespace

HeroState::HeroState() {}
HeroState::~HeroState() {}

const std::string& HeroState::Name() {
    return NameStore();
}
void HeroState::SetName(std::string name) {
    NameStore() = std::move(name);
}

engine::OrderedMap<std::string, float> HeroState::DefaultStats() {
    return {{"Melee", 5.f}, {"Range", 25.f}, {"Magic", 25.f}, {"Defense", 0.f}, {"Agility", 0.f}};
}

float HeroState::GetStats(MainStats id) const {
    if (id == MainStats::None) return 0;
    const float* value = RUzevivur::ZBExtCollection::FindKey(stats_, engine::Str(id), "HeroState");
    return value ? *value : 0;
}

void HeroState::IncreaseStats(MainStats id, float value) {
    IncreaseStats(engine::Str(id), value);
}

// An unknown id changes nothing. Because each sum is rounded before it is stored, small increases
// do not build up: 4 raised by 0.4 stays 4 however often it is repeated.
void HeroState::IncreaseStats(const std::string& id, float value) {
    float* stat = RUzevivur::ZBExtCollection::FindKey(stats_, id, "HeroState");
    if (!stat) return;
    *stat = engine::format::RoundHalfEven(*stat + value);
}

engine::OrderedMap<std::string, float> HeroState::SortFromLowest() const {
    std::vector<std::pair<std::string, float>> entries(stats_.begin(), stats_.end());
    // The sort must be stable, since GetHighest relies on ties keeping their order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    engine::OrderedMap<std::string, float> sorted;
    for (auto& [name, value] : entries) sorted.Set(name, value);
    return sorted;
}

// With the default stats the order is Defense 0, Agility 0, Melee 5, Range 25, Magic 25, so the
// result is Magic. An empty map, or a last key that names no enum value, gives None.
MainStats HeroState::GetHighest() const {
    auto sorted = SortFromLowest();
    if (sorted.empty()) return MainStats::None;
    return engine::TryToEnum<MainStats>((sorted.end() - 1)->first).value_or(MainStats::None);
}

// The entries for points and stats capture this, so they must not be used after the state is
// destroyed. The name entry captures nothing, as the name is static.
void HeroState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    using Stats_ = engine::OrderedMap<std::string, float>;
    section.Add(SaveEntry<std::string>(SaveId::heroName, []() -> const std::string& { return Name(); }, &DefaultName,
                                       [](std::string&& v) { SetName(std::move(v)); }));
    section.Add(SaveEntry<float>(SaveId::heroStatsPoints, [this] { return StatsPoints(); }, &DefaultStatsPoints,
                                 [this](float v) { SetStatsPoints(v); }))
        .NonNegative();
    section.Add(SaveEntry<Stats_>(SaveId::heroStats, [this]() -> const Stats_& { return Stats(); }, &DefaultStats,
                                  [this](Stats_&& v) { SetStats(std::move(v)); }))
        .ValuesWhere([](auto&, float v) { return System::SaveChecker::Count(v); });
}
