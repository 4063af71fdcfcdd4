// The main road played as a player plays it, headless and seeded, on the game's own scenes and
// templates: only the harness's pointer and keys touch the game (the test reads the screens and
// states to know where to click and what to check). From the splash on an empty data folder:
// the title's four empty slots, a new game in slot 0, hero creation with a typed name and two
// face choices, the town, the map's first story stage won with clicks on the hero's buttons, its
// chest and the way back to the map and the town, the Barman heard, the blacksmith's next melee
// set, the hero menu (the sword on, the points spent), the training camp's melee drill for 20
// seconds of cuts, the market's first rod,
// the map's first fishing spot with one cast and one catch and back to the map, the escape
// menu's way to the title, slot 0's preview, and continuing slot 0 into the same saved state.
// Any error, sanitizer report or warning not on the allow-list fails it.

#include <gtest/gtest.h>

#include "Road.h"
#include "TutorialRoad.h"

namespace play {
namespace {

TEST_P(Road, FromAnEmptyTitleAlongTheMainRoadBackToTheSameSave) {
    // ---- the title on an empty data folder ----
    ASSERT_TRUE(W().LoadSceneNow("Splash"));
    ASSERT_TRUE(To("MainTitle"));
    auto* title = Find<System::MainTitle>("MainTitle", "");
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->SaveSlots().size(), 4u);
    for (const auto& ref : title->SaveSlots()) {
        RUzevivur::SaveSlot* slot = ref.Get();
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->empty.Get()->ActiveInHierarchy()) << "slot " << slot->SlotIndex() << " looks empty";
        EXPECT_FALSE(SaveSystem::SlotExists(slot->SlotIndex()));
    }
    Seconds(1);  // the title comes out of black; its slots take clicks once it is in
    Click(*title->SaveSlots().at(0).Get());
    ASSERT_TRUE(To("HeroCreation"));

    // ---- hero creation: two face choices on their sliders and a typed name ----
    auto* creation = Find<Hero::MainHeroCreation>("MainHeroCreation", "");
    ASSERT_NE(creation, nullptr);
    Seconds(1);  // the fade-in
    auto& skin = Skin();
    for (auto [slot, at] : {std::pair{V::Eyes, 0.85f}, std::pair{V::Mouth, 0.3f}}) {
        Hero::SkinSelector* selector = creation->Selector(slot);
        ASSERT_NE(selector, nullptr) << slot;
        const std::string before = skin.GetAttachment(slot);
        const auto* bar = selector->GetSlider()->Owner().GetComponent<engine::RectTransform>();
        Click(PointOf(*bar, at, 0.5f));
        EXPECT_NE(skin.GetAttachment(slot), before) << slot << " chosen on its slider";
    }
    const std::string eyes = skin.GetAttachment(V::Eyes), mouth = skin.GetAttachment(V::Mouth);
    Click(*creation->NameInput());
    // The field offers a random name: the player clears it with the keys.
    for (int i = 0; i < 24; ++i) {
        H().TapKey(KeyCode::Backspace);
        H().TapKey(KeyCode::Delete);
    }
    Type("rook");
    Step();
    EXPECT_EQ(creation->NameInput()->GetText(), "ROOK");
    Click(*Find<RUzevivur::UI::ZBButton>("MainHeroCreation", "UI/ButtonProceed"));
    // The tutorial begins; this road takes the developer's way past it (its own play is the
    // tutorial's test), which leaves the state the whole tutorial gives.
    ASSERT_TRUE(H().RunUntil([] { return Tutorial::Running(); }, 120));
    Seconds(1);
    Chord({KeyCode::Space, KeyCode::C}, KeyCode::T);
    EXPECT_FALSE(Tutorial::Running());
    ASSERT_TRUE(To("Town"));
    EXPECT_EQ(HeroState::Name(), "ROOK");
    EXPECT_EQ(skin.GetAttachment(V::Eyes), eyes);
    EXPECT_EQ(skin.GetAttachment(V::Mouth), mouth);
    EXPECT_TRUE(SaveSystem::SlotExists(0));

