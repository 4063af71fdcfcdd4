#pragma once
// MainTraining: the training scene's controller. It wires the drills, buys a discipline when a
// locked card's price is paid, starts a drill when an unlocked card is clicked (after the
// discipline's one-time instruction popup), frames the camera for the drill, stops the drill on
// the back button and returns to the lobby; the back button in the lobby closes the camp menu or
// leaves for the town. A run that achieved something ends in the result sequence. The drills are
// the scene's TrainingManager bindings named after their stats: a drill joins the camp by its
// binding alone. A discipline without a drill in the game can be bought, not entered.

#include <map>
#include <optional>
#include <set>

#include "library/IScenesManager.h"
#include "scenes/MainBase.h"
#include "engine/core/Event.h"
#include "engine/core/RunState.h"
#include "engine/di/Injection.h"
#include "ids/MainStats.h"

class Tutorial;
class TutorialExtra;
class EquipmentState;
class Dialog;
namespace Merc {
class MercState;
}
namespace resources {
class MoneySettings;
}
namespace AnimationArmature {
class VizeSkin;
}
namespace RUzevivur {
class ButtonBuy;
namespace UI {
class ZBButton;
class PopupInstruction;
}  // namespace UI
}  // namespace RUzevivur

namespace Town {
class NpcTown;
}

namespace Training {

class TrainingUI;
class TrainingManager;
class TrainingResult;
class ProgressManager;
class TrainingState;
class ButtonTraining;

class MainTraining : public MainBase {
    ENGINE_TYPE(MainTraining, MainBase)
public:
    /// A drill runs (from the card click to the stop).
    static bool Running() { return running_; }
    static void SetRunning(bool v) { running_ = v; }
    /// The stat of the drill that runs; None otherwise.
    static MainStats Current() { return current_; }
    static void SetCurrent(MainStats v) { current_ = v; }
    /// The training screen, while the scene exists.
    static TrainingUI* UI();
    static void SetUI(TrainingUI* ui);
    /// Back to a fresh run (tests).
    static void ResetStatics();

    /// The order in which the drills are looked up.
    static constexpr MainStats DrillOrder[] = {MainStats::Melee, MainStats::Range, MainStats::Defense,
                                               MainStats::Agility, MainStats::Magic};

    /// The result sequence, set in the scene.
    engine::Ref<TrainingResult> result;
    static void Reflect(engine::TypeBuilder<MainTraining>& t);

    void Init(Tutorial& tutorial, EquipmentState& equipmentState,
              engine::Ref<resources::MoneySettings> prices, engine::Id<"SkinHero", AnimationArmature::VizeSkin&> heroSkin,
              ProgressManager& progress, TrainingState& trainingState,
              engine::Ref<RUzevivur::UI::PopupInstruction> instructions, RUzevivur::IScenesManager<ScenesId>& scenes,
              Merc::MercState& mercState, engine::Ref<Dialog> dialog, TutorialExtra& tutorialExtra);

    /// Frames the main camera for a drill (None: the lobby) over `duration` seconds.
    static void TweenCamera(MainStats type, float duration);

    void start(RUzevivur::UI::ZBButton* b);
    void onBuyTraining(RUzevivur::ButtonBuy* b);
    void onClickBack(RUzevivur::UI::ZBButton* b);
    void stop();
    /// The tutorial's training steps end once the drill has given what they ask.
    void checkTutorialGain();
    void goBackToLobby();
    void updatePrices();
    /// The watch-an-ad reward: stat points for the drill that runs; ignored (logged) in the lobby.
    /// No result panel carries the ad button (AdsTraning): no ad network serves this build, so its offer could never pay.
    void Reward(int lv);

    TrainingManager* Manager(MainStats stat) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void startDrill();
    void onInstructionClosed();
    void onDialogComplete();
    void collectDrills();

    static inline engine::RunVar<bool> running_{false};
    static inline engine::RunVar<MainStats> current_{MainStats::None};

    std::map<MainStats, engine::Ref<TrainingManager>> managers;
    engine::ServiceRef<Tutorial> tutorial;
    engine::ServiceRef<EquipmentState> equipmentState;
    engine::Ref<resources::MoneySettings> prices;
    engine::ServiceRef<AnimationArmature::VizeSkin> heroSkin;
    engine::ServiceRef<ProgressManager> progress;
    engine::ServiceRef<TrainingState> trainingState;
    engine::Ref<RUzevivur::UI::PopupInstruction> instructions;
    engine::ServiceRef<RUzevivur::IScenesManager<ScenesId>> scenes;
    engine::ServiceRef<Merc::MercState> mercState;
    engine::Ref<Dialog> dialog;
    engine::ServiceRef<TutorialExtra> tutorialExtra;
    std::optional<engine::EventToken> closedToken_;
    std::optional<engine::EventToken> dialogToken_;
    std::set<MainStats> refusedLogged_;
};

}  // namespace Training
