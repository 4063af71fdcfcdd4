// How the combat screen moves, on the real scene: the stage title's coming in and going, the
// victory's and the defeat's texts, sounds and particles on their times, the panels fading out,
// the result's buttons sliding up (the back button not shown again), the crown's fall lifting the
// wave row; and the hero's own panel during the fight.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CombatScene.h"
#include "combat/CombatManager.h"
#include "combat/CombatUI.h"
#include "combat/FighterHero.h"
#include "combat/FighterUI.h"
#include "combat/HeroUI.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/Particles.h"
#include "presentation/ParticleSelfManager.h"
#include "presentation/Sfx.h"
#include "ui/ButtonNavigate.h"

using namespace Combat;

namespace {

// Starts one fight against three enemies, then lets each test call the screen's display methods
// directly and sample the result as time passes. The waits add up, and the trailing comments give
// the running total.
class ScreenLooks : public combattest::CombatScene {
protected:
    // Some tests call this again inside their loops to begin a new fight. It sets ui anew, so
    // objects looked up before the call must be looked up again.
    void SetUp() override {
        ASSERT_TRUE(Fight({"GoblinSword", "BatBlack", "GoblinSword"}));
        ui = Main()->ui.Get();
        ASSERT_NE(ui, nullptr);
        Seconds(2.6f);  // the stage's own intro is over
    }
    engine::Text& TextNamed(const char* name) {
        return *ui->Owner().FindChild(name, true)->GetComponent<engine::Text>();
    }
    static bool Sounding(const char* group) { return engine::AudioSystem::Current().IsPlaying(group); }
    static float GroupAlpha(const engine::Component& c) {
        return c.Owner().GetComponent<engine::CanvasGroup>()->Alpha();
    }
    /// Copies of the victory particles that have begun to emit.
    static int VictoryParticlesShown() {
        // A copy can exist before its effect starts, so one counts only when it is active and has
        // live particles. The list may also hold empty references, hence the null check.
        int n = 0;
        for (const auto& copy : RUzevivur::Particles::Copies(ParticleId::Victory)) {
            auto* system = copy ? copy->Owner().GetComponent<engine::ParticleSystem>() : nullptr;
            if (system && copy->Owner().ActiveInHierarchy() && system->ParticleCount() > 0) ++n;
        }
        return n;
    }

    CombatUI* ui = nullptr;
};

}  // namespace

// The samples fall between the steps: at 0.2 s only the jingle shows, at 0.6 s the title is full,
// at 2.3 s it is fading and at 2.6 s the whole intro is switched off.
TEST_F(ScreenLooks, TheTitleComesInStaysTwoSecondsAndGoes) {
    engine::Text& jingle = TextNamed("BattleJingle");
    engine::Text& title = TextNamed("BattleTitle");
    engine::SceneObject& intro = *ui->Owner().FindChild("Intro", true);
    ui->DisplayIntro("Meadow");
    Seconds(0.2f);
    EXPECT_GT(jingle.Alpha(), 0.5f) << "the jingle comes in at once";
    EXPECT_LT(title.Alpha(), 0.05f) << "the title a quarter second later";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(title.Alpha(), 1);
    EXPECT_EQ(title.GetText(), "Meadow");
    Seconds(1.7f);  // 2.3 s
    EXPECT_TRUE(intro.ActiveSelf());
    EXPECT_LT(title.Alpha(), 1) << "fading out";
    Seconds(0.3f);  // 2.6 s
    EXPECT_FALSE(intro.ActiveSelf()) << "gone once the title has faded";
}

