#include "scenes/TimeSpentCounter.h"

#include "engine/core/Time.h"
#include "library/GameStats.h"

ENGINE_REGISTER(TimeSpentCounter)

void TimeSpentCounter::Update() {
    // Before the first slot is loaded (the title of a fresh run) there is no statistic to add to.
    if (!RUzevivur::GameStats::State()) return;
    RUzevivur::GameStats::Increase(GameStatsId::TotalGameTime, engine::Time::UnscaledDeltaTime());
}
