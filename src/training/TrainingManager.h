#pragma once
// TrainingManager: the base of the five drills. It owns what every drill shares: the start and
// stop of a run, a hit (Score) and a miss (Miss), the star combo, the no-mistake clock of the
// missions, the reward of a full progress bar, the rising pitch of the score sound and the
// layered music. A drill runs exactly while its component is enabled.

#include <cstddef>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ids/MainStats.h"
#include "library/ZBBehaviour.h"

class TrainingSettings;
class StatsGain;
class ItemStats;
class HeroState;
namespace resources {
class XpHero;
class XPSettings;
class LootFactory;
}
namespace Town {
class TownState;
}
namespace RUzevivur {
class ObjectSpawner;
class ParalaxManager;
class Projectile;
}  // namespace RUzevivur

namespace Training {

class MissionManager;
class MusicManager;
class ProgressManager;
class TrainingState;

class TrainingManager : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TrainingManager, RUzevivur::ZBBehaviour)
public:
    static constexpr float PitchSfxBase = 0.75f;
    static constexpr float PitchSfxMax = 3.0f;
    static constexpr float PitchSfxIncrease = 0.004f;
    static constexpr float PitchSfxRand = 0.02f;

    void Init(MissionManager& mission, ProgressManager& progress, engine::Ref<TrainingSettings> settings,
              TrainingState& state, StatsGain& statsGain, ItemStats& itemStats, resources::XpHero& xp,
              engine::Ref<resources::XPSettings> xpSettings, HeroState& heroState, resources::LootFactory& lootFactory,
              Town::TownState& townState);

    MainStats TrainedStat() const { return type; }
    int Combo() const;
    /// The rank of the hero's value of this drill's stat.
    int Rank() const;
    /// combo / 400 clamped to 0..1.
    float Difficulty() const;
    /// combo / 200 clamped to 0..1.
    float DifficultyHalf() const;
    bool HasAchievedSomething() const;
    /// Ends the star combo without a miss.
    void BreakStarCombo();

    virtual void Miss();
    virtual void OnProjOutOfScreen(RUzevivur::Projectile& p) {}
    virtual void OnProjHitHero(RUzevivur::Projectile& p) {}
    virtual void OnProjDestroyed(RUzevivur::Projectile& p) {}
    virtual void pauseForTuto() {}
    virtual void playSoundScore(bool star);
    virtual void Score(bool star, engine::Vector3 starPos, float starScale);
    virtual void start();
    virtual void stop();
    virtual void updateNoMistake();
    /// Fills a drill's pool to `peak` as the drill starts (a pool not given is passed over), so
    /// that its busiest waves draw targets that are made already.
    template <typename Pool>
    static void FillPool(Pool* pool, size_t peak) {
        if (pool) pool->Fill(peak);
    }

    int PrevBestCombo = 0;
    int PrevBestComboStar = 0;
    int PrevMission = 0;
    engine::Vector3 StarPosition{};
    int StatsGained = 0;

    float PitchSfxScore() const { return pitchSfxScore; }
    MusicManager* Music() const { return musicManager.Get(); }
    ProgressManager* Progress() const { return progress.Get(); }
    /// The scene's parallax, shared by every drill (empty once its scene is gone).
    static RUzevivur::ParalaxManager* Paralax() { return paralax.Get(); }
    /// Clovers thrown by full bars in this run (the museum open and the lucky roll passed).
    int CloversWon() const { return cloversThrown_; }

protected:
    void Update() override;
    void OnDestroy() override;
    /// The full-bar reward (the progress keeper's OnComplete).
    void onProgressComplete();
    void onMissionComplete(int missionNum);

    MainStats type = MainStats::None;
    float pitchSfxScore = PitchSfxBase;
    float noMistakeSecondCount = 0;
    engine::Ref<MusicManager> musicManager;
    engine::ServiceRef<ProgressManager> progress;
    engine::Ref<TrainingSettings> settings;
    engine::ServiceRef<resources::XpHero> xp;
    engine::ServiceRef<TrainingState> state;
    engine::Ref<resources::XPSettings> xpSettings;
    MissionManager* mission = nullptr;
    engine::ServiceRef<StatsGain> statsGain;
    engine::ServiceRef<HeroState> heroState;
    engine::ServiceRef<resources::LootFactory> lootFactory;
    engine::Ref<RUzevivur::ObjectSpawner> lootSpawner;
    engine::ServiceRef<ItemStats> itemStats;
    engine::ServiceRef<Town::TownState> townState;
    static inline engine::Ref<RUzevivur::ParalaxManager> paralax;

private:
    void unsubscribe();
    void throwClover();
    void findLootSpawner();
    int cloversThrown_ = 0;
    std::optional<engine::EventToken> progressToken_;
    std::optional<engine::EventToken> missionToken_;
};

}  // namespace Training
