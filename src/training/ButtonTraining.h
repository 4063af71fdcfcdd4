#pragma once
// ButtonTraining: a discipline's card in the training lobby, named after its stat. While the
// discipline is locked its child "ButtonUnlock" shows the price; a click on an unlocked card
// starts the drill. So far the card shows its stat's name and the hero's value; the medals and
// the rank card come with the medals.

#include "engine/core/Ref.h"
#include "ids/MainStats.h"
#include "ui/ZBButton.h"

namespace engine {
class Text;
}
namespace RUzevivur {
class ButtonBuy;
}

namespace Training {

/// The tutorial steps at which the training's cards take the pointer; none until the tutorial's
/// scripted steps exist.
struct TrainingTutorialSteps {
    static const std::vector<int>& UnlockTraining();
};

class ButtonTraining : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonTraining, RUzevivur::UI::ZBButton)
public:
    MainStats Stats() const { return stats_; }
    RUzevivur::ButtonBuy* GetButtonBuy() const { return buttonBuy_.Get(); }
    /// True exactly when the buy button's object is not active.
    bool Unlocked() const;
    void SetUnlocked(bool unlocked);

    void Appear(int i, bool duringResult);
    void UnlockAnimation();
    /// While the tutorial runs, only at its unlock steps; otherwise always.
    bool canInteract() const;
    bool canEnter() const { return Unlocked() && canInteract(); }

    /// Shows the hero's current value of the stat.
    void UpdateValue();

protected:
    void Awake() override;

private:
    MainStats stats_ = MainStats::None;
    engine::Ref<RUzevivur::ButtonBuy> buttonBuy_;
    engine::Ref<engine::Text> value_;
};

}  // namespace Training
