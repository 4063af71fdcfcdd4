/*
 * Directs a fishing session: it picks the spot, builds the lake around it and decides when a fish
 * bites and which one. The hook entering the water starts the bite timer; its end opens the prompt
 * timer, and a press while that runs becomes a catch, while its end starts a new wait. The hero
 * then plays out the fight, and the hook's exit event brings control back here to stop the timers
 * and count the catch. Awake subscribes and sets the rod before the hero's Start, and Start
 * settles the location first because the scenery and the catch list depend on it.
 */
#include "fishing/MainFishing.h"

#include <cmath>

#include "services/SteamAPI.h"
#include "state/CombatSettings.h"
#include "ui/TextDisplayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localize.h"
#include "fishing/Catch.h"
#include "fishing/FishDiscovered.h"
#include "fishing/FishingHook.h"
#include "fishing/HeroFishing.h"
#include "presentation/Loot.h"
#include "ui/LootFactory.h"
#include "state/ItemState.h"
#include "library/GameStats.h"
#include "library/Maths.h"
#include "library/Timer.h"
#include "library/ZBDebug.h"
#include "library/ZBExtAnimationCurve.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBInput.h"
#include "state/StageData.h"
#include "state/StagesState.h"
#include "presentation/Ambient.h"
#include "presentation/Music.h"
#include "ui/TextPop.h"
#include "presentation/ObjectSpawner.h"
#include "presentation/ParalaxManager.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(FishingInstaller)
ENGINE_REGISTER(Fishing::MainFishing)
ENGINE_INJECT(Fishing::MainFishing)

void FishingInstaller::InstallBindings(engine::DiContainer& c) {
    // The combat text displayer, with the factory of its texts (the fight's own template).
    c.Bind<Combat::TextDisplayer>().AsSingle();
    c.BindFactory<RUzevivur::TextPop>().FromTemplate(RUzevivur::TextPop::TemplatePath);
    // One hero serves the whole container, while each request for a Catch makes a new object.
    c.Bind<Fishing::HeroFishing>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<Fishing::Catch>().FromNewComponentOnNewObject().AsTransient();
}

