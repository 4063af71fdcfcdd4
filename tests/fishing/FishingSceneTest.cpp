// The fishing scene played through the "Fishing" input: casts, bites, strikes, the struggle,
// landing, losing, counting and the discovery cards, the spot fallback, and leaving mid-fight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FishingFixture.h"
#include "app/QuitSave.h"
#include "engine/di/Contexts.h"
#include "persistence/SaveManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fishing/Catch.h"
#include "fishing/FishDiscovered.h"
#include "fishing/FishingFx.h"
#include "fishing/FishingHook.h"
#include "fishing/HeroFishing.h"
#include "fishing/Line.h"
#include "state/Money.h"
#include "library/GameStats.h"
#include "presentation/ObjectSpawner.h"
#include "library/Timer.h"
#include "state/StageData.h"
#include "presentation/LineDrawer.h"
#include "presentation/ParalaxManager.h"
#include "library/ZBAnimation.h"
#include "ui/TextPop.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Image.h"

namespace gametest {
namespace {

using namespace Fishing;
using RUzevivur::GameStats;

class Fishing : public FishingScene {
protected:
    float Caught(CatchId id) { return GameStats::Get(FishingHelper::CaughtKey(id)); }
    FishCollectionDisplayer* CardOf(CatchId id) {
        const auto& spot = FishingData::GetAvailableCatches(Main()->Location());
        for (size_t i = 0; i < spot.size(); ++i)
            if (spot[i] == id) return Main()->fishDiscovered->fishView[i].Get();
        return nullptr;
    }
    /// Holds the line while the fish rests and lets go while it pulls, until the hook is out.
    void Fight() {
        for (int i = 0; i < 60 * 90 && Hook()->InWater; ++i) {
            const bool pulls = Fish()->Forcing || Hero()->GetLine()->TensionRatio() > 0.5f;
            if (pulls) H().ReleaseKey(engine::KeyCode::Space);
            else H().PressKey(engine::KeyCode::Space);
            Step();
        }
        H().ReleaseKey(engine::KeyCode::Space);
    }
    /// Strikes until the spot gives the wanted catch, losing the others at once.
    void StrikeUntil(CatchId wanted) {
        for (int tries = 0; tries < 40; ++tries) {
            CastAndLand(0.05f);
            StrikeAndStruggle();
            if (Main()->LastCatch() == wanted) return;
            Hook()->SetX(FishingData::LoseX + 0.5f);
            Step();
            ASSERT_FALSE(Hook()->InWater);
        }
        FAIL() << "no " << engine::Str(wanted) << " in 40 strikes";
    }
    void LandNow() {
        Hook()->SetX(FishingData::CatchX - 0.1f);
        Step();
        ASSERT_FALSE(Hook()->InWater);
    }
};

TEST_F(Fishing, ASeededCatchIsLandedAndItsCardTurnsFromBlurredToTheFish) {
    engine::Random::InitState(1234);
    Enter("Fishing2", 3);
    EXPECT_EQ(Main()->Location(), "Fishing2");
    EXPECT_EQ(W().GetSystem<engine::AudioSystem>().ReverbPreset(),
              engine::Str(*Map::StageData::Reverberation().Find(Main()->Environment())));
    CastAndLand();
    EXPECT_NEAR(Hook()->X(), 7.0f, 0.01f);  // held to the end: the full distance of rod 3
    const float wait = Main()->TimerBite()->Interval();
    EXPECT_EQ(wait, std::trunc(wait));  // whole seconds
    EXPECT_TRUE(wait >= 3 && wait <= 20) << wait;

    StrikeAndStruggle();
    const CatchId id = Main()->LastCatch();
    ASSERT_NE(Fish()->Anim(), nullptr);
    EXPECT_NE(Fish()->Anim()->Skeleton(), nullptr);  // "Animation/Fish/<name>/<name>_SkeletonData"
    FishCollectionDisplayer* card = CardOf(id);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->Owner().FindChild("SpriteBlur")->ActiveSelf());
    Fight();
    ASSERT_TRUE(HeroAnim()->IsPlaying("fishingOutCatch")) << HeroAnim()->CurrAnimID();
    EXPECT_EQ(Caught(id), 1);
    EXPECT_EQ(GameStats::Get(GameStatsId::TotalFishCaught), 1);
    EXPECT_FALSE(Main()->TimerBite()->Running());
    Seconds(2.6f);  // the strip refreshes 2.5 s after the landing
    EXPECT_TRUE(card->Owner().FindChild("Sprite")->ActiveSelf());
    EXPECT_FALSE(card->Owner().FindChild("SpriteBlur")->ActiveSelf());
    EXPECT_EQ(card->Owner().FindChild("Objective")->GetComponent<engine::Text>()->GetText(),
              "1/" + std::to_string(FishingData::GetCatch(id).AquariumSlot));
    ASSERT_TRUE(RunUntil([&] { return HeroAnim()->IsPlaying("fishingIdleOff"); }));
}

// Quitting from the fishing spot (the pause menu's Quit, the window's close) saves the slot as
// entering the town would: the next continue finds the catch landed.
TEST_F(Fishing, AQuitAfterALandingKeepsTheCatchForTheNextContinue) {
    engine::Random::InitState(1234);
    Enter("Fishing2", 3);
    CastAndLand();
    StrikeAndStruggle();
    const CatchId id = Main()->LastCatch();
    Fight();
    ASSERT_EQ(Caught(id), 1);
    auto* saves = engine::ProjectContext::Get().Container().Resolve<System::SaveManager*>();
    EXPECT_TRUE(SaveOnQuit(*saves));
    GameStats::Set(FishingHelper::CaughtKey(id), 0);  // whatever the run held after the quit
    ASSERT_TRUE(saves->Load());
    EXPECT_EQ(Caught(id), 1);
}

TEST_F(Fishing, ATapCastsAtAQuarterLoadAndTheEmptyHookIsReeledOut) {
    Enter("Fishing2", 2);
    CastAndLand(0.05f);
    EXPECT_NEAR(Hook()->X(), 1.85f, 0.02f);  // the shortest cast
    EXPECT_TRUE(HeroAnim()->IsPlaying("fishingIdleOn") || HeroAnim()->IsPlaying("fishingCast1"));
    // Reeled in empty from the closest depth: out at 1.8 with "fishingOut", back to ready.
    ASSERT_TRUE(RunUntil([&] { return HeroAnim()->IsPlaying("fishingIdleOn"); }));
    H().PressKey(engine::KeyCode::Space);
    ASSERT_TRUE(RunUntil([&] { return !Hook()->InWater; }, 3));
    H().ReleaseKey(engine::KeyCode::Space);
    EXPECT_TRUE(HeroAnim()->IsPlaying("fishingOut"));
    EXPECT_FALSE(Main()->TimerBite()->Running());
    EXPECT_EQ(GameStats::Get(GameStatsId::TotalFishCaught), 0);
    ASSERT_TRUE(RunUntil([&] { return !Hook()->Owner().ActiveSelf(); }, 3));  // flown back and put away
}

TEST_F(Fishing, AMissedBiteWaitsAgainOnTheSameCast) {
    Enter("Fishing1", 1);
    CastAndLand(0.05f);
    BringBite();
    Seconds(1.1f);  // the window closes unanswered
    EXPECT_TRUE(Main()->TimerBite()->Running());
    EXPECT_FALSE(Main()->TimerBitePrompt()->Running());
    const float wait = Main()->TimerBite()->Interval();
    EXPECT_EQ(wait, std::trunc(wait));
    EXPECT_TRUE(Hook()->InWater);
    EXPECT_EQ(Hero()->Fx()->Pop()->Localize()->Term(), "Interface/Fishing/Missed");
}

// The bite is the one moment to react to: its sound, a splash and a dip of the float that a
// player sees, all within the strike window, the float back at its height before the window ends.
TEST_F(Fishing, TheBiteDipsTheFloatVisiblyWithItsSoundAndSplash) {
    Enter("Fishing1", 1);
    CastAndLand(0.05f);
    Seconds(1);  // the landing's own bounce settles
    const float rest = Hook()->GetTransform().Position().y;
    BringBite();
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("BitePrompt"));
    float lowest = rest;
    for (int i = 0; i < 33; ++i) {  // 0.66 s: the dip's 0.6 s and a little
        lowest = std::min(lowest, Hook()->GetTransform().Position().y);
        Seconds(0.02f);
    }
    EXPECT_GE(rest - lowest, 0.2f) << "a dip the eye catches";
    EXPECT_TRUE(Main()->TimerBitePrompt()->Running()) << "seen within the strike window";
    EXPECT_NEAR(Hook()->GetTransform().Position().y, rest, 0.02f);
}

