#pragma once
// ZBAnimation: the component between the game and one skeleton figure (world-space, or inside the
// UI). Callers play animations by name on track 0, queue a follow-up, bind one action per skeleton
// event, get one callback when a played animation completes, forbid cutting an animation before a
// ratio, reach bones, slots and attachments by name, and change how the figure looks: alpha, slot
// tints, and fills (a slot blended toward a flat colour), set at once, tweened up or pulsed.
//
// Tween ids: "Fade" + Id + the object's instance number for fades; "Fill" + Id + number + slot
// name and "Pulse" + Id + number + slot name per slot, so that a new fill or pulse of a slot
// replaces the one running there and fills and pulses never cancel each other.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/tween/Ease.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class ZBAnimation : public ZBBehaviour {
    ENGINE_TYPE(ZBAnimation, ZBBehaviour)
public:
    using Action = std::function<void()>;
    using BoneDelegate = std::function<void(engine::Skeleton&)>;

    // Set-up.
    /// Loads the skeleton data at the resource path and gives it to a world figure on this object
    /// (a screen figure with `skeletonGraphic`), added when missing and re-initialised when there.
    /// A missing asset is logged ("skeletonDataAsset is null for <id> at <path>"); the wrapper then
    /// plays nothing. The renderer takes SortOrderOrigin.
    void SetFromResources(const std::string& id, const std::string& layerName, const std::string& skeletonDataAssetPath,
                          engine::Transform* parent = nullptr, bool skeletonGraphic = false);
    /// Binds to the skeleton components of `go` (its own object when none); an empty id becomes
    /// the object's name, which is renamed to the id. The display goes under `parent` when given
    /// and records its placement as origin; a world figure keeps its sorting order and takes
    /// `layerName` when it is not empty. Raises OnSet.
    void SetFromComponent(const std::string& id = "", const std::string& layerName = "",
                          engine::SceneObject* go = nullptr, engine::Transform* parent = nullptr);

    const std::string& Id() const { return id_; }
    engine::WorldSkeleton* SkelAnim() const { return skelAnim_.Get(); }
    engine::ScreenSkeleton* SkelGraph() const { return skelGraph_.Get(); }
    void SetSkelGraph(engine::ScreenSkeleton* graphic) { skelGraph_ = graphic; }
    /// The world figure's skeleton, else the screen figure's, else nullptr.
    engine::Skeleton* Skeleton() const;
    engine::AnimationState* AnimationState() const;
    /// The transform of the bound figure, or nullptr.
    engine::Transform* FigureTransform() const;
    int SortOrderOrigin() const { return sortOrderOrigin_; }
    void SetSortOrderOrigin(int order) { sortOrderOrigin_ = order; }
    bool DebugOn() const { return debugOn_; }
    void SetDebugOn(bool on) { debugOn_ = on; }
    /// Facing sign kept for the callers; the wrapper never reads it.
    int Direction = 0;
    /// The last event the figure raised, bound or not.
    engine::AnimationEvent LastEvent;

    engine::Event<> OnSet;

    // Playback, on track 0.
    /// Plays `id` unless it is already current and `forceRepeat` is false (then the call and its
    /// callback are dropped). The callback of the animation it cuts never runs; `completeCallback`
    /// runs once, at the end (of the first loop for a looping one). A name the skeleton lacks
    /// plays nothing, with a warning.
    ZBAnimation& Play(std::string_view id, bool loop = false, Action completeCallback = {}, float timeScale = 1,
                      bool forceRepeat = false, float startAtProgress = 0);
    /// Starts `id` when the current animation ends; it reaches no event action or callback.
    ZBAnimation& Queue(std::string_view id, bool loop = true);
    void Pause() { SetTimeScale(0); }
    void Resume() { SetTimeScale(1); }
    void SetTimeScale(float value);
    void GoToRatio(float ratio, bool andStop = false);
    void GoToTime(float time, bool andStop = false);
    void GoToTimeRandom();
    void ResetPose();
    void SetDefaultMix(float duration);

    // Mixes. A pair is set only when both names are animations of the data and differ;
    // `durationBack` -1 sets no way back.
    void SetMix(float duration, const std::string& from, const std::string& to, float durationBack = -1);
    void SetMixAllTo(float duration, const std::string& to, float durationBack = -1);
    void SetMixAllToMany(float duration, const std::vector<std::string>& to, float durationBack = -1);
    void SetMixOneToMany(float duration, const std::string& from, const std::vector<std::string>& to,
                         float durationBack = -1);
    void SetMixManyToMany(float duration, const std::vector<std::string>& from, const std::vector<std::string>& to,
                          float durationBack = -1);
    void SetMixGroup(float duration, const std::vector<std::string>& group);

    // Queries.
    /// The animation current on track 0, or "".
    /// The name of the animation playing on a track ("" when none); it lives with the skeleton's
    /// data, so asking every frame copies nothing.
    const std::string& CurrAnimID() const;
    const std::string& GetCurrent(int trackIndex = 0) const;
    float CurrDuration() const;
    float CurrTime() const;
    /// How far the played animation has run: looped for a looping one, past 1 after a
    /// non-looping one ended; 0 before the first Play.
    float Progress() const;
    /// False while the current animation has a restriction not yet strictly passed.
    bool CanBeCut() const;
    bool IsPlaying(std::string_view animId, float andHasReached = -1) const;
    bool IsPlayingType(std::string_view animId) const;
    bool HasAnim(std::string_view id) const;
    std::string TryId(const std::string& id, const std::string& idDefault) const;
    const engine::Animation* GetAnimation(std::string_view id) const;

    // Events and cut restrictions.
    /// The first action bound to an event name wins; later ones are ignored.
    void AddEventAction(const std::string& eventId, Action action);
    void AddCutRestriction(const std::string& animId, float timeRatio);
    void AddMultipleCutRestriction(float timeRatio, const std::vector<std::string>& animIds);
    const std::map<std::string, float>& CutRestrictions() const { return cutRestrictions_; }

    // Bones.
    /// The bone, or nullptr after logging "No Bone named <name> was found in <Id>".
    engine::Bone* GetBone(const std::string& name) const;
    /// The bone's skeleton position times `positionScale`, in world space; the wrapper's own
    /// position for a missing bone (after its error).
    engine::Vector3 GetBonePos(const std::string& bone, float positionScale = 1) const;
    engine::Vector3 BonePointPos() const { return GetBonePos("BonePoint", 1); }
    /// Runs after the animations are applied, before world transforms (world figures).
    engine::EventToken AddBoneDelegate(BoneDelegate function);
    void RemoveBoneDelegate(engine::EventToken token);

    // Slots and attachments.
    bool HasSlot(const std::string& slot) const;
    /// The slot, or nullptr after logging "No slot named <name> was found in <Id>".
    engine::Slot* findSlotSafe(const std::string& name) const;
    const engine::Attachment* GetAttachement(const std::string& slot, const std::string& attachment) const;
    bool HasAttachment(const std::string& slot, const std::string& attachment) const;
    /// Sets the slot's attachment by name, without checking that it exists.
    void SetAttachement(const std::string& slot, const std::string& attachment);
    bool SetAttachementSafe(const std::string& slot, const std::string& attachment);
    /// The attachments of the slot in the current skin, plus the default skin's.
    int GetNbAttachment(const std::string& slot) const;

    // Rendering.
    bool FlipX() const;
    void SetFlipX(bool flip);
    int SortOrder() const;
    void SetSortOrder(int order);
    engine::Rect MeshBounds() const;

    // Alpha and colour (world figures).
    void SetAlpha(float value);
    /// From `from` (-1 keeps the current alpha) to `to`; does not stop a fade already running.
    void Fade(float from, float to, float duration = 1, engine::Ease ease = engine::Ease::Unset, Action onComplete = {},
              float delay = 0);
    void CancelFade();
    void SetAlphaSlots(float value, const std::vector<std::string>& slots);
    float GetAlphaSlot(const std::string& slot) const;
    void SetSlotColor(const std::string& slotName, engine::Color color);
    void SetAllSlotsColor(engine::Color color);

    // Fills and pulses ("_FillColor", "_FillPhase" of each slot's own material copy).
    void FillSlot(const std::string& slot, engine::Color color, float intensity);
    void FillAllSlots(engine::Color color, float intensity);
    /// Makes each slot's own material that is not made yet, with its fill white at 0 (how a
    /// cancelled fill leaves it): the first fill or pulse of a slot in play then makes nothing.
    /// A figure set up again drops them (prepare again after a new skeleton).
    void PrepareFills();
    void FillSmoothSlot(const std::string& slot, engine::Color color, float intensity, float duration,
                        engine::Ease ease = engine::Ease::Linear);
    void FillSmoothManySlots(engine::Color color, float intensity, float duration, engine::Ease ease,
                             const std::vector<std::string>& slots);
    void FillSmoothAllSlots(engine::Color color, float intensity, float duration, engine::Ease ease = engine::Ease::Linear);
    void FillSmoothSlotsExcept(engine::Color color, float intensity, float duration, engine::Ease ease,
                               const std::vector<std::string>& excludedSlots);
    /// The phase jumps to `intensity` and falls back to 0 over `duration`; `material` (when
    /// given) is the source of the slot's copy.
    void PulseSlot(const std::string& slot, engine::Color color, float intensity, float duration,
                   engine::Ease ease = engine::Ease::Unset, const engine::Material* material = nullptr);
    void PulseManySlots(engine::Color color, float intensity, float duration, engine::Ease ease,
                        const engine::Material* material, const std::vector<std::string>& slots);
    void PulseAllSlot(engine::Color color, float intensity, float duration, engine::Ease ease = engine::Ease::Unset);
    /// The whole figure's fill through the renderer's material; no id, so it cannot be cancelled.
    void PulseSkeleton(engine::Color color, float intensity, float duration, float delay = 0);
    /// Kills every slot's fill (pulse) tween, then fills every slot white at 0.
    void CancelFill();
    void CancelPulse();

    std::string TweenFadeID() const;
    std::string TweenFillID() const;
    std::string TweenPulseID() const;

    std::string ToString() const;

