#pragma once
// HeroBow: the range drill's bow. It trails below and to the left of the pointer; pressing draws
// it ("load"), holding keeps it drawn ("idle3D", turning with its place across the screen), and
// releasing shoots an arrow from its pool at the pointer. A release before the draw is far enough
// shoots as soon as it gets there.

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "library/Pool.h"
#include "library/ZBBehaviour.h"
#include "training/Arrow.h"

namespace RUzevivur {
class ZBAnimation;
}

namespace Hero {

class HeroBow : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(HeroBow, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* Template = "Training/Elements/HeroBow";
    /// Past this share of the draw a release shoots.
    static constexpr float DrawnProgress = 0.8f;
    static constexpr float ShootTimeScale = 1.35f;

    float dragPower = 6;
    engine::Vector3 offsetFromMouse{-3.1f, -3.1f, 0};
    static void Reflect(engine::TypeBuilder<HeroBow>& t);

    /// The bow's skeleton is the animation on its own object (the template's).
    void Init(RUzevivur::Pool<Training::Arrow>* arrowPool, std::shared_ptr<Training::Arrow::Factory> arrowFact);

    /// Sets up the arrow pool on the container's object.
    void SetArrowContainer(RUzevivur::ZBBehaviour* container);
    RUzevivur::Pool<Training::Arrow>* ArrowPool() const { return arrowPool_; }
    /// The most arrows in flight or fading at once when shooting as fast as the bow reloads
    /// (designer value): the pool is filled to it as the drill starts.
    static constexpr size_t ArrowPeak = 4;
    /// Fills the arrow pool to ArrowPeak.
    void PrepareArrows() {
        if (arrowPool_) arrowPool_->Fill(ArrowPeak);
    }
    void SetArrowPool(RUzevivur::Pool<Training::Arrow>* pool) { arrowPool_ = pool; }
    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }

    void idle();
    void allowShoot();
    void completeLoading();
    /// Destroys every arrow (their pending fades die with them).
    void stop();

    bool CanShoot() const { return canShoot_; }
    bool MustAutoShoot() const { return mustAutoShoot_; }
    /// The arrow of the last shot.
    Training::Arrow* LastArrow() const { return lastArrow_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void shoot();
    bool playing(const char* anim) const;

    bool canShoot_ = false;
    bool mustAutoShoot_ = false;
    engine::Ref<RUzevivur::ZBBehaviour> arrowContainer_;
    std::shared_ptr<Training::Arrow::Factory> arrowFactory_;
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    RUzevivur::Pool<Training::Arrow>* arrowPool_ = nullptr;  // a service of the scene, outlives the bow
    engine::Ref<Training::Arrow> lastArrow_;
};

}  // namespace Hero
