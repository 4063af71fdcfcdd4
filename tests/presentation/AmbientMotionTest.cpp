// Ambient motion at fixed times (0.1 s frames): the windmill's spin and its speed drifting to
// its target, the Perlin wobble on real time, the looping sprite's wrap, the blinking pair, the
// follower's smoothing, and the pause that stops what runs on game time.

#include "PresentationFixture.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/SplinePath.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "library/GlobalManager.h"
#include "library/ZBExtCameraOrtho.h"
#include "engine/ui/Image.h"
#include "presentation/AmbientMotion.h"
#include "presentation/ImageColor.h"
#include "presentation/LineDrawer.h"
#include "presentation/WindPattern.h"

#include <algorithm>

using namespace presentation_test;

namespace {

// Builds the component on an object that is already switched off, so that a test can set its
// public fields before the component comes to life with them. The caller has to switch the owner
// on itself; the tests below do so right after filling in the settings.
template <typename T>
T* Make(const char* name, engine::Vector3 at = {}) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->SetActive(false);
    o->GetTransform().SetPosition(at);
    T* c = o->AddComponent<T>();
    return c;
}

// Folds an angle above 180 to the negative side, so 350 reads as -10 and a figure a hair behind
// zero still compares as near zero. The price is that a turn past 180 degrees comes back negative
// (200 reads as -160), so the expected angles of a test have to stay below that.
float AngleZ(engine::Component& c) {
    float z = c.GetTransform().LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

}  // namespace

TEST_F(FigureTest, TheWindmillSpinsAtItsSpeedWhichDriftsToItsTargetAndStopsWhilePaused) {
    auto* mill = Make<WindmillRotate>("Windmill");
    // Both ends of each range are the same, which leaves nothing to chance: the speed is 30, and
    // the interval of 100 lies far beyond the few seconds this test steps through.
    mill->speedLimit = {30, 30};
    mill->intervalLimit = {100, 100};
    mill->speedPitch = 0;
    mill->Owner().SetActive(true);
    struct Row {
        float seconds, angle;
    } const steady[] = {{0.5f, 15}, {1, 30}, {2, 60}};
    float elapsed = 0;
    for (const Row& r : steady) {
        // The rows hold times since the start, so only the difference to the previous row is
        // stepped: 0.5 s, 0.5 s, then 1 s. At 30 degrees a second that gives 15, 30 and 60.
        h.StepSeconds(r.seconds - elapsed);
        elapsed = r.seconds;
        EXPECT_NEAR(AngleZ(*mill), r.angle, 0.5f) << r.seconds;
    }
    RUzevivur::GlobalManager::Pause();
    h.StepSeconds(1);
    // One more second of spinning would have shown 90.
    EXPECT_NEAR(AngleZ(*mill), 60, 0.5f) << "paused";
    RUzevivur::GlobalManager::Resume();

    // From rest toward 40 degrees a second at 20 a second per second: it takes 2 s to get there.
    mill->speed = 0;
    mill->speedTarget = 40;
    mill->speedPitch = 20;
    h.StepSeconds(1);
    EXPECT_NEAR(mill->speed, 20, 1e-3f);
    // Without a stop at the target the speed would be 20 + 1.5 * 20 = 50 by now.
    h.StepSeconds(1.5f);
    EXPECT_NEAR(mill->speed, 40, 1e-3f) << "held at the target";
}

