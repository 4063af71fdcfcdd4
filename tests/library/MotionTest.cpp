// Slow motion and pause with the audio, the camera's move and zoom, growing shakes, curve
// remapping, particle tuning and collision masks.

#include "LibraryFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "library/GlobalManager.h"
#include "engine/audio/AudioManager.h"
#include "library/ZBExtAnimationCurve.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBExtTransform.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBTime.h"

using namespace RUzevivur;
using engine::SceneObject;
using engine::Vector3;
using librarytest::LibraryTest;

namespace {

class LibraryMotion : public LibraryTest {
protected:
    const char* kSmoothWarning = "SlowMotion:: smooth duration should not be inferior or equal to slow motion duration";
};

TEST_F(LibraryMotion, InstantSlowMotionRestoresAfterRealTime) {
    ZBTime::SlowMotion(0.3f, 0.5f, 0, 0);
    EXPECT_FALSE(Logs().Contains(kSmoothWarning));
    EXPECT_FLOAT_EQ(ZBTime::Scale(), 0.3f);
    H().StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(ZBTime::Scale(), 0.3f);  // real time: the slow scale does not stretch it
    // This brings the total to 0.55 seconds, just past the 0.5 asked for.
    H().StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(ZBTime::Scale(), 1);

    ZBTime::SlowMotion(0.03f, 0.3f, 0, 0.4f);
    // A smoothing time of 0.4 is longer than the slow motion's 0.3, which is reported but does not
    // stop the slow scale from being set.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, kSmoothWarning));
    EXPECT_FLOAT_EQ(ZBTime::Scale(), 0.03f);
}

TEST_F(LibraryMotion, SmoothSlowMotionOnlyCancelsAndSetsOne) {
    // These empty calls carry the ids of the smoothing tweens, so that their disappearance shows
    // that SlowMotion cancels by id.
    engine::Tweens::DelayedCall(5, [] {}).SetId("TweenSmoothSlowMotion1");
    engine::Tweens::DelayedCall(5, [] {}).SetId("TweenSmoothSlowMotion2");
    ZBTime::SetScale(0.5f);
    ZBTime::SlowMotion(0.02f, 0.35f, 0.1f, 0.2f);
    // The call moves the scale from 0.5 to 1 at once, before any step has run.
    EXPECT_FLOAT_EQ(ZBTime::Scale(), 1);
    EXPECT_FALSE(engine::Tweens::IsTweening("TweenSmoothSlowMotion1"));
    EXPECT_FALSE(engine::Tweens::IsTweening("TweenSmoothSlowMotion2"));
}

TEST_F(LibraryMotion, AnEarlierRestoreCutsALaterSlowMotionShort) {
    ZBTime::SlowMotion(0.3f, 0.5f, 0, 0);
    H().StepSeconds(0.3f);
    ZBTime::SlowMotion(0.1f, 1, 0, 0);
    // The first restore falls due at 0.5 seconds and is not cancelled by the second call. At 0.55
    // it has already set the scale to 1, although the second slow motion was to run until 1.3.
    H().StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(ZBTime::Scale(), 1);
}

TEST_F(LibraryMotion, ARestoreFallingDueWhileThePauseHoldsLeavesTimeStopped) {
    ZBTime::SlowMotion(0.03f, 0.5f, 0, 0);
    GlobalManager::Pause();
    H().StepSeconds(0.6f);
    // The restore fell due at 0.5 seconds, inside the pause, and must not start time again; only
    // Resume does that.
    EXPECT_EQ(ZBTime::Scale(), 0);
    EXPECT_TRUE(GlobalManager::GamePaused());
    GlobalManager::Resume();
    EXPECT_EQ(ZBTime::Scale(), 1);
}

TEST_F(LibraryMotion, ASlowMotionAskedForDuringThePauseLeavesTimeStopped) {
    // A zero and a non-zero smoothing time behave differently in SlowMotion, so each is tried
    // against the pause, both right after the call and once its duration has run out.
    struct Case {
        const char* name;
        float smoothOn;
    } cases[] = {{"instant", 0}, {"smoothed", 0.1f}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalManager::Pause();
        ZBTime::SlowMotion(0.3f, 0.5f, c.smoothOn, 0.2f);
        EXPECT_EQ(ZBTime::Scale(), 0);
        H().StepSeconds(0.6f);
        EXPECT_EQ(ZBTime::Scale(), 0);
        GlobalManager::Resume();
        EXPECT_EQ(ZBTime::Scale(), 1);
    }
}

TEST_F(LibraryMotion, PauseTakesTheAudioAlongExceptOnTheTitle) {
    GlobalManager::Pause();  // no audio manager: time stops all the same
    EXPECT_EQ(ZBTime::Scale(), 0);
    GlobalManager::Resume();

    auto& audio = H().GetWorld().GetSystem<engine::AudioSystem>();
    GlobalManager::Pause();  // the audio system alone is not the audio manager
    EXPECT_FALSE(audio.IsPaused());
    GlobalManager::Resume();
    engine::SceneObject::Create("Audio")->AddComponent<engine::AudioManager>();
    LoadScene("Town");
    GlobalManager::Pause();
    // The audio is halted only now that an audio manager exists and the active scene is not the
    // title; the title scene below keeps its sound while time stops.
    EXPECT_TRUE(audio.IsPaused());
    GlobalManager::Resume();
    EXPECT_FALSE(audio.IsPaused());

    LoadScene("MainTitle");
    GlobalManager::Pause();
    EXPECT_EQ(ZBTime::Scale(), 0);
    EXPECT_FALSE(audio.IsPaused());
    GlobalManager::Resume();
}

TEST_F(LibraryMotion, CameraMoveAndZoomReplaceTheRunningOnes) {
    SceneObject* o = SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    auto* camera = o->AddComponent<engine::Camera>();
    ZBExtCameraOrtho::Move(camera, {10, 0}, 1).SetEase(engine::Ease::Linear);
    H().StepSeconds(0.5f);
    float halfway = o->GetTransform().Position().x;
    EXPECT_NEAR(halfway, 5, 0.2f);
    ZBExtCameraOrtho::Move(camera, {0, 4}, 1).SetEase(engine::Ease::Linear);
    H().StepSeconds(1.1f);
    // The first move was heading for x = 10. Ending at 0 shows that it was stopped and did not go
    // on pulling beside the second one.
    EXPECT_NEAR(o->GetTransform().Position().x, 0, 1e-4f);
    EXPECT_NEAR(o->GetTransform().Position().y, 4, 1e-4f);
    // The move takes a flat target and has to leave the depth alone, or the camera would end up in
    // the plane of what it shows.
    EXPECT_EQ(o->GetTransform().Position().z, -10);

    engine::Time::SetTimeScale(0);  // game time: it halts
    ZBExtCameraOrtho::Zoom(camera, 3, 0.5f);
    H().StepSeconds(1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);
    engine::Time::SetTimeScale(1);
    // The start size of -1 means that the zoom begins from the current size. The halted zoom to 3
    // is replaced, so it does not resume along with game time.
    ZBExtCameraOrtho::Focus(camera, {1, 1}, 8, 0.5f, -1, engine::Ease::Linear);
    H().Step();
    EXPECT_GT(camera->OrthographicSize(), 5.4f);  // from the current size, not from 3
    H().StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8);
    ZBExtCameraOrtho::Focus(camera, {1, 1}, 6, 0.5f, 4.75f, engine::Ease::Linear);
    // A start size that is given takes effect at once, before the first step.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.75f);
    engine::Tweens::Kill(ZBExtCameraOrtho::TweenCameraZoom);
    engine::Tweens::Kill(ZBExtCameraOrtho::TweenCameraMove);
    H().Step();
    // Killing both tweens by their ids leaves the camera where it was, without jumping to the
    // target of 6.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.75f);
}

