// The splash and the title screen on the game's own scenes: the splash's timing and its skip, the
// slot previews read from the slot files, the version label, and a slot choice.

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "scenes/EscapeMenu.h"

#include "ShellFixture.h"
#include "app/MainTitle.h"
#include "scenes/ScenesManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "state/HeroSkinDefault.h"
#include "ui/SaveSlot.h"

namespace shell {
namespace {

using RUzevivur::SaveSlot;
using RUzevivur::SaveSystem;

// Searches the whole list, so true means the scene has been loaded at some point, not that it is
// the active one.
bool Has(const std::vector<std::string>& loaded, const std::string& scene) {
    return std::find(loaded.begin(), loaded.end(), scene) != loaded.end();
}

class Splash : public ShellTest {};

// The two waits bracket the moment: after 3.4 s the title must not have been loaded, after 3.4 +
// 0.2 = 3.6 s it must.
TEST_F(Splash, WithoutInputTheTitleComesAtThreeAndAHalfSeconds) {
    ASSERT_TRUE(W().LoadSceneNow("Splash"));
    Seconds(3.4f);
    EXPECT_FALSE(Has(Loaded(), "MainTitle"));
    Seconds(0.2f);
    EXPECT_TRUE(Has(Loaded(), "MainTitle"));
}

TEST_F(Splash, EscapeAtATenthOfASecondHidesTheLogoSilencesItAndLoadsHalfASecondLater) {
    ASSERT_TRUE(W().LoadSceneNow("Splash"));
    engine::SceneObject* logo = W().ActiveScene().FindRoot("Canvas")->FindPath("Logo");
    ASSERT_NE(logo, nullptr);
    Seconds(0.1f);
    H().TapKey(engine::KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(logo->ActiveSelf());
    // The first look comes about 0.3 s after the tap and the second about 0.6 s after it, so the
    // load has to fall between them. Without the key it would come only at 3.5 s, which tells the
    // skip from the normal end.
    Seconds(0.3f);
    EXPECT_FALSE(engine::AudioSystem::Current().IsPlaying("Logo"));
    EXPECT_FALSE(Has(Loaded(), "MainTitle"));
    Seconds(0.3f);
    EXPECT_TRUE(Has(Loaded(), "MainTitle"));
}

class Title : public ShellTest {
public:
    // gtest's TestBody is pure virtual; this empty body makes the fixture concrete, so a test can
    // also build one as a local object. The using lines below open the inherited helpers to calls
    // through such an object.
    void TestBody() override {}
    using ShellTest::H;
    using ShellTest::ActiveScene;
    using ShellTest::Plain;

    // Runs once for each instance, after the ShellTest base is built, so a locally built fixture
    // sets the save system up again before it writes its own slot.
    Title() { SaveSystem::Setup(System::SaveManager::NbSlot, true); }
    static void Write(int slot, const std::string& name, float xp, float seconds) {
        SaveSystem::Write("heroName", name);
        SaveSystem::Write("xpValue", xp);
        SaveSystem::WriteDictionary("gameStats", engine::OrderedMap<std::string, float>{{"TotalGameTime", seconds}});
        SaveSystem::WriteDictionary("heroSkin", Hero::HeroSkinDefault::Default());
        // The entries written above reach the slot's file only with this Push. A failed ASSERT
        // leaves just this function; the calling test carries on.
        ASSERT_TRUE(SaveSystem::Push(slot));
    }
    /// The title after its boot chain, with its slot widgets.
    System::MainTitle& Open() {
        // EXPECT and not ASSERT, because gtest's fatal macros return without a value and this
        // method has to return a reference.
        EXPECT_TRUE(W().LoadSceneNow("MainTitle"));
        Step(40);
        EXPECT_EQ(ActiveScene(), "MainTitle");
        return *W().ActiveScene().FindRoot("MainTitle")->GetComponent<System::MainTitle>();
    }
    static SaveSlot& Slot(System::MainTitle& title, int i) { return *title.SaveSlots().at(static_cast<size_t>(i)).Get(); }
};

TEST_F(Title, PreviewsShowEachSlotAndTheVersionLabel) {
    Write(1, "Ayla", 0, 5400);
    SaveSystem::Write("heroName", std::string("Bram"));  // a file that lacks the other entries
    ASSERT_TRUE(SaveSystem::Push(2));
    System::MainTitle& title = Open();
    ASSERT_EQ(title.SaveSlots().size(), 4u);
    EXPECT_EQ(title.buildinfo->GetText(), "Version 0.882\n");
    struct Case {
        int slot;
        const char* name;
        const char* level;
        const char* time;
    };
    // Slot 1 has 5400 s, which is 90 minutes or "1h 30m", and 0 experience shows as level 1. Slot
    // 2 shows "0h 0m", so slot 1's play time must not carry over into the second Push. Slots 0 and
    // 3 were not written and show the placeholders.
    for (const Case& c : {Case{0, "Empty", "", "---"}, Case{1, "Ayla", "1", "1h 30m"}, Case{2, "Bram", "1", "0h 0m"},
                          Case{3, "Empty", "", "---"}}) {
        SaveSlot& s = Slot(title, c.slot);
        EXPECT_EQ(s.heroName->GetText(), c.name) << c.slot;
        EXPECT_EQ(s.heroLevel->GetText(), c.level) << c.slot;
        EXPECT_EQ(s.TimePlayed(), c.time) << c.slot;
    }
}

TEST_F(Title, AnEmptySlotLeadsToHeroCreationAFilledOneToTheTown) {
    Write(1, "Ayla", 0, 60);
    for (auto [slot, scene] : {std::pair{0, "HeroCreation"}, std::pair{1, "Town"}}) {
        // A second fixture beside the one gtest made, destroyed at the end of each pass, so the
        // second choice does not start in the scene the first one led to. gtest calls neither
        // SetUp nor TearDown on it; only its constructor and destructor run.
        Title run;
        run.Write(1, "Ayla", 0, 60);
        System::MainTitle& title = run.Open();
        Slot(title, slot).OnPointerDown();
        // Checked before any frame is stepped: the transition and the current slot must both be
        // set within OnPointerDown itself.
        EXPECT_TRUE(ScenesManager::Transitioning());
        EXPECT_EQ(SaveSystem::CurrentSlot(), slot);
        ASSERT_TRUE(run.H().RunUntil([&] { return run.ActiveScene() == scene; }, 400)) << scene;
        EXPECT_TRUE(run.Plain<System::SaveManager>().Loaded());
    }
}

// The pause menu offers a way back to the title everywhere but on the title itself, where Quit
// takes that button's place.
TEST_F(Title, ThePauseMenuOffersTheTitleScreenOnlyAwayFromIt) {
    for (auto [scene, offered] : {std::pair{"MainTitle", false}, std::pair{"Town", true}}) {
        ASSERT_TRUE(W().LoadSceneNow(scene));
        Step(40);
        ASSERT_EQ(ActiveScene(), scene);
        EscapeMenu* menu = Single<EscapeMenu>();
        ASSERT_NE(menu, nullptr);
        // FindPath has to return the button even while it is hidden, since on the title it must
        // exist and be inactive.
        engine::SceneObject* toTitle = menu->Owner().FindPath("Menu/ButtonTitle");
        engine::SceneObject* quit = menu->Owner().FindPath("Menu/ButtonQuit");
        ASSERT_TRUE(toTitle && quit);
        EXPECT_EQ(toTitle->ActiveSelf(), offered) << scene;
        EXPECT_TRUE(quit->ActiveSelf()) << scene;
        // The buttons shown stand one step apart, with no gap where the missing one was.
        std::vector<float> ys;
        for (const char* name : {"ButtonResume", "ButtonOptions", "ButtonTitle", "ButtonQuit"})
            if (engine::SceneObject* b = menu->Owner().FindPath(std::string("Menu/") + name); b && b->ActiveSelf())
                ys.push_back(b->GetComponent<engine::RectTransform>()->AnchoredPosition().y);
        ASSERT_EQ(ys.size(), offered ? 4u : 3u) << scene;
        // The first gap, ys[0] - ys[1], is the measure for the rest, so the loop starts at 2: one
        // comparison with three buttons, two with four. The names above must stay in their order
        // on screen.
        for (size_t i = 2; i < ys.size(); ++i) EXPECT_FLOAT_EQ(ys[i - 1] - ys[i], ys[0] - ys[1]) << scene;
    }
}

}  // namespace
}  // namespace shell
