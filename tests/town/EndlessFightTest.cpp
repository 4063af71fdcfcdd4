// The endless mode played from the town's boat on the real scenes: the popup opens on a click,
// Fight plays the generated stage in the combat scene, and back in the town the popup shows the
// result: after a win the index has advanced, the won shell pops and the save holds it; after a
// defeat the index stays.

#include <gtest/gtest.h>

#include "TownFixture.h"
#include "combat/CombatLoot.h"
#include "combat/CombatManager.h"
#include "combat/CombatUI.h"
#include "combat/FighterEnemy.h"
#include "engine/core/Input.h"
#include "engine/loc/Localization.h"
#include "persistence/SaveSystem.h"
#include "scenes/Dialog.h"
#include "scenes/MainBase.h"
#include "state/EndlessFight.h"
#include "state/EndlessGenerator.h"
#include "state/StageDataStru.h"
#include "state/EndlessState.h"
#include "state/StageData.h"
#include "state/XpHero.h"
#include "ui/ButtonNavigate.h"
#include "ui/Chest.h"
#include "ui/EndlessView.h"
#include "ui/LootManager.h"
#include "ui/Popup.h"
#include "ui/PopupEndless.h"
#include "ui/ZBButtonLite.h"

namespace gametest {
namespace {

/// The stage line of the popup: the stage word and the number.
std::string StageText(int n) {
    return engine::Localization::Get("Interface/PopUp/Endless/Stage") + " " + std::to_string(n);
}

using RUzevivur::UI::PopupEndless;

class EndlessFromTheBoat : public TownScene {
protected:
    EndlessFromTheBoat() {
        endless = State<EndlessState>();
        town->DebugUnlock();  // the boat among them
        // A hero far along, as one who plays the endless mode is: the foes' experience brings
        // no burst of level-ups.
        State<resources::XpHero>()->SetValue(1e12f);
    }

    PopupEndless* Popup() { return C().Resolve<engine::Ref<PopupEndless>>().Get(); }
    EndlessView* View() { return Popup()->Owner().GetComponentInChildren<EndlessView>(true); }

    /// From the town: the boat's click opens the popup, whose Fight leads into the combat scene.
    void FightFromTheBoat() {
        ButtonBuilding* boat = Building(ScenesId::None);
        ASSERT_NE(boat, nullptr);
        boat->Button()->Click.Invoke(boat->Owner());
        ASSERT_TRUE(H().RunUntil([&] { return Popup()->Owner().ActiveInHierarchy(); }, 60))
            << "the popup opens";
        Seconds(0.6f);
        ClickOn(*Popup()->confirm->GetComponent<engine::RectTransform>());
        ASSERT_TRUE(H().RunUntil(
            [&] { return W().ActiveSceneName() == "Combat" && Fight() && Fight()->CurrStageData(); }, 600));
        EXPECT_TRUE(Combat::CombatManager::IsEndless());
    }
    Combat::CombatManager* Fight() { return W().FindObjectOfType<Combat::CombatManager>(); }

    /// Plays the fight out: every foe struck down with the developer key when `win`, the hero left
    /// to the foes otherwise.
    void PlayOut(bool win) {
        Combat::CombatManager* fight = Fight();
        for (int i = 0; i < 4 * 240 && !fight->CombatEnded(); ++i) {
            if (::Dialog::Running()) {
                H().Click({100, 100});
            } else if (win && fight->WaveRunning()) {
                H().PressKey(engine::KeyCode::Space);
                Step();
                H().TapKey(engine::KeyCode::K);
                H().ReleaseKey(engine::KeyCode::Space);
            }
            Seconds(0.25f);
        }
        ASSERT_TRUE(fight->CombatEnded());
        auto* screen = W().FindObjectOfType<Combat::CombatUI>();
        ASSERT_TRUE(screen && screen->Result());
        EXPECT_EQ(*screen->Result(), win);
    }

