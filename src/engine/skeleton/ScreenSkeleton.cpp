/*
 * Shows a skeleton figure as a UI widget by turning its slots into textured quads of the canvas
 * mesh. Loading and designer fields go through the driver, and enabling or disabling the widget
 * enters or leaves the skeleton system. Populate only reads the pose the instance holds and
 * advances nothing.
 */
#include "engine/skeleton/ScreenSkeleton.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

namespace engine {

ENGINE_REGISTER(ScreenSkeleton)

void ScreenSkeleton::Reflect(TypeBuilder<ScreenSkeleton>& t) {
    SkeletonDriver::Reflect(t, &ScreenSkeleton::driver_);
    t.Field("pixelsPerUnit", &ScreenSkeleton::pixelsPerUnit_);
}

bool ScreenSkeleton::Initialize(std::string_view skeletonDataPath) { return driver_.Initialize(skeletonDataPath); }

void ScreenSkeleton::Initialize(std::shared_ptr<const SkeletonData> data) { driver_.Initialize(std::move(data)); }

void ScreenSkeleton::Awake() {
    Graphic::Awake();
    driver_.SetUpFromFields("ScreenSkeleton", this);
}

void ScreenSkeleton::OnEnable() {
    Graphic::OnEnable();
    SkeletonDriver::Enter(*this);
}

void ScreenSkeleton::OnDisable() {
    // Leaves before the base class is disabled, the reverse of the order in OnEnable.
    SkeletonDriver::Leave(*this);
    Graphic::OnDisable();
}

Vector3 ScreenSkeleton::SkeletonToWorld(Vector2 point) const {
    return GetTransform().TransformPoint({point.x * pixelsPerUnit_, point.y * pixelsPerUnit_, 0});
}

void ScreenSkeleton::Populate(UiMesh& mesh) {
    Skeleton* skeleton = driver_.instance.GetSkeleton();
    if (!skeleton) return;
    const Texture* current = nullptr;
    bool begun = false;
    Vector2 q[4];
    for (const Slot& slot : skeleton->Slots()) {
        const Attachment* a = slot.GetAttachment();
        if (!a || !a->Draws()) continue;
        const Color color = color_ * skeleton->color * slot.color * a->color;
        if (color.a <= 0) continue;
        const Sprite* sprite = driver_.SpriteFor(*a);
        if (!sprite) continue;
        // Slot order is draw order, so a batch begins at each texture change: textures A, A, B, A
        // give three. The flag makes the first quad begin one even if its texture equals the
        // initial null.
        if (!begun || sprite->GetTexture() != current) {
            current = sprite->GetTexture();
            mesh.Begin(current);
            begun = true;
        }
        skeleton->AttachmentCorners(slot, q);
        for (Vector2& p : q) p = p * pixelsPerUnit_;
        const Vector2 uvMin = sprite->UvMin(), uvMax = sprite->UvMax();
        // Corners run from lower left to lower right and then up, so the first two take the larger
        // v.
        const Vector2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
        mesh.AddQuad(q, uv, color);
    }
}

}  // namespace engine