    // ---- the map, the first story stage, a fight won with clicks on the hero's action buttons,
    // the chest's loot counted, and back to the map with the next stage open ----
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    ASSERT_NO_FATAL_FAILURE(ClickStage("Combat0"));
    ASSERT_TRUE(To("Combat"));
    ASSERT_NO_FATAL_FAILURE(WinTheFight());
    {
        auto* loot = W().FindObjectOfType<Combat::CombatLoot>();
        ASSERT_NE(loot, nullptr);
        const float purse = Plain<resources::Money>().Value();
        const float xp = Plain<resources::XpHero>().Value();
        resources::Chest* chest = loot->Chest();
        ASSERT_NE(chest, nullptr);
        ASSERT_TRUE(H().RunUntil([&] { return chest->Owner().ActiveInHierarchy() && chest->Button() &&
                                             chest->Button()->Enabled(); }, 120 * 10))
            << "the chest of a first win falls";
        Click(ScreenCentreOfCollider(chest->Owner()));
        EXPECT_TRUE(loot->ChestOpened()) << "the chest opens at a click";
        auto* pieces = W().FindObjectOfType<resources::LootManager>();
        ASSERT_NE(pieces, nullptr);
        ASSERT_TRUE(H().RunUntil([&] { return pieces->PoolSize() == 0 && !RUzevivur::UI::Popup::Running(); }, 120 * 15))
            << "the loot is collected";
        EXPECT_GT(Plain<resources::Money>().Value(), purse) << "the loot is counted into the purse";
        EXPECT_GE(Plain<resources::XpHero>().Value(), xp);
    }
    auto* screen = W().FindObjectOfType<Combat::CombatUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(H().RunUntil([&] { return screen->ButtonContinue() && screen->ButtonContinue()->Owner().ActiveInHierarchy(); }, 600));
    Seconds(1);
    Click(*screen->ButtonContinue());
    ASSERT_TRUE(To("Map"));
    EXPECT_EQ(Plain<Map::StagesState>().GetState("Combat0"), Map::StageState::Complete);
    EXPECT_EQ(Plain<Map::StagesState>().GetState("Combat1"), Map::StageState::Unlocked);
    ASSERT_NO_FATAL_FAILURE(SettleMap("Combat1"));
    ASSERT_NO_FATAL_FAILURE(ClickStage("Town"));  // the town is in view: its own place on the map
    ASSERT_TRUE(To("Town"));

    // ---- the tavern: the Barman has words after the first win (the training camp waits for
    // them); he is clicked and heard out ----
    ASSERT_NO_FATAL_FAILURE(HearTheBarmanAndLeave());

    // ---- the blacksmith: the next melee set, paid with money the test grants through the
    // developer shortcut (Space, B and keypad 3: 10^8 copper), so the purchase does not hang on
    // what the first chest drew ----
    auto& money = Plain<resources::Money>();
    Chord({KeyCode::Space, KeyCode::B}, KeyCode::Keypad3);
    ASSERT_GE(money.Value(), 1e8f);
    SetId bought{};
    ASSERT_NO_FATAL_FAILURE(ForgeNextMeleeSet(bought));
    const std::string sword = EquipmentIds("Sword", bought).Full;

    // ---- the hero menu from the portrait: the bought sword on, the stat points spent. One fight's
    // experience is short of a level, so the test grants one through the developer shortcut
    // (Space, X and U) ----
    const int level = Plain<resources::XpHero>().Level();
    Chord({KeyCode::Space, KeyCode::X}, KeyCode::U);
    ASSERT_EQ(Plain<resources::XpHero>().Level(), level + 1);
    Seconds(3);  // the level-up shows on the top bar first
    ASSERT_NO_FATAL_FAILURE(OpenHeroMenu());
    HeroMenu* heroMenu = HeroMenu::Instance();
    auto& hero = Plain<HeroState>();
    auto* stats = heroMenu->GetComponentInChildren<TabStats>(true);
    ASSERT_GT(hero.StatsPoints(), 0) << "the level's points to spend";
    for (int i = 0; i < 200 && hero.StatsPoints() > 0; ++i) Click(*stats->Main("Defense"));
    EXPECT_EQ(hero.StatsPoints(), 0) << "every point spent";
    Seconds(5);  // a rank-up may play
    Click(*heroMenu->MainTabs()->Tabs().at(1).btn);
    TabInventory* inventory = heroMenu->Inventory();
    Click(*inventory->Tabs()->Tabs().at(0).btn);
    ASSERT_NE(inventory->List()->Find(sword), nullptr) << sword << " listed";
    Click(*inventory->List()->Find(sword));
    EXPECT_EQ(skin.GetAttachment("Weapon"), sword);
    Click(*heroMenu->ButtonBack());
    Seconds(0.5f);
    EXPECT_FALSE(heroMenu->Owner().ActiveSelf());

