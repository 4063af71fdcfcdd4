/*
 * Binds a game object to a skeleton figure and passes requests by name on to that skeleton.
 * SetFromComponent must come first, since the lookups go through the two references it fills.
 * Component picks the figure, Skeleton and AnimationState build on it, and the bone, slot and
 * attachment methods build on Skeleton, so an unbound figure gives null, false or zero rather than
 * a crash. The smooth fill goes straight to the world figure, because it works on that figure's
 * own slot materials.
 */
#include "presentation/ZBAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER(RUzevivur::ZBAnimation)

namespace RUzevivur {

void ZBAnimation::SetFromComponent(const std::string& id, const std::string& layerName,
                                   engine::SceneObject* go, engine::Transform* parent) {
    engine::SceneObject& source = go ? *go : Owner();
    skelGraph_ = source.GetComponent<engine::ScreenSkeleton>();
    skelAnim_ = source.GetComponent<engine::WorldSkeleton>();
    // The order is read before the display is placed and written back afterwards, so the placing
    // cannot change it for good.
    if (engine::WorldSkeleton* w = skelAnim_.Get()) sortOrderOrigin_ = w->SortingOrder();
    id_ = id.empty() ? Owner().Name() : id;
    Owner().SetName(id_);
    Display().Set(parent, {}, {}, ZBDisplay::KeepAngle, true);
    if (engine::WorldSkeleton* w = skelAnim_.Get()) {
        w->SetSortingOrder(sortOrderOrigin_);
        if (!layerName.empty()) w->SetSortingLayerName(layerName);
    }
    OnSet.Invoke();
}

// The references are read again on each call and no result is kept, so callers must be ready for
// nullptr at any time.
engine::ISkeletonComponent* ZBAnimation::Component() const {
    if (engine::WorldSkeleton* w = skelAnim_.Get()) return w;
    if (engine::ScreenSkeleton* s = skelGraph_.Get()) return s;
    return nullptr;
}

engine::Skeleton* ZBAnimation::Skeleton() const {
    engine::ISkeletonComponent* c = Component();
    return c ? c->GetSkeleton() : nullptr;
}

engine::AnimationState* ZBAnimation::AnimationState() const {
    engine::ISkeletonComponent* c = Component();
    return c ? c->GetAnimationState() : nullptr;
}

engine::Bone* ZBAnimation::GetBone(const std::string& name) const {
    engine::Skeleton* s = Skeleton();
    engine::Bone* bone = s ? s->FindBone(name) : nullptr;
    // This is also logged when no skeleton is bound at all, not only for a wrong name.
    if (!bone) engine::Log::Error("No Bone named " + name + " was found in " + id_);
    return bone;
}

engine::Vector3 ZBAnimation::GetBonePos(const std::string& bone, float positionScale) const {
    engine::Bone* b = GetBone(bone);
    engine::ISkeletonComponent* c = Component();
    if (!b || !c) return {};
    // The scale applies in skeleton space, before the conversion: a bone at (2, 4) with scale 0.5
    // gives the world position of (1, 2), halfway from the skeleton's origin.
    return c->SkeletonToWorld(b->WorldPosition() * positionScale);
}

bool ZBAnimation::HasSlot(const std::string& slot) const {
    engine::Skeleton* s = Skeleton();
    return s && s->FindSlot(slot) != nullptr;
}

bool ZBAnimation::HasAttachment(const std::string& slot, const std::string& attachment) const {
    engine::Skeleton* s = Skeleton();
    return s && s->GetAttachment(slot, attachment) != nullptr;
}

void ZBAnimation::SetAttachement(const std::string& slot, const std::string& attachment) {
    if (engine::Skeleton* s = Skeleton()) s->SetAttachment(slot, attachment);
}

void ZBAnimation::SetSlotColor(const std::string& slot, engine::Color color) {
    if (engine::Skeleton* s = Skeleton())
        if (engine::Slot* sl = s->FindSlot(slot)) sl->color = color;
}

// Runs one tween for each slot that is not excluded. The colour changes at once and only the fill
// phase moves smoothly, starting from its present value, so a new fill carries on from where the
// last one stood.
void ZBAnimation::FillSmoothSlotsExcept(engine::Color color, float intensity, float duration,
                                        engine::Ease ease, const std::vector<std::string>& excludedSlots) {
    engine::WorldSkeleton* w = skelAnim_.Get();
    engine::Skeleton* s = w ? w->GetSkeleton() : nullptr;
    if (!s) return;
    engine::Ref<engine::WorldSkeleton> ref(w);
    for (engine::Slot& slot : s->Slots()) {
        if (std::find(excludedSlots.begin(), excludedSlots.end(), slot.Name()) != excludedSlots.end())
            continue;
        // The tween keeps the index and a checked reference rather than the slot or the figure, as
        // either could be gone before it ends.
        const int index = slot.Index();
        // The material is looked up at every step: re-initialising the figure drops its slot materials.
        auto material = [ref, index]() -> engine::Material* {
            engine::WorldSkeleton* fig = ref.Get();
            if (!fig) return nullptr;
            auto& materials = fig->CustomSlotMaterials();
            auto it = materials.find(index);
            // A slot without a material of its own gets a fill material the first time it is asked
            // for.
            if (it == materials.end()) it = materials.emplace(index, engine::Material::Fill()).first;
            return &it->second;
        };
        material()->SetColor("_FillColor", color);
        // The id is unique to figure and slot, such as "ZBAnimationFill42_3" for instance 42 and
        // slot 3. Killing it stops the earlier fill of this slot alone, so two tweens never fight
        // over one phase.
        const std::string tweenId =
            "ZBAnimationFill" + std::to_string(InstanceId()) + "_" + std::to_string(index);
        engine::Tweens::Kill(tweenId);
        engine::Tweens::To(
            [material] {
                engine::Material* m = material();
                return m ? m->GetFloat("_FillPhase") : 0.f;
            },
            [material](float v) {
                if (engine::Material* m = material()) m->SetFloat("_FillPhase", v);
            },
            intensity, duration)
            .SetEase(ease)
            .SetLink(w)
            .SetId(tweenId);
    }
}

std::string ZBAnimation::ToString() const {
    std::string current;
    if (engine::AnimationState* state = AnimationState())
        if (auto entry = state->GetCurrent(0)) current = entry->AnimationName();
    return "[ZBAnimation:playing=" + (current.empty() ? std::string("<none>") : current) + ", ";
}

}  // namespace RUzevivur
