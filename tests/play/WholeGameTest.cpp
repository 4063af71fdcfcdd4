// The whole game played as a player plays it, headless and seeded, through the harness's pointer,
// keys and text only (the test reads the screens and states to know where to click and what to
// check). From the title on an empty data folder: a new game in slot 0, hero creation with a
// typed name, the whole tutorial (its scripted defeat), chapter 1 on the map up to its eighth
// stage (a defeat retried where one falls, skills, potions, the chests of first wins), the Barman
// heard, the melee and defense drills played, the market's potions, the hero's points spent, the
// blacksmith's next set forged and its sword put on, the museum's hall with Mushy fed and each of
// its rooms, the market's first rod and a catch landed at the map's first fishing spot, the camp's
// range, magic and agility cards bought and those three drills played to their result; then the
// market's flute, a certain defeat at a stage of the last chapter and the defeat screen's retry,
// a pet tamed with the flute and the mercenary beaten at his stage, the mercenary hired at the
// tavern and fighting the next stage beside the hero, a part of the home built after the twelfth
// win, the pet fed in the pet garden, Zaze beaten at the last stage of the map and one endless
// fight from the boat's popup; and the escape menu's way to the title. Slot 0 continued gives back
// every entry of the saved record as it was, every entry the save knows among them.
//
// Developer shortcuts (real keys, debug builds only) keep the run within minutes where the game
// asks for hours of play; each makes the purse full, the hero strong or the map open, never
// plays an action the road checks:
// - Space, B and keypad 3: 10^8 copper, for the three 400-copper drill cards (a stage pays some
//   eighty copper here), the flute, the contract, the home's part and the pet food.
// - Space and A on the map: every stage open (none won), so that a stage of the last chapter can
//   be lost for certain and Zaze's stage fought.
// - Space, X and U: 290 levels, and Space held with the button on a stat: their points poured in;
//   Space and A in the hero menu: every piece of equipment owned, the best then put on through the
//   menu's own button. The chapter-1 hero lost its eighth stage three times in a row, and only a
//   hero of the last levels beats Zaze.

#include <gtest/gtest.h>

#include <tuple>

#include "AgilityBot.h"
#include "MagicBot.h"
#include "RangeBot.h"
#include "Road.h"
#include "SavedRecord.h"
#include "TutorialRoad.h"
#include "combat/ButtonItem.h"
#include "combat/ButtonNote.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterHero.h"
#include "combat/FighterMerc.h"
#include "combat/FighterTaming.h"
#include "combat/TargetController.h"
#include "state/HomeState.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "town/ButtonBuild.h"
#include "town/ButtonBuilding.h"
#include "town/ButtonHireMerc.h"
#include "town/HomePart.h"
#include "town/HomeTopMenu.h"
#include "town/MainHome.h"
#include "town/MainPetGarden.h"
#include "town/MainTavern.h"
#include "town/PetDisplayer.h"
#include "town/PetInfoDisplayer.h"
#include "ui/EndlessView.h"
#include "ui/PopupEndless.h"
#include "app/MainCredits.h"
#include "state/EndlessState.h"
#include "state/GameStatsHelper.h"
#include "state/TownState.h"
#include "training/TrainingAgility.h"
#include "training/TrainingMagic.h"
#include "training/TrainingRange.h"
#include "training/TrainingDefense.h"

