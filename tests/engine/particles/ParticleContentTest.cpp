/*
 * Loads a nested particle effect by its resource path and checks that the settings of its children
 * survive the loading and a copy made while it is live. The loaded effect is then stepped through
 * its delay, its burst and its end, without an error in the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

TEST(ParticleContent, SystemsLoadByResourcePathWithTheirChildren) {
    engine::testing::Harness h;
    Paths::SetAssetsRoot(PARTICLE_TEST_ASSETS);
    SceneObject* effect = Instantiate("Particles/Nested");
    ASSERT_NE(effect, nullptr);
    auto* root = effect->GetComponent<ParticleSystem>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(effect->GetComponentsInChildren<ParticleSystem>(true).size(), 4u);
    auto* sparks = effect->FindChild("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(sparks->main.startDelay, 0.2f);
    EXPECT_EQ(sparks->emission.bursts.size(), 1u);
    EXPECT_TRUE(root->IsPlaying());  // plays on awake

    // A copy of a live effect (as a pool grows) keeps every setting.
    SceneObject* copy = Instantiate(*effect);
    ASSERT_NE(copy, nullptr);
    auto* copiedSparks = copy->FindChild("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(copiedSparks->main.startDelay, 0.2f);
    ASSERT_EQ(copiedSparks->emission.bursts.size(), 1u);
    EXPECT_EQ(copiedSparks->emission.bursts[0].count, FloatRange(4));
    EXPECT_FALSE(copy->FindChild("Hidden")->ActiveSelf());
    // Removed before the frames are stepped, which leaves the loaded effect alone to be followed.
    h.GetWorld().DestroyImmediate(copy);

    // These 10 frames end inside the 0.2 s delay; the next 15 carry it past the burst.
    h.Step(10);
    EXPECT_EQ(sparks->ParticleCount(), 0);  // still in its delay
    h.Step(15);
    EXPECT_EQ(sparks->ParticleCount(), 4);
    root->Stop();
    h.StepSeconds(1.1f);
    EXPECT_FALSE(root->IsAlive());
    // The root is a static setting and would otherwise outlast this test.
    Paths::SetAssetsRoot({});
    EXPECT_EQ(h.Logs().Count(LogLevel::Error), 0);
}

}  // namespace
