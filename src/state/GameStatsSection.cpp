/*
 * Registers the game statistics as one save entry, wiring the live store's getter and setter to
 * the default table and a check on each value.
 */
#include "state/GameStatsSection.h"

#include "library/GameStats.h"
#include "persistence/SaveId.h"
#include "state/GameStatsDefault.h"

GameStatsSection::GameStatsSection(std::shared_ptr<System::SaveSections> sections)
    : EntrySection(std::move(sections)) {
    using Store = RUzevivur::GameStats::Store;
    Add(System::SaveEntry<Store>(
            System::SaveId::gameStats,
            []() -> const Store& {
                // Returned by reference when no store exists, so it must outlive the call.
                static const Store noStats;
                const Store* stats = RUzevivur::GameStats::State();
                return stats ? *stats : noStats;
            },
            &GameStatsDefault::Default, [](Store&& v) { RUzevivur::GameStats::SetState(std::move(v)); }))
        .ValuesWhere([](auto&, float v) { return System::SaveChecker::Figure(v); });
}
