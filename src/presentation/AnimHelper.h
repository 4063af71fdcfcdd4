#pragma once
// AnimHelper: the best variant of an animation that a figure really has. AnimationRandTime: starts
// a scene figure's looping animation at a random time, so identical figures side by side do not
// move in step.

#include <string>

#include "library/ZBBehaviour.h"

namespace RUzevivur {

class ZBAnimation;

class AnimHelper {
public:
    /// id + "_" + suffix when the figure has it, else id + "_Default" when it has that, else id.
    /// The answer is the animation's own name (it lives with the figure's skeleton data) or `id`
    /// itself: copy it to keep it past the statement.
    static const std::string& TrySuffix(const ZBAnimation& anim, const std::string& id, const std::string& suffix);
};

}  // namespace RUzevivur

class AnimationRandTime : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(AnimationRandTime, RUzevivur::ZBBehaviour)
protected:
    void Start() override;
};
