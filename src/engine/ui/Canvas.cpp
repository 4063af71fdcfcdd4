/*
 * Places canvases, converts points between pixels, canvas units and world space, and adds up group
 * effects. Layout questions go to the root canvas first, so a nested canvas answers with its
 * root's mode, camera and scale. PixelRect feeds ScaleFactor, and both feed Size, which
 * UpdatePlacement writes to the root's RectTransform and Transform; the world conversions then
 * read that Transform, so they are only as current as the last placement. Enabling adds the canvas
 * to both the UI system and the render system, and disabling takes it out of both.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/CameraLink.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER(Canvas)
ENGINE_REGISTER(CanvasGroup)

void CanvasGroup::Reflect(engine::TypeBuilder<CanvasGroup>& t) {
    // Alpha goes through its setter, so a value set by reflection is clamped to 0-1 as well; the
    // switches are plain fields.
    t.Property<float>("alpha", [](const CanvasGroup& g) { return g.alpha_; },
                      [](CanvasGroup& g, float a) { g.SetAlpha(a); })
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode_)
        .Field("worldCamera", &Canvas::worldCamera_)
        .Field("sortingLayerName", &Canvas::sortingLayerName_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("overrideSorting", &Canvas::overrideSorting_)
        .Field("planeDistance", &Canvas::planeDistance_)
        .Field("referenceResolution", &Canvas::referenceResolution_)
        .Field("matchWidthOrHeight", &Canvas::match_);
}

void Canvas::Awake() {
    Component::Awake();
    // The RectTransform has to exist before UpdatePlacement, which returns early without one, and
    // the world conversions dereference the root's.
    if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
    UpdatePlacement();
}

void Canvas::OnEnable() {
    Component::OnEnable();
    World::Current().GetSystem<UiSystem>().AddCanvas(*this);
    RenderSystem::Get().Register(*this);
}

void Canvas::OnDisable() {
    // Unlike OnEnable, this accepts a missing world or system and then has nothing to remove.
    if (World* w = World::TryCurrent())
        if (auto* ui = w->FindSystem<UiSystem>()) ui->RemoveCanvas(*this);
    if (World* w = World::TryCurrent())
        if (auto* rs = w->FindSystem<RenderSystem>()) rs->Unregister(*this);
    Component::OnDisable();
}

Camera* Canvas::EffectiveCamera() const {
    if (Camera* c = worldCamera_.Get()) return c;
    return World::TryCurrent() ? Camera::Main() : nullptr;
}

int Canvas::SortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName_); }

bool Canvas::IsRootCanvas() const {
    // Only enabled canvases count, so disabling an outer canvas turns a nested one into a root.
    for (SceneObject* p = Owner().Parent(); p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

const Canvas& Canvas::RootCanvas() const {
    // The walk doesn't stop at the first match: each enabled canvas higher up replaces the last,
    // leaving the outermost.
    const Canvas* root = this;
    for (SceneObject* p = Owner().Parent(); p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return *root;
}

Canvas& Canvas::RootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas&>(*this).RootCanvas()); }

const Canvas& Canvas::SortingCanvas() const {
    if (overrideSorting_) return *this;
    // The nearest enabled ancestor that overrides sorting or is the root wins; plain nested
    // canvases between are passed over. A root finds none and returns itself.
    for (SceneObject* p = Owner().Parent(); p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->Enabled())
            if (c->overrideSorting_ || c->IsRootCanvas()) return *c;
    return *this;
}

Rect Canvas::PixelRect() const {
    const Canvas& root = RootCanvas();
    // Overlay and world canvases, and a camera canvas whose camera is absent or inactive, use the
    // letterboxed screen.
    if (root.renderMode_ == CanvasRenderMode::ScreenSpaceCamera)
        if (auto view = cameralink::ViewOf(root.EffectiveCamera())) return view->pixelRect;
    return cameralink::DefaultPixelRect();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    Rect px = PixelRect();
    Vector2 ref = root.referenceResolution_;
    // The guard keeps zero or negative sizes out of the divisions and logarithms below.
    if (ref.x <= 0 || ref.y <= 0 || px.width <= 0 || px.height <= 0) return 1;
    // Blending logarithms gives a geometric mean: 1600x900 pixels over an 800x900 reference have
    // ratios 2 and 1, so a match of 0.5 gives about 1.41, not 1.5.
    float lw = std::log2(px.width / ref.x), lh = std::log2(px.height / ref.y);
    return std::exp2(math::Lerp(lw, lh, math::Clamp01(root.match_)));
}

Vector2 Canvas::Size() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode_ == CanvasRenderMode::WorldSpace) {
        auto* rt = root.GetComponent<RectTransform>();
        return rt ? rt->Size() : Vector2{};
    }
    // At 1280x720 with a 1920x1080 reference the scale is 2/3, so the size comes back as
    // 1920x1080.
    Rect px = PixelRect();
    float s = ScaleFactor();
    return {px.width / s, px.height / s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 pixel) const {
    // This and ScreenToWorld call each other, but in opposite modes, so the recursion ends after
    // one step. A world canvas without a camera gives (0, 0).
    if (!IsScreenSpace()) {
        Vector3 w;
        if (!ScreenToWorld(pixel, w)) return {};
        return WorldToCanvas(w);
    }
    Rect px = PixelRect();
    float s = ScaleFactor();
    return {(pixel.x - px.x) / s, (pixel.y - px.y) / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 c) const {
    Rect px = PixelRect();
    float s = ScaleFactor();
    return {px.x + c.x * s, px.y + c.y * s};
}

Vector2 Canvas::WorldToCanvas(Vector3 world) const {
    const Canvas& root = RootCanvas();
    // Sync comes first because the Transform is read right after it.
    root.GetComponent<RectTransform>()->Sync();
    Vector3 local = root.GetTransform().InverseTransformPoint(world);
    Rect r = root.GetComponent<RectTransform>()->GetRect();
    // Local points are measured from the pivot, canvas points from the lower-left corner. With a
    // rect starting at (-960, -540), the local origin becomes (960, 540).
    return {local.x - r.x, local.y - r.y};
}

Vector3 Canvas::CanvasToWorld(Vector2 c) const {
    const Canvas& root = RootCanvas();
    Rect r = root.GetComponent<RectTransform>()->GetRect();
    return root.GetTransform().TransformPoint({c.x + r.x, c.y + r.y, 0});
}

bool Canvas::ScreenToWorld(Vector2 pixel, Vector3& world) const {
    const Canvas& root = RootCanvas();
    if (root.renderMode_ != CanvasRenderMode::WorldSpace) {
        world = CanvasToWorld(ScreenToCanvas(pixel));
        return true;
    }
    Camera* cam = root.EffectiveCamera();
    if (!cam) return false;
    world = cameralink::ScreenToWorld(cam, pixel);
    // Only z is moved to the canvas; x and y stay as the camera gave them.
    world.z = root.GetTransform().Position().z;
    return true;
}

Rect Canvas::ScreenRectOf(const RectTransform& rt) const {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    // A world-space canvas is seen through its camera; the others map canvas units to pixels.
    const Canvas& root = RootCanvas();
    Camera* cam = root.renderMode_ == CanvasRenderMode::WorldSpace ? root.EffectiveCamera() : nullptr;
    // The limits start inverted so that the first corner replaces all four. Taking the extremes of
    // every corner also bounds a rotated widget.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
        Vector2 p;
        if (cam) {
            const Vector3 s = cam->WorldToScreenPoint(c);
            p = {s.x, s.y};
        } else {
            p = CanvasToScreen(WorldToCanvas(c));
        }
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Canvas::Draw(DrawList& list) {
    if (!IsRootCanvas() && !overrideSorting_) return;
    UiSystem::DrawCanvas(*this, list);
}

void Canvas::UpdatePlacement() {
    // Nested canvases keep the placement their own RectTransform gives them.
    if (!IsRootCanvas()) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    if (renderMode_ == CanvasRenderMode::WorldSpace) {
        // A world canvas keeps its place in the scene, so its rectangle is released from canvas
        // control.
        rt->SetDrivenByCanvas(false);
        return;
    }
    Vector2 size = Size();
    rt->SetDrivenSize(size);
    Transform& t = GetTransform();
    // Used when there is no camera view: one world unit per canvas unit, with the Transform at
    // (960, 540, 0) for a 1920x1080 canvas.
    Vector3 position{size.x / 2, size.y / 2, 0};
    Quaternion rotation = Quaternion::Identity();
    float scale = 1;
    if (renderMode_ == CanvasRenderMode::ScreenSpaceCamera)
        if (auto view = cameralink::ViewOf(EffectiveCamera())) {
            rotation = view->rotation;
            position = view->position + rotation * Vector3{0, 0, planeDistance_};
            // Twice the orthographic size is the visible height, so a size of 5.4 over 1080 units
            // gives 0.01 world units per canvas unit.
            scale = size.y > 0 ? 2 * view->orthographicSize / size.y : 1;
        }
    if (Transform* parent = t.Parent()) {
        Vector3 ps = parent->LossyScale();
        // Dividing by the parent's scale cancels it: a target of 0.01 under a parent scaled by 2
        // needs a local 0.005. A zero axis can't be cancelled and takes the target unchanged.
        Vector3 ls{ps.x != 0 ? scale / ps.x : scale, ps.y != 0 ? scale / ps.y : scale, ps.z != 0 ? scale / ps.z : scale};
        if (t.LocalScale() != ls) t.SetLocalScale(ls);
        if (t.Rotation() != rotation) t.SetRotation(rotation);
        if (t.Position() != position) t.SetPosition(position);
    } else {
        // Each value is written only when it differs, so an unchanged layout leaves the Transform
        // alone.
        if (t.LocalScale() != Vector3{scale, scale, scale}) t.SetLocalScale(scale);
        if (t.LocalRotation() != rotation) t.SetLocalRotation(rotation);
        if (t.LocalPosition() != position) t.SetLocalPosition(position);
    }
}

namespace ui {

GroupState GroupStateOf(const SceneObject& object) {
    GroupState s;
    // The walk starts at the object itself and doesn't end at a canvas; only a group that ignores
    // its parents stops it before the topmost object.
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* g = dynamic_cast<CanvasGroup*>(o->ComponentAt(i));
            if (!g || g->IsDestroyed() || !g->Enabled()) continue;
            // Alphas multiply, so 0.5 under 0.8 gives 0.4, while a single false switch turns the
            // result off.
            s.alpha *= g->Alpha();
            s.interactable = s.interactable && g->Interactable();
            s.blocksRaycasts = s.blocksRaycasts && g->BlocksRaycasts();
            // Stopping waits until this object's components are done, so other groups on the same
            // object still count.
            if (g->IgnoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return s;
}

}  // namespace ui

}  // namespace engine
