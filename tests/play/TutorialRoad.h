#pragma once
// The tutorial's player for the play tests: the fixture that plays the whole script through the
// harness's real input, shared by the tutorial's own tests and the whole game's.

#include <optional>
#include <string>

#include "DefenseBot.h"
#include "MeleeBot.h"
#include "Road.h"
#include "engine/ui/EventSystem.h"
#include "training/TrainingDefense.h"
#include "training/TrainingMelee.h"
#include "ui/StatsMainView.h"

namespace play {

// The tutorial played as a new player plays it, through the harness's pointer, keys and mouse
// only: the hand's window is clicked when it shows, the Trainer's words are clicked through, in a
// fight the hero's first usable action is pressed, and the two drills are played by their bots
// (the melee's arrow keys, the defense's shield turned with the mouse). Only the clicks inside the
// window reach the game.
class TutorialRoad : public Road {
protected:
    /// From the empty title through the whole tutorial to the map after its last step: a new
    /// hero in slot 0, the shipwreck, the first fight lost as scripted, the melee and defense
    /// drills, the camp's upgrades, the hero menu, the blacksmith's weapon, the boss fight won and
    /// its chest. A name, when given, is typed at hero creation. The whole-game road goes on from
    /// where this leaves it.
    void PlayTheTutorialToItsEnd(const std::string& name = {}) {
        ASSERT_TRUE(W().LoadSceneNow("Splash"));
        ASSERT_TRUE(To("MainTitle"));
        auto* title = Find<System::MainTitle>("MainTitle", "");
        ASSERT_NE(title, nullptr);
        Seconds(1);
        Click(*title->SaveSlots().at(0).Get());
        ASSERT_TRUE(To("HeroCreation"));
        Seconds(1);
        if (!name.empty()) {
            // The field offers a name of its own: the player clears it with the keys first.
            auto* creation = Find<Hero::MainHeroCreation>("MainHeroCreation", "");
            ASSERT_NE(creation, nullptr);
            Click(*creation->NameInput());
            for (int i = 0; i < 24; ++i) {
                H().TapKey(KeyCode::Backspace);
                H().TapKey(KeyCode::Delete);
            }
            Type(name);
            Step();
        }
        Click(*Find<RUzevivur::UI::ZBButton>("MainHeroCreation", "UI/ButtonProceed"));
        ASSERT_TRUE(H().RunUntil([] { return Tutorial::Running(); }, 120));
        EXPECT_EQ(Tutorial::Step(), 0);

        // The Sailor, the wreck and the town.
        ASSERT_TRUE(PlayUntilStep(2, 60));
        EXPECT_EQ(Scene(), "Town");
        // A click beside the hand's window reaches nothing: the map waits for its own click.
        ASSERT_TRUE(PlayUntilStep(3, 60));
        Seconds(1);
        engine::SceneObject* map = W().ActiveScene().FindRoot("MainTown")->FindPath("Buildings/Map");
        ASSERT_NE(map, nullptr);
        const Vector2 beside = PointOf(map->GetTransform().Position() + engine::Vector3{4, 2, 0});
        Click(beside);
        Click(Vector2{beside.x, beside.y - 200});
        Seconds(1);
        EXPECT_EQ(Scene(), "Town");
        EXPECT_EQ(Tutorial::Step(), 3);

        // The first fight is lost as scripted, and back through the map to the town and the camp.
        ASSERT_TRUE(PlayUntilStep(7, 240));
        auto* screen = W().FindObjectOfType<Combat::CombatUI>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->Result().has_value());
        EXPECT_FALSE(*screen->Result()) << "the new hero loses the first fight";
        ASSERT_TRUE(PlayUntilStep(Tutorial::StepUnlockTraining.front(), 120));
        EXPECT_EQ(Scene(), "Training");

        // The hand is on the melee card: the defense card beside it takes no click.
        Seconds(2);
        Training::TrainingUI* ui = Training::MainTraining::UI();
        ASSERT_NE(ui, nullptr);
        for (Training::ButtonTraining* card : ui->ButtonsTraining())
            if (card->Stats() == MainStats::Defense) Click(*card);
        Seconds(1);
        EXPECT_FALSE(Training::MainTraining::Running()) << "a click outside the window starts no drill";
        EXPECT_EQ(Tutorial::Step(), Tutorial::StepUnlockTraining.front());

