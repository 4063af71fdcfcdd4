#pragma once
// MainFishing: the fishing scene's controller. It dresses the lake for the spot's environment,
// owns the bite wait and the strike window, rates the player's reflex at a strike, draws which
// fish bites (favouring rare ones the farther out the hook lies), counts or sells what is landed
// and refreshes the discovery cards. FishingInstaller binds the scene's hero and catch.

#include <optional>
#include <string>
#include <vector>

#include "scenes/MainBase.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/Service.h"
#include "engine/di/Contexts.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "state/FishingData.h"
#include "ids/EnvironmentId.h"

namespace engine {
class Template;
}
namespace Map {
class StagesState;
class StageDataStru;
}  // namespace Map
namespace RUzevivur {
class ObjectSpawner;
class ParalaxManager;
class Timer;
}  // namespace RUzevivur
class ItemState;
namespace resources {
class LootFactory;
}

class FishingInstaller : public engine::Installer {
    ENGINE_TYPE(FishingInstaller, engine::Installer)
public:
    void InstallBindings(engine::DiContainer& container) override;
};

namespace Fishing {

class Catch;
class FishDiscovered;
class HeroFishing;

class MainFishing : public MainBase {
    ENGINE_TYPE(MainFishing, MainBase)
public:
    static constexpr const char* SpotPrefix = "Fishing";
    static constexpr const char* FallbackSpot = "Fishing1";
    static constexpr const char* TweenUpdateFishDiscovered = "UpdateFishDiscovered";
    /// The lake's panel: how to fish, or where rods are sold when the hero has none.
    static constexpr const char* TutoTerm = "Interface/Fishing/Tuto";
    static constexpr const char* NoRodTerm = "Interface/Fishing/NoRod";
    static constexpr float BiteWaitMin = 3, BiteWaitMax = 20;
    static constexpr float SoldThrowDelay = 2.5f;
    static constexpr float DiscoveredRefreshDelay = 2.5f;
    static constexpr float CameraFocusDuration = 3;
    static constexpr float EarlyPressWait = 0.5f;

    std::vector<engine::Template*> backgrounds;
    engine::AnimationCurve timerDuration = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve reelPowerByTime = engine::AnimationCurve::Constant(0, 1, 1);
    engine::Ref<RUzevivur::ObjectSpawner> lootCatch;
    engine::Ref<FishDiscovered> fishDiscovered;
    engine::Ref<engine::SpriteRenderer> lakeRockSprite;
    engine::Ref<engine::SpriteRenderer> lakeForestSprite;
    engine::Ref<engine::SceneObject> lakeForestRock;
    engine::Ref<engine::SceneObject> lakeSwamp;

    static void Reflect(engine::TypeBuilder<MainFishing>& t);

    void Init(engine::Ref<HeroFishing> heroFishing, engine::Ref<Catch> currCatch,
              engine::Ref<RUzevivur::Timer> timerBite, engine::Ref<RUzevivur::Timer> timerBitePrompt,
              Map::StagesState& stagesState, ItemState& itemState, resources::LootFactory& lootFactory);

    /// The reflex level of a strike after `reaction` seconds of the window.
    static int ReflexLevel(float reaction);
    /// The weight of a catch of `rarity` with the hook at x.
    static int CatchWeight(int rarity, float hookX);

    /// Developer start (debug builds): the spot and rod to use instead of the saved ones.
    static void SetDevOverrides(std::optional<int> spot, std::optional<int> rod);

    const std::string& Location() const { return location; }
    Map::EnvironmentId Environment() const { return environment_; }
    RUzevivur::ParalaxManager* Background() const { return background.Get(); }
    int PerfectChain() const { return perfectChain; }
    CatchId LastCatch() const { return catchID; }
    HeroFishing* Hero() const { return heroFishing.Get(); }
    RUzevivur::Timer* TimerBite() const { return timerBite.Get(); }
    RUzevivur::Timer* TimerBitePrompt() const { return timerBitePrompt.Get(); }
    Catch* CurrCatch() const { return currCatch.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onEnteredWater();
    void bitePrompt();
    void biteFail();
    void biteSuccess();
    void onExitWater(bool withCatch, bool catchLost);
    void setLocation();
    void setBackground();
    void setDressing();

    engine::Ref<HeroFishing> heroFishing;
    engine::Ref<Catch> currCatch;
    engine::Ref<RUzevivur::Timer> timerBite;
    engine::Ref<RUzevivur::Timer> timerBitePrompt;
    engine::ServiceRef<Map::StagesState> stagesState;
    engine::ServiceRef<ItemState> itemState;
    engine::ServiceRef<resources::LootFactory> lootFactory;

    std::string location;
    Map::StageDataStru* currStageData = nullptr;
    Map::EnvironmentId environment_ = Map::EnvironmentId::None;
    engine::Ref<RUzevivur::ParalaxManager> background;
    CatchId catchID = CatchId::Red;
    int perfectChain = 0;

    static inline engine::RunVar<std::optional<int>> devSpot_;
    static inline engine::RunVar<std::optional<int>> devRod_;
};

}  // namespace Fishing
