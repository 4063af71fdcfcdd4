// A play of the hero menu from the town's portrait with the harness's pointer: points spent on a
// stat, a weapon and a ring put on, a skill bought, the menu closed by its back button; the slot
// read back by a fresh start from the title holds exactly what the menu left.

#include <gtest/gtest.h>

#include "TownMenuFixture.h"
#include "state/XpHero.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/skeleton/Skeleton.h"
#include "library/ZBAnimation.h"
#include "presentation/HeroDisplay.h"
#include "state/EquipmentState.h"
#include "scenes/HeroAvatar.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/SkillState.h"
#include "heromenu/ButtonEquipmentList.h"
#include "heromenu/ButtonSkill.h"
#include "heromenu/ButtonStats.h"
#include "heromenu/HeroMenu.h"
#include "heromenu/TabAnimation.h"
#include "heromenu/TabInventory.h"
#include "heromenu/TabSkills.h"
#include "heromenu/TabStats.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "state/HeroSkinDefault.h"
#include "state/VizeSkin.h"
#include "state/Tutorial.h"
#include "app/MainTitle.h"
#include "state/TrainingState.h"
#include "ui/SaveSlot.h"
#include "ui/TabSystem.h"
#include "ui/UISettings.h"

namespace shell {
namespace {

class Play : public TownMenu {
protected:
    AnimationArmature::VizeSkin& Skin() { return *C().Resolve<AnimationArmature::VizeSkin*>("SkinHero"); }
    /// Moves the pointer onto the object's rectangle and clicks there.
    void Tap(engine::SceneObject& o) {
        auto* canvas = o.GetComponentInParent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << o.Name();
        engine::Rect r = canvas->ScreenRectOf(*o.GetComponent<engine::RectTransform>());
        H().MovePointer({r.x + r.width / 2, r.y + r.height / 2});
        Step();
        H().PressMouse(0);
        Step();
        H().ReleaseMouse(0);
        Step();
    }
    /// The title, then the current slot continued up to the town.
    void ContinueFromTitle() {
        ASSERT_TRUE(W().LoadSceneNow("MainTitle"));
        Step(40);
        auto* title = W().ActiveScene().FindRoot("MainTitle")->GetComponent<System::MainTitle>();
        ASSERT_NE(title, nullptr);
        title->SaveSlots().at(static_cast<size_t>(RUzevivur::SaveSystem::CurrentSlot()))->OnPointerDown();
        ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "Town"; }, 400)) << ActiveScene();
    }
    std::string Dump() {
        std::string out;
        for (const auto& [slot, state] : Skin().SlotState())
            out += slot + "=" + state.Attachment() + (state.Hidden() ? "(hidden)" : "") + ";";
        auto& hero = Plain<HeroState>();
        for (const char* s : {"Melee", "Range", "Magic", "Defense", "Agility"})
            out += std::string(s) + ":" + std::to_string(hero.Stats().At(s)) + ";";
        out += "points:" + std::to_string(hero.StatsPoints()) + ";";
        auto& skills = Plain<SkillState>();
        out += "skillPoints:" + std::to_string(skills.SkillPoints()) + ";";
        for (const auto& [id, state] : skills.State()) out += id + "=" + std::to_string(state.Level()) + ";";
        for (const auto& [id, state] : Plain<EquipmentState>().State())
            if (state.Owned()) out += id + (state.IsNew() ? "*" : "") + ";";
        return out;
    }
};