namespace Fishing {

using Map::EnvironmentId;
using RUzevivur::GameStats;

void MainFishing::Reflect(engine::TypeBuilder<MainFishing>& t) {
    t.Field("backgrounds", &MainFishing::backgrounds)
        .Field("timerDuration", &MainFishing::timerDuration)
        .Field("reelPowerByTime", &MainFishing::reelPowerByTime)
        .Field("lootCatch", &MainFishing::lootCatch)
        .Field("fishDiscovered", &MainFishing::fishDiscovered)
        .Field("lakeRockSprite", &MainFishing::lakeRockSprite)
        .Field("lakeForestSprite", &MainFishing::lakeForestSprite)
        .Field("lakeForestRock", &MainFishing::lakeForestRock)
        .Field("lakeSwamp", &MainFishing::lakeSwamp);
}

// The stage, item and loot services are kept as plain pointers to the caller's objects, so these
// must outlive this controller.
void MainFishing::Init(engine::Ref<HeroFishing> hero, engine::Ref<Catch> fish, engine::Ref<RUzevivur::Timer> bite,
                       engine::Ref<RUzevivur::Timer> bitePromptTimer, Map::StagesState& stages, ItemState& items,
                       resources::LootFactory& loot) {
    heroFishing = hero;
    currCatch = fish;
    timerBite = bite;
    timerBitePrompt = bitePromptTimer;
    stagesState = &stages;
    itemState = &items;
    lootFactory = &loot;
}

// Call it before Awake, which reads the rod, and before Start, which reads the spot. An empty
// value leaves the saved one in force.
void MainFishing::SetDevOverrides(std::optional<int> spot, std::optional<int> rod) {
    devSpot_ = spot;
    devRod_ = rod;
}

// Searches from the highest level down, so a reaction that fits several steps earns the highest of
// them. The result is the step's index plus one, and biteSuccess relies on it being at least 1.
int MainFishing::ReflexLevel(float reaction) {
    for (int i = static_cast<int>(FishingData::BiteReactionStep.size()) - 1; i >= 0; --i)
        if (reaction <= FishingData::BiteReactionStep[static_cast<size_t>(i)]) return i + 1;
    return 1;  // the window closes at 1 s: no slower strike arrives
}

// Distance evens out the odds. A rarity of 4 weighs 25 at x = 0 (100 / 4), 50 at x = 8 (100 /
// 4^0.5) and 100 at x = 16, while a rarity of 1 weighs 100 everywhere. The fraction is cut off.
int MainFishing::CatchWeight(int rarity, float hookX) {
    return static_cast<int>(100 / std::pow(static_cast<float>(rarity), 1 - hookX / 16));
}

void MainFishing::Awake() {
    MainBase::Awake();
    HeroFishing* hero = heroFishing.Get();
    int rod = itemState ? itemState->RodLevel() : 0;
    if (devRod_) rod = *devRod_;
    // Set in Awake because the hero's Start builds the line from the rod data and decides by the
    // level whether fishing begins.
    if (hero) hero->SetRodLevel(rod);

    engine::Ref<MainFishing> self(this);
    if (RUzevivur::Timer* t = timerBite.Get()) {
        t->Set(&GetTransform(), 1, 1, 0);
        // The two timers form a chain: the end of the wait opens the prompt, and the end of an
        // unanswered prompt counts as a miss.
        t->OnComplete.Add(this, &MainFishing::bitePrompt);
    }
    if (RUzevivur::Timer* t = timerBitePrompt.Get()) {
        t->Set(&GetTransform(), FishingData::BitePromptDuration, 1, 0);
        t->OnComplete.Add(this, &MainFishing::biteFail);
    }
    if (hero) {
        hero->ReelPowerByTime = reelPowerByTime;
        // Before the hero's own subscription: the controller hears the hook leave first.
        if (FishingHook* hook = hero->Hook()) {
            hook->ExitedWater.Add(this, &MainFishing::onExitWater);
            hook->EnteredWater.Add(this, &MainFishing::onEnteredWater);
        }
    }
}

// A location is accepted when it has the spot prefix, an entry in the catch table and a stage
// record. Anything else falls back to FallbackSpot, so the later steps always have a location name
// to work with.
void MainFishing::setLocation() {
    std::string saved = stagesState ? stagesState->Location() : std::string();
    if (devSpot_) saved = SpotPrefix + std::to_string(*devSpot_);
    const bool isSpot = saved.rfind(SpotPrefix, 0) == 0 && FishingData::CatchLocalization().ContainsKey(saved);
    Map::StageDataStru* record = stagesData ? stagesData->Get(saved) : nullptr;
    if (isSpot && record) {
        location = saved;
        currStageData = record;
    } else {
        engine::Log::Warning("MainFishing: the location '" + saved + "' is no fishing spot with catches and a stage record; fishing at " +
                             FallbackSpot);
        location = FallbackSpot;
        currStageData = stagesData ? stagesData->Get(location) : nullptr;
    }
    // Even the fallback may have no record. The environment is then None, for which setDressing
    // shows the swamp.
    environment_ = currStageData ? currStageData->Environment() : EnvironmentId::None;
    if (!currStageData) engine::Log::Warning("MainFishing: no stage record for " + location + ", the lake has no environment");
}

// Matches a template by the last part of its resource path: for an environment named Forest, both
// "ForestFishing" and "Forest" fit. If several fit, the last in the list wins.
void MainFishing::setBackground() {
    const std::string env(engine::Str(environment_));
    engine::Template* chosen = nullptr;
    for (engine::Template* tpl : backgrounds) {
        if (!tpl) continue;
        const std::string& path = tpl->ResourcePath();
        const std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
        if (name == env + "Fishing" || name == env) chosen = tpl;
    }
    if (!chosen) {
        engine::Log::Warning("MainFishing: no lake background for the environment " + env + "; the first one is used");
        // Takes the first entry that is not null, so empty slots in the list do no harm.
        for (engine::Template* tpl : backgrounds)
            if (tpl && !chosen) chosen = tpl;
    }
    if (!chosen) return;
    engine::SceneObject* o = engine::Instantiate(*chosen, engine::Vector3{0, 0, 0});
    if (!o) return;
    background = o->GetComponent<RUzevivur::ParalaxManager>();
    RUzevivur::ParalaxManager* bg = background.Get();
    if (!bg) return;

    if (RUzevivur::ParalaxManager::LayerData* ground = bg->GetLayer("Ground")) {
        if (RUzevivur::ZBBehaviour* g = ground->obj.Get()) {
            // The hero and the lake dressing become children of the Ground layer, so they move
            // with it when Start scrolls the layers into place.
            if (HeroFishing* hero = heroFishing.Get()) hero->Owner().SetParent(&g->Owner(), true);
            if (engine::SceneObject* s = lakeSwamp.Get()) s->SetParent(&g->Owner(), true);
            if (engine::SceneObject* r = lakeForestRock.Get()) r->SetParent(&g->Owner(), true);
        }
    } else {
        engine::Log::Warning("MainFishing: the lake background " + chosen->ResourcePath() + " has no Ground layer");
    }
}

// The three looks exclude each other: rock, forest, or swamp for every environment not listed. The
// shared lakeForestRock object is active for both of the first two, and its sprites tell them
// apart.
void MainFishing::setDressing() {
    bool rock = false, forest = false;
    switch (environment_) {
        case EnvironmentId::Grotto:
        case EnvironmentId::Beach:
            rock = true;
            break;
        case EnvironmentId::Forest:
        case EnvironmentId::ForestMagic:
        case EnvironmentId::MountainLow:
            forest = true;
            break;
        default:
            break;
    }
    if (engine::SceneObject* o = lakeForestRock.Get()) o->SetActive(rock || forest);
    if (engine::SpriteRenderer* s = lakeRockSprite.Get()) s->SetEnabled(rock);
    if (engine::SpriteRenderer* s = lakeForestSprite.Get()) s->SetEnabled(forest);
    if (engine::SceneObject* o = lakeSwamp.Get()) o->SetActive(!rock && !forest);
}

void MainFishing::Start() {
    MainBase::Start();
    // Leaves before any location, sound or scenery is set up, since another scene is about to take
    // over.
    if (bootedFrom() != ScenesId::None) return;  // the boot chain is leaving: back here later
    Music::Fade(0, 1);
    // Must come first: the strip, the ambience, the reverb, the background and the dressing all
    // read the location or environment it sets.
    setLocation();
    if (FishDiscovered* strip = fishDiscovered.Get()) strip->Setup(FishingData::GetAvailableCatches(location));

    Ambient::Play(AmbientId::Fishing);
    Ambient::Play(environment_);
    if (engine::World* world = engine::World::TryCurrent()) {
        const auto* preset = Map::StageData::Reverberation().Find(environment_);
        world->GetSystem<engine::AudioSystem>().SetReverbPreset(preset ? std::string(engine::Str(*preset)) : std::string());
    }

    // Creates the background that the scroll and the tutorial panel below look up; both are
    // skipped if it could not be made.
    setBackground();
    engine::Camera* camera = engine::Camera::Main();
    ZBExtCameraOrtho::Focus(camera, {0, 0}, 5.4f, CameraFocusDuration, engine::Random::Range(4.f, 5.f),
                                       engine::Ease::InOutSine);
    if (RUzevivur::ParalaxManager* bg = background.Get()) {
        static constexpr engine::Vector2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        bg->ScrollAllToOrigin(directions[engine::Random::Range(0, 4)], CameraFocusDuration,
                              RUzevivur::UI::UIAnimation::EaseSmooth());
    }
    setDressing();

    const int rod = heroFishing ? heroFishing->RodLevel() : 0;
    if (RUzevivur::ParalaxManager* bg = background.Get()) {
        auto panels = bg->Owner().GetComponentsInChildren<FishingTutoPanel>(true);
        // Without a rod the panel says where rods are sold instead of how to fish.
        if (!panels.empty()) {
            engine::SceneObject& panel = panels.front()->Owner();
            panel.SetActive(true);
            if (auto* text = panel.GetComponentInChildren<engine::Localize>(true))
                text->SetTerm(rod > 0 ? TutoTerm : NoRodTerm);
        }
    }
}

void MainFishing::Update() {
    const bool down = RUzevivur::ZBInput::GetDown(InputIds::Fishing, true);
    RUzevivur::Timer* prompt = timerBitePrompt.Get();
    RUzevivur::Timer* bite = timerBite.Get();
    // A press counts as a strike only while the prompt timer runs. biteSuccess stops that timer,
    // so a second press cannot strike again on the same bite.
    if (down && prompt && prompt->Running()) biteSuccess();
    // Kept: an early press lengthens only a wait under a second, which a drawn wait never is.
    if (down && bite && bite->Running() && bite->Interval() < 1) bite->SetInterval(bite->Interval() + EarlyPressWait);

    // Debug controls: C with 1, 2 or 3 sets the rod level, and the right mouse button pushes the
    // bite timer.
    if (RUzevivur::ZBDebug::IsPressing()) {
        if (engine::Input::GetKey(engine::KeyCode::C)) {
            const engine::KeyCode digits[] = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3};
            for (int i = 0; i < 3; ++i)
                if (engine::Input::GetKeyDown(digits[i]) && heroFishing) heroFishing->SetRodLevel(i + 1);
        }
        if (engine::Input::GetMouseButtonDown(1) && bite) bite->Push();
    }
}