// Both rounds share the same text, sounds and fades; only a first victory brings the three
// particle effects.
TEST_F(ScreenLooks, AVictoryShowsItsTextSoundsAndParticlesOnTheirTimes) {
    for (bool newlyCompleted : {true, false}) {
        SCOPED_TRACE(newlyCompleted ? "a first victory" : "a replayed stage");
        if (!newlyCompleted) SetUp();
        engine::Text& victory = TextNamed("VictoryText");
        // Read before the result is shown, because the text is scaled during its entrance and must
        // come back to this size.
        const float scale = victory.GetTransform().LocalScale().x;
        HeroUI& panel = *ui->HeroUI();
        engine::SceneObject& fighters = *ui->Owner().FindChild("FightersUI", true);
        ui->DisplayResult(true, newlyCompleted);
        EXPECT_TRUE(Sounding(Sfx::Jingle::MissionComplete)) << "waiting for its time";
        EXPECT_TRUE(Sounding(Sfx::Impact::Deep));
        Seconds(0.4f);
        EXPECT_FALSE(panel.Owner().ActiveSelf()) << "the hero's panel faded out and went";
        EXPECT_FLOAT_EQ(fighters.GetComponent<engine::CanvasGroup>()->Alpha(), 1) << "the fighters' panels wait a second";
        Seconds(1.35f);  // 1.75 s
        EXPECT_FLOAT_EQ(victory.Alpha(), 0);
        // The panels were still opaque at 0.4 s, so their fade runs between the two samples and is
        // over before the victory text appears.
        EXPECT_FLOAT_EQ(fighters.GetComponent<engine::CanvasGroup>()->Alpha(), 0);
        Seconds(0.45f);  // 2.2 s
        EXPECT_FLOAT_EQ(victory.Alpha(), 1);
        EXPECT_EQ(VictoryParticlesShown(), 0) << "the particles come last";
        Seconds(0.3f);  // 2.5 s
        EXPECT_FLOAT_EQ(victory.GetTransform().LocalScale().x, scale) << "shrunk into place";
        EXPECT_EQ(VictoryParticlesShown(), newlyCompleted ? 3 : 0);
        // Around the text, on the screen (the camera shows 9.6 units either side of its middle).
        const engine::Vector3 text = victory.GetTransform().Position();
        // Each effect may lie up to 3 units sideways and 1 unit up or down from the text, plus a
        // little for rounding. Inactive copies are skipped, so it is the count above that proves
        // the effects exist.
        for (const auto& copy : RUzevivur::Particles::Copies(ParticleId::Victory)) {
            if (!copy || !copy->Owner().ActiveInHierarchy()) continue;
            const engine::Vector3 at = copy->GetTransform().Position();
            EXPECT_LE(std::abs(at.x - text.x), 3.01f);
            EXPECT_LE(std::abs(at.y - text.y), 1.01f);
            EXPECT_LT(std::abs(at.x), 9.6f);
            EXPECT_LT(std::abs(at.y), 5.4f);
        }
    }
}

TEST_F(ScreenLooks, TheCrownFallsThenTheWaveRowRises) {
    WaveView& waves = *ui->WaveView();
    engine::SceneObject& crown = *waves.Owner().FindChild("Crown");
    // The row's height and the crown's place are taken before the result starts moving them; the
    // later checks are offsets from these.
    const float rowY = waves.Owner().GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    const engine::Vector3 at = crown.GetTransform().LocalPosition();
    ui->DisplayResult(true, true);
    Seconds(0.4f);
    EXPECT_EQ(waves.CurrWave(), waves.NbSlots()) << "every slot full";
    EXPECT_EQ(crown.GetTransform().LocalPosition().x, at.x) << "the crown waits half a second";
    Seconds(0.2f);
    EXPECT_TRUE(Sounding(Sfx::Combat::CrownFall));
    Seconds(1.5f);  // 2.1 s: drifted and turned, fading out
    EXPECT_NEAR(crown.GetTransform().LocalPosition().x, at.x + 50, 0.5f);
    // Brings the angle into 0 to 360 before comparing, so a quarter turn backwards reads the same
    // either way: -90 + 360 = 270, and 270 + 360 = 630, which leaves 270.
    EXPECT_NEAR(std::fmod(crown.GetTransform().LocalEulerAngles().z + 360.f, 360.f), 270, 0.5f);
    EXPECT_FLOAT_EQ(crown.GetComponent<engine::Image>()->Alpha(), 0);
    Seconds(0.5f);  // 2.6 s
    EXPECT_NEAR(waves.Owner().GetComponent<engine::RectTransform>()->AnchoredPosition().y, rowY + 300, 0.5f);
}

