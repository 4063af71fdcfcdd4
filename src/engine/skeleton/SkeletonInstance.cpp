#include "engine/skeleton/SkeletonInstance.h"

#include "engine/core/Guard.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

SkeletonInstance::~SkeletonInstance() = default;

bool SkeletonInstance::Initialize(std::string_view resourcePath) {
    auto data = SkeletonJson::Load(resourcePath);
    if (!data) return false;
    Initialize(std::move(data));
    return true;
}

void SkeletonInstance::Retire() {
    // Something may be running inside the old state or holding its skeleton: keep both until
    // the update that is running is over.
    if (skeleton_) retiredSkeletons_.push_back(std::move(skeleton_));
    if (state_) retiredStates_.push_back(std::move(state_));
}

void SkeletonInstance::Initialize(std::shared_ptr<const SkeletonData> data) {
    if (advancing_ > 0 || (state_ && state_->IsDelivering())) {
        Retire();
    } else {
        skeleton_.reset();
        state_.reset();
    }
    data_ = std::move(data);
    ++version_;
    if (!data_) return;
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_ = std::make_unique<AnimationState>(std::make_shared<AnimationStateData>(data_));
}

void SkeletonInstance::Advance(float delta) {
    if (!state_) return;
    {
        ScopedCount advancing(advancing_);  // lowered however the handlers end
        Step(delta);
    }
    if (advancing_ == 0 && !(state_ && state_->IsDelivering())) {
        retiredSkeletons_.clear();
        retiredStates_.clear();
    }
}

void SkeletonInstance::Step(float delta) {
    state_->Update(delta * timeScale_);
    // Handlers may have re-initialised or emptied the instance: read the members again.
    if (state_ && skeleton_) {
        state_->Apply(*skeleton_);
        UpdateLocal.Invoke(*skeleton_);
    }
    if (skeleton_) {
        skeleton_->UpdateWorldTransform();
        UpdateWorld.Invoke(*skeleton_);
    }
}

bool ISkeletonComponent::BoneWorldPosition(std::string_view bone, Vector3& out) const {
    Skeleton* s = GetSkeleton();
    Bone* b = s ? s->FindBone(bone) : nullptr;
    if (!b) {
        out = {};
        return false;
    }
    out = SkeletonToWorld(b->WorldPosition());
    return true;
}

}  // namespace engine
