#pragma once
// BoneToTween: a handle on one named bone of a figure with offsets that tweens animate; its owner
// writes X, Y and rotation into the bone from a bone delegate, over the animation. BoneTracker:
// keeps two particle systems on the hand and head bones of its figure.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Skeleton.h"

namespace RUzevivur {

class ZBAnimation;

class BoneToTween {
public:
    BoneToTween(ZBAnimation* anim, const std::string& bone, float xOrigin = 0, float yOrigin = 0,
                float rotationOrigin = 0);
    /// Takes the figure again and looks the bone up by its name (after the figure was set up again).
    void UpdateAnim(ZBAnimation* anim);
    /// The bone, or nullptr when the figure or the bone is gone.
    engine::Bone* Bone() const;
    ZBAnimation* Anim() const { return anim.Get(); }
    const std::string& BoneId() const { return boneId; }

    float X = 0, XOrigin = 0;
    float Y = 0, YOrigin = 0;
    float rotation = 0, rotationOrigin = 0;

private:
    engine::Ref<ZBAnimation> anim;
    std::string boneId;
    int boneIndex = -1;
};

}  // namespace RUzevivur

class BoneTracker : public engine::Component {
    ENGINE_TYPE(BoneTracker, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<BoneTracker>& t);
    engine::Ref<engine::ParticleSystem> particleHand;
    engine::Ref<engine::ParticleSystem> particleHead;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<RUzevivur::ZBAnimation> anim;
};
