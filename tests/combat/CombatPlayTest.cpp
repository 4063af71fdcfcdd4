// The combat scene played as a player plays it, through the harness's pointer and keys, beside the
// battle runner's headless fight on the same seed and the same inputs: a stage won with clicks on
// the skill buttons, a potion, a held block, a dodge and Tab; the chest opened with a click; a
// result button held while the coins bounce, then the way out. Both fights read one input list
// and their logs are equal line for line.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CombatScene.h"
#include "combat/ActionView.h"
#include "combat/BattleRunner.h"
#include "combat/CombatLoot.h"
#include "combat/CombatManager.h"
#include "combat/CombatUI.h"
#include "combat/MainCombat.h"
#include "scenes/ScenesManager.h"
#include "state/Money.h"
#include "ui/Chest.h"
#include "ui/LootManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "library/ZBInput.h"
#include "presentation/ObjectSpawner.h"
#include "state/TrainingState.h"
#include "ui/ButtonNavigate.h"
#include "ui/ZBButtonLite.h"

using namespace Combat;

namespace {

constexpr float FrameTime = 1.f / 60;
constexpr uint32_t Seed = 7;
const std::string StageFile = std::string(VIZE_COMBAT_STAGES_DIR) + "ThreeWaves.json";

// The player's inputs, read by both fights.
const char* const Inputs = R"(
1 click Skill1
4 press Potion1
4.5 hold Block
5 release Block
11 press SwitchTarget
13.5 press Dodge
)";

std::vector<BattleInput> Script() {
    std::string error;
    auto script = BattleRunner::ParseScript(Inputs, error);
    EXPECT_TRUE(script.has_value()) << error;
    return script.value_or(std::vector<BattleInput>{});
}

/// What both fights start from: a new game whose hero is strong, has every training and two
/// healing potions.
void Prepare(engine::DiContainer& project) {
    BattleRunner::NewGameStates(project);
    auto unlocked = Training::TrainingState::DefaultUnlocked();
    for (const char* stat : {"Melee", "Range", "Magic", "Defense", "Agility"}) {
        project.Resolve<HeroState*>()->Stats().At(stat) = 500;
        unlocked.At(stat) = true;
    }
    project.Resolve<Training::TrainingState*>()->SetUnlocked(unlocked);
    for (int i = 0; i < 2; ++i) project.Resolve<ItemState*>()->Acquire(ItemId::Potion1);
}

/// The fight without the scene: the battle runner on its own headless screen.
class Headless : public gametest::GameScene {
public:
    Headless() : GameScene(gametest::GameTestOptions{"", false, 0, 0, FrameTime}) {}
    void TestBody() override {}

    std::string Play() {
        Prepare(C());
        auto* runner = engine::SceneObject::Create("Battle")->AddComponent<BattleRunner>();
        engine::Random::InitState(Seed);
        if (!runner->Begin(C(), StageFile, Script(), nullptr)) return "the fight did not start";
        H().RunUntil([&] { return runner->Finished() || runner->Stalled(); },
                     static_cast<int>(BattleRunner::StallLimit / FrameTime));
        return runner->Text();
    }
};

/// The fight in the combat scene, its inputs played through the harness.
class InTheScene : public combattest::CombatScene {
public:
    InTheScene() : CombatScene(0, 0, FrameTime) {}
    void TestBody() override {}

    /// Plays the fight to its result's buttons (the chest opened with a click); its log.
    std::string Play() {
        Boot();
        Prepare(C());
        MainCombat::SetDevStage(StageFile);
        if (!W().LoadSceneNow("Combat") || !Main()) return "the scene did not load";
        manager = Scene().Resolve<engine::Ref<CombatManager>>().Get();
        screen = Main()->ui.Get();
        loot = Main()->loot.Get();
        if (!manager || !screen || !loot) return "the scene has no fight";
        runner = engine::SceneObject::Create("Battle")->AddComponent<BattleRunner>();
        runner->Attach(*manager, *screen, *loot, Scene().Resolve<engine::Ref<ActionView>>().Get());
        runner->SetScript(Script());
        runner->Player = [this](const BattleInput& input) { play(input); };
        engine::Random::InitState(Seed);
        const int limit = static_cast<int>(BattleRunner::StallLimit / FrameTime);
        for (int frame = 0; frame < limit && !runner->Finished(); ++frame) {
            Step();
            afterFrame();
            openTheChest();
        }
        for (int frame = 0; frame < 3 && !releases.empty(); ++frame) {  // the last click's button comes up
            Step();
            afterFrame();
        }
        return runner->Text();
    }