    // ---- the training camp: the melee drill for twenty seconds of cuts ----
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Training"));
    Seconds(1);
    Training::TrainingUI* ui = Training::MainTraining::UI();
    ASSERT_NE(ui, nullptr);
    Training::ButtonTraining* melee = nullptr;
    for (Training::ButtonTraining* card : ui->ButtonsTraining())
        if (card->Stats() == MainStats::Melee) melee = card;
    ASSERT_NE(melee, nullptr);
    Click(*melee->GetButtonBuy());
    Seconds(1);
    ASSERT_TRUE(melee->Unlocked());
    Click(*melee);
    Seconds(2.1f);
    Click(Vector2{100, 100});  // the instruction popup closes at a click
    Seconds(0.5f);
    auto* drill = static_cast<Training::TrainingMelee*>(
        Find<Training::MainTraining>("MainTraining", "")->Manager(MainStats::Melee));
    ASSERT_TRUE(drill && drill->Enabled()) << "the drill runs";
    const float meleeBefore = hero.GetStats(MainStats::Melee);
    trainingtest::MeleeBot bot(H());
    int seen = 0;
    for (int i = 0; i < 120 * 20; ++i) seen += bot.Frame(*drill) > 0;
    EXPECT_GT(seen, 0);
    EXPECT_GT(drill->StatsGained, 0) << "twenty seconds of cuts gain melee points";
    Click(*ui->ButtonBack());
    Seconds(2);
    EXPECT_FALSE(Training::MainTraining::Running());
    // The result counts the points into the card, shows the medals and the experience, then saves.
    for (int i = 0; i < 600 && Training::TrainingResult::Running(); ++i) Seconds(0.1f);
    EXPECT_FALSE(Training::TrainingResult::Running());
    EXPECT_GT(hero.GetStats(MainStats::Melee), meleeBefore);
    // The market opens after three fights won, the museum after five, the home after twelve: the
    // test counts the seventeen after the first won through the saved stage states (they are not
    // played here), so the town opens them on the way back.
    auto& stages = Plain<Map::StagesState>();
    for (int i = 1; i < 18; ++i) stages.SetState("Combat" + std::to_string(i), Map::StageState::Complete);
    Click(*ui->ButtonBack());
    ASSERT_TRUE(To("Town"));
    Seconds(3);  // the market's opening plays

    // ---- the market: the unique cards on sale bought, visit after visit, until the first rod is
    // among them; then the rod ----
    Town::ButtonBuyItem* rod = nullptr;
    for (int visit = 0; visit < 4 && !rod; ++visit) {
        ASSERT_NO_FATAL_FAILURE(EnterBuilding("Market"));
        Seconds(2.5f);
        auto* market = Find<Town::MainMarket>("MainMarket", "");
        ASSERT_NE(market, nullptr);
        ASSERT_NO_FATAL_FAILURE(HearOut());
        rod = market->CardOf(ItemId::Rod1);
        if (!rod) {
            std::vector<engine::Ref<Town::ButtonBuyItem>> fan = market->BtnUnique();
            for (const auto& ref : fan)
                if (ref && ref->Owner().ActiveSelf()) {
                    ASSERT_NO_FATAL_FAILURE(Buy(*ref.Get()));
                }
        } else {
            ASSERT_NO_FATAL_FAILURE(Buy(*rod));
            EXPECT_EQ(Plain<ItemState>().Get(ItemId::Rod1), 1);
        }
        Click(*Find<RUzevivur::UI::ZBButton>("MainMarket", "UI/ButtonBack"));
        ASSERT_TRUE(To("Town"));
    }
    ASSERT_NE(rod, nullptr) << "the first rod came on sale";

    // ---- the map, the first fishing spot, one cast and one catch ----
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    ASSERT_NO_FATAL_FAILURE(FishAtTheFirstSpot());

    // ---- the escape menu's way back to the title ----
    const std::string dump = Dump();
    EscapeMenu* menu = C().Resolve<engine::Ref<EscapeMenu>>().Get();
    ASSERT_NE(menu, nullptr);
    Click(*menu->BtnEscapeMenu());
    Seconds(0.6f);
    ASSERT_TRUE(menu->Menu()->Visible());
    Click(*menu->Menu()->Owner().FindChild("ButtonTitle")->GetComponent<RUzevivur::UI::ZBButton>());
    ASSERT_TRUE(To("MainTitle"));

