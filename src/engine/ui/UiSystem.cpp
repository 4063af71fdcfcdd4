/*
 * Keeps the registered canvases placed, routes pointer events, and turns canvases into draw
 * commands. Draw refreshes placement, sorts the canvases that form their own batch, and walks each
 * one's object tree, handing every enabled graphic to Emit with the alpha, input flags and clip
 * gathered on the way down. Emit maps the graphic's mesh into draw space and adds it to the list,
 * shadow effects first. Registration holds weak entries, so destroyed canvases are dropped when
 * the list is next cleaned.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CameraLink.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Size of the draw space that screen canvases are scaled to, whatever their own size.
constexpr Vector2 kScreenReference{1920, 1080};

// Walks depth first: an object's own graphics, then its children in order. The state is passed by
// value, so what an object adds reaches its subtree but not its siblings. Components are read in a
// first pass and graphics visited in a second, so a group or mask also affects graphics listed
// before it on the same object.
void Recurse(SceneObject& o, WidgetState st, const Canvas& root, bool isBatchRoot, UiSystem::Visitor visit) {
    if (!o.ActiveInHierarchy()) return;
    RectTransform* rt = nullptr;
    bool masked = false;
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (c->IsDestroyed()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            // The whole subtree is left out here because SortingCanvases lists such a canvas
            // separately; without this it would be drawn twice. The batch root is exempt, or its
            // own walk would end at once.
            if (!isBatchRoot && canvas->Enabled() && canvas->OverrideSorting()) return;  // its own batch
        } else if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
            if (!g->Enabled()) continue;
            // Ignoring parents replaces the inherited values; otherwise alphas multiply, so 0.5
            // inside 0.5 gives 0.25, and one false flag switches off everything below.
            if (g->IgnoreParentGroups()) {
                st.alpha = g->Alpha();
                st.interactable = g->Interactable();
                st.blocksRaycasts = g->BlocksRaycasts();
            } else {
                st.alpha *= g->Alpha();
                st.interactable = st.interactable && g->Interactable();
                st.blocksRaycasts = st.blocksRaycasts && g->BlocksRaycasts();
            }
        } else if (auto* r = dynamic_cast<RectTransform*>(c)) {
            rt = r;
        } else if (dynamic_cast<RectMask*>(c) && c->Enabled()) {
            masked = true;
        }
    }
    if (rt) rt->Sync();
    if (masked && rt) {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        // Takes the axis-aligned box around the four corners in canvas coordinates, so a rotated
        // mask clips to its bounding box.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (auto& w : corners) {
            Vector2 p = root.WorldToCanvas(w);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        Rect r{x0, y0, x1 - x0, y1 - y0};
        // Nested masks intersect: x from 0 to 100 with 60 to 150 leaves 60 to 100. Masks that
        // don't overlap give a zero size, never a negative one, and the clip stays set.
        if (st.hasClip) {
            float ax = std::max(st.clip.XMin(), r.XMin()), ay = std::max(st.clip.YMin(), r.YMin());
            float bx = std::min(st.clip.XMax(), r.XMax()), by = std::min(st.clip.YMax(), r.YMax());
            r = {ax, ay, std::max(0.f, bx - ax), std::max(0.f, by - ay)};
        }
        st.hasClip = true;
        st.clip = r;
    }
    for (size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(o.ComponentAt(i)); g && !g->IsDestroyed() && g->Enabled()) visit(*g, st);
    for (size_t i = 0; i < o.ChildCount(); ++i) Recurse(*o.Child(i), st, root, false, visit);
}

struct Scratch {
    UiMesh mesh;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<Vector2> offsets;
    std::vector<const Shadow*> effects;
};

// Draws one graphic: the mesh is built once, then sent once per effect offset and a last time as
// itself, with one command per non-empty batch.
void Emit(DrawList& list, const Canvas& batch, Graphic& g, const WidgetState& st, Scratch& s) {
    s.mesh.Clear();
    g.Populate(s.mesh);
    if (s.mesh.Empty()) return;
    const Canvas& root = batch.RootCanvas();
    const bool screen = root.IsScreenSpace();
    Matrix4x4 m = g.GetTransform().LocalToWorld();
    Rect rootRect{};
    Vector2 scale{1, 1};
    if (screen) {
        // Vertices go from the graphic's space through world space into the root canvas's space,
        // where map measures them from the root rectangle's corner before scaling.
        m = root.GetTransform().WorldToLocal() * m;
        rootRect = root.GetComponent<RectTransform>()->GetRect();
        Vector2 size = root.Size();
        // A 960 by 540 canvas gets a scale of 2, so a point 100 units from its left edge lands at
        // 200. An empty canvas keeps scale 1, which avoids a division by zero.
        if (size.x > 0 && size.y > 0) scale = {kScreenReference.x / size.x, kScreenReference.y / size.y};
    }
    auto map = [&](Vector2 local) {
        Vector3 p = m.MultiplyPoint({local.x, local.y, 0});
        if (screen) return Vector2{(p.x - rootRect.x) * scale.x, (p.y - rootRect.y) * scale.y};
        return Vector2{p.x, p.y};
    };

    DrawCommand header;
    header.sortingLayer = batch.SortingLayerIndex();
    header.sortingOrder = batch.SortingOrder();
    header.space = screen ? DrawSpace::Screen : DrawSpace::World;
    header.sourceId = g.InstanceId();
    if (st.hasClip && screen) {
        header.hasClip = true;
        header.clip = {st.clip.x * scale.x, st.clip.y * scale.y, st.clip.width * scale.x, st.clip.height * scale.y};
    }

    s.effects.clear();
    for (size_t i = 0; i < g.Owner().ComponentCount(); ++i)
        if (auto* e = dynamic_cast<const Shadow*>(g.Owner().ComponentAt(i)); e && !e->IsDestroyed() && e->Enabled())
            s.effects.push_back(e);

    auto pass = [&](Vector2 offset, const Shadow* effect) {
        for (size_t b = 0; b < s.mesh.batches.size(); ++b) {
            const UiBatch& batchInfo = s.mesh.batches[b];
            if (batchInfo.indexCount == 0) continue;
            // A batch's vertices end where the next batch's begin, so batches must be stored in
            // ascending vertex order.
            uint32_t vEnd = b + 1 < s.mesh.batches.size() ? s.mesh.batches[b + 1].firstVertex
                                                          : static_cast<uint32_t>(s.mesh.vertices.size());
            s.vertices.clear();
            for (uint32_t v = batchInfo.firstVertex; v < vEnd; ++v) {
                const UiVertex& src = s.mesh.vertices[v];
                Color c = src.color;
                if (effect) {
                    Color e = effect->EffectColor();
                    // With effect alpha 0.5, vertex alpha 0.8 and group alpha 0.5, the copy is
                    // drawn at 0.2.
                    if (effect->UseGraphicAlpha()) e.a *= src.color.a;
                    c = e;
                }
                c.a *= st.alpha;
                s.vertices.push_back({map(src.position + offset), c, src.uv});
            }
            // Mesh indices count from the start of the whole mesh, while each command carries only
            // its batch's vertices: index 6 in a batch starting at vertex 4 becomes 2.
            s.indices.clear();
            for (uint32_t k = 0; k < batchInfo.indexCount; ++k)
                s.indices.push_back(s.mesh.indices[batchInfo.firstIndex + k] - static_cast<int>(batchInfo.firstVertex));
            DrawCommand h = header;
            h.texture = batchInfo.texture;
            // Effect copies are silhouettes in their own colour: no material flash on them.
            h.flashColor = batchInfo.flashColor;
            h.flashAmount = effect ? 0.f : batchInfo.flashAmount;
            list.Add(h, s.vertices, s.indices);
        }
    };
    // Effects draw behind the graphic; a later effect wraps the earlier ones, so it goes first.
    for (size_t e = s.effects.size(); e-- > 0;) {
        s.offsets.clear();
        s.effects[e]->Offsets(s.offsets);
        for (Vector2 off : s.offsets) pass(off, s.effects[e]);
    }
    pass({0, 0}, nullptr);
}

}  // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

// Adding a canvas again changes nothing, so it keeps its sequence number and its place among
// equals.
void UiSystem::AddCanvas(Canvas& canvas) {
    for (auto& e : canvases_)
        if (e.canvas.Get() == &canvas) return;
    canvases_.push_back({Ref<Canvas>(&canvas), nextSequence_++});
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Entry& e) { return e.canvas.Get() == &canvas || !e.canvas; });
}

// Returns a member that the next call rebuilds, so callers that may trigger another call must copy
// it.
const std::vector<Canvas*>& UiSystem::SortingCanvases() {
    std::erase_if(canvases_, [](const Entry& e) { return !e.canvas; });
    sortItems_.clear();
    for (auto& e : canvases_) {
        Canvas* c = e.canvas.Get();
        if (!c->IsActiveAndEnabled()) continue;
        // A nested canvas without its own sorting is reached by the walk of the canvas above it.
        if (!c->IsRootCanvas() && !c->OverrideSorting()) continue;
        sortItems_.push_back({c, c->SortingLayerIndex(), c->SortingOrder(), e.sequence});
    }
    // Sequences are unique, so the order is total: a plain sort (stable_sort takes a buffer
    // from the heap at every call).
    std::sort(sortItems_.begin(), sortItems_.end(), [](const SortItem& a, const SortItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    sorted_.clear();
    for (auto& i : sortItems_) sorted_.push_back(i.canvas);
    return sorted_;
}

void UiSystem::UpdateCanvases() {
    std::erase_if(canvases_, [](const Entry& e) { return !e.canvas; });
    // Indexing with the size read anew each time stays valid if a placement update registers
    // another canvas.
    for (size_t i = 0; i < canvases_.size(); ++i)
        if (Canvas* c = canvases_[i].canvas.Get(); c && c->IsActiveAndEnabled()) c->UpdatePlacement();
}

// Placement comes first so that events are processed against current canvas positions.
void UiSystem::PreUpdate() {
    UpdateCanvases();
    events_.Process();
}

// Placed again to pick up what changed since PreUpdate.
void UiSystem::LateUpdate() { UpdateCanvases(); }

void UiSystem::OnSceneLoaded(Scene& scene) {
    // Screen canvases follow the new scene's main camera; pointers start afresh.
    Camera* main = Camera::Main();
    World::Current().WalkAll([main](SceneObject& o) {
        if (auto* c = o.GetComponent<Canvas>(); c && c->RenderMode() == CanvasRenderMode::ScreenSpaceCamera)
            c->SetWorldCamera(main);
    });
    events_.Reset();
    UpdateCanvases();
    FontLibrary::OnSceneLoaded(scene.Name());
}

// The walk starts at the canvas itself, so the groups above it are folded into the starting state;
// masks above a nested canvas are not.
void UiSystem::WalkCanvas(Canvas& canvas, Visitor visit) {
    WidgetState st;
    if (SceneObject* parent = canvas.Owner().Parent()) {
        GroupState g = ui::GroupStateOf(*parent);
        st.alpha = g.alpha;
        st.interactable = g.interactable;
        st.blocksRaycasts = g.blocksRaycasts;
    }
    Recurse(canvas.Owner(), st, canvas.RootCanvas(), true, visit);
}

void UiSystem::DrawCanvas(Canvas& canvas, DrawList& list) {
    // The buffers are shared by all calls and keep their capacity, so populating a graphic must
    // not itself draw a canvas, and only one thread may draw at a time.
    static Scratch scratch;
    auto emit = [&](Graphic& g, const WidgetState& st) { Emit(list, canvas, g, st, scratch); };
    WalkCanvas(canvas, emit);
}

void UiSystem::Draw(DrawList& list) {
    UpdateCanvases();
    std::vector<Canvas*> canvases = SortingCanvases();  // a copy: drawing may ask for the list again
    for (Canvas* c : canvases) DrawCanvas(*c, list);
}

}  // namespace engine
