// Game code that throws, reached through each of the engine's dispatchers: the throw is logged
// once with whoever it ran for, the rest of that frame runs, and so do the frames after it.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr const char* kFault = "no row for 'Fireball'";
[[noreturn]] void Fail() { throw std::runtime_error(kFault); }

/// Game code that fails on every path that reaches it.
class Faulty : public Component, public IPointerClickHandler, public ContactListener2D {
    ENGINE_TYPE(Faulty, Component)
public:
    void OnPointerClick(PointerEventData&) override { Fail(); }
    void OnTriggerEnter2D(Collider2D&) override { Fail(); }
};
ENGINE_REGISTER(Faulty)

/// Game code that works, run by the same dispatch right after the faulty one.
class Sibling : public Component, public ContactListener2D {
    ENGINE_TYPE(Sibling, Component)
public:
    int* runs = nullptr;
    void OnTriggerEnter2D(Collider2D&) override { ++*runs; }
};
ENGINE_REGISTER(Sibling)

/// Counts the frame's first and last hooks, so that a frame cut short shows.
class Ticker : public Component {
    ENGINE_TYPE(Ticker, Component)
public:
    int updates = 0, lateUpdates = 0;
    std::function<void()> onUpdate;

protected:
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { ++lateUpdates; }
};
ENGINE_REGISTER(Ticker)

/// An engine part that lets a throw through once, for the frame loop's own guard.
class LeakySystem : public System {
public:
    bool armed = false;
    void PostUpdate() override {
        if (std::exchange(armed, false)) Fail();
    }
};

/// A headless world at 60 frames a second (one physics step a frame) with a screen canvas, a
/// ticker, and an event the game raises.
struct World60 {
    engine::testing::Harness h{engine::testing::HarnessOptions{1.f / 60.f}};
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject* holder = SceneObject::Create("Holder");
    Ticker* ticker = holder->AddComponent<Ticker>();
    Event<int> spent;
    int frames = 0;  // stepped through the harness

    World60() {
        canvas->AddComponent<Canvas>();
        h.GetWorld().GetSystem<PhysicsSystem>().SetGravity({0, 0});
        Step();
    }
    void Step(int n = 1) {
        h.Step(n);
        frames += n;
    }
    void Click() {
        h.Click({960, 540});
        frames += 2;
    }
    /// A 100x100 button at the centre of the screen.
    SceneObject* Button(const char* name) {
        SceneObject* o = SceneObject::Create(name, canvas);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta({100, 100});
        o->AddComponent<Image>();
        return o;
    }
    /// A static trigger zone at the origin.
    SceneObject* Zone() {
        SceneObject* zone = SceneObject::Create("Zone");
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetIsTrigger(true);
        return zone;
    }
    /// A kinematic body with a small circle.
    SceneObject* Mover(Vector2 at) {
        SceneObject* o = SceneObject::Create("Mover");
        o->GetTransform().SetPosition(at);
        o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        o->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        return o;
    }
};

TEST(DispatchGuard, AThrowIsLoggedOnceWithItsOwnerAndTheFrameAndTheNextOnesRun) {
    struct Case {
        const char* name;
        /// Makes game code that throws on the path and, where the dispatch has more to run
        /// after it, a sibling that counts into `siblings`.
        std::function<void(World60&, int& siblings)> arm;
        std::function<void(World60&)> drive;  // the frames that reach it
        std::vector<const char*> names;       // what the error line names
        int siblings;
        bool lastResort = false;  // only the frame loop's own guard stands in the way
    };
    const Case cases[] = {
        {"click",
         [](World60& w, int&) { w.Button("Play")->AddComponent<Faulty>(); },
         [](World60& w) { w.Click(); }, {"click of Faulty on Canvas/Play"}, 0},
        {"tween complete callback",
         [](World60& w, int& siblings) {
             Tweens::Move(w.holder->GetTransform(), {1, 0, 0}, 0.01f).SetId("Slide").OnComplete(Fail);
             Tweens::Move(w.canvas->GetTransform(), {1, 0, 0}, 0.01f).OnComplete([&siblings] { ++siblings; });
         },
         [](World60& w) { w.Step(2); }, {"complete callback of tween 'Slide'", "Holder"}, 1},
        {"delayed call",
         [](World60& w, int& siblings) {
             Tweens::DelayedCall(w.ticker, 0.01f, Fail).SetId("Retry");
             Tweens::DelayedCall(0.01f, [&siblings] { ++siblings; });
         },
         [](World60& w) { w.Step(2); }, {"delayed call 'Retry'", "Ticker on Holder"}, 1},
        {"trigger enter",
         [](World60& w, int& siblings) {
             SceneObject* zone = w.Zone();
             zone->AddComponent<Faulty>();
             zone->AddComponent<Sibling>()->runs = &siblings;
             SceneObject* mover = w.Mover({-5, 0});
             w.Step();
             mover->GetTransform().SetPosition({0.5f, 0});
         },
         [](World60& w) { w.Step(2); }, {"trigger enter of Faulty on Zone"}, 1},
        {"event handler",
         [](World60& w, int& siblings) {
             w.spent.Add(w.holder->AddComponent<Faulty>(), [](int) { Fail(); });
             w.spent.Add([&siblings](int) { ++siblings; });
             w.ticker->onUpdate = [&w, raised = false]() mutable {
                 if (!std::exchange(raised, true)) w.spent.Invoke(5);
             };
         },
         [](World60& w) { w.Step(2); }, {"event handler of Faulty on Holder"}, 1},
        {"a part of the frame itself",
         [](World60& w, int&) { w.h.GetWorld().GetSystem<LeakySystem>().armed = true; },
         [](World60& w) { w.Step(2); }, {"A frame threw", "the game goes on"}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World60 w;
        int siblings = 0;
        c.arm(w, siblings);
        w.h.Logs().Clear();
        c.drive(w);

        ASSERT_EQ(w.h.Logs().Count(LogLevel::Error), 1);
        const std::string& error = w.h.Logs().Entries().back().message;
        for (const char* part : c.names) EXPECT_NE(error.find(part), std::string::npos) << part << " missing from: " << error;
        EXPECT_NE(error.find(kFault), std::string::npos) << error;
        EXPECT_EQ(siblings, c.siblings);
        // Every frame ran to its end: the clock counted it and its last hooks ran. The frame
        // loop's own guard keeps the game going but loses the rest of that one frame.
        const int whole = w.frames - (c.lastResort ? 1 : 0);
        EXPECT_EQ(static_cast<int>(Time::FrameCount()), whole);
        EXPECT_EQ(w.ticker->lateUpdates, whole);

        // The next frames run their hooks, tweens and delayed calls as ever.
        int later = 0;
        Tweens::DelayedCall(0, [&later] { ++later; });
        const int updates = w.ticker->updates;
        w.Step(2);
        EXPECT_EQ(later, 1);
        EXPECT_EQ(w.ticker->updates, updates + 2);
        EXPECT_EQ(w.h.Logs().Count(LogLevel::Error), 1);
    }
}

}  // namespace