TEST_F(FigureTest, PerlinMoveWobblesWithinItsMagnitudeOnRealTimeEvenWhilePaused) {
    auto* wobble = Make<PerlinMove>("Cloud", {3, 2, 0});
    auto* twin = Make<PerlinMove>("Twin", {3, 2, 0});
    for (PerlinMove* m : {wobble, twin}) {
        // With the random start switched off, both objects read the same noise from the same
        // place, which is what allows the exact comparison of their positions in the loop.
        m->randomizeInit = false;
        m->magnitude = 0.8f;
        m->Owner().SetActive(true);
    }
    // The starting values lie outside the range that x can take, so the first frame replaces both
    // of them.
    float lowX = 10, highX = -10;
    for (int frame = 0; frame < 20; ++frame) {  // 0 to 2 s
        h.Step();
        const engine::Vector3 p = wobble->GetTransform().Position();
        // The wobble is added to one side only: with a magnitude of 0.8 it runs from the starting
        // point at (3, 2) up to (3.8, 2.8), not around it.
        EXPECT_GE(p.x, 3.f);
        EXPECT_LE(p.x, 3.8f);
        EXPECT_GE(p.y, 2.f);
        EXPECT_LE(p.y, 2.8f);
        EXPECT_EQ(p, twin->GetTransform().Position()) << "the same noise from the same start";
        lowX = std::min(lowX, p.x);
        highX = std::max(highX, p.x);
    }
    EXPECT_GT(highX - lowX, 0.01f) << "it moves";
    // Taken before the pause and compared after three paused frames, so any change must come from
    // a clock that the pause does not stop.
    const engine::Vector3 before = wobble->GetTransform().Position();
    RUzevivur::GlobalManager::Pause();
    h.StepSeconds(0.3f);
    EXPECT_NE(wobble->GetTransform().Position(), before) << "real time goes on while paused";
    RUzevivur::GlobalManager::Resume();
}

