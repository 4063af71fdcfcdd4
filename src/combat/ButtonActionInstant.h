#pragma once
// ButtonActionInstant: the button of a real-time action (the bow shot, the block, the dodge). It
// holds a stack of charges that a timer refills one at a time: a use takes one (unless free) and
// starts the refill when it was idle; a refill that leaves the stack short starts the next one; a
// full stack stops the timer. Named after its input id, whose key it shows in "Key"; "StackValue"
// shows the charges and "Stack" the refill. The flashes and colours come with the combat screen.

#include "engine/core/Ref.h"
#include "ui/ZBButton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace RUzevivur {
class Timer;
namespace UI {
class Bar;
}
}  // namespace RUzevivur

namespace engine {
class ParticleSystem;
}

namespace Combat {

class ButtonActionInstant : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonActionInstant, RUzevivur::UI::ZBButton)
public:
    static void Reflect(engine::TypeBuilder<ButtonActionInstant>& t);
    /// Scene data: the flashes of a use (both may be missing).
    engine::Ref<engine::ParticleSystem> particleUse;
    engine::Ref<engine::Image> outlineUse;

    /// A full stack of stackMax charges refilled by `timer`; the button shows only when unlocked.
    void Set(RUzevivur::Timer* timer, int stackMax, bool unlocked);
    /// Takes one charge unless free (never below 0) and starts the refill when it is idle.
    void Use(bool free);
    /// Adds charges, never above the most charges.
    void IncreaseStack(int value);

    bool CanUse() const { return unlocked_ && stackCurr_ > 0; }
    bool CannotUse() const { return unlocked_ && stackCurr_ <= 0; }
    int StackCurr() const { return stackCurr_; }
    int StackMax() const { return stackMax_; }
    bool Unlocked() const { return unlocked_; }
    RUzevivur::Timer* GetTimer() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onComplete();
    void unhook();

    int stackCurr_ = 0;
    int stackMax_ = 0;
    bool unlocked_ = false;
    engine::Ref<RUzevivur::Timer> timer_;
    engine::Ref<RUzevivur::UI::Bar> bar_;
    engine::Ref<engine::Text> key_;
    engine::Ref<engine::Text> stackText_;
    engine::Ref<engine::Image> icon_;
};

}  // namespace Combat
