/*
 * Fills the trophy hall from the game's saved progress. Init stores the services, then Start runs
 * five builders in turn, unless the scene is only being passed through during boot. The builders
 * don't depend on one another, so one that lacks its container or a service leaves the others'
 * work standing. The medals stay live afterwards: pointing at one sends its medal and discipline
 * to MuseumInfo, until OnDestroy unhooks the buttons.
 */
#include "museum/MainTrophies.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ids/MainStats.h"
#include "ids/MedalId.h"
#include "library/Maths.h"
#include "library/TextFormat.h"
#include "museum/TrophyView.h"
#include "state/EndlessState.h"
#include "state/HomeState.h"
#include "state/MedalHelper.h"
#include "state/MercState.h"
#include "state/MissionState.h"
#include "state/MuseumCompletion.h"
#include "state/PetData.h"
#include "state/PetState.h"
#include "state/StageData.h"
#include "state/StagesState.h"
#include "state/StatsRankHelper.h"
#include "state/TrainingState.h"
#include "ui/Bar.h"
#include "museum/MuseumInfo.h"
#include "ui/MedalView.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Museum::MainTrophies)
ENGINE_INJECT(Museum::MainTrophies)

void Museum::MainTrophies::Reflect(engine::TypeBuilder<Museum::MainTrophies>& t) {
    t.Field("medalBlueprint", &MainTrophies::medalBlueprint)
        .Field("medalContainer", &MainTrophies::medalContainer)
        .Field("bestBlueprint", &MainTrophies::bestBlueprint)
        .Field("bestContainer", &MainTrophies::bestContainer)
        .Field("crownBlueprint", &MainTrophies::crownBlueprint)
        .Field("crownContainer", &MainTrophies::crownContainer)
        .Field("crownSpawnX", &MainTrophies::crownSpawnX)
        .Field("crownSpawnY", &MainTrophies::crownSpawnY)
        .Field("statsBar", &MainTrophies::statsBar)
        .Field("stats", &MainTrophies::stats);
}

