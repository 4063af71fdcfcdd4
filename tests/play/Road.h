#pragma once
// The road a player takes through the game, as the play tests drive it: a seeded headless
// harness with the game installed, the pointer and the keys on widgets found in the scenes, the
// waits for scenes and popups, and the log read for errors and warnings that are no fault.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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
#include "map/ChapterManager.h"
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
#include "training/TrainingResult.h"
#include "state/TrainingState.h"
#include "training/TrainingUI.h"
#include "ui/ButtonBuy.h"
#include "ui/ButtonShowHide.h"
#include "state/Tutorial.h"
#include "ui/SaveSlot.h"
#include "ui/ForceClick.h"

namespace play {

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
    /// Enters a building and hears out the words its arrival starts, if any.
    void EnterAndHearOut(const std::string& building) {
        ASSERT_NO_FATAL_FAILURE(EnterBuilding(building));
        Seconds(2);
        ASSERT_NO_FATAL_FAILURE(HearOut());
    }
    /// Waits for the map's start (its unlocks and travels) to settle, with the stage's button shown.
    Map::StageButton* SettleMap(const std::string& id) {
        auto* map = Find<Map::MainMap>("MainMap", "");
        Map::StageButton* stage = map ? map->Graph()->Button(id) : nullptr;
        EXPECT_NE(stage, nullptr) << id;
        if (!stage) return nullptr;
        // A popup the map opens on its start (an item a boss left) is closed at a click; the camera's
        // travel to a chapter newly reached is waited out.
        auto settled = [&] {
            return RUzevivur::UI::UISettings::UIClearAndUnpaused() && !stage->JustUnlocked() &&
                   !Map::ChapterManager::ObjectiveTraveling();
        };
        // Words that begin a moment after the start (a contract's end) are heard out.
        for (int i = 0; i < 4; ++i) {
            if (h_->RunUntil([&] { return settled() || RUzevivur::UI::Popup::Running(); }, 120 * 20) && !settled()) {
                ClosePopup();
                continue;
            }
            Seconds(1);
            if (!Dialog::Running()) break;
            HearOut();
        }
        EXPECT_TRUE(settled()) << "the map's start settles";
        return stage;
    }
    /// The stage clicked on the map, the camera first moved with the arrow keys until the stage
    /// stands well inside the screen.
    void ClickStage(const std::string& id) {
        Map::StageButton* stage = SettleMap(id);
        ASSERT_NE(stage, nullptr);
        auto* rt = stage->Owner().GetComponent<engine::RectTransform>();
        const Vector2 screen{static_cast<float>(engine::Input::ScreenWidth()),
                             static_cast<float>(engine::Input::ScreenHeight())};
        auto inside = [&](Vector2 at, float margin) {
            return at.x > screen.x * margin && at.y > screen.y * margin && at.x < screen.x * (1 - margin) &&
                   at.y < screen.y * (1 - margin);
        };
        for (int i = 0; i < 40 && !inside(ScreenCentre(*rt), 0.1f); ++i) {
            const Vector2 at = ScreenCentre(*rt);
            std::vector<KeyCode> keys;
            if (at.x < screen.x * 0.2f) keys.push_back(KeyCode::LeftArrow);
            if (at.x > screen.x * 0.8f) keys.push_back(KeyCode::RightArrow);
            // The screen's y runs down, the world's up.
            if (at.y < screen.y * 0.2f) keys.push_back(KeyCode::DownArrow);
            if (at.y > screen.y * 0.8f) keys.push_back(KeyCode::UpArrow);
            for (KeyCode k : keys) h_->PressKey(k);
            Seconds(0.25f);
            for (KeyCode k : keys) h_->ReleaseKey(k);
            Seconds(0.5f);
        }
        const Vector2 at = ScreenCentre(*rt);
        ASSERT_TRUE(inside(at, 0)) << id << " in view: " << at.x << ", " << at.y;
        Click(at);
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
    /// From the town into the tavern, and the Barman's words heard out when he has any (clicked on).
    void HearTheBarman() {
        ASSERT_NO_FATAL_FAILURE(EnterAndHearOut("Tavern"));
        Town::NpcTown* barman = nullptr;
        for (Town::NpcTown* npc : W().FindObjectsOfType<Town::NpcTown>())
            if (npc->id == NpcTownId::Barman) barman = npc;
        ASSERT_NE(barman, nullptr);
        if (Plain<DialogState>().HasAnyLineToSay(NpcTownId::Barman)) {
            Click(ScreenCentreOfCollider(barman->Owner()));
            ASSERT_TRUE(Dialog::Running()) << "the Barman speaks at a click";
            ASSERT_NO_FATAL_FAILURE(HearOut());
        }
    }
    /// The Barman heard in the tavern, his chapter's title card waited out, and back to the town.
    void HearTheBarmanAndLeave() {
        ASSERT_NO_FATAL_FAILURE(HearTheBarman());
        EXPECT_FALSE(Plain<DialogState>().HasAnyLineToSay(NpcTownId::Barman));
        // His chapter dialog ends with the chapter's title card, which holds the interface meanwhile.
        ASSERT_TRUE(H().RunUntil([] { return !RUzevivur::UI::PopupChapter::Running(); }, 900));
        Seconds(0.5f);
        Click(*Find<RUzevivur::UI::ZBButton>("MainTavern", "UI/ButtonBack"));
        ASSERT_TRUE(To("Town"));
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
    /// From the town: the blacksmith's people heard, the next melee set forged with the money on
    /// hand (paid once, its pieces shown in their popup and owned), and back to the town. The set.
    void ForgeNextMeleeSet(SetId& forged) {
        ASSERT_NO_FATAL_FAILURE(EnterBuilding("Blacksmith"));
        Seconds(2.5f);  // the cards fly in
        ASSERT_NO_FATAL_FAILURE(HearOut());
        auto* smith = Find<Town::MainBlacksmith>("MainBlacksmith", "");
        ASSERT_NE(smith, nullptr);
        Town::ButtonBuyEquipment* card = nullptr;
        for (const auto& ref : smith->ButtonsBuy())
            if (ref && ref->Category() == EquipmentCategory::Melee) card = ref.Get();
        ASSERT_NE(card, nullptr);
        forged = card->setId;
        const std::string sword = EquipmentIds("Sword", forged).Full;
        ASSERT_FALSE(Plain<EquipmentState>().Get(sword)->Owned()) << sword;
        ASSERT_TRUE(card->CanBuy()) << "the purse pays for " << sword;
        auto& money = Plain<resources::Money>();
        const float purse = money.Value();
        Click(*card);
        EXPECT_FLOAT_EQ(money.Value(), purse - card->Price()) << "paid once";
        auto* piecesPopup = C().Resolve<engine::Ref<RUzevivur::UI::PopupEquipment>>().Get();
        ASSERT_TRUE(h_->RunUntil([&] { return piecesPopup->IsOpen(); }, 600)) << "the forged pieces are shown";
        ASSERT_NO_FATAL_FAILURE(ClosePopup());
        for (const std::string& part : SetPart::MeleeParts)
            EXPECT_TRUE(Plain<EquipmentState>().Get(EquipmentIds(part, forged).Full)->Owned()) << part;
        Click(*smith->ButtonBack());
        ASSERT_TRUE(To("Town"));
    }
    /// From the map: the first fishing spot, one catch landed and shown, and back to the map.
    void FishAtTheFirstSpot() {
        const float caught = RUzevivur::GameStats::Get(GameStatsId::TotalFishCaught);
        ASSERT_NO_FATAL_FAILURE(ClickStage("Fishing0"));
        ASSERT_TRUE(To("Fishing"));
        ASSERT_NO_FATAL_FAILURE(CastAndCatch());
        EXPECT_EQ(RUzevivur::GameStats::Get(GameStatsId::TotalFishCaught), caught + 1);
        Seconds(3);  // the landing shows
        Click(*Find<RUzevivur::UI::ZBButton>("UI", "ButtonBack"));
        ASSERT_TRUE(To("Map"));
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

}  // namespace play
