#pragma once
// Where a world object is drawn, in screen pixels through a camera: the box round its shown
// sprites, the shown attachments of its skeletons and the sprite images of its world-space
// canvases, on itself and its active children. What a player aims at when clicking it.
#include <algorithm>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gametest {

/// The drawn box of `root` (empty when nothing of it shows). `skip` leaves out a child's
/// subtree (an icon floating over a figure is not the figure).
inline engine::Rect DrawnRect(engine::SceneObject& root, const engine::Camera& camera,
                              const std::function<bool(engine::SceneObject&)>& skip = {}) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    auto add = [&](engine::Vector3 world) {
        const engine::Vector3 p = camera.WorldToScreenPoint(world);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    };
    auto skeleton = [&](engine::ISkeletonComponent& figure) {
        const engine::Skeleton* s = figure.GetSkeleton();
        if (!s) return;
        engine::Vector2 q[4];
        for (const engine::Slot& slot : s->Slots()) {
            if (!slot.GetAttachment() || slot.color.a < 0.01f || !s->AttachmentCorners(slot, q)) continue;
            for (const engine::Vector2& p : q) add(figure.SkeletonToWorld(p));
        }
    };
    std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& o) {
        if (!o.ActiveInHierarchy() || (&o != &root && skip && skip(o))) return;
        if (auto* s = o.GetComponent<engine::SpriteRenderer>();
            s && s->IsActiveAndEnabled() && s->GetSprite() && s->GetColor().a > 0.01f) {
            const engine::Bounds b = s->GetBounds();
            add(b.Min());
            add(b.Max());
        }
        if (auto* w = o.GetComponent<engine::WorldSkeleton>(); w && w->IsActiveAndEnabled()) skeleton(*w);
        if (auto* g = o.GetComponent<engine::ScreenSkeleton>(); g && g->IsActiveAndEnabled()) skeleton(*g);
        if (auto* image = o.GetComponent<engine::Image>();
            image && image->IsActiveAndEnabled() && image->GetSprite() && image->GetColor().a > 0.01f &&
            image->GetCanvas() && !image->GetCanvas()->IsScreenSpace()) {
            engine::Vector3 corners[4];
            image->GetRectTransform().GetWorldCorners(corners);
            for (const engine::Vector3& c : corners) add(c);
        }
        for (size_t i = 0; i < o.ChildCount(); ++i) visit(*o.Child(i));
    };
    visit(root);
    if (x1 < x0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace gametest
