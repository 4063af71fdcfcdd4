/*
 * Keeps the state that drawing components share and turns it into the head of a draw command.
 * Setters and property loads end in DrawChanged, whose counter marks copies of that state as
 * stale. The layer is stored by name and resolved to an index only when Header or another caller
 * asks.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine {

ENGINE_REGISTER(Renderer)

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Property<std::string>(
         "sortingLayerName", [](const Renderer& r) { return r.sortingLayerName_; },
         [](Renderer& r, std::string name) { r.SetSortingLayerName(std::move(name)); })
        // Written through their setters, so that what the render system keeps of a renderer
        // stays fresh (loads, templates).
        .Property<int>(
            "sortingOrder", [](const Renderer& r) { return r.sortingOrder_; },
            [](Renderer& r, int order) { r.SetSortingOrder(order); })
        .Property<Material>(
            "material", [](const Renderer& r) { return r.material_; },
            [](Renderer& r, Material m) { r.SetMaterial(std::move(m)); });
}

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    // The version check in SortingLayerIndex can't notice a new name, so -1 forces the next call
    // to look it up.
    layerIndex_ = -1;
    DrawChanged();
}

int Renderer::SortingLayerIndex() const {
    unsigned v = SortingLayers::Version();
    // An index holds only for the layer version it was found under: one cached at version 3 is
    // looked up again at 4.
    if (layerIndex_ < 0 || layerVersion_ != v) {
        layerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
        layerVersion_ = v;
    }
    return layerIndex_;
}

Bounds Renderer::GetBounds() const { return {GetTransform().Position(), {}}; }

DrawCommand Renderer::Header(DrawSpace space) const {
    DrawCommand c;
    c.sortingLayer = SortingLayerIndex();
    c.sortingOrder = sortingOrder_;
    c.space = space;
    Material::Overlay o = material_.SilhouetteOverlay();
    c.flashColor = o.color;
    c.flashAmount = o.amount;
    c.sourceId = InstanceId();
    return c;
}

void Renderer::OnEnable() { RenderSystem::Get().Register(*this); }

void Renderer::OnDisable() {
    // Unlike OnEnable, this allows for a world with no render system, where there is nothing to
    // leave.
    if (RenderSystem* rs = World::Current().FindSystem<RenderSystem>()) rs->Unregister(*this);
}

}  // namespace engine
