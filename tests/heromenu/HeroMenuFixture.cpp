/*
 * Gives each menu test a default hero and default game statistics, and clears the static
 * ranking-up flag at both ends, so a sequence cut short in one test cannot carry over into the
 * next.
 */
#include "HeroMenuFixture.h"

#include "state/GameStatsDefault.h"
#include "ui/StatsMainView.h"
#include "library/GameStats.h"

namespace heromenutest {

HeroMenuTest::HeroMenuTest() {
    BindShared();
    C().Bind<HeroState>().AsSingle();
    Hero().SetStats(HeroState::DefaultStats());
    RUzevivur::GameStats::SetState(GameStatsDefault::Default());
    StatsMainView::SetRankingUp(false);
}

HeroMenuTest::~HeroMenuTest() { StatsMainView::SetRankingUp(false); }

void HeroMenuTest::SetStat(MainStats stats, float value) { Hero().Stats().At(engine::Str(stats)) = value; }

void HeroMenuTest::CloseByClick() {
    Seconds(2.1f);
    H().PressMouse(0);
    Step();
    H().ReleaseMouse(0);
    Seconds(0.5f);
}

}  // namespace heromenutest