TEST_F(FigureTest, ASpriteLeavingTheViewComesBackFromTheOtherSide) {
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(5.4f);
    h.Step();
    // The edges are read from the camera helper instead of being written as numbers, so the test
    // does not depend on the width of the view.
    const float left = ZBExtCameraOrtho::Left(), right = ZBExtCameraOrtho::Right();
    auto* cloud = Make<RUzevivur::SpriteLooper>("Cloud");
    cloud->speed = {-4, -4};
    cloud->Owner().SetActive(true);
    h.Step();
    const float start = cloud->GetTransform().Position().x;
    // The half unit of slack on the left covers the frame that has already run: at 4 units a
    // second it may have moved the sprite by 0.4.
    EXPECT_GE(start, left - 0.5f);
    EXPECT_LE(start, right);
    // Four units a second to the left: it crosses the left edge, then starts again at the right.
    bool wrapped = false;
    float last = start;
    // The frame limit turns a sprite that never wraps into a failed check instead of an endless
    // loop; 120 frames are 48 units of travel.
    for (int frame = 0; frame < 120 && !wrapped; ++frame) {
        h.Step();
        const float x = cloud->GetTransform().Position().x;
        // The sprite only moves left, so an x greater than the last one can only be the jump to
        // the other side. That frame is left out of the 0.4 step check, and its x ends up in last,
        // which the final check compares with the right edge.
        wrapped = x > last;
        if (!wrapped) {
            EXPECT_NEAR(last - x, 0.4f, 1e-3f);
        }
        last = x;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_NEAR(last, right, 0.5f);
}

TEST_F(FigureTest, TheSwitchBlinksBetweenItsTwoObjectsAndStartsOverWhenEnabled) {
    engine::SceneObject* on = engine::SceneObject::Create("On");
    engine::SceneObject* off = engine::SceneObject::Create("Off");
    auto* blink = Make<ActiveStateSwitch>("Sign");
    blink->state1 = on;
    blink->state2 = off;
    blink->switchInterval = 0.45f;  // a switch every fifth 0.1 s frame
    blink->Owner().SetActive(true);
    struct Row {
        int frames;
        // The switches fall on frames 5, 10, 15 and 20. Apart from the first row, which looks just
        // before a switch, each row looks one frame after one.
        bool firstOn;
    } const rows[] = {{4, true}, {6, false}, {11, true}, {16, false}, {21, true}};
    int elapsed = 0;
    for (const Row& r : rows) {
        h.Step(r.frames - elapsed);
        elapsed = r.frames;
        EXPECT_EQ(on->ActiveSelf(), r.firstOn) << r.frames;
        EXPECT_EQ(off->ActiveSelf(), !r.firstOn) << r.frames;
    }
    // This passes the switch at frame 25, so the second object is showing when the owner is
    // switched off. Otherwise the first object would be on anyway, and the check after enabling
    // would prove nothing.
    h.Step(5);
    EXPECT_FALSE(on->ActiveSelf());
    blink->Owner().SetActive(false);
    blink->Owner().SetActive(true);
    EXPECT_TRUE(on->ActiveSelf()) << "enabling starts with the first";
    EXPECT_FALSE(off->ActiveSelf());
}

TEST_F(FigureTest, TheTrackerClosesInOnItsTargetAndHoldsWhileTheMouseIsDown) {
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    target->GetTransform().SetPosition({10, 0, 5});
    auto* follower = Make<PositionTracker>("Follower");
    follower->speed = 5;  // half the way each 0.1 s frame
    follower->pauseWhenMouseDown = true;
    follower->SetTarget(target);
    follower->Owner().SetActive(true);
    // The gap of 10 halves each frame, because 5 * 0.1 s = 0.5: it goes to 5, 2.5 and 1.25.
    const float expected[] = {5, 7.5f, 8.75f};
    for (float x : expected) {
        h.Step();
        EXPECT_NEAR(follower->GetTransform().Position().x, x, 1e-3f);
    }
    EXPECT_EQ(follower->GetTransform().Position().z, 0) << "z is its own";
    h.PressMouse(0);
    // If the button did not hold it, three more frames would bring the follower to about 9.84.
    h.Step(3);
    EXPECT_NEAR(follower->GetTransform().Position().x, 8.75f, 1e-3f);
    h.ReleaseMouse(0);
    // The target is taken away before the next frame runs, so from here on it is the missing
    // target, not the mouse, that keeps the follower still.
    follower->SetTarget(nullptr);
    h.Step(3);
    EXPECT_NEAR(follower->GetTransform().Position().x, 8.75f, 1e-3f) << "no target, no move";
}

namespace {

/// A wind pattern as a scene holds it: its settings, and a child with the path, its cursor, the
/// mover and the trail.
WindPattern* MakeWind(const char* name, WindConfig* config) {
    engine::SceneObject* root = engine::SceneObject::Create(name);
    // The root stays off until the child's parts and the settings are in place, so the pattern
    // finds them all when it is switched on.
    root->SetActive(false);
    engine::SceneObject* gust = engine::SceneObject::Create("Gust", root);
    gust->AddComponent<engine::SplinePath>()->SetPoints({{0, 0, 0}, {2, 0.5f, 0}, {4, 0, 0}});
    gust->AddComponent<engine::SplineCursor>();
    // With Stop the cursor rests at the end of the path instead of starting over, and the gust
    // test relies on this when it waits for a distance ratio of 1.
    gust->AddComponent<engine::SplineCursorMover>()->SetOverflow(engine::SplineOverflow::Stop);
    gust->AddComponent<engine::TrailRenderer>();
    auto* wind = root->AddComponent<WindPattern>();
    wind->data = config;
    root->SetActive(true);
    return wind;
}

}  // namespace

TEST_F(FigureTest, AGustBlowsAlongItsPathStopsAtItsEndAndAnyPatternGoneCancelsThemAll) {
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(5.4f);
    auto* config = engine::SceneObject::Create("Wind")->AddComponent<WindConfig>();
    config->speed = 4;  // the whole path in about a second
    config->scale = {1, 1};
    // Equal ends fix the gusts at 3 s and 6 s, which every step length below is chosen around.
    config->interval = {3, 3};
    config->trailColor = engine::Color{1, 1, 1, 0.5f};
    WindPattern* first = MakeWind("WindA", config);
    WindPattern* second = MakeWind("WindB", config);
    EXPECT_FALSE(first->Trail()->Emitting()) << "quiet until the first gust";
    // The two steps end at 3.2 s and 3.4 s, one on each side of the trail's start.
    h.StepSeconds(3.2f);  // the gust at 3 s, its trail from 3.25 s
    EXPECT_FALSE(first->Trail()->Emitting());
    h.StepSeconds(0.2f);
    EXPECT_TRUE(first->Trail()->Emitting());
    EXPECT_EQ(first->Trail()->StartColor(), config->trailColor);
    EXPECT_NEAR(first->Trail()->StartWidth(), config->width, 1e-6f);
    // The height is checked as a band, not a value: it begins one unit below the top of the view
    // and is 5.4 * 0.7 = 3.78 units deep.
    EXPECT_GT(first->GetTransform().Position().y, ZBExtCameraOrtho::Top() - 1 - 5.4f * 0.7f - 1e-3f);
    EXPECT_LE(first->GetTransform().Position().y, ZBExtCameraOrtho::Top() - 1 + 1e-3f);
    // Twenty frames from 3.4 s end at 5.4 s, so the loop cannot run into the next gust.
    for (int frame = 0; frame < 20 && first->Cursor()->DistanceRatio() < 1; ++frame)
        h.Step();  // before the next gust at 6 s
    EXPECT_FLOAT_EQ(first->Cursor()->DistanceRatio(), 1);
    h.Step();
    EXPECT_FALSE(first->Trail()->Emitting()) << "the path's end stops the trail";
    EXPECT_FALSE(second->Trail()->Emitting());

    engine::World::Current().Destroy(&first->Owner());
    h.StepSeconds(1.6f);  // past 6 s, when the next gusts were due
    // A ratio still at 1 means that the second cursor has not been sent along its path again.
    EXPECT_FLOAT_EQ(second->Cursor()->DistanceRatio(), 1)
        << "the shared id: no gust is left for the other pattern";
    EXPECT_FALSE(second->Trail()->Emitting());
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(FigureTest, AWindPatternWithoutItsPartsSaysSoOnceAndStaysStill) {
    engine::SceneObject* root = engine::SceneObject::Create("Bare");
    root->SetActive(false);
    root->AddComponent<WindPattern>();
    root->SetActive(true);
    // Thirty frames go by, so a warning given on each frame would be counted many times over.
    h.StepSeconds(3);
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(FigureTest, TheLineHidesWhileThePauseIsOnOnlyWhenItIsAskedTo) {
    auto* line = Make<RUzevivur::LineDrawer>("Line");
    line->Owner().SetActive(true);
    line->SetPoints({0, 0, 0}, {1, 1, 0});
    struct Row {
        bool activated, hideWhenPaused, paused, drawn;
    } const rows[] = {
        {false, false, false, false}, {true, false, false, true}, {true, true, false, true},
        {true, true, true, false},    {true, false, true, true},  {false, true, true, false},
    };
    // The line is drawn when it is activated, unless the game is paused and hiding was asked for.
    // Each row undoes its own pause, so the next one starts with the game running.
    for (const Row& r : rows) {
        line->SetActivated(r.activated);
        line->SetHideWhenGamePaused(r.hideWhenPaused);
        if (r.paused) RUzevivur::GlobalManager::Pause();
        h.Step();
        EXPECT_EQ(line->Drawn(), r.drawn) << r.activated << r.hideWhenPaused << r.paused;
        if (r.paused) RUzevivur::GlobalManager::Resume();
    }
}

TEST_F(FigureTest, AnImageColorKeepsTheColourTheImageHadWhenTakenEvenOnceTheImageIsGone) {
    EXPECT_EQ(RUzevivur::ImageColor(nullptr).colorBase, engine::Color::White()) << "no image: white";
    EXPECT_EQ(RUzevivur::ImageColor().Image(), nullptr);
    engine::SceneObject* o = engine::SceneObject::Create("Picture");
    o->AddComponent<engine::RectTransform>();
    auto* img = o->AddComponent<engine::Image>();
    const engine::Color own{0.2f, 0.4f, 0.6f, 0.8f};
    img->SetColor(own);
    RUzevivur::ImageColor kept(img);
    // The base colour was copied when kept was built, so repainting the image does not reach it.
    img->SetColor(engine::Color::White());  // a flash over it
    EXPECT_EQ(kept.colorBase, own);
    EXPECT_EQ(kept.Image(), img);
    engine::World::Current().Destroy(o);
    h.Step();
    EXPECT_EQ(kept.Image(), nullptr) << "held weakly";
    EXPECT_EQ(kept.colorBase, own);
}
