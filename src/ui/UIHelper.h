#pragma once
// UIHelper: lays display elements out in a row, in a column (first on top) or as a fan of cards
// along an arc. By default only the elements whose object is active in the scene count.

#include <span>

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "library/IDisplay.h"

namespace RUzevivur::UI {

class UIHelper {
public:
    /// Centred on `center`, `interval` apart. With tween the local x moves there (0.7 s,
    /// EaseInDiscreet) and y stays; without, the position is set and recorded as origin.
    static void DistributeX(std::span<IDisplay* const> elements, float interval, engine::Vector2 center,
                            bool tween, bool includeInactive = false);
    static void DistributeY(std::span<IDisplay* const> elements, float interval, engine::Vector2 center,
                            bool tween, bool includeInactive = false);
    /// A fan: x spread by interval.x, y raised by interval.y x yLayout(t) across the cards, the
    /// first leaning `rotationLeft` degrees, the last the other way. A lone element stands where
    /// the middle of a fan would (t = 0.5), straight.
    static void DistributeInArc(std::span<IDisplay* const> elements, engine::Vector2 interval,
                                const engine::AnimationCurve& yLayout, float rotationLeft, float duration,
                                bool tween, engine::Vector2 center, bool includeInactive = false);
};

}  // namespace RUzevivur::UI
