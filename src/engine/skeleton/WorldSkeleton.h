#pragma once
// WorldSkeleton: a skeleton figure in the scene. It advances through the skeleton system (also
// headless) and draws each visible slot as a textured quad in world space, on its sorting layer
// and order, batched by texture: one draw command per run of slots that share a picture and a
// flash/fill overlay.
//
// Colour of a slot: the skeleton's colour x the slot's colour x the attachment's tint; a slot
// whose alpha is 0 is not drawn. Fill and flash ("_FillColor"/"_FillPhase", "_FlashColor"/
// "_FlashAmount"): the renderer's material applies to every slot; a slot with a material of its
// own in CustomSlotMaterials() uses that one, and the stronger of the two overlays wins.
//
// Designer fields (besides the renderer's sorting layer, order and material):
//   "skeletonData"  resource path of the skeleton data, loaded when the component wakes;
//   "skin"          skin to wear (empty: the default skin only);
//   "animation"     animation set on track 0 at start, "loop" whether it loops;
//   "timeScale"     the figure's time scale; "unscaledTime" advance with real time.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonDriver.h"

namespace engine {

class WorldSkeleton : public Renderer, public ISkeletonComponent {
    ENGINE_TYPE(WorldSkeleton, Renderer)
public:
    static void Reflect(TypeBuilder<WorldSkeleton>& t);

    /// Loads the data and starts from scratch (setup pose, empty state, default skin, no slot
    /// materials). False, logged and unchanged when it cannot be loaded.
    bool Initialize(std::string_view skeletonDataPath);
    void Initialize(std::shared_ptr<const SkeletonData> data);
    const std::string& SkeletonDataPath() const { return driver_.dataPath; }

    SkeletonInstance& Instance() override { return driver_.instance; }
    const SkeletonInstance& Instance() const override { return driver_.instance; }
    Component& AsComponent() override { return *this; }
    Vector3 SkeletonToWorld(Vector2 point) const override;
    bool UsesUnscaledTime() const override { return driver_.unscaledTime; }
    void PrepareSprites() override { driver_.PrepareSprites(); }
    void SetUnscaledTime(bool unscaled) { driver_.unscaledTime = unscaled; }

    /// Materials of single slots, by slot index (made by whoever fills or flashes one slot).
    std::map<int, Material>& CustomSlotMaterials() { return slotMaterials_; }
    const std::map<int, Material>& CustomSlotMaterials() const { return slotMaterials_; }

    /// The box of every drawn attachment, in the component's local space.
    Rect MeshBounds() const;
    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SkeletonDriver driver_;
    std::map<int, Material> slotMaterials_;

    // Drawing scratch, kept between frames so that drawing does not allocate.
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
