#pragma once
// FishingFx: what the player sees and hears of fishing besides the hero's animations: the texts
// of a strike or a miss, splashes and ripples, the hook's spin and bounce, the skim of a forcing
// fish, the reel, rod and rope sounds, the red of the rod and line as the tension grows and the
// little show when a fish is landed. The hero owns the one instance; the hook and the line call it.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "state/FishingData.h"
#include "ids/ParticleId.h"

namespace engine {
class ParticleSystem;
}
namespace RUzevivur {
class TextPop;
class ZBAnimation;
}  // namespace RUzevivur

namespace Fishing {

class Catch;
class FishingHook;
class Line;

class FishingFx : public std::enable_shared_from_this<FishingFx> {
public:
    /// How deep the float dips when a fish bites: a quarter of a unit, half its own height
    /// (a dip of a few pixels went unseen beside the splash).
    static constexpr float BiteDip = 0.25f;
    static constexpr float RippleDelay = 0.05f;
    static constexpr engine::Color ColorSuccess{1, 0.86f, 0.43f, 1};
    static constexpr engine::Color ColorMiss{1, 0.2f, 0.13f, 1};
    static constexpr const char* TextPopName = "TextPop";
    static constexpr float RippleScaleMin = 0.7f, RippleScaleMax = 2.5f;

    /// The values the effects pick; pure, so that the table of effects reads in one place.
    struct CastSounds {
        float reelCastVolume, rodWhipVolume, rodWhipPitch;
    };
    static CastSounds CastSoundsFor(Depth depth);
    /// The extra particle of a strike: none at level 1.
    static ::ParticleId BiteParticle(int reflexLevel);
    /// The reward show of a landed catch: 1 to 3.
    static int RewardLevel(int rarity);
    /// A ripple's scale from the catch's power, the reel speed and a draw in 0..1.
    static float RippleScale(float power, float reelSpeed, float draw);
    /// The rod's red fill and the line's colour at a tension ratio.
    static float RodFill(float tensionRatio);
    static engine::Color LineColor(float tensionRatio);

    /// Make it with Create (the hero's skeleton event needs a weak handle on it).
    static std::shared_ptr<FishingFx> Create(engine::Ref<RUzevivur::ZBAnimation> heroAnim, std::weak_ptr<Line> line,
                                             engine::Ref<FishingHook> hook);
    ~FishingFx();

    bool CanMoveHookY = true;
    /// The hero's "FishingHook" bone lowered by 0.5.
    engine::Vector3 HookTipPos() const;

    void BitePrompt();
    void BiteFail();
    void BiteSuccess(int reflexLevel);
    void Load();
    void Cast(Depth depth, float duration);
    void HookIn();
    void HookOut(bool withCatch, bool catchLost, Catch* currCatch);
    void ExhibFish(Catch* currCatch);
    /// Every frame while the hook is in the water.
    void RippleAndTrail(float reelSpeed, Catch* currCatch);
    /// Every frame from the hero.
    void Update(Catch* currCatch);

    engine::ParticleSystem* Skim() const;
    RUzevivur::TextPop* Pop() const;

private:
    FishingFx(engine::Ref<RUzevivur::ZBAnimation> heroAnim, std::weak_ptr<Line> line, engine::Ref<FishingHook> hook);
    void construct();
    void popText(const std::string& term, engine::Color color);
    /// The hook drops by `depth` and comes back to its height.
    void bounce(float depth, float duration, engine::Ease ease, std::function<void()> done = {});
    void onActioninit();

    engine::Ref<RUzevivur::ZBAnimation> heroAnim_;
    std::weak_ptr<Line> line_;
    engine::Ref<FishingHook> hook_;
    engine::Ref<RUzevivur::TextPop> textPop_;
    engine::Ref<engine::ParticleSystem> particleSkim_;
    float rippleDelayCnt_ = 0;
    bool forcingLoop_ = false;
    bool reelLoop_ = false;
};

}  // namespace Fishing
