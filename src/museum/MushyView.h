#pragma once
// MushyView: Mushy's figure in the hall and its pointer area. Hidden in the ground it answers to
// a small area; risen it answers to the whole mushroom. It rises when the pointer comes near,
// hides when it leaves, and feeds when given a clover; its skeleton's "Pop" event raises PopReward.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

namespace engine {
class Collider2D;
}
namespace RUzevivur {
class ZBAnimation;
}
namespace RUzevivur::UI {
class ZBButtonLite;
}

namespace Museum {

class MushyView : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(MushyView, RUzevivur::ZBBehaviour)
public:
    struct AnimId {
        static constexpr const char* Feed = "feed";
        static constexpr const char* Hide = "hide";
        static constexpr const char* Idle = "idle";
        static constexpr const char* IdleHidden = "idleHidden";
        static constexpr const char* Rise = "rise";
    };
    static constexpr int SortingOrder = 1000;
    static constexpr float CutRatio = 0.9f;
    static constexpr float MixDuration = 0.15f;

    engine::Ref<engine::Collider2D> colliderOff;
    engine::Ref<engine::Collider2D> colliderOn;

    static void Reflect(engine::TypeBuilder<MushyView>& t);

    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }
    RUzevivur::UI::ZBButtonLite* Button() const { return button_.Get(); }

    /// Raised by the skeleton's "Pop" event of the feeding.
    engine::Event<> PopReward;

    void Rise();
    void Hide();
    void Feed();

protected:
    void Awake() override;
    void Start() override;

private:
    bool canInteract() const;
    void checkPose();
    void eat();
    void pop() { PopReward.Invoke(); }

    engine::Ref<RUzevivur::ZBAnimation> anim_;
    engine::Ref<RUzevivur::UI::ZBButtonLite> button_;
};

}  // namespace Museum