    // ---- slot 0's preview: the name, the level, the play time saved ----
    title = Find<System::MainTitle>("MainTitle", "");
    RUzevivur::SaveSlot& slot0 = *title->SaveSlots().at(0).Get();
    EXPECT_EQ(slot0.heroName.Get()->GetText(), "ROOK");
    EXPECT_EQ(slot0.heroLevel.Get()->GetText(), std::to_string(Plain<resources::XpHero>().Level()));
    const auto saved = SaveSystem::LoadDictionaryFromSlot<float>("gameStats", 0);
    const float played = saved.At(std::string(engine::Str(GameStatsId::TotalGameTime)));
    EXPECT_GT(played, 25.f) << "at least the drill's twenty seconds and the screens around it";
    EXPECT_EQ(slot0.timePlayed.Get()->GetText(), TimeHelper::HMFromSec(played));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(SaveSystem::SlotExists(i));

    // ---- continuing slot 0 restores what was saved ----
    Seconds(1);
    Click(slot0);
    ASSERT_TRUE(To("Town"));
    EXPECT_EQ(Dump(), dump);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Road, ::testing::Values(12345u, 20261228u));

TEST_P(TutorialRoad, FromANewHeroThroughTheShipwreckTheLostFightTheCampTheSmithAndTheBossToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(PlayTheTutorialToItsEnd());
    EXPECT_EQ(Scene(), "Map");
}

// Quitting in the middle of the tutorial saves nothing: its slot still holds no hero and starts a
// new game, while a slot with a saved hero beside it continues into its own saved state.
TEST_P(TutorialRoad, QuittingMidTutorialSavesNothingAndEachSlotStartsFromWhatItHolds) {
    ASSERT_TRUE(W().LoadSceneNow("Splash"));
    ASSERT_TRUE(To("MainTitle"));
    auto newGame = [&](int slot) {
        auto* title = Find<System::MainTitle>("MainTitle", "");
        ASSERT_NE(title, nullptr);
        Seconds(1);
        Click(*title->SaveSlots().at(slot).Get());
        ASSERT_TRUE(To("HeroCreation"));
        Seconds(1);
        Click(*Find<RUzevivur::UI::ZBButton>("MainHeroCreation", "UI/ButtonProceed"));
        ASSERT_TRUE(H().RunUntil([] { return Tutorial::Running(); }, 120));
    };
    auto toTitle = [&] {
        EscapeMenu* menu = C().Resolve<engine::Ref<EscapeMenu>>().Get();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(H().RunUntil([] { return RUzevivur::UI::UISettings::UIClearAndUnpaused(); }, 120 * 10));
        Seconds(0.5f);
        Click(*menu->BtnEscapeMenu());
        Seconds(0.6f);
        ASSERT_TRUE(menu->Menu()->Visible()) << "the pause button opens the menu";
        Click(*menu->Menu()->Owner().FindChild("ButtonTitle")->GetComponent<RUzevivur::UI::ZBButton>());
        ASSERT_TRUE(To("MainTitle"));
    };
    // Slot 1: a hero past the tutorial by the developer's way, saved in the town.
    ASSERT_NO_FATAL_FAILURE(newGame(1));
    Seconds(1);
    Chord({KeyCode::Space, KeyCode::C}, KeyCode::T);
    ASSERT_TRUE(To("Town"));
    ASSERT_TRUE(SaveSystem::SlotExists(1));
    const std::string saved = Dump();
    ASSERT_NO_FATAL_FAILURE(toTitle());

    // Slot 0: a new hero quits once the town has taken over from the wreck.
    ASSERT_NO_FATAL_FAILURE(newGame(0));
    ASSERT_TRUE(PlayUntilStep(Tutorial::StepClickMap.front(), 60));
    Seconds(1);
    ASSERT_NO_FATAL_FAILURE(toTitle());
    EXPECT_FALSE(Tutorial::Running()) << "the title stops it";
    EXPECT_FALSE(SaveSystem::SlotExists(0)) << "nothing was saved while it ran";
    auto* title = Find<System::MainTitle>("MainTitle", "");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->SaveSlots().at(0).Get()->empty.Get()->ActiveInHierarchy()) << "slot 0 looks empty";

    // Slot 1 continues into its saved state, with no tutorial.
    Seconds(1);
    Click(*title->SaveSlots().at(1).Get());
    ASSERT_TRUE(To("Town"));
    EXPECT_FALSE(Tutorial::Running());
    EXPECT_EQ(Dump(), saved);
    ASSERT_NO_FATAL_FAILURE(toTitle());

    // Slot 0 starts a new game, and the tutorial from its first step.
    ASSERT_NO_FATAL_FAILURE(newGame(0));
    EXPECT_EQ(Tutorial::Step(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seed, TutorialRoad, ::testing::Values(12345u));

}  // namespace
}  // namespace play