namespace play {
namespace {

class WholeGame : public TutorialRoad {
protected:
    /// One fight to its end. A player who acts clicks the hero's first usable action whenever the
    /// queue is empty, and a potion once and again whenever the hero is below half his life; with
    /// a flute on hand he first plays the aimed pet kind's melody when he owns none of it yet (the
    /// third melody tames it). A player who does not act leaves the hero to his own strikes. The
    /// result, or none when the fight did not end in four minutes.
    std::optional<bool> Fight(bool act = true) {
        auto* fight = W().FindObjectOfType<Combat::CombatManager>();
        auto* screen = W().FindObjectOfType<Combat::CombatUI>();
        auto* panel = W().FindObjectOfType<Combat::HeroUI>(true);
        if (!fight || !screen || !panel) return std::nullopt;
        for (int i = 0; i < 4 * 240 && !fight->CombatEnded(); ++i) {
            Combat::HeroController* controller = W().FindObjectOfType<Combat::HeroController>();
            auto* hero = W().FindObjectOfType<Combat::FighterHero>();
            if (auto* merc = W().FindObjectOfType<Combat::FighterMerc>(); merc && merc->Owner().ActiveInHierarchy())
                mercSeen_ = merc->Id();
            if (Dialog::Running()) {
                Click(Vector2{100, 100});  // the stage's words, clicked through
            } else if (act && hero && hero->State().PlayingFlute) {
                Pipe(*panel);
            } else if (act && controller && hero && fight->FirstTurnOccured() && controller->Queue().empty()) {
                bool done = TamingTarget() && ClickItem(*panel, ItemId::Flute);
                if (done) Seconds(0.5f);  // the flute's panel comes in
                if (!done && (!potionDrunk_ || HeroLow(*hero))) {
                    const int before = Plain<ItemState>().Get(ItemId::Potion1);
                    if (ClickItem(*panel, ItemId::Potion1)) {
                        Seconds(1.5f);
                        done = Plain<ItemState>().Get(ItemId::Potion1) < before;
                        potionDrunk_ = potionDrunk_ || done;
                    }
                }
                if (!done)
                    for (const auto& ref : panel->BtnActions)
                        if (Combat::ButtonAction* b = ref.Get(); b && b->Owner().ActiveInHierarchy()) {
                            Click(*b);
                            ++actions_;
                            break;
                        }
            }
            Seconds(0.25f);
        }
        if (!fight->CombatEnded()) return std::nullopt;
        return screen->Result();
    }
    /// The enemy aimed at, when a flute is on hand and it is a pet kind not owned yet.
    Combat::FighterEnemy* TamingTarget() {
        if (Plain<ItemState>().Get(ItemId::Flute) <= 0) return nullptr;
        auto* targets = W().FindObjectOfType<Combat::TargetController>();
        Combat::FighterEnemy* target = targets ? targets->CurrTarget() : nullptr;
        if (!target || target->IsBoss || !target->Taming() || target->Taming()->Melody().empty()) return nullptr;
        return Plain<Pet::PetState>().Get(target->Id()).Owned() ? nullptr : target;
    }
    /// While the flute plays: the aimed pet kind's melody on the note buttons, or the first note
    /// when there is none to tame; nothing while a note is still off the screen (the flute's panel
    /// slides in).
    void Pipe(Combat::HeroUI& panel) {
        std::vector<int> tune{1};
        if (Combat::FighterEnemy* target = TamingTarget()) tune = target->Taming()->Melody();
        std::vector<Vector2> points;
        for (int note : tune) {
            Combat::ButtonNote* b = note >= 1 && note <= static_cast<int>(panel.BtnNotes.size())
                                        ? panel.BtnNotes[static_cast<size_t>(note - 1)].Get()
                                        : nullptr;
            if (!b || !b->Owner().ActiveInHierarchy()) return;
            const Vector2 at = PointOf(*b->Owner().GetComponent<engine::RectTransform>());
            if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(engine::Input::ScreenWidth()) ||
                at.y >= static_cast<float>(engine::Input::ScreenHeight()))
                return;
            points.push_back(at);
        }
        for (Vector2 at : points) Click(at);
    }
    /// Levels gained through the developer shortcut: Space and X held, and U held one frame a level.
    void GainLevels(int levels) {
        H().PressKey(KeyCode::Space);
        H().PressKey(KeyCode::X);
        Step();
        H().PressKey(KeyCode::U);
        Step(levels);
        for (KeyCode k : {KeyCode::U, KeyCode::X, KeyCode::Space}) H().ReleaseKey(k);
        Step();
    }
    /// In the open hero menu: the stats tab, and the points poured through the developer shortcut
    /// (Space and the button held on a stat press it every frame, each rank-up at once) into the
    /// stats in turn, an equal share each. Whether every point was spent.
    bool PourPoints(std::initializer_list<const char*> list) {
        HeroMenu* heroMenu = HeroMenu::Instance();
        auto& hero = Plain<HeroState>();
        auto* stats = heroMenu->GetComponentInChildren<TabStats>(true);
        Click(*heroMenu->MainTabs()->Tabs().at(0).btn);
        Seconds(0.5f);
        const float share = hero.StatsPoints() / static_cast<float>(list.size());
        for (const char* stat : list) {
            ButtonStatsMain* card = stats->Main(stat);
            if (!card || !card->Unlocked) return false;
            H().MovePointer(PointOf(*card->Owner().GetComponent<engine::RectTransform>()));
            H().PressKey(KeyCode::Space);
            Step();
            H().PressMouse(0);
            const float until = hero.StatsPoints() - share;
            for (int i = 0; i < 3000 && hero.StatsPoints() > std::max(until, 0.f); ++i) Step();
            H().ReleaseMouse(0);
            H().ReleaseKey(KeyCode::Space);
            Step();
        }
        return hero.StatsPoints() <= 0;
    }
    /// The hero below half his life (a potion is worth a turn).
    static bool HeroLow(const Combat::FighterHero& hero) { return hero.HealthPool().Ratio() < 0.5f; }
    /// Clicks the fight's button of an item when it shows; whether it did.
    bool ClickItem(Combat::HeroUI& panel, ItemId item) {
        for (const auto& ref : panel.BtnItems)
            if (Combat::ButtonItem* b = ref.Get(); b && b->Owner().ActiveInHierarchy() && b->Item() == item) {
                Click(*b);
                return true;
            }
        return false;
    }
    /// After a won fight: the chest opened when one falls and its loot collected, then on to the
    /// map (the town after an endless fight).
    void AfterVictory(const char* next = "Map") {
        Seconds(1.5f);  // a boss's or a beaten mercenary's last words begin after a moment
        ASSERT_NO_FATAL_FAILURE(HearOut());
        auto* loot = W().FindObjectOfType<Combat::CombatLoot>();
        ASSERT_NE(loot, nullptr);
        if (resources::Chest* chest = loot->Chest(); chest && H().RunUntil([&] {
                return chest->Owner().ActiveInHierarchy() && chest->Button() && chest->Button()->Enabled();
            }, 120 * 6)) {
            Click(ScreenCentreOfCollider(chest->Owner()));
            EXPECT_TRUE(loot->ChestOpened()) << "the chest opens at a click";
            chestsOpened_ += loot->ChestOpened();
            auto* pieces = W().FindObjectOfType<resources::LootManager>();
            ASSERT_NE(pieces, nullptr);
            // A piece of equipment in the loot shows in a popup, closed at a click.
            for (int i = 0; i < 60 && (pieces->PoolSize() > 0 || RUzevivur::UI::Popup::Running()); ++i) {
                Seconds(0.5f);
                if (RUzevivur::UI::Popup::Running()) {
                    Seconds(1.5f);
                    Click(Vector2{100, 100});
                }
            }
            ASSERT_TRUE(pieces->PoolSize() == 0 && !RUzevivur::UI::Popup::Running()) << "the loot is collected";
        }
        auto* screen = W().FindObjectOfType<Combat::CombatUI>();
        ASSERT_TRUE(H().RunUntil([&] { return screen->ButtonContinue() && screen->ButtonContinue()->Owner().ActiveInHierarchy(); }, 1200));
        Seconds(1);
        Click(*screen->ButtonContinue());
        ASSERT_TRUE(To(next));
    }
    /// The stage's fight from the map, won (retried after a defeat, at most twice), back on the map.
    void WinStage(const std::string& id) {
        ASSERT_NO_FATAL_FAILURE(ClickStage(id));
        ASSERT_TRUE(To("Combat")) << id;
        for (int attempt = 0;; ++attempt) {
            const std::optional<bool> won = Fight();
            ASSERT_TRUE(won.has_value()) << id << " did not end\n" << Complaints();
            if (*won) break;
            ++defeats_;
            ASSERT_LT(attempt, 2) << id << " lost three times";
            ASSERT_NO_FATAL_FAILURE(Retry());
        }
        ASSERT_NO_FATAL_FAILURE(AfterVictory());
        EXPECT_EQ(Plain<Map::StagesState>().GetState(id), Map::StageState::Complete) << id;
    }
    /// The defeat screen's retry: the same stage again.
    void Retry() {
        auto* screen = W().FindObjectOfType<Combat::CombatUI>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(H().RunUntil([&] { return screen->ButtonRetry() && screen->ButtonRetry()->Owner().ActiveInHierarchy(); }, 1200))
            << "the defeat offers a retry";
        Seconds(1);
        Click(*screen->ButtonRetry());
        ASSERT_TRUE(H().RunUntil([&] { return W().FindObjectOfType<Combat::CombatUI>() != screen; }, 1200))
            << "the retry loads the fight anew";
        ASSERT_TRUE(To("Combat"));
    }