        // The melee drill until its points are gained, the camp's upgrades, the defense drill.
        ASSERT_TRUE(PlayUntilStep(Tutorial::StepUnlockTraining.front() + 1, 120));
        ASSERT_TRUE(PlayUntilStep(Tutorial::StepUnlockTraining.back() + 1, 240));
        // The hero menu, the blacksmith, the boss fight and its chest.
        ASSERT_TRUE(PlayUntilStep(Tutorial::StepClickHeroMenu.front(), 60));
        EXPECT_GE(Plain<HeroState>().GetStats(MainStats::Defense), Tutorial::DefenseStatsRequired);
        ASSERT_TRUE(PlayUntilStep(Tutorial::StepBoss, 240));
        ASSERT_TRUE(PlayUntilStep(Tutorial::StepBattleChest + 1, 240));
        auto* loot = W().FindObjectOfType<Combat::CombatLoot>();
        ASSERT_NE(loot, nullptr);
        EXPECT_TRUE(loot->ChestOpened());
        ASSERT_TRUE(PlayUntilStep(Tutorial::StepCount - 1, 120));
        EXPECT_FALSE(Tutorial::Running());
        EXPECT_EQ(Tutorial::Step(), Tutorial::StepCount - 1);
        EXPECT_EQ(RUzevivur::GameStats::Get("TutorialDone"), 1);
    }

    /// The forced click's window on the screen, when it shows.
    std::optional<Vector2> Window() {
        RUzevivur::UI::ForceClick* fc = RUzevivur::UI::ForceClick::Instance();
        if (!fc || !fc->IsShown()) return std::nullopt;
        engine::SceneObject* w = fc->Owner().FindChild("Window");
        if (!w) return std::nullopt;
        return PointOf(w->GetTransform().Position());
    }
    /// The training card under a point of the screen, when it is still to be bought.
    Training::ButtonTraining* LockedCardAt(Vector2 at) {
        Training::TrainingUI* ui = Scene() == "Training" ? Training::MainTraining::UI() : nullptr;
        if (!ui) return nullptr;
        for (Training::ButtonTraining* card : ui->ButtonsTraining()) {
            const auto* rt = card->Owner().GetComponent<engine::RectTransform>();
            if (!rt || card->Unlocked() || !card->GetButtonBuy() || !card->Owner().ActiveInHierarchy()) continue;
            const Vector2 lo = PointOf(*rt, 0, 0), hi = PointOf(*rt, 1, 1);
            if (at.x >= lo.x && at.x <= hi.x && at.y >= lo.y && at.y <= hi.y) return card;
        }
        return nullptr;
    }
    /// The drill that runs, when it is one of the two the tutorial trains.
    Training::TrainingManager* Drill(MainStats stat) {
        if (!Training::MainTraining::Running() || Training::MainTraining::Current() != stat) return nullptr;
        auto* main = Find<Training::MainTraining>("MainTraining", "");
        Training::TrainingManager* m = main ? main->Manager(stat) : nullptr;
        return m && m->Enabled() ? m : nullptr;
    }
    /// One move of the player who does what the tutorial asks.
    void Play() {
        if (Dialog::Running()) {
            Click(Vector2{100, 100});
            Seconds(0.3f);
        } else if (RUzevivur::UI::Popup::Running()) {
            Seconds(1.5f);
            Click(Vector2{100, 100});
        } else if (auto at = Window(); at && !ScenesManager::Transitioning() && !StatsMainView::RankingUp()) {
            // The hand shows after its delay, a button slides into place; a window clicked once
            // already at this step (the stat points are spent a click at a time) is clicked again soon.
            Seconds(clickedAtStep_ == Tutorial::Step() ? 0.3f : 2.f);
            clickedAtStep_ = Tutorial::Step();
            if (auto again = Window()) {
                // A locked training card in the window is bought first, at its price under the card.
                Training::ButtonTraining* locked = LockedCardAt(*again);
                if (locked) Click(*locked->GetButtonBuy());
                else Click(*again);
            }
            Seconds(0.5f);
        } else if (auto* melee = static_cast<Training::TrainingMelee*>(Drill(MainStats::Melee)); melee) {
            trainingtest::MeleeBot bot(H());
            for (int i = 0; i < 30; ++i) bot.Frame(*melee);
        } else if (auto* defense = static_cast<Training::TrainingDefense*>(Drill(MainStats::Defense));
                   defense) {
            trainingtest::DefenseBot bot(H());
            for (int i = 0; i < 30; ++i) bot.Frame(*defense);
        } else if (auto* fight = W().FindObjectOfType<Combat::CombatManager>(); fight && !fight->CombatEnded()) {
            auto* panel = W().FindObjectOfType<Combat::HeroUI>(true);
            Combat::HeroController* controller = W().FindObjectOfType<Combat::HeroController>();
            if (panel && controller && controller->Queue().empty())
                for (const auto& ref : panel->BtnActions)
                    if (Combat::ButtonAction* b = ref.Get(); b && b->Owner().ActiveInHierarchy()) {
                        Click(*b);
                        break;
                    }
            Seconds(0.25f);
        } else {
            Seconds(0.25f);
        }
    }
    int clickedAtStep_ = -1;

