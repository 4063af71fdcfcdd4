// The boot of the persistent scenes, run on the game's own scenes with the root installers: the
// chain loads each missing piece once and returns to where the game started.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "engine/core/Input.h"
#include "scenes/MainBase.h"
#include "scenes/ScenesManager.h"
#include "combat/ActionDataHero.h"
#include "state/CombatSettings.h"
#include "engine/core/Resources.h"
#include "engine/audio/AudioManager.h"
#include "state/XpHero.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"
#include "state/SkillStats.h"
#include "heromenu/HeroMenu.h"
#include "persistence/SaveManager.h"
#include "ui/ScreenBlack.h"
#include "leaderboard/Leaderboard.h"

namespace shell {
namespace {

using Names = std::vector<std::string>;

// A fixture that can also be created as a local variable, which gives a test a further world of
// its own. The using-declarations make the inherited helpers public, since a test body may not
// call protected members of ShellTest on another Boot object.
class Boot : public ShellTest {
public:
    void TestBody() override {}
    using ShellTest::Loaded;
    using ShellTest::Plain;
    using ShellTest::Step;
    using ShellTest::W;
    // Loads the scene, gives the chain 30 frames to finish and returns every load this world has
    // recorded, earlier ones included; a caller that starts twice has to cut off the older
    // entries. EXPECT is used because a fatal ASSERT cannot return from a function with a result.
    Names StartIn(const std::string& scene) {
        EXPECT_TRUE(W().LoadSceneNow(scene));
        Step(30);
        return Loaded();
    }
};

TEST_F(Boot, EachStartLoadsTheMissingPiecesOnceAndEndsWhereItShould) {
    struct Case {
        const char* start;
        Names loads;
    };
    // Each list begins with the start scene and leaves it out of the pieces loaded after it.
    // MainTitle, Town and Map are returned to at the end, while a start in Leaderboard, HeroMenu
    // or BootAudio ends in Town: from HeroMenu the chain loads BootAudio, Leaderboard and Map,
    // then Town.
    const std::vector<Case> cases = {
        {"MainTitle", {"MainTitle", "BootAudio", "HeroMenu", "Leaderboard", "Map", "MainTitle"}},
        {"Town", {"Town", "BootAudio", "HeroMenu", "Leaderboard", "Map", "Town"}},
        {"Leaderboard", {"Leaderboard", "BootAudio", "HeroMenu", "Map", "Town"}},
        {"HeroMenu", {"HeroMenu", "BootAudio", "Leaderboard", "Map", "Town"}},
        {"BootAudio", {"BootAudio", "HeroMenu", "Leaderboard", "Map", "Town"}},
        {"Map", {"Map", "BootAudio", "HeroMenu", "Leaderboard", "Map"}},
    };
    for (const Case& c : cases) {
        Boot run;  // a fresh world per start
        EXPECT_EQ(run.StartIn(c.start), c.loads) << c.start;
        // None here means the chain has ended and no longer remembers a scene to return to.
        EXPECT_EQ(MainBase::bootedFrom(), ScenesId::None) << c.start;
        EXPECT_TRUE(engine::AudioManager::Exists());
        EXPECT_NE(HeroMenu::Instance(), nullptr);
        // The expectation above does not stop the test, so the null check keeps a missing menu
        // from being dereferenced here.
        EXPECT_FALSE(HeroMenu::Instance() && HeroMenu::Instance()->IsOpen()) << c.start;
        EXPECT_FALSE(Leaderboard::IsOpen()) << c.start;
    }
}

TEST_F(Boot, TheChainsScenesPassUnderTheBlackOverlayUntilTheStartSceneIsUp) {
    ASSERT_TRUE(W().LoadSceneNow("Town"));
    RUzevivur::ScreenBlack* black = Single<RUzevivur::ScreenBlack>();
    ASSERT_NE(black, nullptr);
    ASSERT_NE(black->Image(), nullptr);
    // Covered means active together with all its parents and fully opaque; an alpha of 0.99
    // already fails.
    auto covered = [&] { return black->Owner().ActiveInHierarchy() && black->Image()->GetColor().a == 1; };
    // From the start scene's first frame to the frame after the chain is back in it.
    for (int frame = 0; Loaded().size() < 6 && frame < 60; ++frame) {
        // Checked before each step, so the frame right after the load counts too. A start in Town
        // makes six loads, which ends the loop; the limit of 60 frames stops a chain that hangs,
        // and the assert after the loop tells the two apart.
        EXPECT_TRUE(covered()) << "frame " << frame << " in " << ActiveScene();
        EXPECT_TRUE(black->LoadingShown()) << "the wait shows the loading image, frame " << frame;
        Step();
    }
    ASSERT_EQ(Loaded().size(), 6u);
    EXPECT_EQ(ActiveScene(), "Town");
    Step();
    EXPECT_TRUE(covered()) << "the start scene's first frame, whatever time its load took";
    Seconds(ScenesManager::FadeOutDuration + 0.1f);
    // The fade has to end by deactivating the overlay's own object, not just by making it
    // transparent.
    EXPECT_FALSE(black->Owner().ActiveSelf()) << "then it fades out as after any load";
    EXPECT_FALSE(black->LoadingShown());
}

TEST_F(Boot, WithEverythingPresentAControllerChangesNoScene) {
    StartIn("MainTitle");
    const size_t before = Loaded().size();
    ASSERT_TRUE(W().LoadSceneNow("Town"));
    Step(10);
    // The first start made six loads, so exactly one more, Town itself, shows that no chain began
    // again.
    EXPECT_EQ(Loaded().size(), before + 1);
    EXPECT_EQ(ActiveScene(), "Town");
}

TEST_F(Boot, TheFirstControllerKeepsThePointerInsideTheWindow) {
    // Read before any scene is loaded, so that the later true can only come from the boot.
    EXPECT_FALSE(engine::Input::State().CursorConfined());
    StartIn("MainTitle");
    EXPECT_TRUE(engine::Input::State().CursorConfined());
}

// The persistent controllers are reached through the registry MainBase keeps: one destroyed reads
// empty at once, and the next chain (a new run forgets the scenes it booted) brings its scene back.
TEST_F(Boot, ADestroyedPersistentControllerReadsEmptyAndTheNextChainLoadsItsSceneAgain) {
    for (const ScenesId scene : {ScenesId::HeroMenu, ScenesId::Leaderboard}) {
        const std::string name(engine::Str(scene));
        Boot run;  // a fresh world per scene
        run.StartIn("Town");
        MainBase* controller = MainBase::persistent(scene);
        ASSERT_NE(controller, nullptr) << name;
        run.W().Destroy(&controller->Owner());
        // No frame is stepped between the destruction and this check: the registry must not hand
        // out the dead controller even for the rest of the same frame.
        EXPECT_EQ(MainBase::persistent(scene), nullptr) << name;
        // Compares two truths: the hero menu is gone exactly when it was the one destroyed, and
        // must still be there when the leaderboard was.
        EXPECT_EQ(MainBase::heroMenu() == nullptr, scene == ScenesId::HeroMenu) << name;
        run.Step();

        // Only the boot's memory is reset; the world and its other persistent controllers stay, so
        // the next chain has one piece to load.
        MainBase::ResetForTests();
        const size_t before = run.Loaded().size();
        const Names loads = run.StartIn("Town");
        // Skips the loads of the first boot. With six of them, the slice from index 6 must read
        // Town, the destroyed controller's scene, Town.
        EXPECT_EQ(Names(loads.begin() + static_cast<std::ptrdiff_t>(before), loads.end()), (Names{"Town", name, "Town"}));
        EXPECT_NE(MainBase::persistent(scene), nullptr) << name;
        EXPECT_NE(MainBase::heroMenu(), nullptr) << name;
    }
}

TEST_F(Boot, TheHerosStatisticsExistFromTheBootAndGrantEveryLevelUp) {
    StartIn("MainTitle");
    const auto bindings = C().Bindings();
    // The binding is looked up by type and asked whether its object is made. Resolving HeroStats
    // here could create it and hide that the boot had not.
    const auto hub = std::find_if(bindings.begin(), bindings.end(),
                                  [](const engine::Binding* b) { return b->type == typeid(HeroStats); });
    ASSERT_NE(hub, bindings.end());
    ASSERT_TRUE(C().IsMade(**hub));  // made by the hero menu's injection
    auto& xp = Plain<resources::XpHero>();
    auto& hero = Plain<HeroState>();
    const float before = hero.StatsPoints();
    const int level = xp.Level();
    xp.Increase(static_cast<float>(xp.GetNeededForLevel(-1)) * 3);
    // Makes sure that the experience given really crossed a level before the points are compared.
    ASSERT_GT(xp.Level(), level);
    EXPECT_FLOAT_EQ(hero.StatsPoints(), before + 6.f * static_cast<float>(xp.Level()));
}

TEST_F(Boot, TheRootInstallerMakesTheCombatTablesAndSettings) {
    StartIn("MainTitle");
    auto& hero = Plain<Combat::ActionDataHero>();
    hero.UpdateValue();
    // The property is a callable that may be empty, so it is asserted before the next line calls
    // it.
    ASSERT_TRUE(hero.Get(Combat::ActionId::Bash).HeroProp());
    EXPECT_EQ(hero.Get(Combat::ActionId::Bash).HeroProp()(), Plain<SkillStats>().BashDmg());
    EXPECT_EQ((*hero.Get(Combat::ActionId::Bash).Status())[0].Duration(), 3);
    // The same action lasts 2 in the general table and 3 in the hero's, so the hero's values must
    // not leak into the shared ones.
    EXPECT_EQ((*Plain<Combat::ActionData>().Get(Combat::ActionId::Bash).Status())[0].Duration(), 2);
    auto* settings = Single<Combat::CombatSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Actions().HitFX().size(), 7u);
}

TEST_F(Boot, OnlyControllersOutsideTheTitleLoadTheSaveSlot) {
    ASSERT_TRUE(W().LoadSceneNow("MainTitle"));
    // No frame is stepped after either load, so the slot has to be loaded, or left alone, during
    // the scene load itself. Town gets a world of its own.
    EXPECT_FALSE(Plain<System::SaveManager>().Loaded());
    Boot town;
    ASSERT_TRUE(town.W().LoadSceneNow("Town"));
    EXPECT_TRUE(town.Plain<System::SaveManager>().Loaded());
}

// A plain TEST, because the assets root has to be replaced before the world is built, and a
// fixture would build it first.
TEST(BootOfABrokenBuild, AMapSceneWithoutStagesEndsTheChainWithAnErrorInsteadOfLoadingItAgain) {
    // The game's scenes, but a map without stage objects.
    namespace fs = std::filesystem;
    const fs::path real = fs::absolute(engine::Paths::AssetsRoot());
    // The process id keeps test programs running at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("vize-boot-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Scenes");
    // These folders are only linked, but Scenes is a real folder with copies, so writing a
    // different Map.json does not touch the game's own.
    for (const char* folder : {"Resources", "Sounds", "Localization"})
        fs::create_directory_symlink(real / folder, root / folder);
    for (const char* scene : {"MainTitle", "BootAudio", "HeroMenu", "Leaderboard"})
        fs::copy_file(real / "Scenes" / (std::string(scene) + ".json"), root / "Scenes" / (std::string(scene) + ".json"));
    {
        // The inner scope closes the stream, so the file is fully written before the boot reads
        // it.
        std::ofstream map(root / "Scenes" / "Map.json");
        map << R"({"objects": [{"name": "MainMap", "components": [{"type": "MainMap"}]}]})";
    }
    engine::Paths::SetAssetsRoot(root);
    {
        Boot run;
        // This scope destroys the world before the assets root is put back and the folder removed.
        run.AllowErrors();
        // Map appears once: the chain goes back to the title although the map still lacks its
        // stages, where trying again would never end.
        EXPECT_EQ(run.StartIn("MainTitle"), (Names{"MainTitle", "BootAudio", "HeroMenu", "Leaderboard", "Map", "MainTitle"}));
        EXPECT_EQ(MainBase::bootedFrom(), ScenesId::None);
        EXPECT_NE(run.Errors().find("Map"), std::string::npos);
    }
    engine::Paths::SetAssetsRoot({});
    // remove_all deletes the symbolic links themselves and does not follow them, so the real asset
    // folders stay.
    fs::remove_all(root);
}

}  // namespace
}  // namespace shell
