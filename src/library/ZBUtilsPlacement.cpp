/*
 * Holds objects inside the orthographic camera's view or wraps them around it, and reorders
 * sprites so that one comes to the front. The two placement functions read the same bounds from
 * the camera at each call, widened by a margin per axis, and treat x and y separately. Nothing is
 * stored between calls, so a moving object needs them repeated.
 */
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBExtTransform.h"
#include "library/ZBUtils.h"

namespace RUzevivur {

void ZBUtils::PreventOutOfScreen(engine::Transform& t, float marginX, float marginY) {
    float right = ZBExtCameraOrtho::Right() + marginX, left = ZBExtCameraOrtho::Left() - marginX;
    float top = ZBExtCameraOrtho::Top() + marginY, bottom = ZBExtCameraOrtho::Bottom() - marginY;
    engine::Vector3 p = t.Position();
    if (p.x > right)
        ZBExtTransform::SetX(t, right);
    else if (p.x < left)
        ZBExtTransform::SetX(t, left);
    if (p.y > top)
        ZBExtTransform::SetY(t, top);
    else if (p.y < bottom)
        ZBExtTransform::SetY(t, bottom);
}

void ZBUtils::LoopInScreen(engine::Transform& t, float marginX, float marginY) {
    float right = ZBExtCameraOrtho::Right() + marginX, left = ZBExtCameraOrtho::Left() - marginX;
    float top = ZBExtCameraOrtho::Top() + marginY, bottom = ZBExtCameraOrtho::Bottom() - marginY;
    engine::Vector3 p = t.Position();
    // The comparisons are strict, so an object set exactly on the opposite edge is not thrown back
    // by the next call.
    if (p.x > right)
        ZBExtTransform::SetX(t, left);
    else if (p.x < left)
        ZBExtTransform::SetX(t, right);
    if (p.y > top)
        ZBExtTransform::SetY(t, bottom);
    else if (p.y < bottom)
        ZBExtTransform::SetY(t, top);
}

// Relies on the positive orders running from 1 without gaps: 3, 1 and 0 become 2, 0 and 0, two
// were lowered, and the sprite gets 3.
void ZBUtils::PutOnTop(engine::SpriteRenderer& sprite, engine::SceneObject& container) {
    int lowered = 0;
    for (size_t i = 0; i < container.ChildCount(); ++i) {
        auto* other = container.Child(i)->GetComponentInChildren<engine::SpriteRenderer>(true);
        if (!other) {
            engine::Log::Error("PutOnTop:: every child of the container " + container.Name() +
                               " must carry a sprite renderer");
            continue;
        }
        if (other->SortingOrder() > 0) {
            other->SetSortingOrder(other->SortingOrder() - 1);
            ++lowered;
        }
    }
    sprite.SetSortingOrder(1 + lowered);
}

}  // namespace RUzevivur
