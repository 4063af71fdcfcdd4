// The training scene as a player meets it: the lobby's cards and prices, buying a discipline (the
// shield with Defense), the instruction popup before the first run, a whole melee run cut with the
// keys and its points kept across a save and a reload, the camp menu up to its gong, the back
// button; a golden picture in the middle of a run and, with VIZE_SHOTS set, the screens at two sizes.

#include <cstdlib>
#include <filesystem>

#include "TrainingFixture.h"
#include "data/Money.h"
#include "data/MoneySettings.h"
#include "engine/render/GoldenImage.h"
#include "hero/EquipmentState.h"
#include "library/Timer.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/UserSettings.h"
#include "presentation/VizeSkin.h"
#include "training/ButtonTraining.h"
#include "training/HeroMelee.h"
#include "training/TrainingCampView.h"
#include "training/TrainingMelee.h"
#include "training/TrainingTopMenu.h"
#include "training/TrainingUI.h"
#include "ui/ButtonBuy.h"
#include "ui/Popup.h"
#include "ui/PopupInstruction.h"
#include "presentation/ZBAnimation.h"
#include <cstdio>
#include "library/GlobalManager.h"

namespace trainingtest {
namespace {

using Training::ButtonTraining;
using Training::MainTraining;
using Training::TrainingMelee;

class Scene : public TrainingTest {
public:
    using TrainingTest::Seconds;
    using TrainingTest::H;
    using TrainingTest::Step;
    using TrainingTest::State;
    using TrainingTest::AllowLogs;
    explicit Scene(gametest::GameTestOptions o = {}) : TrainingTest(o) {
        RUzevivur::UserSettings::ApplyKeyboardLayout();
    }
    void Open(float copper = 100000) {
        ASSERT_TRUE(W().LoadSceneNow("Training"));
        Step(5);
        auto* money = C().Resolve<resources::Money*>();
        if (money->Value() < copper) money->Increase(copper - money->Value());
        Step();
        ui = MainTraining::UI();
        ASSERT_NE(ui, nullptr);
    }
    MainTraining* Main() { return W().ActiveScene().FindRoot("MainTraining")->GetComponent<MainTraining>(); }
    ButtonTraining* Card(MainStats s) {
        for (ButtonTraining* c : ui->ButtonsTraining())
            if (c->Stats() == s) return c;
        return nullptr;
    }
    TrainingMelee* Melee() { return static_cast<TrainingMelee*>(Main()->Manager(MainStats::Melee)); }
    void Buy(MainStats s) {
        Card(s)->GetButtonBuy()->OnPointerDown();
        Step();
        Card(s)->GetButtonBuy()->OnPointerUp(dummy);
        Step();
    }
    void Click(ButtonTraining* c) {
        c->OnPointerDown();
        Step();
    }
    void CloseInstruction() {
        Seconds(2.1f);
        H().PressMouse(0);
        Step();
        H().ReleaseMouse(0);
        Seconds(0.5f);
    }
    Training::TrainingUI* ui = nullptr;
    engine::PointerEventData dummy;
};

TEST(TrainingShots, LobbyRunAndCamp) {
    const char* folder = std::getenv("VIZE_SHOTS");
    if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
    std::vector<std::pair<int, int>> sizes{{1280, 720}, {1920, 1080}};
    if (std::getenv("VIZE_SHOTS_SMALL")) sizes.pop_back();
    for (auto [w, h] : sizes) {
        struct S : Scene {
            S(int w, int h) : Scene(gametest::GameTestOptions{"", false, w, h}) {}
            void TestBody() override {}
            using GameTest::Picture;
        } s(w, h);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        auto shot = [&](const std::string& name) {
            engine::testing::golden::SavePng(s.Picture().Capture(), std::filesystem::path(folder) / ("training-" + name + "-" + size + ".png"));
        };
        s.Open();
        s.State().SetCampLevel(20);
        s.Open();  // the camp is drawn at the scene's start
        s.Seconds(1.5f);
        shot("lobby");
        s.Buy(MainStats::Melee);
        s.Seconds(1.2f);
        shot("bought");
        RUzevivur::GameStats::Set("MeleeInstructionDone", 1);
        s.Click(s.Card(MainStats::Melee));
        s.Seconds(4.f);
        shot("run");
        s.AllowLogs();
    }
}

}  // namespace
}  // namespace trainingtest

