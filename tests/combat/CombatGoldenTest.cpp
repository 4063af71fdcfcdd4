// Pictures of the combat screen compared with tests/golden/combat/: a fight with statuses on
// both sides, a victory with its opened chest (its loot collected), a defeat, and the flute's
// notes panel.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/GoldenImage.h"

#include "CombatScene.h"
#include "combat/CombatLoot.h"
#include "combat/CombatManager.h"
#include "combat/CombatUI.h"
#include "ids/DmgText.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterHero.h"
#include "combat/FighterStatus.h"
#include "combat/HeroUI.h"
#include "combat/Status.h"
#include "ui/Chest.h"
#include "ui/LootManager.h"
#include "library/StatusIcon.h"
#include "combat/FighterUI.h"

using namespace Combat;

namespace {

// Real combat scene drawn at 640 by 360 with a fixed frame time of 1/30 s. Each test calls Start,
// brings the fight to one state, waits for the screen to settle, then calls Match.
class CombatPicture : public combattest::CombatScene {
protected:
    CombatPicture() : CombatScene(640, 360, 1.f / 30) {}

    void Start() {
        ASSERT_TRUE(Fight({"GoblinSword", "BatBlack", "GoblinSword"}));
        // Resolved after Fight, because Fight loads the scene whose container holds this hero.
        hero = Scene().Resolve<engine::Ref<FighterHero>>().Get();
        ASSERT_NE(hero, nullptr);
        Seconds(1);
    }
    // Ten times the maximum health, so a pool of 100 takes a blow of 1000 and death comes through
    // the ordinary damage path.
    void Kill(Fighter& f) { f.GetDamage(f.HealthPool().Max() * 10, DmgText::Normal); }
    void Match(const std::string& file) {
        engine::testing::golden::Comparison c = MatchGolden("combat/" + file);
        EXPECT_TRUE(c.matches) << c.message;
    }

    FighterHero* hero = nullptr;
};

}  // namespace

TEST_F(CombatPicture, AFightWithStatusesOnBothSides) {
    Start();
    CombatManager& fight = *Scene().Resolve<engine::Ref<CombatManager>>().Get();
    // Stops the test here if the wave is short, since index 1 is used below.
    ASSERT_GE(fight.Enemies().size(), 2u);
    fight.Enemies()[0]->Status().AddStatus(Status::Poison, 10);
    fight.Enemies()[0]->Status().AddStatus(Status::Weak, 10);
    fight.Enemies()[1]->Status().AddStatus(Status::Stun2, 10);
    hero->Status().AddStatus(Status::Shield, 10);
    hero->Status().AddStatus(Status::Regen3, 10);
    Seconds(1.5f);
    int shown = 0;
    // The panel may hold icons that show nothing, so only the visible ones are counted.
    for (const auto* icon : fight.Enemies()[0]->UI()->Owner().GetComponentsInChildren<RUzevivur::StatusIcon>(true))
        if (icon->Visible()) ++shown;
    EXPECT_EQ(shown, 2) << "the poison and the weakness on the first enemy's panel";
    Match("Fight.png");
}

TEST_F(CombatPicture, AVictoryWithItsChestOpened) {
    Start();
    CombatManager& fight = *Scene().Resolve<engine::Ref<CombatManager>>().Get();
    // Taken by value before the kills, so the loop does not walk the manager's own list while
    // deaths may change it.
    const auto wave = fight.Enemies();
    for (const auto& enemy : wave)
        if (enemy) Kill(*enemy);
    CombatLoot& loot = *Main()->loot;
    ASSERT_TRUE(Until([&] { return loot.Chest() && loot.Chest()->Owner().ActiveSelf(); }, 15)) << "the chest falls";
    // Time for the falling chest to land before it is opened.
    Seconds(2.5f);
    loot.openChest();
    Seconds(2);
    // A way out clicked: the bouncing pieces fly to their counters (their bounces are not pictured).
    loot.checkLootBeforeNavigate();
    auto* pieces = C().Resolve<engine::Ref<resources::LootManager>>().Get();
    // An empty pool means no piece is left on the field, so none can be pictured in mid-flight.
    ASSERT_TRUE(Until([&] { return pieces->PoolSize() == 0; }, 10));
    Seconds(2);
    Match("Victory.png");
}

TEST_F(CombatPicture, ADefeat) {
    Start();
    Kill(*hero);
    ASSERT_TRUE(Until([&] { return Main()->ui->Result().has_value(); }, 10));
    // The result is set before its screen has finished appearing, hence the wait.
    Seconds(4);
    Match("Defeat.png");
}

TEST_F(CombatPicture, TheFlutesNotes) {
    Start();
    Main()->ui->HeroUI()->SwitchFlutePanel();
    Seconds(1);
    Match("Flute.png");
}