    /// The way back to the town: the chest of a win opened, then the result's way out (Continue
    /// after a win, the other button after a defeat) clicked until the town is there; its first
    /// click takes whatever loot is still about.
    void BackToTown() {
        auto* screen = W().FindObjectOfType<Combat::CombatUI>();
        const bool won = *screen->Result();
        if (auto* loot = W().FindObjectOfType<Combat::CombatLoot>(); loot && won) {
            resources::Chest* chest = loot->Chest();
            ASSERT_NE(chest, nullptr);
            ASSERT_TRUE(H().RunUntil(
                [&] {
                    return chest->Owner().ActiveInHierarchy() && chest->Button() &&
                           chest->Button()->Enabled();
                },
                120 * 10));
            chest->Button()->Click.Invoke(chest->Owner());
            Seconds(2);
        }
        auto wayOut = [&] { return won ? screen->ButtonContinue() : screen->ButtonGoMap(); };
        ASSERT_TRUE(H().RunUntil([&] { return wayOut() && wayOut()->Owner().ActiveInHierarchy(); }, 600));
        Seconds(1);
        for (int i = 0; i < 6 && W().ActiveSceneName() == "Combat"; ++i) {
            if (RUzevivur::UI::Popup::Running())
                H().Click({100, 100});  // a new piece's popup
            else
                ClickOn(*wayOut()->GetComponent<engine::RectTransform>());
            Seconds(1);
        }
        ASSERT_TRUE(H().RunUntil(
            [&] { return W().ActiveSceneName() == "Town" && MainBase::bootedFrom() == ScenesId::None; },
            600));
        Step(2);
    }

    EndlessState* endless = nullptr;
};

TEST_F(EndlessFromTheBoat, AWinFromTheBoatAdvancesTheIndexPopsItsShellAndIsSaved) {
    Arrive();
    ASSERT_NO_FATAL_FAILURE(FightFromTheBoat());
    const std::string firstStage = "Combat" + std::to_string(State<Map::StageData>()->TotalNbCombat() + 1);
    EXPECT_EQ(Fight()->CurrStageData()->Id(), firstStage);
    EXPECT_EQ(Fight()->CurrStageData()->NbWaves(), 3);
    ASSERT_NO_FATAL_FAILURE(PlayOut(true));
    EXPECT_EQ(endless->StageIndex(), 1);
    ASSERT_NO_FATAL_FAILURE(BackToTown());

    // The popup is up again by itself, and its first shell has filled.
    EXPECT_TRUE(Popup()->Owner().ActiveInHierarchy());
    EXPECT_FALSE(::EndlessFight::Running());  // cleared by the town
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->stage->GetText(), StageText(2));
    EXPECT_EQ(View()->Shells()[0]->Image()->GetColor(), engine::Color::White());
    EXPECT_NE(View()->Shells()[1]->Image()->GetColor(), engine::Color::White());
    EXPECT_EQ(endless->StageIndexNew(), 1);
    const int slot = RUzevivur::SaveSystem::CurrentSlot();
    EXPECT_EQ(RUzevivur::SaveSystem::LoadFromSlot<int>("endlessStageIndex", slot), 1);
    EXPECT_EQ(RUzevivur::SaveSystem::LoadFromSlot<int>("endlessStageIndexNew", slot), 1);
    // Kept as the stage rules say: the endless id joins the saved stage table.
    EXPECT_NE(stages->State().Find(firstStage), nullptr);
}

TEST_F(EndlessFromTheBoat, ALostFightKeepsTheIndexAndTheSameStageWaits) {
    Arrive();
    ASSERT_NO_FATAL_FAILURE(FightFromTheBoat());
    const std::string stage = Fight()->CurrStageData()->Id();
    ASSERT_NO_FATAL_FAILURE(PlayOut(false));
    EXPECT_EQ(endless->StageIndex(), 0);
    ASSERT_NO_FATAL_FAILURE(BackToTown());
    EXPECT_TRUE(Popup()->Owner().ActiveInHierarchy());
    EXPECT_EQ(View()->stage->GetText(), StageText(1));
    for (const auto& s : View()->Shells()) EXPECT_NE(s->Image()->GetColor(), engine::Color::White());
    EXPECT_EQ(State<EndlessGenerator>()->GetNext()->Id(), stage);  // the retry meets the same stage
}

}  // namespace
}  // namespace gametest
