#pragma once
// FishDisplayer: one fish swimming in the aquarium. It strokes now and then with a push of its
// own character (FishAIData), glides on its drag, faces its way, tilts along its path when it
// may, puffs bubbles, and comes back on the other side when it leaves the tank. The visitor may
// pick it up with the pointer and throw it.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ids/CatchId.h"
#include "library/ZBBehaviour.h"
#include "state/FishAIData.h"

namespace engine {
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine
namespace RUzevivur {
class ZBAnimation;
}

namespace Museum {

class FishDisplayer : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(FishDisplayer, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TweenDelayedCall = "FishDisplayerTweenDelayedCall";
    static constexpr float FigureScale = 0.42f;
    static constexpr engine::Color WaterTint{0.12f, 0.25f, 0.35f, 1};
    /// How hard a held fish follows the pointer (per second), and the fastest it is thrown.
    static constexpr float HoldStiffness = 12;
    static constexpr float MaxThrowSpeed = 25;

    FishAIDataStru data;
    Fishing::CatchId id = Fishing::CatchId::Red;
    int direction = 1;
    float scaleOrigin = 1;
    engine::Vector3 meshSize;

    /// Sets a figure up and starts it swimming.
    void Set(Fishing::CatchId id, const FishAIDataStru& data);

    /// The pointer holds the fish: it follows the point until released.
    void Hold(engine::Vector2 worldPoint);
    /// Let go: it keeps the speed the pointer gave it, as a push.
    void Release();
    bool Held() const { return held_; }

    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }
    engine::Rigidbody2D* Rigid() const { return rigid_.Get(); }
    bool IsSet() const { return set_; }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void move();
    void scheduleStroke(float minDelay, float maxDelay);
    void face(float vx, bool slide);
    engine::Transform* look() const;

    engine::Ref<RUzevivur::ZBAnimation> anim_;
    engine::Ref<engine::Rigidbody2D> rigid_;
    engine::Ref<engine::ParticleSystem> bubbleStream_;
    engine::Ref<engine::ParticleSystem> bubbleBurst_;
    float templateDrag_ = 0;
    bool set_ = false;
    bool held_ = false;
    engine::Vector2 holdPoint_;
};

}  // namespace Museum
