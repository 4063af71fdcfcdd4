// The lost children in the game's scenes: the sixteen placements with their skeletons, a real
// click that finds one (trophy, colours, "catch", fade, banner), a found child gone from its scene
// and after a reload, the all-children achievement at the sixteenth, repeated clicks, leaving the
// scene mid-fade, the tutorial hiding them, and an object named after no child.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/ui/RectTransform.h"
#include "library/GameStats.h"
#include "library/ZBAnimation.h"
#include "persistence/SaveManager.h"
#include "services/SteamAPI.h"
#include "state/Trophy.h"
#include "state/Tutorial.h"
#include "story/LostChild.h"
#include "ui/MuseumNotif.h"
#include "ui/ZBButton.h"

namespace gametest {
namespace {

using RUzevivur::GameStats;

// Plays the search for the lost children in the real scenes. A child takes its id from its
// object's name; a click marks the trophy, plays the catch animation and fades the child out, and
// on the scene's next start a found child is switched off. The fixture records each first unlock
// in order, so tests can tell one find from several. Entering a scene replaces its objects, so a
// child has to be looked up again after each Enter.
class LostChildren : public GameScene {
protected:
    LostChildren() {
        firsts = Trophy::FirstUnlocked().Add([this](TrophyId id) { unlocked.push_back(id); });
    }
    // The event is static and its handler holds this fixture, so it must be removed before the
    // fixture goes.
    ~LostChildren() override { Trophy::FirstUnlocked().Remove(firsts); }

    LostChild* Child(const std::string& name) {
        // Includes inactive objects, because a found or hidden child is switched off and must
        // still be found here. The result is null if the scene has no object of that name.
        for (LostChild* c : W().FindObjectsOfType<LostChild>(true))
            if (c->Owner().Name() == name) return c;
        return nullptr;
    }
    /// A player's click in the middle of the child's button.
    void ClickChild(LostChild& child) {
        // A failed assert leaves only this helper; the calling test runs on and has to check the
        // outcome itself.
        ASSERT_NE(child.button.Get(), nullptr);
        ClickOn(*child.button->Rect());
    }
    engine::AudioSystem& Audio() { return engine::AudioSystem::Current(); }
    static bool AllChildrenDecided() { return SteamAPI::Decided().count(AchievementId::LostChildrenAllFound) > 0; }