TEST_F(LibraryMotion, GrowingShakeLastsItsDurationAndGrowsStepByStep) {
    SceneObject* o = SceneObject::Create("Shaken");
    engine::Sequence s = ZBExtTransform::DOShakePositionIn(o->GetTransform(), 1, 1, 20, 4);
    EXPECT_NEAR(s.Duration(), 1, 1e-4f);
    float firstQuarter = 0, lastQuarter = 0;
    while (s.IsActive()) {
        H().Step();
        float off = o->GetTransform().LocalPosition().Magnitude();
        // The clock can stand for the shake's own time because the shake begins before this test
        // has made any step.
        double t = engine::Time::TimeSinceStart();
        if (t < 0.25) firstQuarter = std::max(firstQuarter, off);
        if (t > 0.75) lastQuarter = std::max(lastQuarter, off);
    }
    // The first of the four steps has a quarter of the strength on each axis, so the offset is at
    // most 0.25 times the square root of 2, reached on the diagonal.
    EXPECT_LE(firstQuarter, 0.25f * 1.4143f + 1e-3f);
    EXPECT_GT(lastQuarter, firstQuarter);
    // With no steps the sequence is empty and lasts no time, instead of dividing the duration by
    // zero.
    EXPECT_TRUE(ZBExtTransform::DOShakePositionIn(o->GetTransform(), 1, 1, 20, 0).Duration() == 0);
}