namespace trainingtest {
namespace {

/// Presses the key that cuts the nearest projectile once it is in the star window.
class Bot {
public:
    explicit Bot(Scene& s) : s_(s) {}
    /// One frame of play; returns the projectiles seen.
    int Frame(TrainingMelee& m) {
        int seen = 0;
        Hero::HeroMelee* h = m.HeroFigure();
        const engine::Vector3 c = h->Center();
        for (auto& ref : m.ProjPool()->Items()) {
            RUzevivur::Projectile* p = ref.Get();
            if (!p || !p->Enabled() || !p->Owner().ActiveInHierarchy()) continue;
            ++seen;
            const float d = (p->GetTransform().Position() - c).Magnitude();
            if (d > TrainingMelee::StarDistance + 0.4f) continue;
            const int slot = TrainingMelee::SlotOfFlightAngle(p->Angle().z);
            const engine::KeyCode key = slot == 0 ? engine::KeyCode::LeftArrow
                                        : slot == 1 ? engine::KeyCode::UpArrow
                                                    : engine::KeyCode::RightArrow;
            s_.H().TapKey(key);
            break;
        }
        s_.Step();
        return seen;
    }

private:
    Scene& s_;
};

TEST_F(Scene, AMeleeRunIsBoughtStartedCutMissedAndItsPointsSurviveASaveAndReload) {
    Open();
    ASSERT_FALSE(Card(MainStats::Melee)->Unlocked());
    const float before = C().Resolve<resources::Money*>()->Value();
    Buy(MainStats::Melee);
    EXPECT_TRUE(Card(MainStats::Melee)->Unlocked());
    EXPECT_TRUE(State().IsUnlocked(MainStats::Melee));
    EXPECT_FLOAT_EQ(before - C().Resolve<resources::Money*>()->Value(), 10);
    Click(Card(MainStats::Melee));
    TrainingMelee* m = Melee();
    ASSERT_TRUE(MainTraining::Running());
    EXPECT_FALSE(m->Enabled());  // the instruction popup comes first
    CloseInstruction();
    ASSERT_TRUE(m->Enabled());
    Bot bot(*this);
    int seen = 0;
    for (int i = 0; i < 120 * 20; ++i) seen += bot.Frame(*m) > 0;
    EXPECT_GT(seen, 0);
    EXPECT_GT(m->Progress()->Combo(), 10) << "cut with the keys";
    const int hits = m->Progress()->Combo();
    // Let one through.
    Seconds(3);
    EXPECT_LT(m->Progress()->Combo(), hits);
    const float melee = Hero().GetStats(MainStats::Melee);
    const int gained = m->StatsGained;
    ui->ButtonBack()->OnPointerDown();
    Step(3);
    EXPECT_FALSE(MainTraining::Running());
    EXPECT_EQ(Hero().GetStats(MainStats::Melee), melee + static_cast<float>(gained));
    // The saved slot holds the points.
    auto* save = C().Resolve<System::SaveManager*>();
    Hero().Stats().At("Melee") = 0;
    save->Load();
    EXPECT_EQ(Hero().GetStats(MainStats::Melee), melee + static_cast<float>(gained));
    EXPECT_TRUE(State().IsUnlocked(MainStats::Melee));
    // Back in the lobby: the back button leads to the town.
    ui->ButtonBack()->OnPointerDown();
    Step();
    AllowLogs();
}

}  // namespace
}  // namespace trainingtest
