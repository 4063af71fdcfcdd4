#pragma once
// Camera: an orthographic view of the world. The orthographic size is half the view height in
// world units; with size 5.4 on a 1920x1080 screen one world unit is 100 pixels. Cameras sit at
// z -10 (a camera created at z 0 is moved there when it wakes). The main camera of a scene is
// the first enabled camera tagged "MainCamera" (or, when none is tagged, the first enabled one).
//
// Screen coordinates are drawable pixels with the origin at the bottom left (like Input's
// pointer). The viewport rect is in 0-1 of the screen; by default it is letterboxed to 16:9
// every frame (ForcedAspect), so that the logical 1920x1080 canvas fits any window.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera final : public Component {
    ENGINE_TYPE(Camera, Component)
public:
    static constexpr float kDefaultZ = -10.f;
    static constexpr float kReferenceWidth = 1920.f;
    static constexpr float kReferenceHeight = 1080.f;
    static constexpr float kReferenceAspect = kReferenceWidth / kReferenceHeight;

    static void Reflect(TypeBuilder<Camera>& t);

    /// The main camera of the current world, or nullptr.
    static Camera* Main();

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    /// The viewport in 0-1 of the screen, origin bottom-left: the letterbox of the forced aspect
    /// when one is set, else the rect last given to SetViewportRect.
    Rect ViewportRect() const;
    /// Sets the viewport and stops forcing an aspect.
    void SetViewportRect(Rect normalized);
    /// The aspect ratio the viewport is letterboxed to (0: none, the rect is used as given).
    float ForcedAspect() const { return forcedAspect_; }
    void SetForcedAspect(float aspect) { forcedAspect_ = aspect; }

    /// The largest centred rect of `aspect` in a screen of that size, in 0-1 of the screen.
    static Rect Letterbox(float screenWidth, float screenHeight, float aspect);

    /// The screen size in drawable pixels (the current world's input).
    static Vector2 ScreenSize();
    /// The viewport in drawable pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    /// Width over height of the viewport.
    float Aspect() const;
    /// Half the view in world units: (size * aspect, size).
    Vector2 HalfExtents() const;
    /// The world rectangle seen (ignoring rotation): x, y = left, bottom.
    Rect WorldBounds() const;

    /// Screen pixels (z: world distance in front of the camera) to a world point.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// A world point to screen pixels (z: its distance in front of the camera).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool orthographic_ = true;
    float orthographicSize_ = 5.4f;
    Color backgroundColor_ = Color::Bytes(25, 25, 35);
    Rect rect_{0, 0, 1, 1};
    float forcedAspect_ = kReferenceAspect;
};

}  // namespace engine