    /// A drill of the camp's lobby played for a while with `play` making each frame's move, then
    /// left through the back button and its result sequence seen to its end. The points gained.
    float Drill(MainStats stat, float seconds, const std::function<void(Training::TrainingManager&)>& play) {
        Training::TrainingUI* ui = Training::MainTraining::UI();
        EXPECT_NE(ui, nullptr);
        if (!ui) return 0;
        Training::ButtonTraining* card = nullptr;
        for (Training::ButtonTraining* c : ui->ButtonsTraining())
            if (c->Stats() == stat) card = c;
        EXPECT_TRUE(card && card->Unlocked()) << engine::Str(stat);
        if (!card || !card->Unlocked()) return 0;
        auto& hero = Plain<HeroState>();
        const float before = hero.GetStats(stat);
        Click(*card);
        Seconds(2.1f);
        if (RUzevivur::UI::Popup::Running()) {  // the discipline's instruction, the first time
            Click(Vector2{100, 100});
            Seconds(0.5f);
        }
        Training::TrainingManager* drill = Find<Training::MainTraining>("MainTraining", "")->Manager(stat);
        EXPECT_TRUE(drill && drill->Enabled()) << engine::Str(stat) << " runs";
        if (!drill) return 0;
        for (int i = 0; i < static_cast<int>(seconds * 120) && drill->Enabled(); ++i) play(*drill);
        H().ReleaseMouse(0);  // a bow still drawn is let go
        Step();
        Click(*ui->ButtonBack());
        Seconds(2);
        EXPECT_FALSE(Training::MainTraining::Running());
        EXPECT_TRUE(H().RunUntil([] { return !Training::TrainingResult::Running(); }, 120 * 60)) << engine::Str(stat) << " result";
        Seconds(1);
        return hero.GetStats(stat) - before;
    }
    /// A drill played by its bot.
    template <typename Bot, typename Manager>
    float DrillWith(MainStats stat, float seconds) {
        Bot bot(H());
        return Drill(stat, seconds, [&](Training::TrainingManager& d) { bot.Frame(static_cast<Manager&>(d)); });
    }
    float DrillMelee(float seconds) {
        return DrillWith<trainingtest::MeleeBot, Training::TrainingMelee>(MainStats::Melee, seconds);
    }
    float DrillDefense(float seconds) {
        return DrillWith<trainingtest::DefenseBot, Training::TrainingDefense>(MainStats::Defense, seconds);
    }
    /// In the lobby: a locked drill's card bought at its price under the card.
    void UnlockDrill(MainStats stat) {
        Training::TrainingUI* ui = Training::MainTraining::UI();
        ASSERT_NE(ui, nullptr);
        for (Training::ButtonTraining* card : ui->ButtonsTraining()) {
            if (card->Stats() != stat) continue;
            ASSERT_FALSE(card->Unlocked()) << engine::Str(stat);
            ASSERT_NE(card->GetButtonBuy(), nullptr);
            ASSERT_TRUE(card->GetButtonBuy()->CanBuy()) << "the purse pays for the " << engine::Str(stat) << " card: "
                                                        << Plain<resources::Money>().Value() << " for "
                                                        << card->GetButtonBuy()->Price();
            const float purse = Plain<resources::Money>().Value(), price = card->GetButtonBuy()->Price();
            Click(*card->GetButtonBuy());
            Seconds(1);
            ASSERT_TRUE(card->Unlocked()) << engine::Str(stat);
            EXPECT_FLOAT_EQ(Plain<resources::Money>().Value(), purse - price) << "paid once";
            return;
        }
        FAIL() << "no card for " << engine::Str(stat);
    }
    /// The market from the town: its people heard, up to its count of each item on sale bought
    /// with the fights' money (at least one of each), and back to the town.
    void Shop(std::initializer_list<std::pair<ItemId, int>> list) {
        ASSERT_NO_FATAL_FAILURE(EnterBuilding("Market"));
        Seconds(2.5f);
        ASSERT_NO_FATAL_FAILURE(HearOut());
        auto* market = Find<Town::MainMarket>("MainMarket", "");
        ASSERT_NE(market, nullptr);
        for (const auto& [item, count] : list) {
            Town::ButtonBuyItem* card = market->CardOf(item);
            ASSERT_NE(card, nullptr) << engine::Str(item) << " is on sale";
            ASSERT_TRUE(card->CanBuy()) << "the fights paid for " << engine::Str(item) << ": "
                                        << Plain<resources::Money>().Value() << " for " << card->Price();
            const int before = Plain<ItemState>().Get(item);
            for (int i = 0; i < count && card->CanBuy(); ++i) ASSERT_NO_FATAL_FAILURE(Buy(*card));
            EXPECT_GT(Plain<ItemState>().Get(item), before) << engine::Str(item) << " bought";
        }
        Click(*Find<RUzevivur::UI::ZBButton>("MainMarket", "UI/ButtonBack"));
        ASSERT_TRUE(To("Town"));
    }
    /// From the map to the town, where its openings and any words waiting there play out.
    void BackToTown() {
        ASSERT_NO_FATAL_FAILURE(ClickStage("Town"));
        ASSERT_TRUE(To("Town"));
        Seconds(3);
        ASSERT_NO_FATAL_FAILURE(HearOut());
        ASSERT_TRUE(H().RunUntil([] { return RUzevivur::UI::UISettings::UIClearAndUnpaused(); }, 1200));
    }
    /// From the lobby back to the town.
    void LeaveCamp() {
        Click(*Training::MainTraining::UI()->ButtonBack());
        ASSERT_TRUE(To("Town"));
        Seconds(3);
    }
    /// The escape menu's way to the title (the game saves on the way).
    void QuitToTitle() {
        EscapeMenu* menu = C().Resolve<engine::Ref<EscapeMenu>>().Get();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(H().RunUntil([] { return RUzevivur::UI::UISettings::UIClearAndUnpaused(); }, 1200));
        Click(*menu->BtnEscapeMenu());
        Seconds(0.6f);
        ASSERT_TRUE(menu->Menu()->Visible()) << "the escape menu opens in " << Scene();
        Click(*menu->Menu()->Owner().FindChild("ButtonTitle")->GetComponent<RUzevivur::UI::ZBButton>());
        ASSERT_TRUE(To("MainTitle"));
    }

