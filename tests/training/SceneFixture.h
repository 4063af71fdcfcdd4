#pragma once
// The training scene loaded as the game loads it, with helpers to buy, click and close the
// instruction popup.

#include "TrainingFixture.h"
#include "state/Money.h"
#include "library/UserSettings.h"
#include "training/ButtonTraining.h"
#include "training/TrainingMelee.h"
#include "training/TrainingResult.h"
#include "training/TrainingUI.h"
#include "ui/ButtonBuy.h"

namespace trainingtest {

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
        // The test world lacks what the boot chain's other persistent scenes bring.
        Logged(engine::LogLevel::Error, "was loaded but its piece is still missing");
        Logged(engine::LogLevel::Warning, "Increase the pool size");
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
    /// Steps until the result sequence has ended (at most `seconds`); false when it still runs.
    bool FinishResult(float seconds = 60) {
        for (float t = 0; t < seconds && Training::TrainingResult::Running(); t += 0.1f) Seconds(0.1f);
        return !Training::TrainingResult::Running();
    }
    /// The melee drill started from its bought card, the instruction already read.
    TrainingMelee* StartMelee() {
        if (!Card(MainStats::Melee)->Unlocked()) Buy(MainStats::Melee);
        RUzevivur::GameStats::Set("MeleeInstructionDone", 1);
        Click(Card(MainStats::Melee));
        return Melee();
    }
    Training::TrainingUI* ui = nullptr;
    engine::PointerEventData dummy;
};

}  // namespace trainingtest
