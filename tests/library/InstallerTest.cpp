// The library's installer and the mouse-driven controls.

#include "LibraryFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "library/CursorSetter.h"
#include "library/FollowMouse.h"
#include "library/Timer.h"
#include "library/ZBDebug.h"
#include "library/ZBGlobalInstaller.h"

using namespace RUzevivur;
using engine::Ref;
using engine::SceneObject;
using librarytest::LibraryTest;

namespace {

class LibraryInstaller : public LibraryTest {};

// Gives the Prompt slot something to bind that the library itself does not know.
class Marker : public engine::Component {
    ENGINE_TYPE_NAMED(Marker, engine::Component, "InstallerMarker")
};
ENGINE_REGISTER(Marker)

TEST_F(LibraryInstaller, BindsTheLibrarysObjectsWithoutMakingAny) {
    engine::DiContainer c;
    SceneObject::Create("Installers")->AddComponent<ZBGlobalInstaller>()->InstallBindings(c);
    // A slot that no subsystem of this build fills yet is named in a warning.
    Logged(engine::LogLevel::Warning, "ZBGlobalInstaller: nothing provides the binding of");
    // Installing only records how each object is to be made; the objects appear when they are
    // first resolved below.
    EXPECT_EQ(H().GetWorld().FindObjectOfType<ZBDebug>(true), nullptr);
    EXPECT_EQ(H().GetWorld().FindObjectOfType<CursorSetter>(true), nullptr);

    auto debug = c.Resolve<Ref<ZBDebug>>();
    ASSERT_TRUE(debug);
    EXPECT_EQ(c.Resolve<Ref<ZBDebug>>(), debug);  // single
    auto t1 = c.Resolve<Ref<Timer>>();
    auto t2 = c.Resolve<Ref<Timer>>();
    ASSERT_TRUE(t1 && t2);
    EXPECT_NE(t1.Get(), t2.Get());  // transient
    // The factory is a second way to get timers, for code that makes them on demand instead of
    // having one injected.
    auto factory = c.Resolve<std::shared_ptr<Timer::Factory>>();
    ASSERT_TRUE(factory);
    EXPECT_TRUE(factory->Create());
    auto cursor = c.Resolve<Ref<CursorSetter>>();
    ASSERT_TRUE(cursor);
    EXPECT_NE(cursor->cursorTexture_SetTextureInCursorModeWithReadWriteEnabled, nullptr);
}

TEST_F(LibraryInstaller, OtherSubsystemsProvideTheirSlots) {
    // The provider has to be registered before InstallBindings runs, because that is when the
    // slots are filled. It is kept statically and not in the container, so it outlasts this test's
    // objects.
    ZBGlobalInstaller::Provide(ZBGlobalInstaller::Slot::Prompt,
                               [](engine::DiContainer& c) { c.Bind<Marker>().FromNewComponentOnNewObject().AsSingle(); });
    engine::DiContainer c;
    SceneObject::Create("Installers")->AddComponent<ZBGlobalInstaller>()->InstallBindings(c);
    EXPECT_TRUE(ZBGlobalInstaller::IsProvided(ZBGlobalInstaller::Slot::Prompt));
    EXPECT_FALSE(Logs().Contains("nothing provides the binding of Prompt"));
    Logged(engine::LogLevel::Warning, "ZBGlobalInstaller: nothing provides the binding of");  // the other slots
    EXPECT_TRUE(c.Resolve<Ref<Marker>>());
    // Takes the provider away again so that later tests find the slot unfilled. The checks above
    // are EXPECTs, which do not leave the test early, so a failure there still reaches this line.
    ZBGlobalInstaller::Provide(ZBGlobalInstaller::Slot::Prompt, nullptr);
}

// Counts its submits so that a test can tell a release that counts as a click from one that does
// not.
class Switch : public BaseControl {
    ENGINE_TYPE(Switch, BaseControl)
    int submits = 0;
    void Submit() override { ++submits; }
    void Refresh() override {}
};
ENGINE_REGISTER(Switch)

TEST_F(LibraryInstaller, ControlsArePressedAndReleasedUnderTheMouse) {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    auto makeControl = [](const char* name) {
        SceneObject* o = SceneObject::Create(name);
        o->SetTag("Slider");
        o->AddComponent<engine::BoxCollider2D>();
        return o->AddComponent<Switch>();
    };
    // Neither control is moved after its creation, so their colliders overlap and a single press
    // hits both.
    Switch* a = makeControl("A");
    Switch* b = makeControl("B");
    // This collider lies at the same spot without a tag or a control, so the press also has to
    // cope with a hit that leads to no control.
    SceneObject::Create("Untagged")->AddComponent<engine::BoxCollider2D>();
    // Hands the new objects' positions to the physics side, so that the pointer's query can find
    // colliders made since the last step.
    engine::Physics2D::SyncTransforms();

    ControlManager manager;
    H().MovePointer({960, 540});
    H().PressMouse(0);
    H().Step();
    manager.Update();
    EXPECT_TRUE(a->Pressed);
    EXPECT_TRUE(b->Pressed);
    ASSERT_NE(manager.SelectedControl(), nullptr);
    // Which of two overlapping controls ends up selected is not fixed here, so the test asks the
    // manager. The cast holds because both controls are Switches.
    Switch* last = static_cast<Switch*>(manager.SelectedControl());
    Switch* other = last == a ? b : a;

    H().MovePointer({0, 0});  // released away from both
    H().ReleaseMouse(0);
    H().Step();
    manager.Update();
    EXPECT_FALSE(last->Pressed);
    EXPECT_TRUE(other->Pressed);  // only the last selected is reset
    // The button came up away from both controls, so the press is dropped without a submit, and
    // the selection is dropped with it.
    EXPECT_EQ(a->submits + b->submits, 0);
    EXPECT_EQ(manager.SelectedControl(), nullptr);
}

}  // namespace
