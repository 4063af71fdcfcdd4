// The pet garden: the owned pets on their spots, feeding through the panel's button (capped by
// the strongest enemy killed, denied without hunger or food), equipping and unequipping by a click,
// and a confirmed release that removes exactly that pet and is saved.
#include <gtest/gtest.h>

#include <cmath>

#include "GameScene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ids/ItemId.h"
#include "library/GameStats.h"
#include "persistence/SaveManager.h"
#include "state/ItemState.h"
#include "state/PetState.h"
#include "state/XPSettings.h"
#include "state/XpSystem.h"
#include "state/XpPet.h"
#include "town/ButtonBuilding.h"
#include "town/MainPetGarden.h"
#include "engine/render/GoldenImage.h"
#include "presentation/TargetSelect.h"
#include "state/PetData.h"
#include "town/PetDisplayer.h"
#include "town/PetInfoDisplayer.h"
#include "ui/PopupConfirmation.h"
#include "ui/TextPopAlert.h"
#include "ui/ZBButtonLite.h"
#include "ui/ZBButton.h"

namespace gametest {
namespace {

using Pet::PetDisplayer;
using Pet::PetState;
using Town::MainPetGarden;

class PetGarden : public GameScene {
protected:
    // The options are a parameter so that a derived fixture can ask for another picture size.
    explicit PetGarden(GameTestOptions options = GameTestOptions{"", false}) : GameScene(options) {
        pets = State<PetState>();
        items = State<ItemState>();
    }
    // A pet caught this way counts as new until SetIsNew(false) or a click on it.
    void Own(NpcId id, float totalXp = 0) { pets->Catch(id, totalXp); }
    void Visit() {
        Enter("PetsGarden");
        Seconds(0.5f);
        // The pointer belongs to the scene just entered, so each visit looks it up again. A failed
        // ASSERT leaves just this helper, not the test that called it.
        main = Find<MainPetGarden>();
        ASSERT_NE(main, nullptr);
    }
    void Click(engine::SceneObject& o) { ClickOn(*o.GetComponent<engine::RectTransform>()); }
    void ClickPet(NpcId id) {
        PetDisplayer* p = main->PetOf(id);
        ASSERT_NE(p, nullptr) << engine::Str(id);
        // The click goes to the rectangle of the pet's clickable part, found through the
        // displayer, so it follows the pet whichever spot it took.
        ClickOn(*p->Clickable()->Owner().GetComponent<engine::RectTransform>());
        Seconds(0.5f);
    }
    void Feed() {
        Click(main->panel->ButtonFeed()->Owner());
        Seconds(0.3f);
    }
    engine::RectTransform& PopupButton(const char* name) {
        auto* popup = Single<RUzevivur::UI::PopupConfirmation>();
        // The name is that of a child below the popup's "Content", such as "Cancel" or "Confirm".
        return *popup->Owner().FindChild("Content")->FindChild(name)->GetComponent<engine::RectTransform>();
    }
    const engine::AnimationCurve& Curve() {
        return C().Resolve<engine::Ref<resources::XPSettings>>()->XpNeededCurve();
    }
    int LevelOf(NpcId id) { return PetState::LevelOf(pets->Get(id).TotalXp(), Curve()); }
    float Total(NpcId id) { return pets->Get(id).TotalXp(); }
    /// The need of each level on the pet curve.
    int Need(int level) {
        // The needs are worked out with a separate XpSystem set up from the pet constants and the
        // game's own curve, so expected values follow a change of balance without edits here.
        RUzevivur::XpSystem xp;
        xp.SetEvolution(resources::XpPet::LevelMax, resources::XpPet::XpNeededBase, resources::XpPet::XpNeededMax,
                        Curve());
        return xp.GetNeededForLevel(level);
    }
    float TotalAtLevel(int level) {
        RUzevivur::XpSystem xp;
        xp.SetEvolution(resources::XpPet::LevelMax, resources::XpPet::XpNeededBase, resources::XpPet::XpNeededMax,
                        Curve());
        // This is the total at which the given level ends: a pet is at level 5 between
        // TotalAtLevel(4) and TotalAtLevel(5).
        return xp.GetTotalXpFromLevel(level);
    }
    PetState* pets = nullptr;
    ItemState* items = nullptr;
    MainPetGarden* main = nullptr;
};

TEST_F(PetGarden, OwnedPetsTakeTheFirstSpotsInListOrderAndNewOnesWearTheirMarker) {
    Own(NpcId::Turtle);
    Own(NpcId::BatBlack);
    Own(NpcId::MoleBrown);
    pets->Get(NpcId::MoleBrown).SetIsNew(false);
    Visit();
    ASSERT_EQ(main->Pets().size(), 3u);
    EXPECT_EQ(main->NbSpots(), 11u);
    // The pets were caught as Turtle, BatBlack, MoleBrown, so this order shows that the spots
    // follow the pet list and not the order of catching.
    const NpcId order[] = {NpcId::BatBlack, NpcId::MoleBrown, NpcId::Turtle};
    const engine::Vector2 spots[] = {{-700, -10}, {-360, 20}, {-20, 0}};
    for (size_t i = 0; i < 3; ++i) {
        PetDisplayer* p = main->Pets()[i].Get();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Id, order[i]);
        EXPECT_EQ(p->Rect()->AnchoredPosition(), spots[i]) << i;
        EXPECT_EQ(p->Alert()->ActiveSelf(), order[i] != NpcId::MoleBrown) << i;
        EXPECT_NE(p->SkelGraph(), nullptr);
    }
    // The spots the pets took are gone, the others stay as invisible placeholders.
    int placeholders = 0;
    // Pets and leftover placeholders are children of the same container and are told apart by the
    // PetDisplayer component. Eleven spots less three pets leave eight.
    engine::SceneObject& container = main->petContainer->Owner();
    for (size_t i = 0; i < container.ChildCount(); ++i)
        if (!container.Child(i)->GetComponent<PetDisplayer>()) ++placeholders;
    EXPECT_EQ(placeholders, 8);
    EXPECT_EQ(Unexpected(), "");
}

TEST_F(PetGarden, AClickEquipsThePetAndAClickOnTheEquippedOneUnequipsIt) {
    Own(NpcId::CrabRed);
    Own(NpcId::Mushroom);
    Visit();
    // With no pet equipped on entry the panel has nothing to show and stays hidden.
    EXPECT_FALSE(main->panel->Owner().ActiveSelf());
    ClickPet(NpcId::CrabRed);
    EXPECT_EQ(pets->Equipped(), NpcId::CrabRed);
    EXPECT_EQ(main->panel->CurrId(), NpcId::CrabRed);
    EXPECT_TRUE(main->panel->Owner().ActiveSelf());
    // Clicking clears the new flag in the state and the marker on the figure together; the pet not
    // clicked keeps its flag.
    EXPECT_FALSE(pets->Get(NpcId::CrabRed).IsNew());
    EXPECT_FALSE(main->PetOf(NpcId::CrabRed)->Alert()->ActiveSelf());
    EXPECT_TRUE(pets->Get(NpcId::Mushroom).IsNew());

    ClickPet(NpcId::Mushroom);  // the other pet takes its place in fights
    EXPECT_EQ(pets->Equipped(), NpcId::Mushroom);
    EXPECT_EQ(main->panel->CurrId(), NpcId::Mushroom);
    ClickPet(NpcId::Mushroom);
    EXPECT_EQ(pets->Equipped(), NpcId::None);
    ClickPet(NpcId::Mushroom);
    EXPECT_EQ(pets->Equipped(), NpcId::Mushroom);
}

TEST_F(PetGarden, TheTargetMarkerRingsTheEquippedPetAndLeavesWithIt) {
    Own(NpcId::CrabRed);
    Own(NpcId::Mushroom);
    // Equipping before the visit checks that the marker is placed on entry, without a click.
    pets->SetEquipped(NpcId::CrabRed);
    Visit();
    Combat::TargetSelect* marker = main->Marker();
    ASSERT_NE(marker, nullptr);
    auto at = [&](NpcId id) {
        const engine::Vector3 m = marker->GetTransform().Position(), p = main->PetOf(id)->GetTransform().Position();
        // Depth is left out of the comparison: the marker has to match the pet in x and y, within
        // 1e-4 for rounding.
        return std::abs(m.x - p.x) < 1e-4f && std::abs(m.y - p.y) < 1e-4f;
    };
    EXPECT_TRUE(marker->Owner().ActiveSelf());
    EXPECT_TRUE(at(NpcId::CrabRed));
    ClickPet(NpcId::Mushroom);
    EXPECT_TRUE(marker->Owner().ActiveSelf());
    EXPECT_TRUE(at(NpcId::Mushroom));
    ClickPet(NpcId::Mushroom);  // unequipped: the marker goes
    EXPECT_FALSE(marker->Owner().ActiveSelf());
    ClickPet(NpcId::Mushroom);
    EXPECT_TRUE(marker->Owner().ActiveSelf());
}

TEST_F(PetGarden, FoodAddsExperienceUpToTheStrongestEnemyKilled) {
    struct Row {
        const char* what;
        int petLevel;
        int strongest;
        int food;
        bool fed;
    };
    // The columns are the pet's level, the strongest enemy's level, the food in stock and whether
    // feeding should work. The refused rows separate the two causes: a pet at or above the
    // strongest enemy with food left, and a hungry pet with none.
    const Row rows[] = {
        {"two levels below", 5, 7, 2, true},
        {"one level below", 12, 13, 1, true},
        {"far below: sixteen levels at most", 3, 60, 1, true},
        {"at the strongest's level", 9, 9, 3, false},
        {"above it", 9, 4, 3, false},
        {"hungry without food", 5, 7, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Halfway through that level.
        const float start = (TotalAtLevel(r.petLevel - 1) + TotalAtLevel(r.petLevel)) / 2;
        // The rows share one game state, so experience, stat and food are written afresh for each,
        // and the garden is entered after that to be built from them.
        pets->SetTotalXp(NpcId::FoxHill, start);
        pets->SetEquipped(NpcId::FoxHill);
        pets->Get(NpcId::FoxHill).SetOwned(true);
        ASSERT_EQ(LevelOf(NpcId::FoxHill), r.petLevel);
        RUzevivur::GameStats::Set(GameStatsId::StrongestEnemyKilled, static_cast<float>(r.strongest));
        items->State().At(std::string(engine::Str(ItemId::PetFood))) = r.food;
        Visit();
        ASSERT_EQ(main->panel->CurrId(), NpcId::FoxHill);
        Feed();
        if (!r.fed) {
            // A refused feeding must leave both the experience and the stock exactly as they were.
            EXPECT_EQ(Total(NpcId::FoxHill), start);
            EXPECT_EQ(items->Get(ItemId::PetFood), r.food);
            // The "not hungry" hint is expected just when food was there to refuse; without food
            // the cause is another one.
            if (r.food > 0) { EXPECT_TRUE(main->panel->NotHungry()->Owner().ActiveSelf()); }
            continue;
        }
        float sum = 0;
        // Each level up to the limit adds its need divided by 1.5. For a pet at 3 and an enemy at
        // 60 the limit is min(60, 19), so levels 3 to 18 count, sixteen of them.
        for (int l = r.petLevel; l < std::min(r.strongest, r.petLevel + 16); ++l) sum += Need(l) / 1.5f;
        // The need of the current level is the least a feeding gives. At 12 against 13 the sum
        // holds a single term, Need(12) / 1.5, so the whole Need(12) is taken and the pet surely
        // leaves its level.
        const float gain = std::max(sum, static_cast<float>(Need(r.petLevel)));
        EXPECT_FLOAT_EQ(Total(NpcId::FoxHill), start + gain);
        EXPECT_EQ(items->Get(ItemId::PetFood), r.food - 1);
        EXPECT_GT(LevelOf(NpcId::FoxHill), r.petLevel);
        EXPECT_LE(LevelOf(NpcId::FoxHill), r.strongest);
        EXPECT_EQ(main->panel->LevelText()->GetText(), std::to_string(LevelOf(NpcId::FoxHill)));
    }
}

TEST_F(PetGarden, EachFeedingSoundsHigherUntilAPetIsClicked) {
    Own(NpcId::Stumpy);
    pets->SetEquipped(NpcId::Stumpy);
    // An enemy this strong keeps the pet hungry through both feedings, so neither is refused.
    RUzevivur::GameStats::Set(GameStatsId::StrongestEnemyKilled, 200);
    items->State().At(std::string(engine::Str(ItemId::PetFood))) = 5;
    Visit();
    EXPECT_FLOAT_EQ(main->LevelUpSfxPitch(), 1);
    Feed();
    Feed();
    // Two feedings raise the pitch from 1 by 0.1 each. The tolerance allows for the rounding of
    // repeated float additions.
    EXPECT_NEAR(main->LevelUpSfxPitch(), 1.2f, 1e-5);
    EXPECT_EQ(items->Get(ItemId::PetFood), 3);
    ClickPet(NpcId::Stumpy);
    EXPECT_FLOAT_EQ(main->LevelUpSfxPitch(), 1);
}

TEST_F(PetGarden, AConfirmedReleaseRemovesExactlyThatPetAndIsSaved) {
    Own(NpcId::MoskitoBlue);
    Own(NpcId::MoleDark);
    pets->SetEquipped(NpcId::MoleDark);
    Visit();
    ASSERT_EQ(main->panel->CurrId(), NpcId::MoleDark);
    Click(main->panel->ButtonRelease()->Owner());
    Seconds(0.5f);
    // Cancelling first shows that the release button by itself removes nothing; the pet goes with
    // the confirmation.
    ClickOn(PopupButton("Cancel"));
    Seconds(0.5f);
    EXPECT_TRUE(pets->Get(NpcId::MoleDark).Owned());
    EXPECT_EQ(main->Pets().size(), 2u);

    Click(main->panel->ButtonRelease()->Owner());
    Seconds(0.5f);
    ClickOn(PopupButton("Confirm"));
    Seconds(1.5f);
    EXPECT_FALSE(pets->Get(NpcId::MoleDark).Owned());
    EXPECT_TRUE(pets->Get(NpcId::MoskitoBlue).Owned());
    // PetState::Remove leaves the equipped id alone, so the garden has to clear it when the
    // released pet was the equipped one.
    EXPECT_EQ(pets->Equipped(), NpcId::None);
    ASSERT_EQ(main->Pets().size(), 1u);
    EXPECT_EQ(main->Pets()[0]->Id, NpcId::MoskitoBlue);
    EXPECT_EQ(Find<PetDisplayer>()->Id, NpcId::MoskitoBlue);  // the released one's figure is gone

    ASSERT_TRUE(State<System::SaveManager>()->Save());
    // Catching the pet again makes memory differ from the save, so the Load below has to bring
    // back the released state from the file.
    pets->Catch(NpcId::MoleDark, 0);
    ASSERT_TRUE(State<System::SaveManager>()->Load());
    EXPECT_FALSE(pets->Get(NpcId::MoleDark).Owned());
    EXPECT_TRUE(pets->Get(NpcId::MoskitoBlue).Owned());
}

TEST_F(PetGarden, FromASavedSlotWithTwoPetsTheTownLeadsInAndClicksFeedOneAndEquipTheOther) {
    Own(NpcId::MoleBrown);
    Own(NpcId::Turtle);
    pets->SetEquipped(NpcId::MoleBrown);
    RUzevivur::GameStats::Set(GameStatsId::StrongestEnemyKilled, 10);
    items->State().At(std::string(engine::Str(ItemId::PetFood))) = 1;
    ASSERT_TRUE(State<System::SaveManager>()->Save());
    // Removing the Turtle after saving means that it can be owned below only if Load restored it.
    pets->Remove(NpcId::Turtle);
    ASSERT_TRUE(State<System::SaveManager>()->Load());
    ASSERT_TRUE(pets->Get(NpcId::Turtle).Owned());

    Enter("Town");
    Seconds(1);
    Town::ButtonBuilding* garden = nullptr;
    for (Town::ButtonBuilding* b : W().FindObjectsOfType<Town::ButtonBuilding>(true))
        if (b->TargetScene() == ScenesId::PetsGarden) garden = b;
    ASSERT_NE(garden, nullptr);
    garden->Button()->Click.Invoke(garden->Owner());
    // The change of scene takes a number of frames, so the test runs until the garden is active,
    // with a bound in case it does not come.
    ASSERT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == "PetsGarden"; }, 600));
    Seconds(0.5f);
    // The garden was reached from the town and not through Visit, so the helpers' pointer has to
    // be set here before Feed or ClickPet uses it.
    main = Find<MainPetGarden>();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->panel->CurrId(), NpcId::MoleBrown);
    // The pet has no experience yet and so is at level 1, well below the enemy's 10; the one piece
    // of food must lift it.
    const int before = LevelOf(NpcId::MoleBrown);
    Feed();
    EXPECT_GT(LevelOf(NpcId::MoleBrown), before);
    EXPECT_EQ(items->Get(ItemId::PetFood), 0);
    ClickPet(NpcId::Turtle);
    EXPECT_EQ(pets->Equipped(), NpcId::Turtle);
    EXPECT_EQ(main->panel->CurrId(), NpcId::Turtle);
}

class PetGardenPicture : public PetGarden {
protected:
    PetGardenPicture() : PetGarden(GameTestOptions{"", false, 640, 360}) {}
};

TEST_F(PetGardenPicture, EveryKindOnItsSpotAndTheEquippedOneRinged) {
    pets->DebugUnlockAll();
    // Unlocking marks are reset so that the Turtle alone wears the new marker. The list also holds
    // None, which is no pet and is skipped.
    for (NpcId id : Pet::PetData::PetList)
        if (id != NpcId::None) pets->Get(id).SetIsNew(id == NpcId::Turtle);
    pets->SetEquipped(NpcId::FoxHill);
    Visit();
    Seconds(2);  // the figures idle, the marker pulses
    engine::testing::golden::Comparison c = MatchGolden("town/PetGarden.png");
    EXPECT_TRUE(c.matches) << c.message;
}

}  // namespace
}  // namespace gametest