TEST_F(Fishing, ThreePerfectStrikesMakeAChainThatASlowerOneResets) {
    Enter("Fishing1", 1);
    for (int i = 0; i < 3; ++i) {
        CastAndLand(0.05f);
        StrikeAndStruggle();
        EXPECT_EQ(Main()->PerfectChain(), i + 1);
        Hook()->SetX(FishingData::LoseX + 0.5f);  // let it go
        Step();
        EXPECT_TRUE(HeroAnim()->IsPlaying("fishingOutLose"));
    }
    const float fastest = GameStats::Get(GameStatsId::FastestFishingBiteReaction);
    EXPECT_GE(fastest, 0);  // set (no longer -1): the strike came within a frame or two
    EXPECT_LE(fastest, 0.05f);
    EXPECT_EQ(GameStats::Get(GameStatsId::FishingPerfectChain), 3);
    CastAndLand(0.05f);
    StrikeAndStruggle(0.45f);  // level 2
    EXPECT_EQ(Hero()->Fx()->Pop()->Localize()->Term(), "Interface/Fishing/ReflexLevel2");
    EXPECT_EQ(Main()->PerfectChain(), 0);
    EXPECT_EQ(GameStats::Get(GameStatsId::FishingPerfectChain), 3);
    EXPECT_EQ(GameStats::Get(GameStatsId::FastestFishingBiteReaction), fastest);  // keeps the smaller
}

