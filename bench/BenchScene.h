#pragma once
// Shared pieces of the frame benchmarks: the main camera, and the empty frame every ratio is
// measured against in the same run.

#include <chrono>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"

namespace bench {

inline void MakeCamera(engine::Vector3 position, float orthographicSize) {
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition(position);
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(orthographicSize);
}

/// Mean seconds of an empty frame with a camera.
inline double EmptyFrameSeconds(engine::Vector3 cameraPosition, float orthographicSize) {
    engine::testing::Harness h;
    MakeCamera(cameraPosition, orthographicSize);
    h.Step(10);
    const int n = 300;
    auto t0 = std::chrono::steady_clock::now();
    h.Step(n);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
}

}  // namespace bench
