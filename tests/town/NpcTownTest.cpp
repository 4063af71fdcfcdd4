// The town's characters: the alert icon and the pointer follow what they have to say, a click
// speaks the oldest line, the weighted idles, the knocked-out Barman, the Sailor, and teardown.
#include <gtest/gtest.h>

#include <set>

#include "TownFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "library/GameStats.h"
#include "library/ZBAnimation.h"
#include "state/Tutorial.h"
#include "scenes/NpcTown.h"
#include "state/NpcTownData.h"
#include "ui/AlertIcon.h"
#include "ui/ZBButtonLite.h"

namespace gametest {
namespace {

using Town::NpcTown;
using Town::NpcTownData;

class Characters : public TownScene {
protected:
    Characters() : TownScene(GameTestOptions{}) {}
    /// A character from its template, started.
    NpcTown* Spawn(const std::string& name) {
        // The Step lets the new object start before a test looks at its icon, button or animation.
        NpcTown* npc = Make<NpcTown>("Town/Npc/" + name);
        Step();
        return npc;
    }
    // False covers both a character without an icon object and one whose icon is switched off.
    bool IconShown(NpcTown& npc) { return npc.Alert() && npc.Alert()->Owner().ActiveSelf(); }
    /// The pointer over the middle of the figure.
    void PointAt(NpcTown& npc) {
        // The figure's position is raised by 1.5 world units to land on the body, then projected,
        // because the pointer moves in screen coordinates.
        const engine::Vector3 p = MainCamera()->WorldToScreenPoint(npc.GetTransform().Position() + engine::Vector3{0, 1.5f, 0});
        MoveTo({p.x, p.y});
    }
    void ClickOn(NpcTown& npc) {
        PointAt(npc);
        // Press and release fall in separate steps, so the input sees the button go down in one
        // frame and up in a later one.
        H().PressMouse(0);
        Step();
        H().ReleaseMouse(0);
        Step();
    }
    /// Clicks through the dialog box until it has closed.
    void ReadToTheEnd() {
        // The bound of 40 rounds keeps a box that does not close from hanging the test. Reaching
        // it is not reported here, so a test that depends on the closed box has to check that
        // itself.
        for (int i = 0; i < 40 && Dialog::Running(); ++i) {
            Seconds(0.3f);
            H().PressMouse(0);
            Step();
            H().ReleaseMouse(0);
            Step();
        }
        Seconds(0.5f);
    }
    /// The hover fill of a slot (-1 when the slot was never filled).
    static float Fill(NpcTown& npc, const char* slot) {
        // The materials are keyed by slot index and a slot has no entry until it is first filled.
        // Tests for an unlit figure therefore compare with "at most 0", which accepts both a
        // missing entry and a fill that has faded back.
        auto& materials = npc.Anim()->SkelAnim()->CustomSlotMaterials();
        auto it = materials.find(npc.Anim()->Skeleton()->FindSlotIndex(slot));
        return it == materials.end() ? -1.f : it->second.GetFloat("_FillPhase");
    }
    engine::AudioSystem& Audio() { return engine::AudioSystem::Current(); }
};

TEST_F(Characters, NothingQueuedMeansNoIconNoSoundAndNoClick) {
    NpcTown* npc = Spawn("Blacksmith");
    ASSERT_NE(npc, nullptr);
    ASSERT_NE(npc->Alert(), nullptr);
    EXPECT_FALSE(IconShown(*npc));
    EXPECT_FALSE(npc->Button()->ActiveSfx());
    PointAt(*npc);
    Seconds(0.3f);
    EXPECT_LE(Fill(*npc, "Body"), 0.f) << "no outline under the pointer";
    // The corner is away from the figure, so this is a pointer exit without a lit outline before
    // it. An exit that faded the fill regardless would create a material entry, and the map would
    // no longer be empty.
    H().MovePointer({1, 1});
    Seconds(0.3f);
    EXPECT_TRUE(npc->Anim()->SkelAnim()->CustomSlotMaterials().empty()) << "the pointer leaving an unlit figure changes nothing";
    PointAt(*npc);
    Step();
    // The pointer is already on the figure, so sounds started on the way there are cut off and the
    // checks below hear just the click.
    Audio().StopAll();
    ClickOn(*npc);
    EXPECT_FALSE(Dialog::Running());
    EXPECT_FALSE(Audio().IsPlaying("DialogNpcStart"));
    EXPECT_FALSE(Audio().IsPlaying("ButtonDownBase")) << "no click sound";
}

TEST_F(Characters, ALineAddedShowsTheIconAtOnceAndAClickSpeaksIt) {
    NpcTown* npc = Spawn("Blacksmith");
    ASSERT_NE(npc, nullptr);
    // Not while the tutorial runs.
    Tutorial::SetRunning(true);
    // The line is kept although the icon stays off: Chat1 is the one spoken first further down.
    // The icon comes on with the next added line, after the tutorial has ended.
    dialogs->AddLine(NpcTownId::Blacksmith, "Chat1");
    EXPECT_FALSE(IconShown(*npc));
    Tutorial::SetRunning(false);
    dialogs->AddLine(NpcTownId::Blacksmith, "Chat2");
    EXPECT_TRUE(IconShown(*npc));
    EXPECT_TRUE(npc->Button()->ActiveSfx());
    PointAt(*npc);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Fill(*npc, "Body"), 0.1f) << "lit under the pointer";