TEST_F(Fishing, TheHookHoldsStillDuringTheBiteAndIsLandedAfterIt) {
    Enter("Fishing1", 1);
    CastAndLand(0.05f);
    BringBite();
    TapSpace();
    ASSERT_TRUE(HeroAnim()->IsPlaying("fishingBite"));
    Hook()->SetX(FishingData::CatchX - 1);
    Step(3);
    EXPECT_TRUE(Hook()->InWater);  // neither landed nor moved
    EXPECT_FLOAT_EQ(Hook()->X(), FishingData::CatchX - 1);
    ASSERT_TRUE(RunUntil([&] { return !Hook()->InWater; }, 2));
    EXPECT_TRUE(HeroAnim()->IsPlaying("fishingOutCatch"));
}

TEST_F(Fishing, TheSeventhRedIsKeptAndTheEighthSoldAndStillCounted) {
    Enter("Fishing0", 1);
    GameStats::Set("RedCaught", 6);
    StrikeUntil(CatchId::Red);
    LandNow();
    EXPECT_TRUE(Main()->lootCatch->IsEmpty());  // kept: nothing thrown
    EXPECT_EQ(Caught(CatchId::Red), 7);
    EXPECT_TRUE(FishingHelper::OwnAll(CatchId::Red));
    Seconds(2.6f);
    FishCollectionDisplayer* card = CardOf(CatchId::Red);
    EXPECT_EQ(card->Owner().FindChild("Objective")->GetComponent<engine::Text>()->GetText(), "7/7");
    EXPECT_TRUE(card->Owner().FindChild("Done")->GetComponent<engine::Image>()->Enabled());
    ASSERT_TRUE(RunUntil([&] { return HeroAnim()->IsPlaying("fishingIdleOff"); }));
    StrikeUntil(CatchId::Red);
    const float purse = C().Resolve<resources::Money*>()->Value();
    LandNow();
    EXPECT_FALSE(Main()->lootCatch->IsEmpty());  // sold: its money is thrown after 2.5 s
    EXPECT_EQ(Caught(CatchId::Red), 8);
    Seconds(2.6f);
    EXPECT_EQ(card->Owner().FindChild("Objective")->GetComponent<engine::Text>()->GetText(), "7/7");  // capped
    Seconds(4);  // thrown, then collected on its own
    EXPECT_GT(C().Resolve<resources::Money*>()->Value(), purse);
}

TEST_F(Fishing, TheDesignerCurvesStayWithinZeroAndOne) {
    Enter("Fishing1", 1);
    for (const engine::AnimationCurve* curve : {&Main()->timerDuration, &Main()->reelPowerByTime}) {
        for (int i = 0; i <= 100; ++i) {
            const float v = curve->Evaluate(i / 100.f);
            EXPECT_TRUE(v >= 0 && v <= 1) << i << " " << v;
        }
    }
    EXPECT_FLOAT_EQ(Hero()->ReelPowerByTime.Evaluate(0.45f), Main()->reelPowerByTime.Evaluate(0.45f));
}