// Starts a fresh wait for a bite, both when the hook lands and after a missed prompt. The wait is
// drawn through the timerDuration curve and cut to whole seconds, so 3.8 becomes 3.
void MainFishing::onEnteredWater() {
    RUzevivur::Timer* bite = timerBite.Get();
    if (!bite) return;
    const float wait = RUzevivur::ZBExtAnimationCurve::Get(timerDuration, engine::Random::Value(), 1, BiteWaitMax, BiteWaitMin);
    bite->SetInterval(std::trunc(wait));
    bite->start();
}

// The hero's prompt and the reaction window start together, so the counter read in biteSuccess
// measures the time since the prompt was shown.
void MainFishing::bitePrompt() {
    if (HeroFishing* hero = heroFishing.Get()) hero->BitePrompt();
    if (RUzevivur::Timer* t = timerBitePrompt.Get()) t->start();
}

// A miss does not end the cast: the hook stays in the water and a new wait begins.
void MainFishing::biteFail() {
    if (HeroFishing* hero = heroFishing.Get()) hero->BiteFail();
    onEnteredWater();
}

// Everything needed is checked before the prompt is stopped, so a missing part leaves the timer
// running and the statistics unchanged.
void MainFishing::biteSuccess() {
    RUzevivur::Timer* prompt = timerBitePrompt.Get();
    HeroFishing* hero = heroFishing.Get();
    Catch* fish = currCatch.Get();
    if (!prompt || !hero || !fish || !hero->Hook()) return;
    // Read before Stop, so the measured time does not depend on what stopping does to the counter.
    const float reaction = prompt->Counter();
    prompt->Stop();
    GameStats::StoreMin(GameStatsId::FastestFishingBiteReaction, reaction);

    const int level = ReflexLevel(reaction);
    // Level 3 is the best strike and extends the chain; a lower one resets it to zero. A missed
    // prompt goes through biteFail, which leaves the chain as it is.
    if (level == 3) {
        ++perfectChain;
        GameStats::StoreMax(GameStatsId::FishingPerfectChain, static_cast<float>(perfectChain));
        SteamAPI::SubmitMisc();
    } else {
        perfectChain = 0;
    }

    const float x = hero->Hook()->X();
    engine::OrderedMap<CatchId, int> weights;
    // The weights are worked out at each strike from the hook's current x, so the same spot offers
    // different odds near the bank and far out.
    for (CatchId id : FishingData::GetAvailableCatches(location)) weights.Set(id, CatchWeight(FishingData::GetCatch(id).Rarity, x));
    if (RUzevivur::ZBDebug::DebugOn()) {
        std::string line = "Dictionary";
        for (const auto& [id, w] : weights) line += " " + std::string(engine::Str(id)) + "=" + std::to_string(w);
        engine::Log::Info(line);
    }
    catchID = RUzevivur::Maths::RandWeighted(weights);
    // Levels run from 1 while the table is indexed from 0, so level 3 reads entry 2. The fish is
    // set up before the hero receives it, because the hero starts its struggle once the bite
    // animation ends.
    fish->Set(catchID, FishingData::GetCatch(catchID), FishingData::FishSpeedMalus[static_cast<size_t>(level - 1)]);
    hero->BiteSuccess(fish, level);
}