    int actions_ = 0, defeats_ = 0, chestsOpened_ = 0;
    NpcId mercSeen_ = NpcId::None;  // the mercenary last seen fighting beside the hero
    bool potionDrunk_ = false;
};

TEST_P(WholeGame, FromANewHeroThroughChapterOneAndEveryBuildingBackToTheSameSave) {
    // ---- the title, a new game in slot 0, hero creation with a typed name, the whole tutorial
    // (its lost first fight, both drills, the camp, the hero menu, the blacksmith, the boss and
    // its chest), which ends on the map ----
    ASSERT_NO_FATAL_FAILURE(PlayTheTutorialToItsEnd("wren"));
    EXPECT_EQ(HeroState::Name(), "WREN");
    ASSERT_EQ(Scene(), "Map");
    auto& stages = Plain<Map::StagesState>();
    ASSERT_EQ(stages.GetState("Combat0"), Map::StageState::Complete);

    // ---- the next stage, won (a defeat on the way is retried from its own screen) ----
    ASSERT_NO_FATAL_FAILURE(WinStage("Combat1"));
    ASSERT_NO_FATAL_FAILURE(ClickStage("Town"));
    ASSERT_TRUE(To("Town"));
    Seconds(3);  // the tavern opens after the first win

    // ---- the tavern: the Barman's words after the first win, which the camp waits for ----
    ASSERT_NO_FATAL_FAILURE(HearTheBarmanAndLeave());
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Training"));

    // ---- the training camp: the melee drill with a player who cuts what flies in ----
    Seconds(1);
    EXPECT_GT(DrillMelee(40), 0);
    ASSERT_NO_FATAL_FAILURE(LeaveCamp());
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    for (const char* id : {"Combat1", "Combat2"}) {
        if (stages.GetState(id) == Map::StageState::Complete) continue;
        ASSERT_NO_FATAL_FAILURE(WinStage(id));
    }
    ASSERT_NO_FATAL_FAILURE(ClickStage("Town"));
    ASSERT_TRUE(To("Town"));
    Seconds(3);  // the market opens after the third win

    // ---- the market: potions for the fights ahead ----
    auto& items = Plain<ItemState>();
    ASSERT_NO_FATAL_FAILURE(Shop({{ItemId::Potion1, 3}}));
    EXPECT_GT(items.Get(ItemId::Potion1), 0) << "a potion bought";

    // ---- the hero menu from the portrait: the points of the levels won spent on defense ----
    ASSERT_NO_FATAL_FAILURE(OpenHeroMenu());
    {
        HeroMenu* heroMenu = HeroMenu::Instance();
        auto& hero = Plain<HeroState>();
        auto* stats = heroMenu->GetComponentInChildren<TabStats>(true);
        // The menu opens on the tab it was left on (the tutorial left it on the equipment).
        Click(*heroMenu->MainTabs()->Tabs().at(0).btn);
        Seconds(0.5f);
        // Each stat takes points up to what its rank at the camp allows: defense first, then the
        // others while points are left.
        const int before = hero.StatsPoints();
        for (const char* stat : {"Defense", "Melee", "Agility", "Range", "Magic"}) {
            auto* card = stats->Main(stat);
            if (!card || !card->Unlocked) continue;
            for (int i = 0; i < 400 && hero.StatsPoints() > 0; ++i) {
                const int left = hero.StatsPoints();
                Click(*card);
                if (hero.StatsPoints() == left) break;  // this stat is full for its rank
            }
        }
        EXPECT_LT(hero.StatsPoints(), before) << "points spent";
        Seconds(5);  // a rank-up may play
        Click(*heroMenu->ButtonBack());
        Seconds(0.5f);
        EXPECT_FALSE(heroMenu->Owner().ActiveSelf());
    }
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Training"));
    Seconds(1);
    EXPECT_GT(DrillMelee(40), 0);
    EXPECT_GT(DrillDefense(40), 0);
    ASSERT_NO_FATAL_FAILURE(LeaveCamp());
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    ASSERT_NO_FATAL_FAILURE(WinStage("Combat3"));
    ASSERT_NO_FATAL_FAILURE(ClickStage("Town"));
    ASSERT_TRUE(To("Town"));

    // ---- the blacksmith: the next melee set forged with the fights' money ----
    SetId forged{};
    ASSERT_NO_FATAL_FAILURE(ForgeNextMeleeSet(forged));
    const std::string sword = EquipmentIds("Sword", forged).Full;

    // ---- the hero menu: the forged sword on ----
    ASSERT_NO_FATAL_FAILURE(OpenHeroMenu());
    {
        HeroMenu* heroMenu = HeroMenu::Instance();
        Click(*heroMenu->MainTabs()->Tabs().at(1).btn);
        TabInventory* inventory = heroMenu->Inventory();
        Click(*inventory->Tabs()->Tabs().at(0).btn);
        ASSERT_NE(inventory->List()->Find(sword), nullptr) << sword << " listed";
        Click(*inventory->List()->Find(sword));
        EXPECT_EQ(Skin().GetAttachment("Weapon"), sword);
        Click(*heroMenu->ButtonBack());
        Seconds(0.5f);
        EXPECT_FALSE(heroMenu->Owner().ActiveSelf());
    }
    EXPECT_GT(actions_, 0) << "the hero's skills were used";
    ASSERT_TRUE(To("Town"));

    // ---- the fifth win, which opens the museum ----
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    ASSERT_NO_FATAL_FAILURE(WinStage("Combat4"));
    ASSERT_NO_FATAL_FAILURE(ClickStage("Town"));
    ASSERT_TRUE(To("Town"));
    Seconds(3);  // the museum's opening

    // ---- the camp again, then the sixth stage: once the museum is open a first win brings
    // clovers ----
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Training"));
    Seconds(1);
    EXPECT_GT(DrillMelee(25), 0);
    EXPECT_GT(DrillDefense(25), 0);
    ASSERT_NO_FATAL_FAILURE(LeaveCamp());
    // The first win of a stage once the museum is open brings clovers, Mushy's food.
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    ASSERT_NO_FATAL_FAILURE(WinStage("Combat5"));
    ASSERT_NO_FATAL_FAILURE(ClickStage("Town"));
    ASSERT_TRUE(To("Town"));

    // ---- the market's first rod, and a catch landed at the map's first fishing spot ----
    ASSERT_NO_FATAL_FAILURE(Shop({{ItemId::Rod1, 1}}));
    EXPECT_EQ(items.Get(ItemId::Rod1), 1);
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    ASSERT_NO_FATAL_FAILURE(FishAtTheFirstSpot());
    ASSERT_NO_FATAL_FAILURE(ClickStage("Town"));
    ASSERT_TRUE(To("Town"));

    // ---- the museum: the Historian heard, Mushy fed, each room entered and left ----
    ASSERT_NO_FATAL_FAILURE(EnterAndHearOut("Museum"));
    {
        const int clovers = items.Get(ItemId::Clover);
        ASSERT_GT(clovers, 0) << "clovers to feed Mushy";
        engine::SceneObject* mushy = W().ActiveScene().FindRoot("MainMuseum")->FindPath("Mushy");
        ASSERT_NE(mushy, nullptr);
        const float given = RUzevivur::GameStats::Get(GameStatsId::TotalCloverGiven);
        H().MovePointer(ScreenCentreOfCollider(*mushy));
        Seconds(1);  // Mushy rises under the pointer
        H().MovePointer(ScreenCentreOfCollider(*mushy));
        Step();
        H().PressMouse(0);
        Seconds(1.5f);
        H().ReleaseMouse(0);
        Seconds(4);  // the feed, its pop and the reward thrown
        EXPECT_LT(items.Get(ItemId::Clover), clovers) << "Mushy took a clover";
        EXPECT_GT(RUzevivur::GameStats::Get(GameStatsId::TotalCloverGiven), given);
        H().MovePointer({100, 100});
        Seconds(1);
    }
    for (const auto& [door, room, root] : {std::tuple{"DoorAquarium", "MuseumAquarium", "MainAquarium"},
                                           std::tuple{"DoorGallery", "MuseumGallery", "MainGallery"},
                                           std::tuple{"DoorArmory", "MuseumArmory", "MainArmory"},
                                           std::tuple{"DoorTrophies", "MuseumTrophies", "MainTrophies"}}) {
        auto* button = Find<RUzevivur::UI::ZBButton>("MainMuseum", std::string("UI/Rooms/") + door);
        ASSERT_NE(button, nullptr) << door;
        Click(*button);
        ASSERT_TRUE(To(room));
        Seconds(1.5f);
        ASSERT_NO_FATAL_FAILURE(HearOut());
        auto* back = Find<RUzevivur::UI::ZBButton>(root, "UI/ButtonBack");
        ASSERT_NE(back, nullptr) << room;
        Click(*back);
        ASSERT_TRUE(To("Museum")) << "back from " << room;
        Seconds(1.5f);
    }
    Click(*Find<RUzevivur::UI::ZBButton>("MainMuseum", "UI/ButtonBack"));
    ASSERT_TRUE(To("Town"));
    Seconds(3);

    // ---- two more stages on the map ----
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    for (const char* id : {"Combat6", "Combat7"}) ASSERT_NO_FATAL_FAILURE(WinStage(id));
    ASSERT_NO_FATAL_FAILURE(BackToTown());
    // The three cards still locked at the camp (400 each) cost what some fifteen more
    // stages pay (a stage pays some eighty copper here): the purse is filled through the
    // developer shortcut (Space, B and keypad 3: 10^8 copper) to keep the run short.
    Chord({KeyCode::Space, KeyCode::B}, KeyCode::Keypad3);
    ASSERT_GE(Plain<resources::Money>().Value(), 1e8f);
    // ---- the camp: the range, magic and agility cards bought and each drill played ----
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Training"));
    Seconds(1);
    for (MainStats stat : {MainStats::Range, MainStats::Magic, MainStats::Agility}) UnlockDrill(stat);
    EXPECT_GT((DrillWith<trainingtest::RangeBot, Training::TrainingRange>(MainStats::Range, 25)), 0);
    EXPECT_GT((DrillWith<trainingtest::MagicBot, Training::TrainingMagic>(MainStats::Magic, 25)), 0);
    EXPECT_GT((DrillWith<trainingtest::AgilityBot, Training::TrainingAgility>(MainStats::Agility, 25)), 0);
    ASSERT_NO_FATAL_FAILURE(LeaveCamp());

    // ---- the market's flute, for the pets on the way ----
    ASSERT_NO_FATAL_FAILURE(Shop({{ItemId::Flute, 1}}));
    EXPECT_EQ(items.Get(ItemId::Flute), 1);

    // ---- a certain defeat: every stage opened through the developer shortcut (Space and A on the
    // map: open, not won), and a stage of the last chapter fought by a player who leaves the hero
    // to himself; the defeat screen's retry fights it anew, lost again, and its way to the map ----
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    ASSERT_NE(SettleMap("Combat75"), nullptr);
    const int won = stages.TotalCombatCompleted();
    Chord({KeyCode::Space}, KeyCode::A);
    ASSERT_TRUE(To("Map"));
    ASSERT_EQ(stages.GetState("Combat75"), Map::StageState::Unlocked);
    ASSERT_NO_FATAL_FAILURE(ClickStage("Combat75"));
    ASSERT_TRUE(To("Combat"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) {
            ASSERT_NO_FATAL_FAILURE(Retry());
        }
        const std::optional<bool> result = Fight(false);
        ASSERT_TRUE(result.has_value()) << "the far stage's fight ends\n" << Complaints();
        EXPECT_FALSE(*result) << "a hero of chapter 1 left to himself loses in the last chapter";
        defeats_ += !*result;
    }
    {
        auto* screen = W().FindObjectOfType<Combat::CombatUI>();
        engine::SceneObject* toMap = screen ? screen->Owner().FindChild("ButtonGoMap", true) : nullptr;
        ASSERT_NE(toMap, nullptr);
        ASSERT_TRUE(H().RunUntil([&] { return toMap->ActiveInHierarchy(); }, 1200)) << "the defeat leads to the map";
        Seconds(1);
        Click(*toMap->GetComponent<RUzevivur::UI::ZBButton>());
        ASSERT_TRUE(To("Map"));
    }
    EXPECT_EQ(stages.TotalCombatCompleted(), won) << "the shortcut opened the stages, it won none";
    EXPECT_EQ(stages.GetState("Combat75"), Map::StageState::Unlocked);
    ASSERT_NO_FATAL_FAILURE(BackToTown());

    // ---- the hero made strong enough for the boss of the last chapter through the developer
    // shortcuts: levels (Space, X and U), every piece of equipment owned (Space and A in the hero
    // menu), the best put on through the menu's own button, the points poured into melee and
    // defense (Space and the button held on a stat) ----
    auto& xp = Plain<resources::XpHero>();
    GainLevels(290);
    EXPECT_GE(xp.Level(), 290);
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(HearOut());
    ASSERT_NO_FATAL_FAILURE(OpenHeroMenu());
    Chord({KeyCode::Space}, KeyCode::A);
    ASSERT_TRUE(To("Town"));
    Seconds(3);
    ASSERT_NO_FATAL_FAILURE(OpenHeroMenu());
    {
        HeroMenu* heroMenu = HeroMenu::Instance();
        Click(*heroMenu->MainTabs()->Tabs().at(1).btn);
        Seconds(0.5f);
        Click(*heroMenu->Inventory()->BtnEquipBest());
        Seconds(0.5f);
        EXPECT_EQ(Skin().GetAttachment("Weapon"), EquipmentIds("Sword", SetId::Black).Full) << "the best sword on";
        EXPECT_TRUE(PourPoints({"Melee", "Defense"})) << "every point spent";
        Seconds(1);
        Click(*heroMenu->ButtonBack());
        Seconds(0.5f);
        EXPECT_FALSE(heroMenu->Owner().ActiveSelf());
    }

    // ---- the next two stages: a pet tamed with the flute at the mercenary's stage, and the
    // mercenary beaten there ----
    auto& pets = Plain<Pet::PetState>();
    auto& mercs = Plain<Merc::MercState>();
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    for (const char* id : {"Combat8", "Combat9"}) ASSERT_NO_FATAL_FAILURE(WinStage(id));
    EXPECT_TRUE(mercs.Get(NpcId::VizeMerc1).Unlocked()) << "the mercenary beaten at his stage";
    EXPECT_TRUE(pets.OwnAPet()) << "a pet tamed with the flute";
    ASSERT_NO_FATAL_FAILURE(BackToTown());

    // ---- the tavern: the mercenary hired; he fights the next stage beside the hero ----
    ASSERT_NO_FATAL_FAILURE(EnterAndHearOut("Tavern"));
    {
        auto* tavern = Find<Town::MainTavern>("MainTavern", "");
        ASSERT_NE(tavern, nullptr);
        Town::ButtonHireMerc* card = nullptr;
        for (const auto& ref : tavern->ButtonsMerc())
            if (ref && ref->Owner().ActiveSelf() && ref->Id() == NpcId::VizeMerc1) card = ref.Get();
        ASSERT_NE(card, nullptr) << "his card in the tavern";
        ASSERT_TRUE(card->CanBuy()) << "the purse pays for his contract";
        const float purse = Plain<resources::Money>().Value(), price = card->Price();
        Click(*card);
        EXPECT_FLOAT_EQ(Plain<resources::Money>().Value(), purse - price) << "paid once";
        EXPECT_EQ(mercs.Hired(), NpcId::VizeMerc1);
        ASSERT_NO_FATAL_FAILURE(HearOut());  // his words at the hire
        Click(*Find<RUzevivur::UI::ZBButton>("MainTavern", "UI/ButtonBack"));
        ASSERT_TRUE(To("Town"));
    }
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    mercSeen_ = NpcId::None;
    ASSERT_NO_FATAL_FAILURE(WinStage("Combat10"));
    EXPECT_EQ(mercSeen_, NpcId::VizeMerc1) << "the mercenary fights beside the hero";
    ASSERT_NO_FATAL_FAILURE(WinStage("Combat11"));
    EXPECT_EQ(stages.TotalCombatCompleted(), 12);
    ASSERT_NO_FATAL_FAILURE(BackToTown());

    // ---- home, open after twelve wins: the upgrade menu opened and a part built ----
    ASSERT_NO_FATAL_FAILURE(EnterAndHearOut("Home"));
    {
        auto* home = Find<Home::MainHome>("MainHome", "");
        ASSERT_NE(home, nullptr);
        Home::HomeTopMenu* menu = home->topMenu.Get();
        ASSERT_TRUE(menu && menu->ButtonOpen());
        Click(*menu->ButtonOpen());
        Seconds(1.5f);
        ASSERT_TRUE(menu->IsOpen()) << "the upgrade menu opens";
        Home::HomePart* part = nullptr;
        for (const auto& ref : home->HomeParts())
            if (Home::HomePart* p = ref.Get(); !part && p && !p->Built() && p->CanBeBuilt() && p->BtnBuild() &&
                                               p->BtnBuild()->Owner().ActiveInHierarchy())
                part = p;
        ASSERT_NE(part, nullptr) << "a part to build";
        const float purse = Plain<resources::Money>().Value(), price = menu->ButtonUpgrade()->Price();
        Click(*part->BtnBuild());
        Seconds(3);  // the build plays
        EXPECT_TRUE(part->Built()) << part->Owner().Name();
        EXPECT_TRUE(Plain<Home::HomeState>().Get(part->Owner().Name())) << part->Owner().Name() << " saved as built";
        EXPECT_FLOAT_EQ(Plain<resources::Money>().Value(), purse - price) << "paid once";
        Click(*home->buttonBack.Get());  // the menu closes first
        Seconds(1.5f);
        if (Scene() == "Home") Click(*home->buttonBack.Get());
        ASSERT_TRUE(To("Town"));
        Seconds(1);
    }

    // ---- the pet garden, open once a pet is tamed: pet food from the market, the pet fed ----
    ASSERT_NO_FATAL_FAILURE(Shop({{ItemId::PetFood, 2}}));
    ASSERT_NO_FATAL_FAILURE(EnterAndHearOut("PetsGarden"));
    {
        auto* garden = Find<Town::MainPetGarden>("MainPetGarden", "");
        ASSERT_NE(garden, nullptr);
        ASSERT_FALSE(garden->Pets().empty());
        Pet::PetDisplayer* pet = garden->Pets().front().Get();
        ASSERT_TRUE(pet && pet->Button());
        if (garden->PetSelected() != pet) {
            Click(*pet->Button());
            Seconds(1);
        }
        ASSERT_EQ(garden->PetSelected(), pet);
        const int food = items.Get(ItemId::PetFood);
        const float grown = pets.Get(pet->Id).TotalXp();
        ASSERT_TRUE(garden->panel.Get() && garden->panel.Get()->ButtonFeed());
        Click(*garden->panel.Get()->ButtonFeed());
        Seconds(2);
        EXPECT_LT(items.Get(ItemId::PetFood), food) << "a bowl of food eaten";
        EXPECT_GT(pets.Get(pet->Id).TotalXp(), grown) << "the pet grew";
        Click(*Find<RUzevivur::UI::ZBButton>("MainPetGarden", "UI/ButtonBack"));
        ASSERT_TRUE(To("Town"));
        Seconds(1);
    }

    // ---- the boss of the last chapter, Zaze, beaten: the boat opens the endless popup, and one
    // endless fight won ----
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    ASSERT_NO_FATAL_FAILURE(WinStage("Combat86"));
    EXPECT_TRUE(GameStatsHelper::HasKilled(NpcId::Zaze));
    ASSERT_NO_FATAL_FAILURE(BackToTown());
    // The boat waits for the Barman's words after Zaze's fall; they end in the credits, which
    // lead back to the town, where Zaze speaks of the boat.
    if (Plain<DialogState>().HasAnyLineToSay(NpcTownId::Barman)) {
        ASSERT_NO_FATAL_FAILURE(HearTheBarman());
        ASSERT_TRUE(To("Credits"));
        auto* credits = W().FindObjectOfType<MainCredits>();
        ASSERT_TRUE(credits && credits->buttonBack.Get());
        Seconds(2);
        Click(Vector2{100, 100});  // a press shows the way back
        Seconds(0.5f);
        Click(*credits->buttonBack.Get());
        ASSERT_TRUE(To("Town"));
        Seconds(3);
        ASSERT_NO_FATAL_FAILURE(HearOut());
    }
    ASSERT_TRUE(H().RunUntil([] { return RUzevivur::UI::UISettings::UIClearAndUnpaused(); }, 1200));
    {
        Town::ButtonBuilding* boat = nullptr;
        for (Town::ButtonBuilding* b : W().FindObjectsOfType<Town::ButtonBuilding>())
            if (b->TargetScene() == ScenesId::None) boat = b;
        ASSERT_NE(boat, nullptr);
        ASSERT_TRUE(Plain<Town::TownState>().Get(ScenesId::None)) << "the boat is open";
        Click(ScreenCentreOfCollider(boat->Owner()));
        auto* popup = C().Resolve<engine::Ref<RUzevivur::UI::PopupEndless>>().Get();
        ASSERT_TRUE(H().RunUntil([&] { return popup->IsOpen(); }, 600)) << "the boat opens the endless popup";
        Seconds(1);
        auto* view = popup->Owner().GetComponentInChildren<EndlessView>(true);
        ASSERT_TRUE(view && view->buttonPlay.Get());
        Click(*view->buttonPlay.Get());
        ASSERT_TRUE(To("Combat"));
        const int before = Plain<EndlessState>().StageIndex();
        const std::optional<bool> result = Fight();
        ASSERT_TRUE(result.has_value() && *result) << "the endless fight won\n" << Complaints();
        ASSERT_NO_FATAL_FAILURE(AfterVictory("Town"));
        EXPECT_EQ(Plain<EndlessState>().StageIndex(), before + 1);
        ASSERT_TRUE(H().RunUntil([&] { return popup->IsOpen(); }, 600)) << "the popup shows what the fight won";
        ASSERT_TRUE(H().RunUntil([] { return !EndlessView::RankingUp(); }, 1200));
        Seconds(1);
        Click(*popup->buttonBack.Get());
        ASSERT_TRUE(H().RunUntil([&] { return !popup->IsOpen(); }, 600));
        Seconds(1);
    }

    EXPECT_GT(chestsOpened_, 0) << "the chest of a first win on the map";
    EXPECT_TRUE(potionDrunk_) << "a potion drunk in a fight";
    EXPECT_GE(defeats_, 2) << "a defeat and its retry";

    // ---- the escape menu's way to the title, and slot 0 continued ----
    ASSERT_NO_FATAL_FAILURE(QuitToTitle());
    const engine::Json before = ReadRecord(SaveSystem::SlotPath(0)).value_or(engine::Json::object());
    ASSERT_FALSE(before.empty()) << "slot 0 holds a record";
    for (const char* key : System::SaveOrder) EXPECT_TRUE(before.contains(key)) << key << " is saved";
    const std::string played = engine::Json(engine::Str(GameStatsId::TotalGameTime)).dump();
    EXPECT_TRUE(Pairs(before[System::SaveId::gameStats]).value_or(std::map<std::string, std::string>{}).contains(played)) << "the time played is saved";
    auto* title = Find<System::MainTitle>("MainTitle", "");
    Seconds(1);
    Click(*title->SaveSlots().at(0).Get());
    ASSERT_TRUE(To("Town"));
    // What the continued game holds, saved again the same way: only the time played goes on.
    ASSERT_NO_FATAL_FAILURE(QuitToTitle());
    const engine::Json after = ReadRecord(SaveSystem::SlotPath(0)).value_or(engine::Json::object());
    for (const EntryDifference& d : Differences(before, after))
        ADD_FAILURE() << d.key << " differs after the continue:\n  was:" << d.was << "\n  is:" << d.is;
}


INSTANTIATE_TEST_SUITE_P(Seed, WholeGame, ::testing::Values(12345u));

}  // namespace
}  // namespace play