TEST_F(Fishing, StripsOfThreeAndFourCards) {
    struct Spot {
        const char* id;
        int cards;
        float width;
    };
    for (Spot s : {Spot{"Fishing3", 3, 305}, Spot{"Fishing2", 4, 390}, Spot{"Fishing4", 4, 390}, Spot{"Fishing5", 4, 390}}) {
        Enter(s.id, 1);
        FishDiscovered* strip = Main()->fishDiscovered.Get();
        int shown = 0;
        for (auto& card : strip->fishView) shown += card->Owner().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, s.cards) << s.id;
        EXPECT_FLOAT_EQ(strip->frame->Owner().GetComponent<engine::RectTransform>()->SizeDelta().x, s.width) << s.id;
    }
}

TEST_F(Fishing, WithoutARodThePanelSaysWhereRodsAreSoldAndThereIsNoLineNorWait) {
    for (auto [rod, term] : {std::pair{1, ::Fishing::MainFishing::TutoTerm}, std::pair{0, ::Fishing::MainFishing::NoRodTerm}}) {
        Enter("Fishing2", rod);
        auto panels = Main()->Background()->Owner().GetComponentsInChildren<FishingTutoPanel>(true);
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_TRUE(panels.front()->Owner().ActiveSelf()) << rod;
        auto* text = panels.front()->Owner().GetComponentInChildren<engine::Localize>(true);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Term(), term) << rod;
    }
    H().PressKey(engine::KeyCode::Space);
    Seconds(2);
    H().ReleaseKey(engine::KeyCode::Space);
    Seconds(1);
    EXPECT_FALSE(Main()->TimerBite()->Running());
    EXPECT_FALSE(Hook()->InWater);
    EXPECT_EQ(HeroAnim()->CurrAnimID().rfind("idleFight", 0), 0u) << HeroAnim()->CurrAnimID();
    EXPECT_FALSE(Hero()->GetLine()->Drawer()->Activated());
}

TEST_F(Fishing, ALocationThatIsNoSpotFishesAtSpotOne) {
    Enter("Combat3", 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "is no fishing spot"));
    EXPECT_EQ(Main()->Location(), "Fishing1");
    const Map::StageDataStru* spot1 = C().Resolve<Map::StageData*>()->Get("Fishing1");
    ASSERT_NE(spot1, nullptr);
    EXPECT_EQ(Main()->Environment(), spot1->Environment());
    ASSERT_NE(Main()->Background(), nullptr);
    EXPECT_NE(Main()->Background()->GetLayer("Ground"), nullptr);
    EXPECT_EQ(Hero()->Owner().Parent()->Name(), "Ground");  // the hero moves with the ground
}

TEST_F(Fishing, ABrokenLineTakesTheHookOutOnceAndCountsNothing) {
    Enter("Fishing1", 1);
    CastAndLand(0.05f);
    StrikeAndStruggle();
    int exits = 0, lost = 0;
    Hook()->ExitedWater.Add([&](bool withCatch, bool catchLost) {
        ++exits;
        lost += catchLost ? 1 : 0;
        EXPECT_FALSE(withCatch);
    });
    Hook()->SetX(1.0f);  // where an empty hook would count as reeled in
    Hero()->GetLine()->IncreaseTension(Hero()->GetLine()->RodData().TensionMax);
    EXPECT_EQ(Hero()->GetLine()->tension, 0);
    // The rest of the frame still drives the hook: it is already out, so nothing more happens.
    Hook()->ManageMoveInWater(false, nullptr, 1.5f);
    Hook()->ExitWater(true, false, Fish());
    Step(2);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(HeroAnim()->IsPlaying("fishingOutLose"));
    EXPECT_EQ(GameStats::Get(GameStatsId::TotalFishCaught), 0);
}

TEST_F(Fishing, LeavingMidStruggleOrBeforeTheLandingShowIsSafe) {
    Enter("Fishing1", 1);
    CastAndLand(0.05f);
    StrikeAndStruggle();
    H().PressKey(engine::KeyCode::Space);
    Step(10);
    ASSERT_TRUE(W().LoadSceneNow("Fishing"));  // mid-struggle, reeling
    H().ReleaseKey(engine::KeyCode::Space);
    Step(5);
    ASSERT_NE(Main(), nullptr);
    CastAndLand(0.05f);
    StrikeAndStruggle();
    LandNow();
    Step(10);
    ASSERT_TRUE(W().LoadSceneNow("Fishing"));  // the 1.8 s show and the 2.5 s refresh still pending
    Seconds(3.5f);
    EXPECT_NE(Main(), nullptr);
    EXPECT_FALSE(Hook()->InWater);
}

}  // namespace
}  // namespace gametest
