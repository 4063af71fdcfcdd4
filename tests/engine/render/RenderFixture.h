#pragma once
// Shared set-up of the render tests: a headless harness on the test assets, with a known table
// of sorting layers.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

namespace rendertest {

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture();
    ~RenderFixture() override;

    engine::World& W() { return h.GetWorld(); }
    engine::RenderSystem& Rs() { return engine::RenderSystem::Get(); }
    /// Sets the drawable size now and for every following frame.
    void SetScreen(int width, int height);
    engine::Camera* MakeCamera(engine::Vector3 position = {0, 0, -10}, float size = 5.4f,
                               const char* tag = "MainCamera");

    engine::testing::Harness h;
};

}  // namespace rendertest
