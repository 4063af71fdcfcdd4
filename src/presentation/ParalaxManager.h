#pragma once
// ParalaxManager: a stack of background layers that move against each other. Each frame every
// layer drifts toward its origin shifted opposite to the pointer, by its ratio times `margin`;
// on request the layers slide in from an offset, swing back and forth for ever, or are punched
// for a screen shake (bounded to 2 x margin per axis, gated by the "Screen Shake" setting).
// Layers hang under a parent at the world origin: their origins are recorded as local positions
// and compared with world positions.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class ParalaxManager : public ZBBehaviour {
    ENGINE_TYPE(ParalaxManager, ZBBehaviour)
public:
    struct LayerData {
        float moveRatio = 0;
        engine::Ref<ZBBehaviour> obj;
        LayerData() = default;
        LayerData(float ratio, ZBBehaviour* o) : moveRatio(ratio), obj(o) {}
        static void Reflect(engine::StructFields<LayerData>& f);
    };

    static void Reflect(engine::TypeBuilder<ParalaxManager>& t);

    /// Appends a layer; its origin is whatever its display holds ((0, 0, 0) when none).
    void AddLayers(float moveRatio, ZBBehaviour* obj);
    /// The first layer whose object has that name, or nullptr.
    LayerData* GetLayer(const std::string& name);
    const std::vector<LayerData>& Layers() const { return layersList; }
    /// Every layer jumps to origin + ratio x offset x margin and slides back; `callback` runs once
    /// per layer.
    void ScrollAllToOrigin(engine::Vector2 offsetRatio, float duration, engine::Ease ease,
                           std::function<void()> callback = {});
    void ScrollAllToOrigin(engine::Vector2 offsetRatio, float duration, const engine::AnimationCurve& ease,
                           std::function<void()> callback = {});
    /// Swings every layer for ever, horizontally mirrored about x = 0 (and vertically back to its
    /// current y over `durationY` unless it is -1).
    void ScrollBackAndForth(float offsetXRatio, float offsetYRatio, float durationX, float durationY);
    void Shake(float x, float y, float duration, int vibrato, float elasticity, bool timeScaleIndependent);

    engine::Transform* Flip() const;
    void SetFlip(engine::Transform* flip);

    float margin = 1.5f;
    bool freezeX = false;
    bool freezeY = false;
    float trackingSpeed = 0;
    std::vector<LayerData> layers;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Tween scrollToOrigin(LayerData& layer, engine::Vector2 offsetRatio, float duration,
                                 const std::function<void()>& callback);

    std::vector<LayerData> layersList;
    engine::Ref<engine::SceneObject> flip_;
};

}  // namespace RUzevivur