    ::testing::AssertionResult PlayUntilStep(int step, float seconds) {
        const double end = W().GetClock().unscaledTime + seconds;
        while (W().GetClock().unscaledTime < end && Tutorial::Step() < step) Play();
        if (Tutorial::Step() >= step) return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << "stuck at step " << Tutorial::Step() << " in " << Scene();
        if (auto* fight = W().FindObjectOfType<Combat::CombatManager>()) {
            Combat::HeroController* controller = W().FindObjectOfType<Combat::HeroController>();
            failure << ": wave " << fight->WaveNum() << (fight->WaveRunning() ? " running" : " not running")
                    << (fight->CombatEnded() ? ", ended" : "") << (Dialog::Running() ? ", a dialog open" : "")
                    << (controller ? (controller->Queue().empty() ? ", queue empty" : ", queue busy") : ", no hero")
                    << (RUzevivur::UI::UISettings::UIClearAndUnpaused() ? "" : ", the UI gate closed")
                    << ", last dialog " << C().Resolve<engine::Ref<Dialog>>().Get()->DialogId();
            if (auto* screen = W().FindObjectOfType<Combat::CombatUI>())
                for (auto* b : {screen->ButtonBack(), screen->ButtonContinue(), screen->ButtonRetry(), screen->ButtonGoMap(),
                                screen->ButtonGoTraining()})
                    if (b && b->Owner().ActiveInHierarchy()) {
                        const auto* rt = b->Owner().GetComponent<engine::RectTransform>();
                        const Vector2 lo = PointOf(*rt, 0, 0), hi = PointOf(*rt, 1, 1);
                        failure << ", " << b->Owner().Name() << " at " << lo.x << "," << lo.y << " - " << hi.x << "," << hi.y;
                    }
        }
        if (Training::MainTraining::Running())
            if (auto* main = Find<Training::MainTraining>("MainTraining", ""))
                if (Training::TrainingManager* m = main->Manager(Training::MainTraining::Current()))
                    failure << ": drill " << engine::Str(Training::MainTraining::Current()) << " gained " << m->StatsGained;
        failure << (RUzevivur::UI::UISettings::UIClearAndUnpaused() ? "" : ", the UI gate closed")
                << (StatsMainView::RankingUp() ? " (a rank up)" : "");
        if (auto at = Window()) {
            failure << ", the window at " << at->x << "," << at->y << " over";
            for (const auto& hit : engine::EventSystem::Current().RaycastAll(*at))
                if (hit.graphic) failure << " " << hit.graphic->Owner().Name();
        }
        if (HeroMenu* menu = HeroMenu::Instance(); menu && menu->Owner().ActiveInHierarchy()) {
            failure << ", the hero menu open with " << Plain<HeroState>().StatsPoints() << " points";
            if (auto* stats = menu->GetComponentInChildren<TabStats>(true); stats && stats->Main("Melee")) {
                const auto* rt = stats->Main("Melee")->Owner().GetComponent<engine::RectTransform>();
                const Vector2 lo = PointOf(*rt, 0, 0), hi = PointOf(*rt, 1, 1);
                failure << ", the melee card " << lo.x << "," << lo.y << " - " << hi.x << "," << hi.y
                        << (stats->Main("Melee")->Unlocked ? "" : " locked");
            }
        }
        return failure << "\n" << Complaints();
    }
};

}  // namespace play
