// Small scene pieces: outlines that keep their thickness, sprite flashes, blinking objects,
// and bone handles written over the animation.

#include "PresentationFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "library/GlobalManager.h"
#include "presentation/BoneToTween.h"
#include "presentation/SpriteFlasher.h"

using namespace presentation_test;

TEST_F(FigureTest, OutlinesKeepTheirThicknessWhenScaled) {
    engine::SceneObject* o = engine::SceneObject::Create("Label");
    o->SetActive(false);
    auto* outline = o->AddComponent<engine::Outline>();
    outline->SetEffectDistance({2, -2});
    auto* keeper = o->AddComponent<OutlineConsistency>();
    keeper->outlines.push_back(outline);
    o->SetActive(true);
    // The distance recorded at the start is divided by the x scale: 2 / 2 = 1 and 2 / 0.5 = 4. The
    // y scale of 3 plays no part.
    const std::pair<float, engine::Vector2> cases[] = {{2, {1, -1}}, {0.5f, {4, -4}}, {1, {2, -2}}};
    for (auto [scale, distance] : cases) {
        o->GetTransform().SetLocalScale({scale, 3, 1});
        h.Step();
        EXPECT_EQ(outline->EffectDistance(), distance) << scale;
    }
    auto* second = o->AddComponent<engine::Shadow>();
    second->SetEffectDistance({1, 1});
    keeper->outlines.push_back(second);
    // The shadow joined the list after the start, and its distance of 1 is taken as the one for
    // scale 1, hence 0.5 at scale 2.
    o->GetTransform().SetLocalScale(2);
    h.Step();
    EXPECT_EQ(second->EffectDistance(), engine::Vector2(0.5f, 0.5f)) << "a new outline is recorded";
}

TEST_F(FigureTest, BlinkingWaitsItsDelayAndFreezesWhilePaused) {
    engine::SceneObject* target = engine::SceneObject::Create("Lamp");
    engine::SceneObject* o = engine::SceneObject::Create("Blinker");
    o->SetActive(false);
    auto* blink = o->AddComponent<BlinkWorldObject>();
    blink->interval = 1;
    blink->delayInit = 0.5f;
    blink->target = target;
    o->SetActive(true);
    // The first switch is due at 0.5 + 1 = 1.5 s; the two steps end at 1.35 s and 1.55 s.
    h.StepSeconds(1.35f);
    EXPECT_TRUE(target->ActiveSelf());
    h.StepSeconds(0.2f);
    EXPECT_FALSE(target->ActiveSelf()) << "first switch after 1.5 s";
    RUzevivur::GlobalManager::SetGamePaused(true);
    // If time counted during the pause, the switches at 2.5, 3.5 and 4.5 s would have left the
    // lamp on.
    h.StepSeconds(3);
    EXPECT_FALSE(target->ActiveSelf());
    RUzevivur::GlobalManager::SetGamePaused(false);
    // Game time goes from 1.55 s to 2.3 s, still short of the switch at 2.5 s.
    h.StepSeconds(0.75f);
    EXPECT_FALSE(target->ActiveSelf());
    h.StepSeconds(0.2f);
    EXPECT_TRUE(target->ActiveSelf()) << "then every second of game time";
}

TEST_F(FigureTest, AFlashSkipsSpritesSwitchedOffAtThatMoment) {
    engine::SceneObject* root = engine::SceneObject::Create("Star");
    root->SetActive(false);
    auto* a = root->AddComponent<engine::SpriteRenderer>();
    auto* off = engine::SceneObject::Create("Glow", root)->AddComponent<engine::SpriteRenderer>();
    auto* flasher = root->AddComponent<SpriteFlasher>();
    root->SetActive(true);
    off->Owner().SetActive(false);
    flasher->Flash();
    // Switched on again before any frame runs, so the check below shows that the sprites are
    // picked when Flash is called and not while the flash fades.
    off->Owner().SetActive(true);
    EXPECT_EQ(a->GetMaterial().GetFloat("_FlashAmount"), 1);
    h.Step();
    EXPECT_GT(a->GetMaterial().GetFloat("_FlashAmount"), 0);
    EXPECT_LT(a->GetMaterial().GetFloat("_FlashAmount"), 1);
    EXPECT_EQ(off->GetMaterial().GetFloat("_FlashAmount"), 0);
    h.StepSeconds(0.3f);
    EXPECT_EQ(a->GetMaterial().GetFloat("_FlashAmount"), 0);
}

TEST_F(FigureTest, ABoneHandleWritesOverTheAnimationAndFollowsANewSetUp) {
    RUzevivur::ZBAnimation* a = MakeFigure();
    RUzevivur::BoneToTween hand(a, "Hand1", 0.5f);
    // The delegate overwrites the bone's x with the handle's origin plus its offset, 0.5 + 1 =
    // 1.5. Bone() can be null, as the Tail handle below shows, so it is tested first.
    a->AddBoneDelegate([&](engine::Skeleton&) {
        if (engine::Bone* b = hand.Bone()) b->x = hand.XOrigin + hand.X;
    });
    hand.X = 1;
    h.Step();
    EXPECT_NEAR(a->GetBonePos("Hand1").x, 1.5f, 1e-4);
    a->SkelAnim()->Initialize(TestRig());
    // After the skeleton is set up again the handle has to be pointed at the figure once more, so
    // that it finds its bone in the new set-up.
    hand.UpdateAnim(a);
    EXPECT_NE(hand.Bone(), nullptr);
    RUzevivur::BoneToTween tail(a, "Tail");
    EXPECT_EQ(tail.Bone(), nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "No Bone named Tail was found in Figure"));
}
