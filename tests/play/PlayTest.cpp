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

#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "DefenseBot.h"
#include "MeleeBot.h"
#include "scenes/EscapeMenu.h"
#include "app/GlobalInstaller.h"
#include "scenes/MainBase.h"
#include "app/MainTitle.h"
#include "scenes/ScenesManager.h"
#include "combat/ButtonAction.h"
#include "combat/CombatLoot.h"
#include "combat/CombatManager.h"
#include "combat/CombatUI.h"
#include "combat/HeroController.h"
#include "combat/HeroUI.h"
#include "ui/PopupChapter.h"
#include "ui/Chest.h"
#include "ui/LootManager.h"
#include "state/Money.h"
#include "state/XpHero.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "fishing/Catch.h"
#include "fishing/FishingHook.h"
#include "fishing/HeroFishing.h"
#include "fishing/Line.h"
#include "fishing/MainFishing.h"
#include "state/EquipmentIds.h"
#include "scenes/HeroAvatar.h"
#include "state/SetPart.h"
#include "ui/ItemView.h"
#include "heromenu/ButtonEquipmentList.h"
#include "heromenu/ButtonStats.h"
#include "heromenu/HeroMenu.h"
#include "heromenu/TabAnimation.h"
#include "heromenu/TabInventory.h"
#include "heromenu/TabStats.h"
#include "map/GraphManager.h"
#include "map/MainMap.h"
#include "map/StageButton.h"
#include "scenes/Dialog.h"
#include "town/ButtonBuyEquipment.h"
#include "town/ButtonBuyItem.h"
#include "town/MainBlacksmith.h"
#include "town/MainMarket.h"
#include "scenes/NpcTown.h"
#include "state/DialogState.h"
#include "ids/NpcTownId.h"
#include "ui/Popup.h"
#include "ui/PopupEquipment.h"
#include "ui/TabSystem.h"
#include "ui/UISettings.h"
#include "ui/ZBButtonLite.h"
#include "state/EquipmentState.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "hero/MainHeroCreation.h"
#include "hero/SkinSelector.h"
#include "library/GameStats.h"
#include "library/TextFormat.h"
#include "library/ZBGlobalInstaller.h"
#include "state/StagesState.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "ids/VizeArmature.h"
#include "state/VizeSkin.h"
#include "training/ButtonTraining.h"
#include "training/MainTraining.h"
#include "training/TrainingDefense.h"
#include "training/TrainingMelee.h"
#include "training/TrainingResult.h"
#include "state/TrainingState.h"
#include "training/TrainingUI.h"
#include "ui/ButtonBuy.h"
#include "ui/ButtonShowHide.h"
#include "state/Tutorial.h"
#include "ui/SaveSlot.h"
#include "ui/ForceClick.h"
#include "ui/StatsMainView.h"

namespace play {
namespace {

using engine::KeyCode;
using engine::Vector2;
using RUzevivur::SaveSystem;
using V = AnimationArmature::VizeArmature;

// Warnings a whole run may log, each with why it is not a fault.
const char* const allowedWarnings[] = {
    // The melee drill's projectile pool grows when the fastest waves overlap (it says so, once).
    "Increase the pool size",
};

class Road : public ::testing::TestWithParam<uint32_t> {
protected:
    Road() {
        engine::testing::HarnessOptions o;
        o.seed = GetParam();
        h_ = std::make_unique<engine::testing::Harness>(o);
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
    }
    ~Road() override {
        EXPECT_EQ(Complaints(), "") << "errors and warnings that are not on the allow-list";
        h_.reset();
    }

    engine::testing::Harness& H() { return *h_; }
    engine::World& W() { return h_->GetWorld(); }
    engine::DiContainer& C() { return engine::ProjectContext::Get().Container(); }
    template <typename T>
    T& Plain() {
        return *C().Resolve<T*>();
    }
    std::string Scene() { return W().ActiveSceneName(); }
    void Step(int n = 1) { h_->Step(n); }
    void Seconds(float s) { h_->StepSeconds(s); }

