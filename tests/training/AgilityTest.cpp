// The agility drill in its scene: the keys' dodges, a blow dodged in time, late, too early, not
// at all and the wrong way, the tricks' rank and combo gates, the attack speeds and directions,
// the roll to the other side and the counter prompt, and a seeded run from the card to the
// result, left in the middle of a charge.

#include <set>

#include "SceneFixture.h"
#include "engine/core/Random.h"
#include "library/GameStats.h"
#include "library/Timer.h"
#include "library/ZBAnimation.h"
#include "training/HeroAgility.h"
#include "training/TrainerAgility.h"
#include "training/TrainingAgility.h"
#include "ui/Prompt.h"

namespace trainingtest {
namespace {

using engine::KeyCode;
using Hero::HeroAgility;
using Training::TrainerAgility;
using Training::TrainingAgility;

// Plays the agility drill blow by blow. Run opens the scene, starts the drill from its card and
// stops the attack timer, so that a test stands in for the trainer: it sets the direction, taps a
// key, then calls onTrainerHit for the landing and onTrainerBack for the return. onTrainerBack
// also chooses what comes next, a trick or another attack, and starts the timer again, so tests
// fix the tricks before it and stop the timer after it. The last test leaves the timer alone and
// plays a whole run.
class Agility : public Scene {
protected:
    TrainingAgility* Drill() { return static_cast<TrainingAgility*>(Main()->Manager(MainStats::Agility)); }
    /// The agility drill running with its attack timer stopped, so that a test sends the blows.
    TrainingAgility& Run() {
        // The order matters: the card is bought before it is clicked, and the instruction is
        // marked as done before the click that starts the drill.
        Open();
        Buy(MainStats::Agility);
        RUzevivur::GameStats::Set("AgilityInstructionDone", 1);
        Click(Card(MainStats::Agility));
        TrainingAgility& d = *Drill();
        EXPECT_TRUE(d.Enabled());
        Step(2);
        // Left running, the timer would send blows of its own between the steps of a test.
        d.GetTimer()->Stop();
        return d;
    }
    /// No trick is ever drawn, or only the one given, always.
    static void OnlyTrick(TrainingAgility& d, TrainingAgility::TrainerAction* always) {
        // Limits of 99 and 1000 with a chance of 0 rule a trick out. Limits of 0 and -1 with a
        // chance of 100 let the given one through even at combo 0.
        for (auto* t : {&d.Switch, &d.Load, &d.Prompt}) *t = {99, 1000, {0, 0, 0}};
        if (always) *always = {0, -1, {100, 0, 100}};
    }
    HeroAgility& H2(TrainingAgility& d) { return *d.HeroFigure(); }
};

TEST_F(Agility, EachKeyDodgesAsItsSideAsks) {
    TrainingAgility& d = Run();
    struct Case {
        bool switched;
        KeyCode key;
        const char* anim;  // "" : the key does nothing
    };
    // Keys and animation names run opposite ways: up plays dodgeDown and down plays dodgeUp. The
    // front dodge takes the key away from the trainer, left at first and right once the sides are
    // switched; the key toward the trainer starts no dodge.
    for (Case c : {Case{false, KeyCode::LeftArrow, "dodgeFront"}, Case{false, KeyCode::RightArrow, ""},
                   Case{false, KeyCode::UpArrow, "dodgeDown"}, Case{false, KeyCode::DownArrow, "dodgeUp"},
                   Case{true, KeyCode::RightArrow, "dodgeFront"}, Case{true, KeyCode::LeftArrow, ""}}) {
        SCOPED_TRACE(std::string(c.anim) + (c.switched ? " switched" : ""));
        HeroAgility& h = H2(d);
        h.Switch(c.switched);
        Seconds(1);  // any dodge before is over
        ASSERT_FALSE(h.Dodging);
        H().TapKey(c.key);
        Step();
        // An empty name has a zero as its first character, so this expects no dodge for those
        // rows.
        EXPECT_EQ(h.Dodging, c.anim[0] != 0);
        if (c.anim[0]) EXPECT_EQ(h.Anim()->CurrAnimID(), c.anim);
        else EXPECT_FALSE(h.Anim()->IsPlayingType("dodge"));
    }
    H2(d).Switch(false);
    AllowLogs();
}

TEST_F(Agility, ABlowDodgedInTimeLateTooEarlyNotAtAllOrTheWrongWay) {
    TrainingAgility& d = Run();
    OnlyTrick(d, nullptr);
    struct Case {
        const char* attack;
        KeyCode key;    // UpArrow: "dodgeDown", DownArrow: "dodgeUp", LeftArrow: "dodgeFront"
        float before;   // how long before the blow lands the dodge began; -1: no dodge
        bool dodged;
        int starAfter;  // from 3
    };
    const float late = 0.05f, inTime = 0.2f, early = 1.5f;
    // The pairs show which dodge meets which blow: dodgeDown beats Up, dodgeUp beats Front, and
    // dodgeFront beats Down and Up. dodgeDown against Down, dodgeUp against Up and dodgeFront
    // against Front are misses even when well timed.
    for (Case c : {Case{"Up", KeyCode::UpArrow, late, true, 4},  // late: a star
                   Case{"Front", KeyCode::DownArrow, late, true, 4}, Case{"Down", KeyCode::LeftArrow, late, true, 4},
                   Case{"Up", KeyCode::LeftArrow, inTime, true, 0},  // in time, not late: no star, the chain broken
                   Case{"Down", KeyCode::UpArrow, late, false, 0},   // the wrong way
                   Case{"Up", KeyCode::DownArrow, late, false, 0}, Case{"Front", KeyCode::LeftArrow, late, false, 0},
                   Case{"Front", KeyCode::UpArrow, early, false, 0},  // too early: the dodge is over
                   Case{"Up", KeyCode::UpArrow, -1, false, 0}}) {     // too late: no dodge at all
        SCOPED_TRACE(std::string(c.attack) + " " + std::to_string(c.before));
        // Lets the dodge of the case before run out, so that it cannot count for this one.
        Seconds(1.5f);
        // Each case starts from 3 and 3, so a gain, a loss and no change can be told apart: a star
        // gives 4, a broken chain 0.
        d.Progress()->SetCombo(3);
        d.Progress()->SetComboStar(3);
        // The direction is set by hand and no swing is played; the blow lands when onTrainerHit is
        // called below.
        d.GetTrainer()->AttackDirection = c.attack;
        if (c.before >= 0) {
            // The key comes first and the wait after it is the dodge's age when the blow lands. At
            // 0.05 s the dodge has barely begun and earns the star; at 0.2 s it still protects but
            // is past the star's limit.
            H().TapKey(c.key);
            Seconds(c.before);
        }
        // Comparing floats with == is exact here, as the table copies these same constants.
        if (c.before == late) { EXPECT_LE(H2(d).AnimProgress(), TrainingAgility::DodgeStarTiming); }
        if (c.before == inTime) {
            EXPECT_GT(H2(d).AnimProgress(), TrainingAgility::DodgeStarTiming);
            EXPECT_TRUE(H2(d).Dodging);
        }
        if (c.before == early) { EXPECT_FALSE(H2(d).Dodging); }
        d.onTrainerHit();
        // A dodge must raise the combo above the 3 it was set to; a miss must bring it to 0.
        EXPECT_EQ(c.dodged ? d.Progress()->Combo() > 3 : d.Progress()->Combo() == 0, true) << d.Progress()->Combo();
        EXPECT_EQ(d.Progress()->ComboStar(), c.starAfter);
        EXPECT_EQ(d.HasJustMissed(), !c.dodged);
        d.onTrainerBack();  // clears the miss
        // onTrainerBack may have started the timer again, and a blow from it would disturb the
        // next case.
        d.GetTimer()->Stop();
    }
    AllowLogs();
}

TEST_F(Agility, AHitCutsTheDodgeSoTheNextBlowIsNotDodgedByStandingStill) {
    TrainingAgility& d = Run();
    OnlyTrick(d, nullptr);
    d.GetTrainer()->AttackDirection = "Down";
    H().TapKey(KeyCode::UpArrow);  // "dodgeDown" against a low blow
    Step(2);
    d.onTrainerHit();
    ASSERT_EQ(d.Progress()->Combo(), 0);
    d.onTrainerBack();
    d.GetTimer()->Stop();
    Seconds(1.5f);
    // Set above 0 so that the miss can be seen. Had the dodgeDown from before still counted, it
    // would have beaten this Up blow and the combo would have gone on from 5 instead of falling to
    // 0.
    d.Progress()->SetCombo(5);
    d.GetTrainer()->AttackDirection = "Up";
    d.onTrainerHit();
    EXPECT_EQ(d.Progress()->Combo(), 0) << "standing still is a miss";
    AllowLogs();
}

TEST_F(Agility, TricksNeedTheirRankAndComboAndTheirChancesGrowOnlyWhenRolled) {
    TrainingAgility& live = Run();
    EXPECT_FLOAT_EQ(live.Switch.Chances.ChanceCurr(), 8);
    EXPECT_FLOAT_EQ(live.Load.Chances.ChanceCurr(), 5);
    EXPECT_FLOAT_EQ(live.Prompt.Chances.ChanceCurr(), 10);
    struct Case {
        int rank, combo;
        bool sw, load, prompt;
    };
    // The rows sit on both sides of the limits: Switch is drawn at rank 1 with combo 9 but not 8,
    // Prompt at rank 2 with combo 6 but not 5, and Load at rank 3 with combo 7 but not 6. At rank
    // 0 even a combo of 100 draws nothing.
    for (Case c : {Case{0, 100, false, false, false}, Case{1, 9, true, false, false}, Case{1, 8, false, false, false},
                   Case{2, 6, false, false, true}, Case{2, 5, false, false, false}, Case{3, 7, false, true, true},
                   Case{3, 9, true, true, true},
                   Case{3, 6, false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.rank) + " " + std::to_string(c.combo));
        // Works on copies, so the draws of one case do not change the chances the next one starts
        // with, nor those of the running drill.
        TrainingAgility::TrainerAction tricks[] = {live.Switch, live.Load, live.Prompt};
        const bool drawn[] = {c.sw, c.load, c.prompt};
        for (int n = 0; n < 3; ++n) {
            TrainingAgility::TrainerAction* trick = &tricks[n];
            const bool expected = drawn[n];
            TrainingAgility::TrainerAction sure = *trick;
            // With a chance of 100 luck plays no part, and the answer of Draw depends on rank and
            // combo alone.
            sure.Chances = {100, 0, 100};
            EXPECT_EQ(sure.Draw(c.rank, c.combo), expected) << n;
            const float before = trick->Chances.ChanceCurr();
            // A fixed seed makes the three draws the same in each run.
            engine::Random::InitState(1);
            for (int i = 0; i < 3; ++i) trick->Draw(c.rank, c.combo);
            // The chance must stay exactly as it was when rank or combo is too low, so Draw has to
            // refuse before it rolls.
            if (!expected) { EXPECT_EQ(trick->Chances.ChanceCurr(), before) << n << ": no roll, no growth"; }
        }
    }
    AllowLogs();
}

TEST_F(Agility, AttackSpeedsDirectionsAndThePauseFollowTheCombo) {
    TrainingAgility& d = Run();
    struct Speed {
        int combo;
        float plain, charged, pause;
    };
    // Both speeds rise in a straight line up to combo 232 and stay there, so 1000 gives the same
    // as 232. At combo 5 the plain speed is 0.88 + 0.42 * 5 / 232, about 0.889, and the charged
    // one about 1.213. The pause halves from 0.14 to 0.07 at combo 5 and is 0 at 232.
    for (Speed s : {Speed{0, 0.88f, 1.2f, 0.14f}, Speed{5, 0.88f + 0.42f * 5 / 232, 1.2f + 0.6f * 5 / 232, 0.07f},
                    Speed{232, 1.3f, 1.8f, 0}, Speed{1000, 1.3f, 1.8f, 0}}) {
        d.Progress()->SetCombo(s.combo);
        EXPECT_NEAR(d.AttackSpeed(false), s.plain, 1e-5f) << s.combo;
        EXPECT_NEAR(d.AttackSpeed(true), s.charged, 1e-5f) << s.combo;
        EXPECT_NEAR(d.EarlyInterval(), s.pause, 1e-5f) << s.combo;
    }
    TrainerAgility& t = *d.GetTrainer();
    engine::Random::InitState(9);
    for (int combo : {4, 5}) {
        d.Progress()->SetCombo(combo);
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) {
            // Called sixty times in a row without waiting for a swing to end, to gather the
            // directions that can come up. The animation has to change with the direction on each
            // call.
            d.attack();
            seen.insert(t.AttackDirection);
            EXPECT_EQ(t.Anim()->CurrAnimID(), "attackAgility" + t.AttackDirection);
        }
        // A set counts a value as 0 or 1. Front may appear only above the combo step, while Up and
        // Down must both turn up at either combo.
        EXPECT_EQ(seen.count("Front"), combo > TrainingAgility::ComboStep3Direction ? 1u : 0u) << combo;
        EXPECT_EQ(seen.count("Up") + seen.count("Down"), 2u);
    }
    AllowLogs();
}

TEST_F(Agility, AChargeIsThenextBlowInItsDirectionAndFaster) {
    TrainingAgility& d = Run();
    OnlyTrick(d, &d.Load);
    d.Progress()->SetCombo(0);
    // The trainer's return is the moment a trick is drawn; Load is certain here, so the charge
    // starts at once.
    d.onTrainerBack();
    TrainerAgility& t = *d.GetTrainer();
    ASSERT_TRUE(d.LoadAttack());
    const std::string dir = t.loadedDirection;
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(t.Anim()->CurrAnimID(), "attackLoad" + dir);
    // During a charge the timer holds its length, which is drawn between 0.65 and 2.5 seconds.
    EXPECT_GE(d.GetTimer()->Interval(), 0.65f);
    EXPECT_LE(d.GetTimer()->Interval(), 2.5f);
    OnlyTrick(d, nullptr);
    // The blow takes the direction kept by the charge and clears it, which also ends the charged
    // state.
    d.attack();
    EXPECT_EQ(t.AttackDirection, dir);
    EXPECT_TRUE(t.loadedDirection.empty());
    EXPECT_FALSE(d.LoadAttack());
    AllowLogs();
}

TEST_F(Agility, ARollCrossesScoresAStarAndTheNextPromptAsksForTheKeyTowardTheTrainer) {
    TrainingAgility& d = Run();
    TrainerAgility& t = *d.GetTrainer();
    HeroAgility& h = H2(d);
    OnlyTrick(d, &d.Switch);
    d.Progress()->SetComboStar(2);
    d.onTrainerBack();
    // The trainer comes back once more at the end of the roll; with Switch still certain, that
    // return would start another roll.
    OnlyTrick(d, nullptr);  // one roll
    EXPECT_TRUE(t.Switched);
    EXPECT_TRUE(h.switched);
    EXPECT_TRUE(h.Anim()->FlipX());
    EXPECT_EQ(d.Progress()->ComboStar(), 3) << "the roll counts as a star";
    EXPECT_FALSE(d.GetTimer()->Active()) << "held until the trainer is back";
    Seconds(t.SwitchDuration() * 0.5f);
    // The roll ends as far to the hero's left as it began to the right, twice the offset away.
    // Halfway through, the trainer must still be more than 0.5 short of that point, which a sudden
    // jump would fail.
    EXPECT_GT(t.GetTransform().LocalPosition().x, d.TrainerPos().x - 2 * TrainingAgility::TrainerOffsetX + 0.5f);
    Seconds(t.SwitchDuration() * 0.5f + 0.05f);
    EXPECT_NEAR(t.GetTransform().LocalPosition().x, d.TrainerPos().x - 2 * TrainingAgility::TrainerOffsetX, 1e-3f);
    // Its "back" at the end of the roll faced it toward the hero, on the hero's left.
    EXPECT_FALSE(t.Anim()->FlipX());
    // The return at the end of the roll set the attacks going again; they are stopped so that the
    // prompt is the next thing to happen.
    d.GetTimer()->Stop();

    // The prompt: the key away from the trainer fails it, the one toward it strikes.
    OnlyTrick(d, &d.Prompt);
    d.Progress()->SetComboStar(2);
    d.onTrainerBack();
    ASSERT_TRUE(RUzevivur::Prompt::Running());
    EXPECT_EQ(t.Anim()->CurrAnimID(), "blockIdle");
    EXPECT_FALSE(d.GetTimer()->Active());
    OnlyTrick(d, nullptr);
    Step(3);
    // The trainer stands on the left since the roll, so the left arrow is the answer. It adds a
    // star, from 2 to 3, and starts the timer that the prompt had held.
    H().TapKey(KeyCode::LeftArrow);
    Step();
    EXPECT_EQ(d.Progress()->ComboStar(), 3);
    EXPECT_EQ(h.Anim()->CurrAnimID(), "trainAttackMelee1");
    EXPECT_EQ(t.Anim()->CurrAnimID(), "getHit");
    EXPECT_TRUE(d.GetTimer()->Active());
    Seconds(0.05f);
    EXPECT_LT(h.GetTransform().LocalPosition().x, h.Display().PosOrigin().x) << "the strike goes left, toward it";
    Seconds(1);
    EXPECT_NEAR(h.GetTransform().LocalPosition().x, h.Display().PosOrigin().x, 1e-3f) << "and comes back";
    d.GetTimer()->Stop();

    // Unanswered, it breaks the star chain and the attacks go on.
    OnlyTrick(d, &d.Prompt);
    d.Progress()->SetComboStar(2);
    d.onTrainerBack();
    OnlyTrick(d, nullptr);
    // Waits a little past the prompt's time without touching a key.
    Seconds(TrainingAgility::PromptDuration + 0.3f);
    EXPECT_FALSE(RUzevivur::Prompt::Running());
    EXPECT_EQ(d.Progress()->ComboStar(), 0);
    // By now the next blow may still be waiting on the timer or be in full swing; either shows
    // that the attacks have resumed.
    EXPECT_TRUE(d.GetTimer()->Active() || t.Anim()->IsPlayingType("attackAgility"));
    AllowLogs();
}

TEST_F(Agility, ASeededRunFromTheCardToTheResultLeftDuringACharge) {
    Open();
    engine::Random::InitState(5);
    Buy(MainStats::Agility);
    EXPECT_FALSE(Card(MainStats::Agility)->Coming());
    RUzevivur::GameStats::Set("AgilityInstructionDone", 1);
    Click(Card(MainStats::Agility));
    TrainingAgility& d = *Drill();
    ASSERT_TRUE(d.Enabled());
    // The high stat lifts the rank past the limits of the three tricks.
    SetStat(MainStats::Agility, 10000);  // rank 3: every trick
    ASSERT_GE(d.Rank(), 3);
    TrainerAgility& t = *d.GetTrainer();
    // Dodge every blow late enough for a star, answer every prompt.
    int best = 0, prompts = 0, rolls = 0;
    bool wasSwitched = false;
    // Ends once the combo has been above 12 and a charge is under way, so that the drill is left
    // in the middle of one. The bound of 3600 rounds keeps a run that never gets there from going
    // on for ever.
    for (int f = 0; f < 60 * 60 && !(best > 12 && d.LoadAttack()); ++f) {
        RUzevivur::ZBAnimation* a = t.Anim();
        // The key waits until the swing is past 0.36 of its length, late enough for a star. The
        // check on Dodging prevents a second tap during the same dodge.
        if (a->IsPlayingType("attackAgility") && a->Progress() > 0.36f && !H2(d).Dodging)
            H().TapKey(t.AttackDirection == "Down" ? KeyCode::DownArrow : KeyCode::UpArrow);
        else if (RUzevivur::Prompt::Validable()) {
            H().TapKey(t.Switched ? KeyCode::LeftArrow : KeyCode::RightArrow);
            ++prompts;
        } else
            Step();
        // Each change of side counts as one roll.
        if (t.Switched != wasSwitched) ++rolls, wasSwitched = t.Switched;
        // Keeps the highest combo, because a miss sets the current one back to 0.
        best = std::max(best, d.Progress()->Combo());
    }
    EXPECT_GT(best, 12) << "dodged";
    EXPECT_GT(prompts + rolls, 0) << "the trainer played tricks";
    EXPECT_TRUE(d.LoadAttack()) << "left during a charge";
    // Stat and gain are noted before the drill is left, since the last check compares the stat
    // after the result with their sum.
    const float agility = Hero().GetStats(MainStats::Agility);
    const int gained = d.StatsGained;
    ui->ButtonBack()->OnPointerDown();
    Step(3);
    EXPECT_FALSE(MainTraining::Running());
    EXPECT_FALSE(t.Owner().ActiveSelf());
    Seconds(3);  // the charge's timer and any late event find the drill stopped
    EXPECT_FALSE(t.Anim()->IsPlayingType("attackAgility"));
    // The result has to be gone through first; the points gained are expected in the hero's stat
    // after it.
    ASSERT_TRUE(FinishResult());
    EXPECT_EQ(Hero().GetStats(MainStats::Agility), agility + static_cast<float>(gained));
    AllowLogs();
}

}  // namespace
}  // namespace trainingtest
