/*
 * Ties other things to the bones of an animated figure. BoneToTween remembers a bone by name and
 * index and looks it up anew on each request, while BoneTracker moves two particle systems to the
 * hand and head bones every frame.
 */
#include "presentation/BoneToTween.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(BoneTracker)

void BoneTracker::Reflect(engine::TypeBuilder<BoneTracker>& t) {
    t.Field("particleHand", &BoneTracker::particleHand).Field("particleHead", &BoneTracker::particleHead);
}

namespace RUzevivur {

BoneToTween::BoneToTween(ZBAnimation* anim_, const std::string& bone, float xOrigin, float yOrigin,
                         float rotationOrigin_)
    : XOrigin(xOrigin), YOrigin(yOrigin), rotationOrigin(rotationOrigin_), boneId(bone) {
    UpdateAnim(anim_);
}

// Call this again when the figure changes; a null figure or a missing bone stores -1, which makes
// Bone() return null.
void BoneToTween::UpdateAnim(ZBAnimation* anim_) {
    anim = anim_;
    engine::Bone* b = anim_ ? anim_->GetBone(boneId) : nullptr;  // logs a missing bone
    boneIndex = b ? b->Index() : -1;
}

engine::Bone* BoneToTween::Bone() const {
    // The bone is found again by index: a figure set up again has new bones.
    ZBAnimation* a = anim.Get();
    engine::Skeleton* s = a ? a->Skeleton() : nullptr;
    if (!s || boneIndex < 0 || boneIndex >= static_cast<int>(s->Bones().size())) return nullptr;
    engine::Bone* b = &s->Bones()[static_cast<size_t>(boneIndex)];
    // After a change of skeleton the old index may fit another bone, so the name must match too.
    // The pointer refers into the skeleton's own list; ask again instead of storing it.
    return b->Name() == boneId ? b : nullptr;
}

}  // namespace RUzevivur

void BoneTracker::Start() {
    auto* a = Owner().GetComponent<RUzevivur::ZBAnimation>();
    if (a) a->SetFromComponent();
    anim = a;
}

void BoneTracker::Update() {
    RUzevivur::ZBAnimation* a = anim.Get();
    if (!a) return;
    // Each particle system is optional, and a missing one does not hold back the other.
    if (engine::ParticleSystem* hand = particleHand.Get()) hand->GetTransform().SetPosition(a->GetBonePos("Hand1", 1));
    if (engine::ParticleSystem* head = particleHead.Get()) head->GetTransform().SetPosition(a->GetBonePos("Head", 1));
}
