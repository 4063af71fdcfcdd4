#pragma once
// MainTrophies: the museum's trophy hall: the wall of training medals, the trophies won, the best
// results of each discipline, eight completion bars, nine lifetime statistics and a heap of
// crowns, one per combat won (400 at most). It is built once when the room opens.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/Couple.h"
#include "library/GameStats.h"
#include "scenes/MainRoom.h"

class EndlessState;
namespace Home {
class HomeState;
}
namespace Map {
class StageData;
class StagesState;
}  // namespace Map
namespace Merc {
class MercState;
}
namespace Pet {
class PetState;
}
namespace RUzevivur::UI {
class Bar;
class ZBButton;
}
namespace Training {
class MedalView;
class MissionState;
class TrainingState;
}  // namespace Training

namespace Museum {

class GameStatsView;
class MuseumCompletion;

class MainTrophies : public Town::MainRoom {
    ENGINE_TYPE(MainTrophies, Town::MainRoom)
public:
    static constexpr int MaxCrowns = 400;
    static constexpr float GridX0 = -117, GridDx = 77.2f, GridY0 = 30, GridDy = -71.4f;

    std::string medalBlueprint = "UI/Museum/Medal";
    engine::Ref<engine::SceneObject> medalContainer;
    /// The medal widgets, discipline by discipline, each discipline's medals in order.
    std::vector<engine::Ref<Training::MedalView>> medals;
    std::string bestBlueprint = "UI/Museum/BestCell";
    engine::Ref<engine::SceneObject> bestContainer;
    std::string crownBlueprint = "Museum/Crown";
    engine::Ref<engine::SceneObject> crownContainer;
    RUzevivur::Couple crownSpawnX{-1, 1};
    RUzevivur::Couple crownSpawnY{-0.3f, 0.3f};
    std::vector<engine::Ref<RUzevivur::UI::Bar>> statsBar;
    std::vector<engine::Ref<GameStatsView>> stats;

    /// The statistics of the lines, in their order.
    const std::array<GameStatsId, 9> gameStatsId{
        GameStatsId::TotalGameTime, GameStatsId::TotalEnemyKilled,           GameStatsId::TotalFishCaught,
        GameStatsId::TotalCloverGiven, GameStatsId::TotalApple,              GameStatsId::TotalDefeat,
        GameStatsId::FastestFishingBiteReaction, GameStatsId::LongestJuggle, GameStatsId::TotalSuperCritic};

    static void Reflect(engine::TypeBuilder<MainTrophies>& t);

    void Init(EndlessState& endless, Map::StagesState& stages, Map::StageData& stageData, Merc::MercState& merc,
              Pet::PetState& pets, MuseumCompletion& completion, Training::MissionState& missions,
              Training::TrainingState& training, Home::HomeState& home);

    /// The text of a statistic's line, with its unit.
    static std::string StatText(GameStatsId id);
    /// The crowns of that many combats and endless stages.
    static int CrownCount(int combatsWon, int endlessStage);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void buildMedals();
    /// A medal under the pointer: the info panel tells what it is and how it was won.
    void onEnterMedal(RUzevivur::UI::ZBButton* button);
    void buildBest();
    void buildBars();
    void buildStats();
    void buildCrowns();

    engine::ServiceRef<EndlessState> endless_;
    engine::ServiceRef<Map::StagesState> stages_;
    engine::ServiceRef<Map::StageData> stageData_;
    engine::ServiceRef<Merc::MercState> merc_;
    engine::ServiceRef<Pet::PetState> pets_;
    engine::ServiceRef<MuseumCompletion> completion_;
    engine::ServiceRef<Training::MissionState> missions_;
    engine::ServiceRef<Training::TrainingState> training_;
    engine::ServiceRef<Home::HomeState> home_;
};

}  // namespace Museum
