// The combat scene itself, headless, on the real installers: its container binds the fight's
// rows, the background follows the stage's environment and is mirrored under its "Flip" child
// for a flipped stage, and the opening camera move ends 0.6 s after the first wave has spawned.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/GoldenImage.h"

#include "CombatScene.h"
#include "app/QuitSave.h"
#include "combat/ActionView.h"
#include "combat/CombatBindings.h"
#include "combat/CombatManager.h"
#include "persistence/SaveManager.h"
#include "state/CombatSettings.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/Money.h"
#include "combat/FighterAction.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterHero.h"
#include "combat/FighterMerc.h"
#include "combat/FighterPet.h"
#include "combat/FighterStatus.h"
#include "combat/FighterTaming.h"
#include "combat/HeroController.h"
#include "combat/MainCombat.h"
#include "combat/PetCatchManager.h"
#include "combat/TargetController.h"
#include "ui/TextDisplayer.h"
#include "engine/di/Contexts.h"
#include "engine/render/Camera.h"
#include "library/StatusIcon.h"
#include "library/ZBGlobalInstaller.h"
#include "state/StageData.h"
#include "state/StageDataStru.h"
#include "state/StagesState.h"
#include "presentation/ParalaxManager.h"
#include "ui/TextPop.h"

using namespace Combat;

using combattest::CombatScene;

TEST_F(CombatScene, TheSceneBindsTheFightAndDressesTheStagesBackground) {
    for (bool flip : {false, true}) {
        const std::string stage = StageWith(flip);
        ASSERT_FALSE(stage.empty()) << "a stage with flip " << flip;
        SCOPED_TRACE(stage);
        Enter(stage);
        engine::DiContainer& scene = Scene();
        EXPECT_TRUE(scene.HasBinding<PetCatchManager>());
        EXPECT_TRUE(scene.HasBinding<CombatManager>());
        EXPECT_TRUE(scene.HasBinding<TargetController>());
        EXPECT_TRUE(scene.HasBinding<HeroController>());
        EXPECT_TRUE(scene.HasBinding<FighterHero>());
        EXPECT_TRUE(scene.HasBinding<FighterPet>());
        EXPECT_TRUE(scene.HasBinding<FighterMerc>());
        EXPECT_TRUE(scene.HasBinding<FighterTaming>());
        EXPECT_TRUE(scene.HasBinding<FighterAction>());
        EXPECT_TRUE(scene.HasBinding<FighterStatus>());
        EXPECT_TRUE(scene.HasBinding<ActionView>());
        EXPECT_TRUE(scene.HasBinding<TextDisplayer>());
        EXPECT_TRUE(scene.HasBinding<TargetSelect>());

        const Map::StageDataStru* record = C().Resolve<Map::StageData*>()->Get(stage);
        RUzevivur::ParalaxManager* bg = Main()->Background();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->Owner().Name().rfind(engine::Str(record->Environment()), 0), 0u) << bg->Owner().Name();
        if (engine::Transform* f = bg->Flip()) {
            EXPECT_EQ(f->LocalScale().x, flip ? -1 : 1);
        }
        // The fighters drift with the ground.
        ASSERT_NE(Main()->Fighters(), nullptr);
        bool fightersLayer = false;
        for (const auto& layer : bg->Layers())
            if (layer.obj && &layer.obj->GetTransform() == Main()->Fighters()) fightersLayer = true;
        EXPECT_TRUE(fightersLayer);
    }
}

// The outcome of a fight is not decided until it ends: quitting in the middle saves nothing, and
// the slot keeps what it held before the fight.
TEST_F(CombatScene, AQuitInTheMiddleOfAFightSavesNothing) {
    ASSERT_TRUE(Fight({"GoblinSword"}));
    auto* saves = C().Resolve<System::SaveManager*>();
    ASSERT_TRUE(saves->Loaded());
    ASSERT_TRUE(saves->Save());  // the slot as the map left it
    auto* money = C().Resolve<resources::Money*>();
    const float before = money->Value();
    money->Increase(500);  // what the fight would have paid
    EXPECT_FALSE(SaveOnQuit(*saves));
    ASSERT_TRUE(saves->Load());
    EXPECT_EQ(money->Value(), before);
}

TEST_F(CombatScene, TheOpeningCameraMoveEndsJustAfterTheFirstWaveHasSpawned) {
    Enter(StageWith(false));
    const CombatSettings* s = C().Resolve<engine::Ref<CombatSettings>>().Get();
    ASSERT_NE(s, nullptr);
    const float spawned = s->CombatStartDelay() + s->SpawnDelay() + s->SpawnDuration();
    EXPECT_FLOAT_EQ(Main()->OpeningDuration(), spawned + 0.6f);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    Seconds(spawned + 0.3f);
    EXPECT_NE(camera->OrthographicSize(), 5.4f) << "still zooming";
    Seconds(0.4f);
    EXPECT_NEAR(camera->OrthographicSize(), 5.4f, 1e-4);
    EXPECT_EQ(camera->GetTransform().Position(), (engine::Vector3{0, 0, -10}));
}

// Pictures of the scene for a person to look at: with VIZE_SHOTS=<folder>, the opening and the
// fight, with an equipped pet and a hired mercenary beside the hero, at 1280x720 and 1920x1080.
// Skipped without it.
template <int Width, int Height>
class CombatSceneShots : public CombatScene {
protected:
    CombatSceneShots() : CombatScene(Width, Height) {}
    void Shoot() {
        const char* folder = std::getenv("VIZE_SHOTS");
        if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
        State<Pet::PetState>()->Catch(NpcId::Turtle, 4000);
        State<Pet::PetState>()->SetEquipped(NpcId::Turtle);
        State<Merc::MercState>()->Get(NpcId::VizeMerc1).SetUnlocked(true);
        State<Merc::MercState>()->Hire(NpcId::VizeMerc1, 5);
        Enter(StageWith(false));
        Seconds(1.0f);
        engine::testing::golden::SaveFrame(Picture(), folder, "combat-opening");
        Seconds(6.0f);
        engine::testing::golden::SaveFrame(Picture(), folder, "combat-fight");
    }
};
using SceneShots720 = CombatSceneShots<1280, 720>;
using SceneShots1080 = CombatSceneShots<1920, 1080>;
TEST_F(SceneShots720, Fight) { Shoot(); }
TEST_F(SceneShots1080, Fight) { Shoot(); }