// The timers stop however the hook came out, or a bite could be prompted with no hook in the
// water. The counting below is for a landed catch only.
void MainFishing::onExitWater(bool withCatch, bool catchLost) {
    (void)catchLost;
    if (RUzevivur::Timer* t = timerBite.Get()) t->Stop();
    if (RUzevivur::Timer* t = timerBitePrompt.Get()) t->Stop();
    if (!withCatch) return;
    const CatchId id = catchID;
    // A catch whose aquarium places are already full is sold (tested before the count rises).
    if (FishingHelper::OwnAll(id) && lootFactory) {
        RUzevivur::ObjectSpawner* spawner = lootCatch.Get();
        HeroFishing* hero = heroFishing.Get();
        if (spawner && hero)
            spawner->Spawn(lootFactory->CatchSold(id), hero->GetTransform().Position() + engine::Vector3{0, 1, 0}, 1,
                           SoldThrowDelay);
    }
    // Counted once for the species and once in the total. The species count must rise after the
    // OwnAll test above, which would otherwise already include this fish.
    GameStats::Increase(FishingHelper::CaughtKey(id), 1);
    GameStats::Increase(GameStatsId::TotalFishCaught, 1);
    engine::Ref<FishDiscovered> strip = fishDiscovered;
    const std::string spot = location;
    // The strip is refreshed after a delay. The lambda carries its own copies of the reference and
    // the spot name, so it does not read this controller's fields when it runs.
    engine::Tweens::DelayedCall(
        this, DiscoveredRefreshDelay,
        [strip, spot] {
            if (FishDiscovered* s = strip.Get()) s->Setup(FishingData::GetAvailableCatches(spot));
        },
        true)
        .SetId(TweenUpdateFishDiscovered);
}

// Undoes what Awake and onExitWater set up: the pending strip refresh is cancelled by its id, and
// the handlers come off the hook and the timers, so none of them calls into a destroyed
// controller.
void MainFishing::OnDestroy() {
    engine::Tweens::Kill(TweenUpdateFishDiscovered);
    if (HeroFishing* hero = heroFishing.Get()) {
        if (FishingHook* hook = hero->Hook()) {
            hook->ExitedWater.Remove(this, &MainFishing::onExitWater);
            hook->EnteredWater.Remove(this, &MainFishing::onEnteredWater);
        }
    }
    if (RUzevivur::Timer* t = timerBite.Get()) t->OnComplete.Remove(this, &MainFishing::bitePrompt);
    if (RUzevivur::Timer* t = timerBitePrompt.Get()) t->OnComplete.Remove(this, &MainFishing::biteFail);
    MainBase::OnDestroy();
}

}  // namespace Fishing
