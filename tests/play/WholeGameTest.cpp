// The whole game played as a player plays it, headless and seeded, through the harness's pointer,
// keys and text only (the test reads the screens and states to know where to click and what to
// check). From the title on an empty data folder: a new game in slot 0, hero creation with a
// typed name, the whole tutorial (its scripted defeat), chapter 1 on the map (a defeat retried
// where one falls, skills, a potion, the chests of first wins), the Barman heard, the melee and
// defense drills played, the market's potions, the hero's points spent, the blacksmith's next set
// forged and its sword put on, the museum's hall with Mushy fed and each of its rooms, the
// market's first rod and a catch landed at the map's first fishing spot, and the escape menu's
// way to the title; slot 0 continued gives back every entry of the saved record as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "Road.h"
#include "TutorialRoad.h"
#include "combat/ButtonItem.h"
#include "library/Maths.h"
#include "library/Projectile.h"
#include "training/HeroDefense.h"
#include "training/TrainingDefense.h"
#include "engine/core/Json.h"
#include "persistence/EncryptionSystem.h"
#include "persistence/SaveId.h"

namespace play {
namespace {

class WholeGame : public TutorialRoad {
protected:
    /// One fight to its end. A player who acts clicks the hero's first usable action whenever the
    /// queue is empty and, once, a potion; a player who does not leaves the hero to its own
    /// strikes. The result, or none when the fight did not end in four minutes.
    std::optional<bool> Fight(bool act) {
        auto* fight = W().FindObjectOfType<Combat::CombatManager>();
        auto* screen = W().FindObjectOfType<Combat::CombatUI>();
        auto* panel = W().FindObjectOfType<Combat::HeroUI>(true);
        if (!fight || !screen || !panel) return std::nullopt;
        for (int i = 0; i < 4 * 240 && !fight->CombatEnded(); ++i) {
            Combat::HeroController* controller = W().FindObjectOfType<Combat::HeroController>();
            if (Dialog::Running()) {
                Click(Vector2{100, 100});  // the stage's words, clicked through
            } else if (act && controller && controller->Queue().empty() && fight->FirstTurnOccured()) {
                bool drank = false;
                if (!potionDrunk_)
                    for (const auto& ref : panel->BtnItems)
                        if (Combat::ButtonItem* b = ref.Get();
                            b && b->Owner().ActiveInHierarchy() && engine::Str(b->Item()).starts_with("Potion")) {
                            const int before = Plain<ItemState>().Get(b->Item());
                            Click(*b);
                            Seconds(1.5f);
                            drank = potionDrunk_ = Plain<ItemState>().Get(b->Item()) < before;
                            break;
                        }
                if (!drank)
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
    /// After a won fight: the chest opened when one falls and its loot collected, then on to the map.
    void AfterVictory() {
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
        ASSERT_TRUE(To("Map"));
    }
    /// The stage's fight from the map, won (retried after a defeat, at most twice), back on the map.
    void WinStage(const std::string& id) {
        ASSERT_NO_FATAL_FAILURE(ClickStage(id));
        ASSERT_TRUE(To("Combat")) << id;
        for (int attempt = 0;; ++attempt) {
            const std::optional<bool> won = Fight(true);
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
        Click(*ui->ButtonBack());
        Seconds(2);
        EXPECT_FALSE(Training::MainTraining::Running());
        EXPECT_TRUE(H().RunUntil([] { return !Training::TrainingResult::Running(); }, 120 * 60)) << engine::Str(stat) << " result";
        Seconds(1);
        return hero.GetStats(stat) - before;
    }
    /// One frame of the defense drill by a player who turns the shield with the mouse toward the
    /// nearest apple or blade and lets stars through.
    void Shield(Training::TrainingDefense& d) {
        Hero::HeroDefense* hero = d.HeroFigure();
        const engine::Vector3 c = hero ? hero->Center() : engine::Vector3{};
        const RUzevivur::Projectile* nearest = nullptr;
        float best = 1e9f;
        for (auto& ref : d.ProjPool()->Items()) {
            const RUzevivur::Projectile* p = ref.Get();
            if (!p || !p->Owner().ActiveInHierarchy() || p->Id() == ProjId::Star) continue;
            const float dist = (p->GetTransform().Position() - c).Magnitude();
            if (dist < best) best = dist, nearest = p;
        }
        if (hero && hero->Pointer() && nearest) {
            const engine::Vector3 q = nearest->GetTransform().Position();
            const float angle = RUzevivur::Maths::Angle360({c.x, c.y}, {q.x, q.y});
            const engine::Vector2 want = RUzevivur::Maths::PointOnCircle({c.x, c.y}, Hero::HeroDefense::DistanceMax, angle);
            const engine::Vector3 at = hero->Pointer()->GetTransform().Position();
            // The mouse's motion in pixels that moves the pointer there (the axis is the motion
            // times the sensitivity, the pointer moves by the axis times its speed).
            const float perPixel = engine::Input::State().MouseSensitivity() * Hero::HeroDefense::PointerSpeed;
            mouse_.x += (want.x - at.x) / perPixel;
            mouse_.y += (want.y - at.y) / perPixel;
            H().MovePointer(mouse_);
        }
        Step();
    }

    float DrillMelee(float seconds) {
        trainingtest::MeleeBot bot(H());
        return Drill(MainStats::Melee, seconds, [&](Training::TrainingManager& d) {
            bot.Frame(static_cast<Training::TrainingMelee&>(d));
        });
    }
    float DrillDefense(float seconds) {
        return Drill(MainStats::Defense, seconds,
                     [&](Training::TrainingManager& d) { Shield(static_cast<Training::TrainingDefense&>(d)); });
    }
    /// The market from the town: its people heard, up to `count` of an item on sale bought with
    /// the fights' money (at least one), and back to the town.
    void Shop(ItemId item, int count) {
        ASSERT_NO_FATAL_FAILURE(EnterBuilding("Market"));
        Seconds(2.5f);
        ASSERT_NO_FATAL_FAILURE(HearOut());
        auto* market = Find<Town::MainMarket>("MainMarket", "");
        ASSERT_NE(market, nullptr);
        Town::ButtonBuyItem* card = market->CardOf(item);
        ASSERT_NE(card, nullptr) << engine::Str(item) << " is on sale";
        ASSERT_TRUE(card->CanBuy()) << "the fights paid for " << engine::Str(item);
        for (int i = 0; i < count && card->CanBuy(); ++i) ASSERT_NO_FATAL_FAILURE(Buy(*card));
        Click(*Find<RUzevivur::UI::ZBButton>("MainMarket", "UI/ButtonBack"));
        ASSERT_TRUE(To("Town"));
    }
    /// From the lobby back to the town.
    void LeaveCamp() {
        Click(*Training::MainTraining::UI()->ButtonBack());
        ASSERT_TRUE(To("Town"));
        Seconds(3);
    }
    /// The plain record of a slot as the game wrote it.
    static engine::Json SavedRecord(int slot) {
        std::ifstream in(SaveSystem::SlotPath(slot), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const std::optional<std::string> plain = EncryptionSystem::Decrypt(bytes);
        if (!plain) return engine::Json::object();
        return engine::Json::parse(*plain, nullptr, false);
    }
    /// A dictionary entry of a record as its pairs: the order of its pairs is not what the
    /// dictionary keeps. None for an entry of another kind.
    static std::optional<std::map<std::string, std::string>> Pairs(const engine::Json& entry) {
        std::map<std::string, std::string> out;
        for (const auto& e : entry) {
            if (!e.is_object() || !e.contains("Key") || !e.contains("Value")) return std::nullopt;
            out[e["Key"].dump()] = e["Value"].dump();
        }
        return out;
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
    Vector2 mouse_{960, 540};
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
    ASSERT_NO_FATAL_FAILURE(Shop(ItemId::Potion1, 3));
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
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Blacksmith"));
    Seconds(2.5f);  // the cards fly in
    ASSERT_NO_FATAL_FAILURE(HearOut());
    auto* smith = Find<Town::MainBlacksmith>("MainBlacksmith", "");
    ASSERT_NE(smith, nullptr);
    Town::ButtonBuyEquipment* meleeCard = nullptr;
    for (const auto& ref : smith->ButtonsBuy())
        if (ref && ref->Category() == EquipmentCategory::Melee) meleeCard = ref.Get();
    ASSERT_NE(meleeCard, nullptr);
    const SetId forged = meleeCard->setId;
    const std::string sword = EquipmentIds("Sword", forged).Full;
    ASSERT_FALSE(Plain<EquipmentState>().Get(sword)->Owned()) << sword;
    ASSERT_TRUE(meleeCard->CanBuy()) << "the fights paid for it";
    const float purse = Plain<resources::Money>().Value();
    Click(*meleeCard);
    EXPECT_FLOAT_EQ(Plain<resources::Money>().Value(), purse - meleeCard->Price()) << "paid once";
    auto* piecesPopup = C().Resolve<engine::Ref<RUzevivur::UI::PopupEquipment>>().Get();
    ASSERT_TRUE(H().RunUntil([&] { return piecesPopup->IsOpen(); }, 600)) << "the forged pieces are shown";
    ASSERT_NO_FATAL_FAILURE(ClosePopup());
    for (const std::string& part : SetPart::MeleeParts)
        EXPECT_TRUE(Plain<EquipmentState>().Get(EquipmentIds(part, forged).Full)->Owned()) << part;
    Click(*smith->ButtonBack());
    ASSERT_TRUE(To("Town"));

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
    ASSERT_NO_FATAL_FAILURE(Shop(ItemId::Rod1, 1));
    EXPECT_EQ(items.Get(ItemId::Rod1), 1);
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Map"));
    ASSERT_NO_FATAL_FAILURE(ClickStage("Fishing0"));
    ASSERT_TRUE(To("Fishing"));
    ASSERT_NO_FATAL_FAILURE(CastAndCatch());
    EXPECT_EQ(RUzevivur::GameStats::Get(GameStatsId::TotalFishCaught), 1);
    Seconds(3);  // the landing shows
    Click(*Find<RUzevivur::UI::ZBButton>("UI", "ButtonBack"));
    ASSERT_TRUE(To("Map"));
    ASSERT_NO_FATAL_FAILURE(ClickStage("Town"));
    ASSERT_TRUE(To("Town"));

    // ---- the museum: the Historian heard, Mushy fed, each room entered and left ----
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Museum"));
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(HearOut());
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

    EXPECT_GT(chestsOpened_, 0) << "the chest of a first win on the map";
    EXPECT_TRUE(potionDrunk_) << "a potion drunk in a fight";

    // ---- the escape menu's way to the title, and slot 0 continued ----
    ASSERT_NO_FATAL_FAILURE(QuitToTitle());
    const engine::Json before = SavedRecord(0);
    ASSERT_TRUE(before.is_object() && !before.empty()) << "slot 0 holds a record";
    auto* title = Find<System::MainTitle>("MainTitle", "");
    Seconds(1);
    Click(*title->SaveSlots().at(0).Get());
    ASSERT_TRUE(To("Town"));
    // What the continued game holds, saved again the same way.
    ASSERT_NO_FATAL_FAILURE(QuitToTitle());
    const engine::Json after = SavedRecord(0);
    for (const auto& [key, entry] : before.items()) {
        ASSERT_TRUE(after.contains(key)) << key;
        auto was = Pairs(entry), is = Pairs(after[key]);
        if (!was || !is) {
            EXPECT_EQ(after[key].dump(), entry.dump()) << key;
            continue;
        }
        if (key == System::SaveId::gameStats) {
            // Only the time played goes on.
            const std::string played = engine::Json(engine::Str(GameStatsId::TotalGameTime)).dump();
            ASSERT_EQ(was->erase(played) + is->erase(played), 2u);
        }
        EXPECT_EQ(*is, *was) << key;
    }
    EXPECT_EQ(after.size(), before.size());
}

INSTANTIATE_TEST_SUITE_P(Seed, WholeGame, ::testing::Values(12345u));

}  // namespace
}  // namespace play