TEST_F(Play, FromThePortraitToASavedSlot) {
    auto& xp = Plain<resources::XpHero>();
    xp.Increase(static_cast<float>(xp.GetTotalXpFromLevel(12)));
    Plain<Training::TrainingState>().Unlocked().At("Melee") = true;
    Plain<EquipmentState>().Unlock("SwordIron", true);
    Plain<EquipmentState>().Unlock("RingAIron", true);
    Plain<SkillState>().SetSkillPoints(2);
    Seconds(3);  // the level-up shows on the top bar first

    auto* avatar = W().ActiveScene().FindRoot("UI")->FindPath("HeroAvatar")->GetComponent<Hero::HeroAvatar>();
    ASSERT_NE(avatar, nullptr);
    ASSERT_TRUE(RUzevivur::UI::UISettings::UIClearAndUnpaused());
    Tap(avatar->Button()->Owner());
    Seconds(0.4f);
    ASSERT_TRUE(menu->Animation()->IsOpen());

    auto* stats = menu->GetComponentInChildren<TabStats>(true);
    const float melee = Plain<HeroState>().Stats().At("Melee");
    Tap(stats->Main("Melee")->Owner());
    EXPECT_GT(Plain<HeroState>().Stats().At("Melee"), melee) << "points spent";
    Seconds(5);  // a rank-up may play

    Tap(menu->MainTabs()->Tabs().at(1).btn->Owner());
    EXPECT_EQ(menu->CurrTab(), Tabs::INVENTORY);
    TabInventory* inventory = menu->Inventory();
    Tap(inventory->Tabs()->Tabs().at(0).btn->Owner());
    Tap(inventory->List()->Find("SwordIron")->Owner());
    EXPECT_EQ(Skin().GetAttachment("Weapon"), "SwordIron");
    Tap(inventory->Tabs()->Tabs().at(3).btn->Owner());
    Step();
    Tap(inventory->List()->Find("RingAIron")->Owner());
    EXPECT_TRUE(Skin().GetAttachment("Ring1") == "RingAIron" || Skin().GetAttachment("Ring2") == "RingAIron");

    Tap(menu->MainTabs()->Tabs().at(2).btn->Owner());
    auto* skills = menu->GetComponentInChildren<TabSkills>(true);
    Tap(skills->Button(static_cast<int>(SkillId::WeaponSpecial))->Owner());
    EXPECT_EQ(Plain<SkillState>().Get(SkillId::WeaponSpecial).Level(), 1) << "a skill bought";

    Tap(menu->ButtonBack()->Owner());
    Seconds(0.5f);
    EXPECT_FALSE(menu->Owner().ActiveSelf());
    const std::string dump = Dump();

    // A fresh start from the title continues the slot as the menu left it.
    Skin().SetSlotState(Hero::HeroSkinDefault::Default());
    Plain<SkillState>().SetState(SkillState::DefaultState());
    EXPECT_NE(Dump(), dump);
    ContinueFromTitle();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Dump(), dump);
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

// The figure of the inventory is dressed from the saved skin the first time the menu opens after
// Continue, as the equipment list and the portrait already are.
TEST_F(Play, TheFigureWearsTheSavedLookTheFirstTimeTheMenuOpensAfterContinue) {
    Plain<EquipmentState>().Unlock("SwordIron", true);
    Skin().SetAttachment("Weapon", "SwordIron");
    Skin().SetAttachment("Hair", "4");
    const engine::Color hair{0.85f, 0.3f, 0.1f, 1};
    Skin().SetColor("Hair", hair);
    ASSERT_TRUE(C().Resolve<System::SaveManager*>()->Save());

    // The states back to a new hero's, then the slot continued from the title.
    Skin().SetSlotState(Hero::HeroSkinDefault::Default());
    ContinueFromTitle();
    if (HasFatalFailure()) return;
    Seconds(3);  // the arrival settles
    ASSERT_EQ(Skin().GetAttachment("Weapon"), "SwordIron") << "the slot was read back";

    menu = HeroMenu::Instance();
    ASSERT_NE(menu, nullptr);
    OpenOn(Tab::Inventory);
    Hero::HeroDisplay* figure = menu->Inventory()->HeroFigure();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->Anim(), nullptr);
    engine::Skeleton* skeleton = figure->Anim()->Skeleton();
    ASSERT_NE(skeleton, nullptr);
    struct Case {
        const char* slot;
        const char* attachment;
    };
    for (const Case& c : {Case{"Weapon", "SwordIron"}, Case{"Hair", "4"}}) {
        engine::Slot* slot = skeleton->FindSlot(c.slot);
        ASSERT_NE(slot, nullptr) << c.slot;
        ASSERT_NE(slot->GetAttachment(), nullptr) << c.slot;
        EXPECT_EQ(slot->GetAttachment()->name, c.attachment) << c.slot;
    }
    const engine::Color shown = skeleton->FindSlot("Hair")->color;
    EXPECT_NEAR(shown.r, hair.r, 1e-3f);
    EXPECT_NEAR(shown.g, hair.g, 1e-3f);
    EXPECT_NEAR(shown.b, hair.b, 1e-3f);
}

}  // namespace
}  // namespace shell
