#pragma once
// Graphic: the base of every widget that draws (image, raw image, text, and the screen-space
// skeleton of the skeleton module). A graphic fills a UiMesh in its own local space (the space of
// its RectTransform, relative to the pivot); its canvas turns that into draw commands, applying the
// canvas groups' alpha, the rect masks' clipping and the shadow and outline effects of its object.
// Colour and alpha are plain accessors so that tweens can drive them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture;

struct UiVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

/// One textured run of a widget's geometry.
struct UiBatch {
    const Texture* texture = nullptr;
    Color flashColor = Color::White();
    float flashAmount = 0;
    uint32_t firstVertex = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class UiMesh {
public:
    void Clear();
    /// Starts a batch with this texture (and material flash); later geometry goes into it.
    void Begin(const Texture* texture, Color flashColor = Color::White(), float flashAmount = 0);
    /// A quad from `min` to `max`; `uvMin`..`uvMax` is the texture rectangle in texture
    /// coordinates (v grows downwards in the image, so uvMin.y is the image's top row).
    void AddQuad(Vector2 min, Vector2 max, Color color, Vector2 uvMin, Vector2 uvMax);
    /// A quad from four corners (bottom-left, bottom-right, top-right, top-left) and their uvs.
    void AddQuad(const Vector2 pos[4], const Vector2 uv[4], Color color);
    /// Appends a vertex and returns its index (for fans and strips).
    int AddVertex(const UiVertex& v);
    void AddTriangle(int a, int b, int c);
    bool Empty() const { return indices.empty(); }

    std::vector<UiVertex> vertices;
    std::vector<int> indices;
    std::vector<UiBatch> batches;
};

class Graphic : public Component {
    ENGINE_TYPE(Graphic, Component)
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    /// Whether the pointer can hit it (and so be blocked by it).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform& GetRectTransform() const;
    /// The nearest enabled canvas above (or on) its object, or nullptr.
    Canvas* GetCanvas() const;

    /// Fills the mesh in local space.
    virtual void Populate(UiMesh& mesh) = 0;
    /// Whether a local point hits it; by default anywhere inside its rectangle.
    virtual bool HitTest(Vector2 localPoint) const;

protected:
    void Awake() override;

    Color color_ = Color::White();
    bool raycastTarget_ = true;

public:
    static void Reflect(engine::TypeBuilder<Graphic>& t);
};

/// Shadow: one copy of the graphic drawn behind it, offset by the distance, in the effect colour.
class Shadow : public Component {
    ENGINE_TYPE(Shadow, Component)
public:
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d) { effectDistance_ = d; }
    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color c) { effectColor_ = c; }
    /// The copy's alpha follows the graphic's own alpha.
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v) { useGraphicAlpha_ = v; }
    /// The offsets of the copies.
    virtual void Offsets(std::vector<Vector2>& out) const { out.push_back(effectDistance_); }

    static void Reflect(engine::TypeBuilder<Shadow>& t);

protected:
    Vector2 effectDistance_{1, -1};
    Color effectColor_{0, 0, 0, 0.5f};
    bool useGraphicAlpha_ = true;
};

/// Outline: four copies, offset by (±dx, ±dy).
class Outline : public Shadow {
    ENGINE_TYPE(Outline, Shadow)
public:
    void Offsets(std::vector<Vector2>& out) const override {
        Vector2 d = effectDistance_;
        out.push_back({d.x, d.y});
        out.push_back({d.x, -d.y});
        out.push_back({-d.x, d.y});
        out.push_back({-d.x, -d.y});
    }
};

/// The outline that best-fit texts carry; drawn like an outline (its distance is its own knob).
class BestFitOutline : public Outline {
    ENGINE_TYPE(BestFitOutline, Outline)
};

/// RectMask: widgets below are clipped to this rectangle (and cannot be hit outside it).
class RectMask : public Component {
    ENGINE_TYPE(RectMask, Component)
};

}  // namespace engine
