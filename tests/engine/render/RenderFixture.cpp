/*
 * Sets the static asset root and sorting layers to known values while a fixture lives, and gives
 * tests a screen size and a tagged orthographic camera.
 */
#include "RenderFixture.h"

#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/render/SortingLayers.h"

using namespace engine;

namespace rendertest {

RenderFixture::RenderFixture() {
    Paths::SetAssetsRoot(RENDER_TEST_ASSETS);
    SortingLayers::Set({"Background", "Default", "fighters", "UI top"});
}

// Both settings would outlive the fixture, so they are emptied for whatever test runs next.
RenderFixture::~RenderFixture() {
    SortingLayers::Set({});
    Paths::SetAssetsRoot({});
}

void RenderFixture::SetScreen(int width, int height) {
    h.Platform().SetScreenSize(width, height);
    W().Input().OnScreenSize(width, height);
}

Camera* RenderFixture::MakeCamera(Vector3 position, float size, const char* tag) {
    SceneObject* o = SceneObject::Create("Main Camera");
    o->SetTag(tag);
    o->GetTransform().SetPosition(position);
    auto* cam = o->AddComponent<Camera>();
    cam->SetOrthographicSize(size);
    return cam;
}

}  // namespace rendertest
