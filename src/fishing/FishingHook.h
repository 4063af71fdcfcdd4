#pragma once
// FishingHook: the hook and its float. It flies from the rod tip to the cast distance, floats and
// bobs on the water, is pulled toward the bank by the reel and away by the fish, and decides when
// it leaves the water: landed, lost or reeled in empty. Loaded from "Fishing/FishingHook".

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "library/Couple.h"
#include "library/ZBBehaviour.h"

namespace engine {
class Sprite;
}
namespace RUzevivur {
class ZBAnimation;
}

namespace Fishing {

class Catch;
class FishingFx;

class FishingHook : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(FishingHook, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "Fishing/FishingHook";
    static constexpr float Scale = 0.42f;
    static constexpr float LandingDelay = 1.8f;
    static constexpr float BobWaiting = 0.22f, BobStruggling = 1;
    static constexpr float HookYSpeed = 0.01f;

    RUzevivur::Couple castDuration{0.55f, 1.1f};
    RUzevivur::Couple castHeight{0.5f, 2.5f};
    engine::Ref<engine::SpriteRenderer> hookFloat;
    std::vector<engine::Sprite*> floatSprites;
    engine::Ref<engine::SpriteRenderer> hookTip;
    engine::Ref<engine::SceneObject> lineContact;
    engine::Ref<engine::ParticleSystem> trailParticle;
    engine::Ref<engine::ParticleSystem> trailParticle2;

    static void Reflect(engine::TypeBuilder<FishingHook>& t);

    bool InWater = false;
    /// (withCatch, catchLost).
    engine::Event<bool, bool> ExitedWater;
    engine::Event<> EnteredWater;

    float X() const { return GetTransform().Position().x; }
    void SetX(float x);
    float Y() const { return GetTransform().Position().y; }
    void SetY(float y);
    /// Where the float touches the water.
    engine::Vector3 WaterContact() const { return {X(), Y() - 0.09f, 0}; }
    engine::Vector3 LineContact() const;
    /// The float's height at x: it bobs gently while waiting and strongly in a fight.
    float FloatY(float x, bool struggling) const;

    void Set(engine::Ref<RUzevivur::ZBAnimation> heroAnim, std::weak_ptr<FishingFx> fx, int rodLevel);
    void Cast(float x, float ratio, engine::Vector2 pos);
    void ManageMoveInWater(bool struggling, Catch* currCatch, float reelSpeed);
    void ExitWater(bool withCatch, bool catchLost, Catch* currCatch);

protected:
    void Awake() override;

private:
    void land();
    void trails(bool play);

    engine::Ref<RUzevivur::ZBAnimation> heroAnim_;
    std::weak_ptr<FishingFx> fx_;
    double sceneStart_ = 0;
};

}  // namespace Fishing
