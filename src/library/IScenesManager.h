#pragma once
// The scene navigation the interface asks for: go to a scene by id, with or without the black
// fade, after a delay and over a duration (-1 for the navigator's defaults).

#include "ids/ScenesId.h"
#include "engine/core/Service.h"

namespace RUzevivur {

template <typename TScenesId>
class IScenesManager : public engine::Service {
public:
    virtual ~IScenesManager() = default;
    virtual float TransitionDelayDefault() const = 0;
    virtual float TransitionDurationDefault() const = 0;
    /// Ignored while a transition runs.
    virtual void NavigateTo(TScenesId scene, bool transition, float delay, float duration) = 0;
};

}  // namespace RUzevivur
