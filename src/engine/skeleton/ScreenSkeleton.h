#pragma once
// ScreenSkeleton: a skeleton figure inside the UI (dialog portraits, avatars). It advances like
// a world figure, through the skeleton system, and draws as a widget of its canvas: skeleton
// space is the widget's local space (relative to its pivot) at `pixelsPerUnit` canvas units per
// skeleton unit, and it sorts, clips and fades with the canvas like any other graphic. The
// graphic's colour multiplies the skeleton's, every slot's and every attachment's.
//
// Designer fields: "skeletonData", "skin", "animation", "loop", "timeScale", "unscaledTime"
// (as WorldSkeleton) and "pixelsPerUnit" (100: the world's scale at the reference resolution).
// It does not catch the pointer unless its raycast target is switched on.

#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonDriver.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ScreenSkeleton : public Graphic, public ISkeletonComponent {
    ENGINE_TYPE(ScreenSkeleton, Graphic)
public:
    ScreenSkeleton() { raycastTarget_ = false; }
    static void Reflect(TypeBuilder<ScreenSkeleton>& t);

    /// Loads the data and starts from scratch (see WorldSkeleton::Initialize).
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
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }

    void Populate(UiMesh& mesh) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SkeletonDriver driver_;
    float pixelsPerUnit_ = 100;
};

}  // namespace engine