TEST_F(LibraryMotion, CurveRemapPutsYMaxFirst) {
    auto linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // 5 of 10 is the middle of the curve, and the middle between 10 and 20 is 15. Swapped bounds
    // would also give 15 here, so it is the logged pair below that pins their order.
    EXPECT_FLOAT_EQ(ZBExtAnimationCurve::Get(linear, 5, 10, 20, 10), 15);
    // Without a name the remapping logs nothing.
    EXPECT_TRUE(Logs().Entries().empty());
    ZBExtAnimationCurve::Get(linear, 5, 10, 20, 10, "Xp", 0.5f);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Xp ==> "));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "pYMin / pYMax= 10 / 20"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Get = 15"));
    // The sample at 0.5 is a twentieth of 10, so it lies at 10 + 0.05 * 10 = 10.5.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "0.5 => 10.5"));
}

TEST_F(LibraryMotion, ParticleTuningAndCollisionMasks) {
    SceneObject* root = SceneObject::Create("Fx");
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    auto* child = SceneObject::Create("Sparks", root)->AddComponent<engine::ParticleSystem>();
    SceneObject* off = SceneObject::Create("Off", root);
    auto* hidden = off->AddComponent<engine::ParticleSystem>();
    off->SetActive(false);
    // Each call returns the system it was given, so they nest and run from the inside out: scale,
    // loop, speed. The loop setting reaches the active children, while the speed stays with this
    // one system.
    ZBExtParticleSystem::SetSimulationSpeed(ZBExtParticleSystem::SetLoop(ZBExtParticleSystem::SetScale(*ps, 2), false), 3);
    EXPECT_EQ(root->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(ps->main.loop);
    EXPECT_FALSE(child->main.loop);
    EXPECT_TRUE(hidden->main.loop);  // the active hierarchy only
    EXPECT_EQ(ps->main.simulationSpeed, 3);
    EXPECT_EQ(child->main.simulationSpeed, 1);

    EXPECT_EQ(ZBExtWorldObject::GetCollisionMask(*root, -1), 0xFFFFFFFFu);
    root->SetLayer(8);
    engine::Physics2D::IgnoreLayerCollision(8, 9);
    // A layer of -1 stands for the object's own, here 8, whose mask lacks the bit of the ignored
    // layer 9. Naming layer 3 instead gives a full mask.
    EXPECT_EQ(ZBExtWorldObject::GetCollisionMask(*root, -1), ~(1u << 9));
    EXPECT_EQ(ZBExtWorldObject::GetCollisionMask(*root, 3), 0xFFFFFFFFu);
}

}  // namespace