// One slot is the edge case: first and last coincide, so the link has no length. With three slots
// it spans two intervals, for example 160 for an interval of 80.
TEST_F(ScreenLooks, TheWaveRowsLinkReachesFromTheFirstSlotToTheLastUnderTheCrown) {
    WaveView& waves = *ui->WaveView();
    auto& link = *waves.Owner().FindChild("Link")->GetComponent<engine::RectTransform>();
    engine::SceneObject& crown = *waves.Owner().FindChild("Crown");
    for (int nb : {1, 3}) {
        SCOPED_TRACE(nb);
        waves.Set(nb);
        ASSERT_EQ(waves.NbSlots(), nb);
        const float first = waves.Slots().front()->GetTransform().LocalPosition().x;
        const float last = waves.Slots().back()->GetTransform().LocalPosition().x;
        EXPECT_FLOAT_EQ(last - first, (nb - 1) * waves.interval);
        EXPECT_FLOAT_EQ(link.SizeDelta().x, last - first);
        // The length must come from the size alone; a scale other than 1 would stretch the link
        // past the slots.
        EXPECT_FLOAT_EQ(link.GetTransform().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(crown.GetTransform().LocalPosition().x, last);
    }
}

// The group is found inside the loop, after any new SetUp, through the button that belongs to the
// outcome.
TEST_F(ScreenLooks, TheResultsButtonsSlideUpWithoutTheBackButton) {
    for (bool victory : {true, false}) {
        SCOPED_TRACE(victory ? "victory" : "defeat");
        if (!victory) SetUp();
        ui->DisplayResult(victory, false);
        ui->DisplayButtonResult(victory);
        auto& group = *(victory ? ui->buttonsVictory : ui->buttonsDefeat).Get()->Owner().GetComponent<engine::RectTransform>();
        // One frame is enough to put the group at its starting place, before the slide begins.
        Step();
        EXPECT_FLOAT_EQ(group.AnchoredPosition().y, -500) << "below the screen first";
        Seconds(0.7f + 0.5f + 0.05f);
        EXPECT_FLOAT_EQ(group.AnchoredPosition().y, -100);
        EXPECT_TRUE(group.Owner().ActiveInHierarchy());
        EXPECT_FALSE(ui->ButtonBack()->Owner().ActiveSelf()) << "no flight once the fight is over";
    }
}

// Fading in and rising end at different times: the text is opaque by 1.6 s, but its position is
// compared only at 3.3 s.
TEST_F(ScreenLooks, ADefeatsTextRisesInAsTheWavesFadeOut) {
    engine::Text& defeat = TextNamed("DefeatText");
    // The resting height, read before the animation moves the text away from it.
    const float y = defeat.Owner().GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    ui->DisplayResult(false, false);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(GroupAlpha(*ui->WaveView()), 0);
    Seconds(0.75f);  // 1.15 s
    EXPECT_FLOAT_EQ(defeat.Alpha(), 0);
    Seconds(0.45f);  // 1.6 s
    EXPECT_FLOAT_EQ(defeat.Alpha(), 1);
    Seconds(1.7f);  // 3.3 s: the rise has ended in place
    EXPECT_NEAR(defeat.Owner().GetComponent<engine::RectTransform>()->AnchoredPosition().y, y, 0.5f);
}

TEST_F(ScreenLooks, TheHeroShowsHisOwnPanelDuringTheFight) {
    FighterHero* hero = Scene().Resolve<engine::Ref<FighterHero>>().Get();
    ASSERT_NE(hero, nullptr);
    FighterUI* panel = hero->UI();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Owner().ActiveInHierarchy());
    // The hero fills the first ally place, so the panel he holds and the one the screen lists
    // there must be the same object.
    EXPECT_EQ(panel, ui->AllyUI(0));
    ASSERT_NE(panel->Name.Get(), nullptr);
    EXPECT_FALSE(panel->Name->GetText().empty()) << "his name";
}
