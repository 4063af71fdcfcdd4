/*
 * Computes places for a list of display elements and either tweens them there or sets them at
 * once. Each layout first filters its input through Taken, so null and skipped elements leave no
 * gap and the spacing follows the number that remain. The first place is the centre shifted by
 * half the total span, and the others follow from it in list order.
 */
#include "ui/UIHelper.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBDisplay.h"
#include "library/ZBExtAnimationCurve.h"
#include "ui/UIAnimation.h"

namespace RUzevivur::UI {

namespace {
// The input order is kept, because it decides the order on screen.
std::vector<IDisplay*> Taken(std::span<IDisplay* const> elements, bool includeInactive) {
    std::vector<IDisplay*> out;
    for (IDisplay* e : elements)
        if (e && (includeInactive || e->worldObject().ActiveInHierarchy())) out.push_back(e);
    return out;
}
}  // namespace

void UIHelper::DistributeX(std::span<IDisplay* const> elements, float interval, engine::Vector2 center,
                           bool tween, bool includeInactive) {
    std::vector<IDisplay*> list = Taken(elements, includeInactive);
    float n = static_cast<float>(list.size());
    // n elements span n - 1 intervals: three of them, 100 apart around x = 0, stand at -100, 0 and
    // 100. With an empty list the loop does not run.
    engine::Vector2 start = center + engine::Vector2{-(n - 1) * interval / 2, 0};
    for (size_t i = 0; i < list.size(); ++i) {
        float x = start.x + static_cast<float>(i) * interval;
        if (tween)
            engine::Tweens::LocalMoveX(list[i]->transform(), x, 0.7f).SetEase(UIAnimation::EaseInDiscreet());
        else
            list[i]->Display().SetPos({x, start.y, 0}, true);
    }
}

void UIHelper::DistributeY(std::span<IDisplay* const> elements, float interval, engine::Vector2 center,
                           bool tween, bool includeInactive) {
    std::vector<IDisplay*> list = Taken(elements, includeInactive);
    float n = static_cast<float>(list.size());
    // Starts at the top and goes down: three elements, 50 apart around y = 0, stand at 50, 0 and
    // -50.
    engine::Vector2 start = center + engine::Vector2{0, (n - 1) * interval / 2};
    for (size_t i = 0; i < list.size(); ++i) {
        float y = start.y - static_cast<float>(i) * interval;
        if (tween)
            engine::Tweens::LocalMoveY(list[i]->transform(), y, 0.7f).SetEase(UIAnimation::EaseInDiscreet());
        else
            list[i]->Display().SetPos({start.x, y, 0}, true);
    }
}

void UIHelper::DistributeInArc(std::span<IDisplay* const> elements, engine::Vector2 interval,
                               const engine::AnimationCurve& yLayout, float rotationLeft, float duration,
                               bool tween, engine::Vector2 center, bool includeInactive) {
    std::vector<IDisplay*> list = Taken(elements, includeInactive);
    size_t count = list.size();
    float n = static_cast<float>(count);
    engine::Vector2 start = center + engine::Vector2{-(n - 1) * interval.x / 2, -interval.y};
    for (size_t i = 0; i < count; ++i) {
        float fi = static_cast<float>(i);
        // For a single card n - 1 is zero, so the division is avoided and the middle of the curve
        // is taken directly.
        float t = count > 1 ? fi / (n - 1) : 0.5f;
        float x = count > 1 ? start.x + fi * interval.x : center.x;
        float y = start.y + ZBExtAnimationCurve::Get(yLayout, t, 1, interval.y, 0);
        // The lean changes evenly from rotationLeft to its opposite: five cards with rotationLeft
        // 10 get 10, 5, 0, -5 and -10 degrees.
        float rotation = count > 1 ? rotationLeft - fi * 2 * rotationLeft / (n - 1) : 0.f;
        engine::Transform& tr = list[i]->transform();
        if (tween) {
            // The new place is the element's origin from now on: the hover and press effects move
            // a card back to its origin, and must not send it to the place it had before.
            ZBDisplay& display = list[i]->Display();
            // Only x is replaced, so the y and z recorded before stay part of the origin.
            engine::Vector3 origin = display.PosOrigin();
            origin.x = x;
            display.SetPosOrigin(origin);
            display.SetAnchoredPosOrigin({x, display.AnchoredPosOrigin().y});
            display.SetRotationZOrigin(rotation);
            engine::Tweens::LocalMoveX(tr, x, duration).SetEase(UIAnimation::EaseInDiscreet());
            engine::Tweens::LocalRotate(tr, {0, 0, rotation}, duration)
                .SetEase(UIAnimation::EaseInDiscreet());
        } else {
            list[i]->Display().SetPos({x, y, 0}, true);
            list[i]->Display().SetRotation(rotation, true);
        }
    }
}

}  // namespace RUzevivur::UI