    /// Waits for the scene to be up, past the boot of the persistent scenes and with no transition
    /// running, for a few frames in a row.
    ::testing::AssertionResult To(const std::string& scene) {
        int settled = 0;
        const bool up = h_->RunUntil(
            [&] {
                const bool now = Scene() == scene && !ScenesManager::Transitioning() &&
                                 MainBase::bootedFrom() == ScenesId::None && !W().IsSceneLoadPending();
                settled = now ? settled + 1 : 0;
                return settled >= 5;
            },
            3000);
        if (up) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "wanted " << scene << ", in " << Scene() << "\n" << Complaints();
    }
    template <typename T>
    T* Find(const std::string& root, const std::string& path) {
        engine::SceneObject* r = W().ActiveScene().FindRoot(root);
        engine::SceneObject* o = r ? (path.empty() ? r : r->FindPath(path)) : nullptr;
        return o ? o->GetComponent<T>() : nullptr;
    }

    // ---- the pointer and the keys ----
    static Vector2 PointOf(const engine::RectTransform& rt, float fx = 0.5f, float fy = 0.5f) {
        engine::Canvas* canvas = rt.Owner().GetComponentInParent<engine::Canvas>();
        if (!canvas) return {};
        const engine::Rect r = canvas->RootCanvas().ScreenRectOf(rt);
        return {r.x + r.width * fx, r.y + r.height * fy};
    }
    static Vector2 PointOf(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    /// The centre of a widget on a world-space canvas, through the main camera.
    static Vector2 ScreenCentre(const engine::RectTransform& rt) {
        engine::Vector3 corners[4];
        rt.GetWorldCorners(corners);
        return PointOf((corners[0] + corners[2]) * 0.5f);
    }
    void Click(Vector2 at) {
        h_->MovePointer(at);
        Step();
        h_->PressMouse(0);
        Step();
        h_->ReleaseMouse(0);
        Step();
    }
    void Click(const engine::Component& widget) {
        const auto* rt = widget.Owner().GetComponent<engine::RectTransform>();
        ASSERT_NE(rt, nullptr) << widget.Owner().Name();
        Click(PointOf(*rt));
    }
    void Type(const std::string& text) {
        h_->Platform().Push([text](engine::InputState& s) { s.OnText(text); });
        Step();
    }
    /// Keys held together for one frame (Space first, as the developer shortcuts want it).
    void Chord(std::initializer_list<KeyCode> held, KeyCode tap) {
        for (KeyCode k : held) h_->PressKey(k);
        Step();
        h_->TapKey(tap);
        for (KeyCode k : held) h_->ReleaseKey(k);
        Step();
    }

    /// What the save keeps of the run, in the save's own notation: the purse, the experience, the
    /// hero's name, stats and look, the equipment and items, the stages, the disciplines and the
    /// caught fish.
    std::string Dump() {
        std::ostringstream out;
        out << "money " << Plain<resources::Money>().Value() << "\nxp " << Plain<resources::XpHero>().Value()
            << "\nname " << HeroState::Name() << "\n";
        auto dictionary = [&out](const char* name, const auto& map) {
            out << name << ":";
            for (const auto& [k, v] : map) out << " " << k << "=" << SaveSystem::formatData(name, v, true);
            out << "\n";
        };
        dictionary("heroStats", Plain<HeroState>().Stats());
        dictionary("heroSkin", C().Resolve<AnimationArmature::VizeSkin*>("SkinHero")->SlotState());
        dictionary("equipmentState", Plain<EquipmentState>().State());
        dictionary("itemState", Plain<ItemState>().State());
        dictionary("stagesState", Plain<Map::StagesState>().State());
        dictionary("trainingUnlocked", Plain<Training::TrainingState>().Unlocked());
        out << "caught:";
        for (const auto& [k, v] : *RUzevivur::GameStats::State())
            if (k.size() > 6 && k.compare(k.size() - 6, 6, "Caught") == 0) out << " " << k << "=" << v;
        return out.str();
    }

    AnimationArmature::VizeSkin& Skin() { return *C().Resolve<AnimationArmature::VizeSkin*>("SkinHero"); }

    /// Clicks a building of the town and waits for its scene.
    void EnterBuilding(const std::string& building) {
        engine::SceneObject* town = W().ActiveScene().FindRoot("MainTown");
        engine::SceneObject* place = town ? town->FindPath("Buildings/" + building) : nullptr;
        ASSERT_NE(place, nullptr) << building;
        Click(ScreenCentreOfCollider(*place));
        ASSERT_TRUE(To(building));
    }
    /// Waits for the map's start (its unlocks and travels) to settle, with the stage's button shown.
    Map::StageButton* SettleMap(const std::string& id) {
        auto* map = Find<Map::MainMap>("MainMap", "");
        Map::StageButton* stage = map ? map->Graph()->Button(id) : nullptr;
        EXPECT_NE(stage, nullptr) << id;
        if (!stage) return nullptr;
        EXPECT_TRUE(h_->RunUntil([&] { return RUzevivur::UI::UISettings::UIClearAndUnpaused() && !stage->JustUnlocked(); },
                                 120 * 20))
            << "the map's start settles";
        Seconds(0.5f);
        return stage;
    }
    void ClickStage(const std::string& id) {
        Map::StageButton* stage = SettleMap(id);
        ASSERT_NE(stage, nullptr);
        Click(ScreenCentre(*stage->Owner().GetComponent<engine::RectTransform>()));
    }
    /// The fight played by a player who clicks through the stage's dialog and clicks the hero's
    /// first usable action button whenever the queue is empty; fails with the fighters' state when it is not won in three minutes.
    void WinTheFight() {
        auto* fight = W().FindObjectOfType<Combat::CombatManager>();
        auto* screen = W().FindObjectOfType<Combat::CombatUI>();
        ASSERT_TRUE(fight && screen);
        auto* panel = W().FindObjectOfType<Combat::HeroUI>(true);
        ASSERT_NE(panel, nullptr);
        int clicks = 0;
        for (int i = 0; i < 4 * 180 && !fight->CombatEnded(); ++i) {
            Combat::HeroController* controller = W().FindObjectOfType<Combat::HeroController>();
            if (Dialog::Running()) {
                Click(Vector2{100, 100});  // the stage's words, clicked through
            } else if (controller && controller->Queue().empty()) {
                for (const auto& ref : panel->BtnActions) {
                    Combat::ButtonAction* b = ref.Get();
                    if (!b || !b->Owner().ActiveInHierarchy()) continue;
                    Click(*b);
                    ++clicks;
                    break;
                }
            }
            Seconds(0.25f);
        }
        ASSERT_TRUE(fight->CombatEnded()) << "the fight did not end in three minutes: wave " << fight->WaveNum()
                                          << (fight->WaveRunning() ? " running" : " not running")
                                          << (fight->FirstTurnOccured() ? ", turns taken" : ", no turn yet")
                                          << (Dialog::Running() ? ", a dialog open" : "")
                                          << (RUzevivur::UI::Popup::Running() ? ", a popup open" : "") << "\n"
                                          << Complaints();
        ASSERT_TRUE(screen->Result().has_value());
        ASSERT_TRUE(*screen->Result()) << "the first stage was lost by a new hero with the default stats";
        EXPECT_GT(clicks, 0) << "the hero's buttons were used";
    }
    /// The centre of an object's 2D collider on the screen.
    Vector2 ScreenCentreOfCollider(engine::SceneObject& o) {
        auto* box = o.GetComponentInChildren<engine::Collider2D>(true);
        if (!box) return {};
        const engine::Rect r = box->Bounds();
        return PointOf(engine::Vector3{r.x + r.width / 2, r.y + r.height / 2, 0});
    }
    /// A purchase, and the popup it may open closed (a popup waits a moment before it takes the
    /// click that closes it).
    void Buy(const engine::Component& card) {
        Click(card);
        Step(10);
        if (!RUzevivur::UI::Popup::Running()) return Seconds(1);
        ClosePopup();
    }
    void ClosePopup() {
        ASSERT_TRUE(h_->RunUntil([] { return RUzevivur::UI::Popup::Running(); }, 240)) << "a popup opens";
        Seconds(2);
        Click(Vector2{100, 100});
        ASSERT_TRUE(h_->RunUntil([] { return !RUzevivur::UI::Popup::Running(); }, 240)) << "the popup closes";
        Seconds(0.6f);
    }
    /// Clicks through whatever the people of the place have to say.
    void HearOut() {
        for (int i = 0; i < 60 && Dialog::Running(); ++i) {
            Seconds(1);
            Click(Vector2{100, 100});
        }
        ASSERT_FALSE(Dialog::Running()) << "a dialog that does not end";
        Seconds(0.5f);
    }
    void OpenHeroMenu() {
        engine::SceneObject* ui = W().ActiveScene().FindRoot("UI");
        engine::SceneObject* portrait = ui ? ui->FindPath("HeroAvatar") : nullptr;
        ASSERT_NE(portrait, nullptr);
        ASSERT_TRUE(RUzevivur::UI::UISettings::UIClearAndUnpaused());
        Click(*portrait->GetComponent<Hero::HeroAvatar>()->Button());
        Seconds(0.4f);
        ASSERT_TRUE(HeroMenu::Instance() && HeroMenu::Instance()->Animation()->IsOpen());
    }
    /// One cast held for half a second, the strike at the bite, and the fight: the line is held
    /// while the fish rests and let go while it pulls, until the hook is out of the water.
    void CastAndCatch() {
        auto* fishing = Find<Fishing::MainFishing>("MainFishing", "");
        ASSERT_NE(fishing, nullptr);
        Fishing::HeroFishing* angler = fishing->Hero();
        ASSERT_NE(angler, nullptr);
        ASSERT_TRUE(h_->RunUntil([&] { return angler->Anim()->IsPlaying("fishingIdleOff"); }, 600)) << "ready to cast";
        h_->PressKey(KeyCode::Space);
        Seconds(0.5f);
        h_->ReleaseKey(KeyCode::Space);
        ASSERT_TRUE(h_->RunUntil([&] { return angler->Hook()->InWater; }, 600)) << "the hook lands";
        ASSERT_TRUE(h_->RunUntil([&] { return fishing->TimerBitePrompt()->Running(); }, 120 * 25)) << "a bite";
        Step(6);
        h_->TapKey(KeyCode::Space);
        ASSERT_TRUE(h_->RunUntil([&] { return angler->Struggling(); }, 360)) << "struck";
        for (int i = 0; i < 120 * 90 && angler->Hook()->InWater; ++i) {
            Fishing::Catch* fish = fishing->CurrCatch();
            const bool pulls = (fish && fish->Forcing) || angler->GetLine()->TensionRatio() > 0.5f;
            if (pulls) h_->ReleaseKey(KeyCode::Space);
            else h_->PressKey(KeyCode::Space);
            Step();
        }
        h_->ReleaseKey(KeyCode::Space);
        ASSERT_FALSE(angler->Hook()->InWater);
        EXPECT_TRUE(angler->Anim()->IsPlaying("fishingOutCatch")) << "landed, not lost: " << angler->Anim()->CurrAnimID();
    }

    std::string Complaints() const {
        std::string out;
        for (const auto& e : h_->Logs().Entries()) {
            if (e.level != engine::LogLevel::Warning && e.level != engine::LogLevel::Error) continue;
            bool allowed = false;
            if (e.level == engine::LogLevel::Warning)
                for (const char* a : allowedWarnings) allowed = allowed || e.message.find(a) != std::string::npos;
            if (!allowed) out += e.message + "\n";
        }
        return out;
    }

private:
    std::unique_ptr<engine::testing::Harness> h_;
};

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
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Tavern"));
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(HearOut());
    Town::NpcTown* barman = nullptr;
    for (Town::NpcTown* npc : W().FindObjectsOfType<Town::NpcTown>())
        if (npc->id == NpcTownId::Barman) barman = npc;
    ASSERT_NE(barman, nullptr);
    if (Plain<DialogState>().HasAnyLineToSay(NpcTownId::Barman)) {
        Click(ScreenCentreOfCollider(barman->Owner()));
        ASSERT_TRUE(Dialog::Running()) << "the Barman speaks at a click";
        ASSERT_NO_FATAL_FAILURE(HearOut());
    }
    EXPECT_FALSE(Plain<DialogState>().HasAnyLineToSay(NpcTownId::Barman));
    // His chapter dialog ends with the chapter's title card, which holds the interface meanwhile.
    ASSERT_TRUE(H().RunUntil([] { return !RUzevivur::UI::PopupChapter::Running(); }, 900));
    Seconds(0.5f);
    Click(*Find<RUzevivur::UI::ZBButton>("MainTavern", "UI/ButtonBack"));
    ASSERT_TRUE(To("Town"));