namespace Museum {

using RUzevivur::GameStats;

// Must run before Start: the builders called there test these references and leave out their part
// of the hall when one they need is not set.
void MainTrophies::Init(EndlessState& endless, Map::StagesState& stages, Map::StageData& stageData,
                        Merc::MercState& merc, Pet::PetState& pets, MuseumCompletion& completion,
                        Training::MissionState& missions, Training::TrainingState& training, Home::HomeState& home) {
    endless_ = &endless;
    stages_ = &stages;
    stageData_ = &stageData;
    merc_ = &merc;
    pets_ = &pets;
    completion_ = &completion;
    missions_ = &missions;
    training_ = &training;
    home_ = &home;
}

void MainTrophies::Start() {
    MainRoom::Start();
    // On this early way out medals stays empty, so OnDestroy later finds no button to unhook.
    if (bootedFrom() != ScenesId::None) return;
    buildMedals();
    buildBest();
    buildBars();
    buildStats();
    buildCrowns();
}

// The sum is held between 0 and MaxCrowns: 120 combats and endless stage 15 give 135 crowns, while
// 390 and 25 add up to 415 and give 400.
int MainTrophies::CrownCount(int combatsWon, int endlessStage) {
    return std::clamp(combatsWon + endlessStage, 0, MaxCrowns);
}

std::string MainTrophies::StatText(GameStatsId id) {
    const float value = GameStats::Get(id);
    switch (id) {
        case GameStatsId::TotalGameTime:
            return TimeHelper::HMFromSec(value);
        case GameStatsId::FastestFishingBiteReaction:
            // Kept in seconds; read in whole milliseconds.
            if (value == -1) return " - ";
            // Rounded to the nearest millisecond, not cut: 0.2346 becomes 234.6 and reads "235
            // ms". A stored -1 has already left with the dash.
            return std::to_string(static_cast<int>(std::lround(value * 1000))) + " ms";
        case GameStatsId::TotalSuperCritic: {
            // The line shows super critics as a percentage of the critics: 5 of 40 read "12.5%", 1
            // of 3 reads "33.33%". The divisor is floored first, so less than one whole critic
            // gives the dash instead of a division by zero.
            const float critics = std::floor(GameStats::Get(GameStatsId::TotalCritic));
            if (critics == 0) return " - ";
            return engine::format::Shortest(RUzevivur::Maths::RoundDecimals(2, value / critics * 100)) + "%";
        }
        default:
            return engine::format::Shortest(RUzevivur::Maths::RoundDecimals(3, value));
    }
}

// Builds one column per discipline and one row per medal. A template that can't be instantiated,
// or has no MedalView, ends the whole wall there; the medals already placed stay and keep working.
void MainTrophies::buildMedals() {
    engine::SceneObject* container = medalContainer.Get();
    if (!container) return;
    int column = 0;
    for (MainStats stat : engine::EnumValues<MainStats>()) {
        // Skipped before the column counter moves, so None leaves no gap in the grid.
        if (stat == MainStats::None) continue;
        int row = 0;
        for (MedalId medal : engine::EnumValues<MedalId>()) {
            engine::SceneObject* o = engine::Instantiate(medalBlueprint, container);
            if (!o) return;
            auto* view = o->GetComponent<Training::MedalView>();
            if (!view) {
                engine::Log::Error("The trophy hall's medal template has no MedalView", &Owner());
                return;
            }
            // Column 2, row 1 lands at x = -117 + 2 * 77.2 = 37.4 and y = 30 - 71.4 = -41.4.
            if (auto* rt = o->GetComponent<engine::RectTransform>())
                rt->SetAnchoredPosition({GridX0 + GridDx * static_cast<float>(column), GridY0 + GridDy * static_cast<float>(row)});
            // onEnterMedal reads the id and the discipline back from the view, so both are set
            // before the button is hooked.
            view->SetId(medal);
            view->SetStats(stat);
            if (RUzevivur::UI::ZBButton* b = view->Button()) b->Entered.Add(this, &MainTrophies::onEnterMedal);
            medals.emplace_back(view);
            // The grade from the stored best or the missions done, as the training shows it.
            view->UpdateView(MedalHelper::Rank(medal, stat));
            ++row;
        }
        ++column;
    }
}

// The event hands over just the button, so the medal is found by comparing it with each view's
// own. Without an info panel in the room, pointing does nothing.
void MainTrophies::onEnterMedal(RUzevivur::UI::ZBButton* button) {
    for (const auto& ref : medals)
        if (Training::MedalView* view = ref.Get(); view && button && view->Button() == button) {
            if (MuseumInfo* info = MuseumInfo::Instance()) info->ShowInfo(view->Id(), view->Stats());
            return;
        }
}

// A view may be gone before the room is, hence the test of each reference. Buttons still there are
// unhooked so that none calls into a destroyed hall.
void MainTrophies::OnDestroy() {
    for (const auto& ref : medals)
        if (Training::MedalView* view = ref.Get())
            if (RUzevivur::UI::ZBButton* b = view->Button()) b->Entered.Remove(this, &MainTrophies::onEnterMedal);
    MainRoom::OnDestroy();
}

// Uses the same grid constants and loop order as buildMedals, so a result has the same column and
// row as its medal.
void MainTrophies::buildBest() {
    engine::SceneObject* container = bestContainer.Get();
    if (!container || !missions_) return;
    int column = 0;
    for (MainStats stat : engine::EnumValues<MainStats>()) {
        if (stat == MainStats::None) continue;
        // One rank serves the discipline's whole column. Below 4 its cells show a dash even when a
        // best is stored; the mission cell ignores the rank.
        const int rank = StatsRankHelper::Rank(stat);
        int row = 0;
        for (MedalId medal : engine::EnumValues<MedalId>()) {
            engine::SceneObject* cell = engine::Instantiate(bestBlueprint, container);
            if (!cell) return;
            if (auto* rt = cell->GetComponent<engine::RectTransform>())
                rt->SetAnchoredPosition({GridX0 + GridDx * static_cast<float>(column), GridY0 + GridDy * static_cast<float>(row)});
            std::string text;
            if (medal == MedalId::Mission) {
                text = "#" + std::to_string(missions_->GetNum(stat));
            } else {
                // The statistic's key is the discipline's name followed directly by the medal's,
                // so renaming a value of either enum changes which statistic is read.
                const float best = GameStats::Get(std::string(engine::Str(stat)) + std::string(engine::Str(medal)));
                text = rank >= 4 ? engine::format::Shortest(best) : "-";
            }
            if (engine::Text* t = cell->GetComponentInChildren<engine::Text>(true)) t->SetText(text);
            ++row;
        }
        ++column;
    }
}

void MainTrophies::buildBars() {
    // With one of these services missing no bar is touched, not even those that could do without
    // it.
    if (!stages_ || !stageData_ || !completion_ || !training_ || !home_ || !merc_ || !pets_) return;
    std::vector<std::pair<std::string, RUzevivur::Completion>> bars{
        {"Map", {static_cast<float>(stages_->TotalCombatCompleted()), static_cast<float>(stageData_->TotalNbCombat())}},
        {"Museum", {completion_->OveralAverage() * 100, 100}},
        {"StatsRank", {static_cast<float>(StatsRankHelper::TotalRankLevel()), 25}},
        {"TrainingCamp", training_->CampBuiltCompletion()},
        {"Home", home_->Completion()},
        {"Merc", merc_->TotalCompletionRelationship()},
        {"Pet", {static_cast<float>(pets_->NbOwned()), static_cast<float>(Pet::PetData::NbTotalPet())}},
    };
    // Adds up the seven ratios, so each area weighs the same: six full areas and one half done
    // give 6.5 of 7, about 93%. An area whose total is 0 adds nothing but still counts in the 7,
    // which has to change along with the list above.
    float total = 0;
    for (const auto& [key, c] : bars) total += c.Total() > 0 ? c.Ratio() : 0;
    bars.push_back({"Total", {total, 7}});
    // Bars are matched to the scene's list by position, with the total last. The shorter list sets
    // the limit, and an empty slot is passed over without shifting the rest.
    for (size_t i = 0; i < bars.size() && i < statsBar.size(); ++i) {
        RUzevivur::UI::Bar* bar = statsBar[i].Get();
        if (!bar) continue;
        bar->SetPrefix(Loc::Get("Town/Museum/GameStats/Completion" + bars[i].first) + " ");
        bar->Set(bars[i].second, true);
    }
}

void MainTrophies::buildStats() {
    // Line j shows statistic j, so the scene's lines must follow the order of gameStatsId.
    for (size_t j = 0; j < gameStatsId.size() && j < stats.size(); ++j)
        if (GameStatsView* line = stats[j].Get())
            if (engine::Text* v = line->Value()) v->SetText(StatText(gameStatsId[j]));
}

void MainTrophies::buildCrowns() {
    engine::SceneObject* container = crownContainer.Get();
    if (!container || !stages_ || !endless_) return;
    const int n = CrownCount(stages_->TotalCombatCompleted(), endless_->StageIndex());
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* crown = engine::Instantiate(crownBlueprint, container);
        if (!crown) return;
        // The place is drawn within the spawn ranges, local to the container, and the turn is
        // about z alone, so the heap differs from one visit to the next.
        crown->GetTransform().SetLocalPosition({crownSpawnX.Rand(), crownSpawnY.Rand(), 0});
        crown->GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 360))});
    }
}

}  // namespace Museum
