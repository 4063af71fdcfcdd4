#pragma once
// The skeleton system advances every enabled skeleton component once per frame, after the
// components' Update (system_order::Animation), in the order they were enabled. Events and
// completions are therefore raised after game code has run its Update, and before LateUpdate,
// tweens and drawing. It runs headless exactly as with a window.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class ISkeletonComponent;

class SkeletonSystem final : public System {
public:
    int Order() const override { return system_order::Animation; }
    void PostUpdate() override;

    void Add(ISkeletonComponent& component);
    void Remove(ISkeletonComponent& component);
    size_t Count() const;

private:
    std::vector<Ref<ISkeletonComponent>> components_;
    bool updating_ = false;
    bool holes_ = false;
};

}  // namespace engine
