/*
 * Collects the geometry of widgets into one vertex list, one index list and a list of batches, and
 * gives widgets their rectangle, canvas lookup and default hit area. Begin opens a batch and later
 * triangles count into the last one, so Begin comes before the geometry that uses its texture.
 * Indices are positions in the whole vertex list, not relative to a batch.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(Graphic)
ENGINE_REGISTER(Shadow)
ENGINE_REGISTER(Outline)
ENGINE_REGISTER(BestFitOutline)
ENGINE_REGISTER(RectMask)

void engine::Graphic::Reflect(engine::TypeBuilder<engine::Graphic>& t) {
    t.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
}

void Shadow::Reflect(engine::TypeBuilder<Shadow>& t) {
    t.Field("effectDistance", &Shadow::effectDistance_)
        .Field("effectColor", &Shadow::effectColor_)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha_);
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void UiMesh::Begin(const Texture* texture, Color flashColor, float flashAmount) {
    // A last batch that got no triangles is dropped, so two calls in a row leave one batch, not an
    // empty one before it.
    if (!batches.empty() && batches.back().indexCount == 0) batches.pop_back();
    UiBatch b;
    b.texture = texture;
    b.flashColor = flashColor;
    b.flashAmount = flashAmount;
    b.firstVertex = static_cast<uint32_t>(vertices.size());
    b.firstIndex = static_cast<uint32_t>(indices.size());
    batches.push_back(b);
}

int UiMesh::AddVertex(const UiVertex& v) {
    vertices.push_back(v);
    return static_cast<int>(vertices.size()) - 1;
}

void UiMesh::AddTriangle(int a, int b, int c) {
    if (batches.empty()) Begin(nullptr);
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    batches.back().indexCount += 3;
}

void UiMesh::AddQuad(Vector2 min, Vector2 max, Color color, Vector2 uvMin, Vector2 uvMax) {
    const Vector2 pos[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    const Vector2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    AddQuad(pos, uv, color);
}

void UiMesh::AddQuad(const Vector2 pos[4], const Vector2 uv[4], Color color) {
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({pos[i], color, uv[i]});
    // With 8 vertices already present the triangles are 8, 9, 10 and 8, 10, 11, sharing the
    // diagonal.
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

void Graphic::Awake() {
    Component::Awake();
    if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

RectTransform& Graphic::GetRectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    // The result is a reference, so a missing rectangle is created here even though the method is
    // const.
    if (!rt) rt = Owner().AddComponent<RectTransform>();
    return *rt;
}

Canvas* Graphic::GetCanvas() const {
    // A disabled canvas is passed over and the search goes on to the parents.
    for (SceneObject* o = &Owner(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

bool Graphic::HitTest(Vector2 p) const {
    Rect r = GetRectTransform().GetRect();
    return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

}  // namespace engine
