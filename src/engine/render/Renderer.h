#pragma once
// Renderer: the base of every component that draws (sprites, lines, trails, and the renderers of
// other modules). It carries the sorting key (layer by name, order), the material, and registers
// with the render system while it is enabled and active.

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component, public Drawable {
    ENGINE_TYPE(Renderer, Component)
public:
    static void Reflect(TypeBuilder<Renderer>& t);

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    /// The index of the sorting layer (SortingLayers), "Default" for an unknown name.
    int SortingLayerIndex() const;
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        DrawChanged();
    }

    /// This renderer's own material (changing it changes only this renderer). Whoever takes it to
    /// change it may go on changing it later (a tween does): from then on it is read at every draw.
    Material& GetMaterial() {
        materialWatched_ = true;
        DrawChanged();
        return material_;
    }
    const Material& GetMaterial() const { return material_; }
    void SetMaterial(Material material) {
        material_ = std::move(material);
        DrawChanged();
    }

    /// Bumps at every change of what it draws but its transform's (which has its own version), so
    /// that the render system can keep a copy of its draw state.
    uint32_t DrawVersion() const { return drawVersion_; }
    /// Whether its material was handed out to be changed (see GetMaterial).
    bool MaterialWatched() const { return materialWatched_; }

    /// The world box of what it draws (a point at its position when it draws nothing).
    virtual Bounds GetBounds() const;

    /// A command header with this renderer's sorting key, source id and material overlay.
    DrawCommand Header(DrawSpace space = DrawSpace::World) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Every setter of a field that changes what it draws calls it.
    void DrawChanged() { ++drawVersion_; }

private:
    // First, beside the Drawable part: the render system reads them at every frame.
    uint32_t drawVersion_ = 0;
    bool materialWatched_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    Material material_;
    mutable int layerIndex_ = -1;
    mutable unsigned layerVersion_ = 0;
};

}  // namespace engine