    Audio().StopAll();
    PointAt(*npc);
    // The event is invoked directly, so the sound and the dialog are checked at once, with no
    // frames passing in between as they would in ClickOn.
    npc->Button()->Click.Invoke(npc->Owner());
    EXPECT_TRUE(Audio().IsPlaying("DialogNpcStart"));
    ASSERT_TRUE(Dialog::Running());
    Seconds(0.2f);
    EXPECT_LE(Fill(*npc, "Body"), 0.f) << "the outline goes off with the click";
    EXPECT_EQ(box->DialogId(), "Chat1") << "the oldest line first";
    EXPECT_EQ(box->Anim(), npc->Anim()) << "the figure itself speaks";
    EXPECT_TRUE(IconShown(*npc)) << "one line still waits";
    // A second click while the box talks begins nothing.
    ClickOn(*npc);
    // Chat2 must still be queued: a click that took the line while the box was busy would lose it
    // unspoken.
    EXPECT_TRUE(dialogs->HasThisLineToSay(NpcTownId::Blacksmith, "Chat2"));
    ReadToTheEnd();
    ClickOn(*npc);
    EXPECT_EQ(box->DialogId(), "Chat2");
    EXPECT_FALSE(IconShown(*npc));
    EXPECT_FALSE(dialogs->HasAnyLineToSay(NpcTownId::Blacksmith));
}

TEST_F(Characters, SeededDrawsNeverGiveAZeroWeight) {
    struct Case {
        const char* name;
        NpcTownId id;
        const char* never;
    };
    for (const Case& c : {Case{"Blacksmith", NpcTownId::Blacksmith, "idle2"}, Case{"Barman", NpcTownId::Barman, "special3"}}) {
        // Seeding inside the loop makes the draws of each character repeatable and independent of
        // how many the one before it used.
        engine::Random::InitState(1234);
        NpcTown* npc = Spawn(c.name);
        ASSERT_NE(npc, nullptr) << c.name;
        std::set<std::string> drawn;
        // With 400 draws even a small weight should turn up. The sets are then compared whole, so
        // both a missing animation and one of zero weight fail.
        for (int i = 0; i < 400; ++i) {
            npc->Idle();
            drawn.insert(npc->Anim()->CurrAnimID());
        }
        std::set<std::string> expected;
        for (const auto& [anim, weight] : *NpcTownData::Get(c.id))
            if (weight > 0) expected.insert(anim);
        EXPECT_EQ(drawn, expected) << c.name << " never draws " << c.never;
        // The name is written out as well because the expected set comes from the table itself;
        // giving this animation a weight there would otherwise pass unnoticed.
        EXPECT_FALSE(drawn.count(c.never)) << c.name;
        // An id in the table is of use only if the skeleton has an animation of that name.
        for (const std::string& anim : expected) EXPECT_TRUE(npc->Anim()->HasAnim(anim)) << c.name << " " << anim;
    }
}

TEST_F(Characters, TheDefaultLoopsDuringADialogAndTheDrawsResumeAfter) {
    NpcTown* npc = Spawn("Barman");
    ASSERT_NE(npc, nullptr);
    dialogs->AddLine(NpcTownId::Barman, "Chapter1");
    ClickOn(*npc);
    ASSERT_TRUE(Dialog::Running());
    // Calling Idle by hand stands for the animation's end callback, so the test need not wait for
    // one to finish at the right moment.
    npc->Idle();  // an idle that ends while the box talks
    EXPECT_EQ(npc->Anim()->CurrAnimID(), NpcTownData::GetDefault(NpcTownId::Barman));
    Seconds(6);
    std::set<std::string> during;
    for (int i = 0; i < 20; ++i) {
        during.insert(npc->Anim()->CurrAnimID());
        Seconds(0.25f);
    }
    ReadToTheEnd();
    ASSERT_FALSE(Dialog::Running());
    std::set<std::string> after;
    // 120 samples a quarter of a second apart watch thirty seconds, enough for several idles to
    // end and be drawn anew.
    for (int i = 0; i < 120; ++i) {
        after.insert(npc->Anim()->CurrAnimID());
        Seconds(0.25f);
    }
    // The default is among the animations that may be drawn, so it proves nothing. What remains
    // after removing it must come from a draw.
    after.erase("idle1");
    EXPECT_FALSE(after.empty()) << "the weighted draws take over again after the dialog";
    // rfind with position 0 matches at the start of the string only: "talk1" would give 0 and
    // fail, "idle2" gives npos.
    for (const std::string& a : after) EXPECT_NE(a.rfind("talk", 0), 0u) << a;
}

TEST_F(Characters, TheKnockedOutBarmanSpeaksWithoutHisFigureAndKeepsLying) {
    // The stat has to be set before Spawn, because the character settles at its creation whether
    // it is knocked out.
    RUzevivur::GameStats::Set("VizeMarisseKilled", 1);
    NpcTown* npc = Spawn("Barman");
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(npc->IsHopsPassedOut());
    EXPECT_EQ(npc->Anim()->CurrAnimID(), "idleStun");
    dialogs->AddLine(NpcTownId::Barman, "Chapter1");
    EXPECT_EQ(npc->Alert()->Owner().ActiveSelf(), true);
    ClickOn(*npc);
    ASSERT_TRUE(Dialog::Running());
    EXPECT_EQ(box->Anim(), nullptr) << "no figure is connected";
    ReadToTheEnd();
    // Three more seconds give a wrongly resumed idle chain time to replace the lying pose.
    Seconds(3);
    EXPECT_EQ(npc->Anim()->CurrAnimID(), "idleStun");
    // Once Zaze is beaten he stands again (at the next creation).
    RUzevivur::GameStats::Set("ZazeKilled", 1);
    // The check reads a second Barman created with both stats set; the first one, still in the
    // scene, is not expected to get up.
    EXPECT_FALSE(Spawn("Barman")->IsHopsPassedOut());
}

TEST_F(Characters, TheSailorLoopsHisIdle) {
    // A character without weighted idles has no table at all, so callers of Get must be ready for
    // null.
    EXPECT_EQ(NpcTownData::Get(NpcTownId::Sailor), nullptr);
    EXPECT_EQ(NpcTownData::GetDefault(NpcTownId::Sailor), "");
    EXPECT_EQ(NpcTownData::GetDefault(NpcTownId::Trainer), "idle");
    EXPECT_EQ(NpcTownData::GetDefault(NpcTownId::Barman), "idle1");
    NpcTown* npc = Spawn("Sailor");
    ASSERT_NE(npc, nullptr);
    Seconds(8);
    EXPECT_EQ(npc->Anim()->CurrAnimID(), "idle");
}

TEST_F(Characters, DestroyedCharactersAreNeverReached) {
    // Mid-idle, mid-hover and mid-dialog: the chain, the subscriptions and the tweens let go.
    NpcTown* idle = Spawn("Historian");
    NpcTown* talking = Spawn("Merchant1");
    ASSERT_TRUE(idle && talking);
    dialogs->AddLine(NpcTownId::Merchant1, "Chat1");
    dialogs->AddLine(NpcTownId::Historian, "Chat1");
    PointAt(*idle);
    // Moving to the second figure takes the pointer off the first, whose outline may still be
    // fading when both are destroyed.
    ClickOn(*talking);
    ASSERT_TRUE(Dialog::Running());
    W().Destroy(&idle->Owner());
    W().Destroy(&talking->Owner());
    // The destruction gets a frame to take effect before the next line is queued. The Historian's
    // handlers must be gone by then, or AddLine would call them on a dead object.
    Step();
    dialogs->AddLine(NpcTownId::Historian, "Chat2");
    // The box has to finish its dialog although the figure that was speaking no longer exists. The
    // five seconds after it leave time for a forgotten tween or idle callback to fire.
    ReadToTheEnd();
    Seconds(5);
    EXPECT_FALSE(Dialog::Running());
}

}  // namespace
}  // namespace gametest