protected:
    void OnDestroy() override;

private:
    engine::ISkeletonComponent* Component() const;
    void setCommon(const std::string& id, const std::string& layerName, engine::Transform* parent);
    void Unhook();
    void OnEntryEvent(const engine::AnimationEvent& e);
    void OnEntryCompleted(engine::TrackEntry& entry);
    /// The slot's own material (a copy of `source`, or of the renderer's, made on first use).
    engine::Material* SlotMaterial(int slotIndex, const engine::Material* source = nullptr);
    int WorldSlotIndex(const std::string& slot) const;
    void FillSmoothIndex(int index, const std::string& name, engine::Color color, float intensity, float duration,
                         engine::Ease ease);
    void PulseIndex(int index, const std::string& name, engine::Color color, float intensity, float duration,
                    engine::Ease ease, const engine::Material* material);

    engine::Ref<engine::WorldSkeleton> skelAnim_;
    engine::Ref<engine::ScreenSkeleton> skelGraph_;
    std::string id_;
    int sortOrderOrigin_ = -1;
    bool debugOn_ = false;
    std::map<std::string, float> cutRestrictions_;
    std::map<std::string, Action> eventAction_;
    std::vector<engine::EventToken> updateFunctions_;
    Action CompleteCallback;
    std::shared_ptr<engine::TrackEntry> trackEntry_;
    std::optional<engine::EventToken> eventHook_;
    std::optional<engine::EventToken> completeHook_;
};

}  // namespace RUzevivur