    // ---- the blacksmith: the next melee set, paid with money the test grants through the
    // developer shortcut (Space, B and keypad 3: 10^8 copper), so the purchase does not hang on
    // what the first chest drew ----
    auto& money = Plain<resources::Money>();
    Chord({KeyCode::Space, KeyCode::B}, KeyCode::Keypad3);
    ASSERT_GE(money.Value(), 1e8f);
    ASSERT_NO_FATAL_FAILURE(EnterBuilding("Blacksmith"));
    Seconds(2.5f);  // the cards fly in
    auto* smith = Find<Town::MainBlacksmith>("MainBlacksmith", "");
    ASSERT_NE(smith, nullptr);
    Town::ButtonBuyEquipment* meleeCard = nullptr;
    for (const auto& ref : smith->ButtonsBuy())
        if (ref && ref->Category() == EquipmentCategory::Melee) meleeCard = ref.Get();
    ASSERT_NE(meleeCard, nullptr);
    const SetId bought = meleeCard->setId;
    const std::string sword = EquipmentIds("Sword", bought).Full;
    ASSERT_FALSE(Plain<EquipmentState>().Get(sword)->Owned()) << sword;
    const float purse = money.Value();
    Click(*meleeCard);
    EXPECT_FLOAT_EQ(money.Value(), purse - meleeCard->Price()) << "paid once";
    auto* piecesPopup = C().Resolve<engine::Ref<RUzevivur::UI::PopupEquipment>>().Get();
    ASSERT_TRUE(H().RunUntil([&] { return piecesPopup->IsOpen(); }, 600)) << "the forged pieces are shown";
    ASSERT_NO_FATAL_FAILURE(ClosePopup());
    for (const std::string& part : SetPart::MeleeParts)
        EXPECT_TRUE(Plain<EquipmentState>().Get(EquipmentIds(part, bought).Full)->Owned()) << part;
    Click(*smith->ButtonBack());
    ASSERT_TRUE(To("Town"));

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
    ASSERT_NO_FATAL_FAILURE(ClickStage("Fishing0"));
    ASSERT_TRUE(To("Fishing"));
    ASSERT_NO_FATAL_FAILURE(CastAndCatch());
    EXPECT_EQ(RUzevivur::GameStats::Get(GameStatsId::TotalFishCaught), 1);

    Seconds(3);  // the landing shows
    Click(*Find<RUzevivur::UI::ZBButton>("UI", "ButtonBack"));
    ASSERT_TRUE(To("Map"));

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
    /// its chest. The whole-game road goes on from where this leaves it.
    void PlayTheTutorialToItsEnd() {
        ASSERT_TRUE(W().LoadSceneNow("Splash"));
        ASSERT_TRUE(To("MainTitle"));
        auto* title = Find<System::MainTitle>("MainTitle", "");
        ASSERT_NE(title, nullptr);
        Seconds(1);
        Click(*title->SaveSlots().at(0).Get());
        ASSERT_TRUE(To("HeroCreation"));
        Seconds(1);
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
