// The hero menu open over the town, drawn by the software renderer and compared with
// tests/golden/heromenu/: the stats tab of a hero of level 12 with Melee and Defense trained, the
// inventory on its armour grid with a few pieces owned and worn, and the skill tree with a few
// levels bought and the weapon special hovered.

#include <gtest/gtest.h>

#include <functional>

#include "ShellFixture.h"
#include "state/XpHero.h"
#include "state/EquipmentState.h"
#include "state/SkillState.h"
#include "heromenu/ButtonSkill.h"
#include "heromenu/HeroMenu.h"
#include "heromenu/TabSkills.h"
#include "persistence/SaveSystem.h"
#include "state/TrainingState.h"

namespace shell {
namespace {

/// Loads the town, lets `prepare` set the hero up and open the menu where it wants, waits a second
/// (then `settle`, when given, and half a second more) and compares the frame with the picture.
void MatchMenu(const std::string& picture, const std::function<void(engine::DiContainer&, HeroMenu&)>& prepare,
               const std::function<void(HeroMenu&)>& settle = {}) {
    {
        PictureWorld run(640, 360);
        RUzevivur::SaveSystem::Setup(4, true);
        ASSERT_TRUE(run.harness.GetWorld().LoadSceneNow("Town"));
        run.harness.Step(30);
        HeroMenu* menu = HeroMenu::Instance();
        ASSERT_NE(menu, nullptr);
        prepare(engine::ProjectContext::Get().Container(), *menu);
        run.harness.StepSeconds(1);
        if (settle) {
            settle(*menu);
            run.harness.StepSeconds(0.5f);
        }
        auto result = engine::testing::golden::MatchFile(run.picture.Capture(),
                                                         std::string(VIZE_GOLDEN_DIR) + "/heromenu/" + picture);
        EXPECT_TRUE(result.matches) << result.message;
    }
}

TEST(HeroMenuGolden, StatsTab) {
    MatchMenu("TabStats.png", [](engine::DiContainer& c, HeroMenu& menu) {
        auto& xp = *c.Resolve<resources::XpHero*>();
        xp.Increase(static_cast<float>(xp.GetTotalXpFromLevel(12)));
        auto& training = *c.Resolve<Training::TrainingState*>();
        training.Unlocked().At("Melee") = true;
        training.Unlocked().At("Defense") = true;
        menu.Open();
    });
}

TEST(HeroMenuGolden, InventoryTab) {
    MatchMenu("TabInventory.png", [](engine::DiContainer& c, HeroMenu& menu) {
        auto& equipment = *c.Resolve<EquipmentState*>();
        for (const char* piece : {"HelmetIron", "BodyIron", "ShieldBone", "Hand1Leather", "Shoulder1Chitin"})
            equipment.Unlock(piece, true);
        menu.Open();
        menu.SetTab(1, 1, -1);
    });
}

TEST(HeroMenuGolden, SkillsTab) {
    MatchMenu(
        "TabSkills.png",
        [](engine::DiContainer& c, HeroMenu& menu) {
            auto& training = *c.Resolve<Training::TrainingState*>();
            training.Unlocked().At("Melee") = true;
            training.Unlocked().At("Magic") = true;
            auto& skills = *c.Resolve<SkillState*>();
            skills.SetSkillPoints(3);
            skills.Get(SkillId::WeaponSpecial).SetLevel(2);
            skills.Get(SkillId::MagicMeleeRatio).SetLevel(1);
            menu.Open();
            menu.SetTab(2, -1, -1);
        },
        [](HeroMenu& menu) {
            engine::PointerEventData pointer;
            menu.GetComponentInChildren<TabSkills>(true)
                ->Button(static_cast<int>(SkillId::WeaponSpecial))
                ->OnPointerEnter(pointer);
        });
}

}  // namespace
}  // namespace shell