    std::vector<TrophyId> unlocked;
    engine::EventToken firsts;
};

// Where the designers hid them: each child once, in its scene, on the skeleton of its number.
TEST_F(LostChildren, SixteenChildrenHideInTheScenesEachOnItsOwnSkeleton) {
    // The scenes are entered in the map's alphabetical order, not in the order written here.
    const std::map<std::string, std::vector<std::string>> placed{
        {"Town", {"LostChild1", "LostChild2", "LostChild3"}},
        {"Map", {"LostChild4", "LostChild5"}},
        {"Training", {"LostChild6", "LostChild7"}},
        {"Fishing", {"LostChild8", "LostChild9"}},
        {"Museum", {"LostChild10"}},
        {"MuseumTrophies", {"LostChild11"}},
        {"Blacksmith", {"LostChild12"}},
        {"Market", {"LostChild13"}},
        {"Tavern", {"LostChild14"}},
        {"Home", {"LostChild15"}},
        {"PetsGarden", {"LostChild16"}},
    };
    std::set<std::string> seen;
    for (const auto& [scene, names] : placed) {
        Enter(scene);
        if (scene == "Fishing") Logged(engine::LogLevel::Warning, "is no fishing spot");  // entered from no spot
        // A child of a part the scene shows only at times (a fishing spot's shore) wakes with it.
        for (LostChild* c : W().FindObjectsOfType<LostChild>(true))
            for (engine::Transform* t = &c->GetTransform(); t; t = t->Parent()) t->Owner().SetActive(true);
        // One frame for the objects just switched on to start, before their ids and figures are
        // read.
        Step();
        std::set<std::string> here;
        for (LostChild* c : W().FindObjectsOfType<LostChild>(true)) {
            here.insert(c->Owner().Name());
            // The id is dereferenced below, so a child without one ends the test here.
            ASSERT_TRUE(c->Id().has_value()) << scene << ": " << c->Owner().Name();
            ASSERT_NE(c->anim.Get(), nullptr);
            engine::WorldSkeleton* skeleton = c->anim->SkelAnim();
            ASSERT_NE(skeleton, nullptr) << c->Owner().Name();
            // The number decides between boy and girl, and the path of the drawn skeleton must
            // match: LostChild4 needs "LostChildBoy_SkeletonData" in it.
            EXPECT_NE(skeleton->SkeletonDataPath().find(Trophy::ToChildGender(*c->Id()) + "_SkeletonData"),
                      std::string::npos)
                << c->Owner().Name() << " draws " << skeleton->SkeletonDataPath();
            EXPECT_TRUE(c->anim->HasAnim(LostChild::AnimCatch));
            EXPECT_TRUE(c->Owner().ActiveSelf()) << c->Owner().Name() << " hides though nobody found it";
        }
        // Compares whole sets, so a missing child fails as well as one placed in the wrong scene.
        EXPECT_EQ(here, std::set<std::string>(names.begin(), names.end())) << scene;
        seen.insert(here.begin(), here.end());
    }
    EXPECT_EQ(seen.size(), 16u);
    // Two fixed values, because the loop above only compares the skeletons with whatever
    // ToChildGender returns.
    EXPECT_EQ(Trophy::ToChildGender(TrophyId::LostChild4), "LostChildBoy");
    EXPECT_EQ(Trophy::ToChildGender(TrophyId::LostChild7), "LostChildGirl");
}

TEST_F(LostChildren, AClickFindsTheChildWhichFadesAndStaysFoundAfterAReload) {
    Enter("Town");
    Seconds(1.5f);  // the arrival
    LostChild* child = Child("LostChild1");
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(child->Owner().ActiveInHierarchy());
    ClickChild(*child);
    // Everything after this depends on the find, so a click that missed ends the test.
    ASSERT_TRUE(child->Found()) << "the click did not reach the child";
    EXPECT_TRUE(Trophy::IsUnlocked(TrophyId::LostChild1));
    EXPECT_EQ(unlocked, std::vector<TrophyId>{TrophyId::LostChild1});
    EXPECT_EQ(child->anim->CurrAnimID(), LostChild::AnimCatch);
    EXPECT_TRUE(MuseumNotif::Running()) << "the museum banner tells of it";
    // The extra 0.2 s carries the clock past the end of the fade. The object is only switched off,
    // so the pointer still holds.
    Seconds(LostChild::FadeDuration + 0.2f);
    EXPECT_FALSE(child->Owner().ActiveSelf()) << "gone at the end of its fade";

    auto* saves = State<System::SaveManager>();
    ASSERT_TRUE(saves->Save());
    // Going to another scene and back makes the town start anew, and the child has to hide from
    // its stored trophy alone.
    Enter("Map");
    Enter("Town");
    ASSERT_NE(Child("LostChild1"), nullptr);
    EXPECT_FALSE(Child("LostChild1")->Owner().ActiveSelf()) << "found, so gone from the scene's next start";
    // The neighbour shows that only the child that was found is gone.
    EXPECT_TRUE(Child("LostChild2")->Owner().ActiveSelf());

    // Clears the trophy in memory, so that only the loaded slot can bring it back; otherwise the
    // last check would pass without the load.
    GameStats::Set(Trophy::Key(TrophyId::LostChild1), 0);  // what the run held before the reload
    ASSERT_TRUE(saves->Load());
    Enter("Map");
    Enter("Town");
    EXPECT_FALSE(Child("LostChild1")->Owner().ActiveSelf()) << "found in the slot, so gone after a reload";
}

TEST_F(LostChildren, TheSixteenthUnlocksTheAchievementAndMoreClicksCountNothing) {
    // Fourteen children count as found before the town is entered, leaving LostChild2 and
    // LostChild3 to be clicked.
    for (int n = 1; n <= 16; ++n)
        if (n != 2 && n != 3) GameStats::Set("TrophyLostChild" + std::to_string(n), 1);
    Enter("Town");
    Seconds(1.5f);
    LostChild* fifteenth = Child("LostChild2");
    ASSERT_NE(fifteenth, nullptr);
    ClickChild(*fifteenth);
    EXPECT_TRUE(fifteenth->Found());
    // The fourteen set above and this one make 15, one short of the achievement.
    EXPECT_FALSE(AllChildrenDecided()) << "fifteen of sixteen";

    LostChild* last = Child("LostChild3");
    ASSERT_NE(last, nullptr);
    ClickChild(*last);
    ASSERT_TRUE(last->Found());
    EXPECT_TRUE(AllChildrenDecided());
    // The sound starts a little after the click, so the check waits just past the delay.
    Seconds(LostChild::SoundDelay + 0.05f);
    EXPECT_TRUE(Audio().IsPlaying(Trophy::LostChildGirl)) << "the girl's sound, after its delay";
    Seconds(1);
    // Silences the first find, so that a sound heard after the second click could only come from
    // that click.
    Audio().StopAll();
    ClickChild(*last);  // during the fade
    Seconds(LostChild::SoundDelay + 0.05f);
    EXPECT_FALSE(Audio().IsPlaying(Trophy::LostChildGirl)) << "a click during the fade finds nothing more";
    // The fourteen written straight into the statistics raise no unlock event, and the repeated
    // click adds no second entry for LostChild3.
    EXPECT_EQ(unlocked, (std::vector<TrophyId>{TrophyId::LostChild2, TrophyId::LostChild3}));
}

TEST_F(LostChildren, LeavingTheSceneDuringTheFadeLeavesNothingBehind) {
    Enter("Town");
    Seconds(1.5f);
    LostChild* child = Child("LostChild1");
    ASSERT_NE(child, nullptr);
    ClickChild(*child);
    ASSERT_TRUE(child->Found());
    // One second in, the fade is still running when the scene changes.
    Seconds(1);
    Enter("Map");  // the child, its figure and its fade go with the town
    // Runs on for a whole fade in the new scene, so that anything left of the old one would get
    // its chance to act. The child pointer must not be used from here on.
    Seconds(LostChild::FadeDuration);
    EXPECT_EQ(W().ActiveSceneName(), "Map");
}

TEST_F(LostChildren, EveryChildHidesWhileTheTutorialRuns) {
    // Set before entering, so the children already find the tutorial running when the scene
    // starts.
    Tutorial::SetRunning(true);
    Enter("Town");
    for (const char* name : {"LostChild1", "LostChild2", "LostChild3"}) {
        ASSERT_NE(Child(name), nullptr) << name;
        EXPECT_FALSE(Child(name)->Owner().ActiveSelf()) << name;
    }
    // The flag is static and would otherwise carry over into later tests.
    Tutorial::SetRunning(false);
}

TEST_F(LostChildren, AnObjectNamedAfterNoChildLogsOnceAndSwitchesOff) {
    Enter("Town");
    // "LostChild17" is one past the last child; the other two do not have the form of a child's
    // name at all.
    for (const char* name : {"LostChild17", "Boss1", "Child"}) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        auto* anim = o->AddComponent<RUzevivur::ZBAnimation>();
        auto* child = o->AddComponent<LostChild>();
        // Assigned before the first step, so the animation is in place when the child starts.
        child->anim = anim;
        // Two frames, so that an error repeated per frame would show in the count below.
        Step(2);
        EXPECT_FALSE(o->ActiveSelf()) << name;
        EXPECT_FALSE(child->Id().has_value()) << name;
        EXPECT_TRUE(Logged(engine::LogLevel::Error, std::string("the object ") + name + " is named after no lost child"));
    }
    // Counts the errors of the whole test, so one logged while entering the town would also break
    // the expected three.
    int errors = 0;
    for (const engine::LogEntry& e : Logs().Entries())
        if (e.level == engine::LogLevel::Error) ++errors;
    EXPECT_EQ(errors, 3) << "one error each";
}

}  // namespace
}  // namespace gametest
