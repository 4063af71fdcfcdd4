#pragma once
// Canvas: the root of a tree of screen widgets. A screen canvas is bound to a camera (the main
// camera again after every scene load) and covers its viewport; it is scaled from the reference
// resolution (1920x1080) so that widget sizes are in reference pixels whatever the window or the
// pixel density. Its Transform is placed in front of the camera each frame, so the world positions
// of widgets are world points and line up with the scene. A world canvas is an ordinary object
// of the scene whose widgets draw in world space (floating texts, markers over figures).
//
// Drawing order: canvases by (sorting layer, sorting order), then the widgets of one canvas in
// hierarchy order. A nested canvas with overrideSorting draws with its own layer and order.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
ENGINE_ENUM_NAMES(CanvasRenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

class Canvas : public Component, public Drawable {
    ENGINE_TYPE(Canvas, Component)
public:
    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode m) { renderMode_ = m; }
    bool IsScreenSpace() const { return RootCanvas().renderMode_ != CanvasRenderMode::WorldSpace; }

    /// The camera it is drawn with; empty means the main camera.
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_.Reset(camera); }
    /// The camera used now: the bound one, else the main camera (or none).
    Camera* EffectiveCamera() const;

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingLayerIndex() const;
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    /// 0 scales with the width, 1 with the height, between them a logarithmic blend.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }

    bool IsRootCanvas() const;
    /// The outermost canvas above (or this one).
    const Canvas& RootCanvas() const;
    Canvas& RootCanvas();
    /// The canvas whose batch this one's widgets draw in: itself when root or overriding.
    const Canvas& SortingCanvas() const;

    // Screen placement (screen canvases; world canvases answer for their own rectangle).
    /// Drawable pixels covered (the camera's viewport).
    Rect PixelRect() const;
    /// Drawable pixels per canvas unit.
    float ScaleFactor() const;
    /// Size in canvas units (1920x1080 on a 16:9 viewport).
    Vector2 Size() const;
    /// A drawable pixel to canvas space (canvas units, origin bottom-left of the canvas).
    Vector2 ScreenToCanvas(Vector2 pixel) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    /// A world point to canvas space and back (through the canvas Transform).
    Vector2 WorldToCanvas(Vector3 world) const;
    Vector3 CanvasToWorld(Vector2 canvasPoint) const;
    /// The bounding rectangle of a widget in drawable pixels (for tests and tools); a widget of a
    /// world-space canvas as its camera shows it.
    Rect ScreenRectOf(const RectTransform& rt) const;
    /// A drawable pixel to a world point on this canvas's plane (false when it cannot be seen).
    bool ScreenToWorld(Vector2 pixel, Vector3& world) const;

    /// Lays the canvas out for the current screen and camera: its size, its root Transform.
    void UpdatePlacement();
    /// Draws its batch (a root or overriding canvas; nested ones draw inside their parent's).
    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<Canvas>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceCamera;
    Ref<Camera> worldCamera_;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float planeDistance_ = 10;
    Vector2 referenceResolution_{1920, 1080};
    float match_ = 0.5f;
};

/// CanvasGroup: an alpha that multiplies through every widget below, and two switches: whether
/// widgets below can be hit by the pointer (they still block when not interactable) and whether
/// they receive pointer events at all.
class CanvasGroup : public Component {
    ENGINE_TYPE(CanvasGroup, Component)
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = math::Clamp01(a); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    /// Ignores the groups above (alpha and switches start again here).
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    static void Reflect(engine::TypeBuilder<CanvasGroup>& t);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

/// What the groups above a widget add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

namespace ui {
/// The effect of every enabled canvas group from the object up to its canvas.
GroupState GroupStateOf(const SceneObject& object);
}  // namespace ui

}  // namespace engine