    /// The result's way out pressed and held while the chest's coins bounce: they fly to the purse
    /// and nothing navigates; let go and clicked again, it leads to its scene.
    void HoldAWayOutThenLeave() {
        RUzevivur::UI::ButtonNavigate* way = screen->ButtonContinue();
        ASSERT_TRUE(way && way->Owner().ActiveInHierarchy()) << "a victory's Continue";
        RUzevivur::ObjectSpawner* coins = loot->lootChestSpawner.Get();
        ASSERT_TRUE(coins && !coins->IsEmpty()) << "the chest's coins bounce";
        const float purse = State<resources::Money>()->Value();
        H().MovePointer(PixelOf(*way->Owner().GetComponent<engine::RectTransform>()));
        H().PressMouse(0);
        Seconds(1);
        EXPECT_EQ(W().ActiveSceneName(), "Combat");
        EXPECT_FALSE(ScenesManager::Transitioning()) << "a held way out does not lead on while coins bounce";
        H().ReleaseMouse(0);
        ASSERT_TRUE(H().RunUntil([&] { return coins->IsEmpty(); }, 600)) << "the coins are collected";
        EXPECT_GT(State<resources::Money>()->Value(), purse) << "into the purse";
        EXPECT_EQ(W().ActiveSceneName(), "Combat");
        const std::string target(engine::Str(way->TargetScene()));
        ClickOn(*way->Owner().GetComponent<engine::RectTransform>());
        EXPECT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == target && !ScenesManager::Transitioning(); }, 600))
            << "Continue leads to " << target << ", in " << W().ActiveSceneName();
    }

    /// The button of the screen with that name (the hero panel's and the result's).
    engine::RectTransform* Named(const std::string& name) {
        engine::SceneObject* o = screen ? screen->Owner().FindChild(name, true) : nullptr;
        return o ? o->GetComponent<engine::RectTransform>() : nullptr;
    }
    /// The centre of an object's 2D collider on the screen.
    static engine::Vector2 ColliderCentre(engine::SceneObject& o) {
        auto* box = o.GetComponentInChildren<engine::Collider2D>(true);
        if (!box) return {};
        const engine::Rect r = box->Bounds();
        const engine::Vector3 p =
            engine::Camera::Main()->WorldToScreenPoint(engine::Vector3{r.x + r.width / 2, r.y + r.height / 2, 0});
        return {p.x, p.y};
    }

    CombatManager* manager = nullptr;
    CombatUI* screen = nullptr;
    CombatLoot* loot = nullptr;
    BattleRunner* runner = nullptr;
    bool chestClicked = false;

private:
    /// An input the runner has just logged, played mid-frame: the harness hands it to the next
    /// frame, as the runner delivers its own.
    void play(const BattleInput& input) {
        if (input.verb == "press") {
            const auto* keys = RUzevivur::ZBInput::KeysOf(input.argument);
            const auto* buttons = RUzevivur::ZBInput::MouseOf(input.argument);
            if (keys && !keys->empty()) {
                const engine::KeyCode key = keys->front();
                H().PressKey(key);
                releases.push_back({2, [this, key] { H().ReleaseKey(key); }});
            } else if (buttons && !buttons->empty()) {
                const int button = static_cast<int>(buttons->front());
                H().PressMouse(button);
                releases.push_back({2, [this, button] { H().ReleaseMouse(button); }});
            } else {
                ADD_FAILURE() << "nothing is bound to " << input.argument;
            }
            return;
        }
        engine::RectTransform* rt = Named(input.argument);
        if (!rt) {
            ADD_FAILURE() << "no button " << input.argument;
            return;
        }
        if (input.verb == "release") {
            H().ReleaseMouse(0);
            return;
        }
        H().MovePointer(PixelOf(*rt));
        H().PressMouse(0);
        if (input.verb == "click") releases.push_back({2, [this] { H().ReleaseMouse(0); }});
    }
    void afterFrame() {
        for (auto& r : releases)
            if (--r.frames == 0) r.release();
        std::erase_if(releases, [](const Release& r) { return r.frames <= 0; });
    }
    /// Once the chest has landed, it is clicked.
    void openTheChest() {
        resources::Chest* chest = loot->Chest();
        if (chestClicked || !chest || !chest->Owner().ActiveInHierarchy() || !chest->Button() ||
            !chest->Button()->Enabled())
            return;
        chestClicked = true;
        H().MovePointer(ColliderCentre(chest->Owner()));
        H().PressMouse(0);
        releases.push_back({2, [this] { H().ReleaseMouse(0); }});
    }

    struct Release {
        int frames;
        std::function<void()> release;
    };
    std::vector<Release> releases;
};

}  // namespace

TEST(CombatPlay, TheScenePlayedWithPointerAndKeysLogsWhatTheHeadlessFightLogs) {
    std::string headless;
    {
        Headless run;
        headless = run.Play();
    }
    ASSERT_NE(headless.find("result: victory"), std::string::npos) << headless;

    InTheScene scene;
    const std::string played = scene.Play();
    EXPECT_EQ(played, headless);
    // What the inputs did: the skill, the potion, the block, Tab's target (the second enemy of the
    // second wave takes the hero's first blow) and the dodge.
    for (const char* line : {"Hero BluntSpecial power", "Hero Potion1 power", "MoleBrown > Hero: blocked",
                             "Hero AtkMeleeAlt power 350 on Enemy MoskitoBlue", "> Hero: dodged"})
        EXPECT_NE(played.find(line), std::string::npos) << line << "\n" << played;
    ASSERT_TRUE(scene.runner->Finished()) << played;
    EXPECT_TRUE(scene.loot->ChestOpened()) << "the chest opens at a click";
    ASSERT_NO_FATAL_FAILURE(scene.HoldAWayOutThenLeave());
}
