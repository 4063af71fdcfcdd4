// Skeleton components in a headless world: the skeleton system's per-frame advance, the bone
// hook, unscaled figures, safety of re-initialising from a handler, and the world renderer's
// draw commands.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Core.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Json.h"

using namespace engine;

namespace {

// Steps skeleton figures through a simulated world in fixed 0.1 s frames and checks the times,
// bone poses, events and draw commands that come out. The tests share one small rig parsed from
// the JSON below, while the skin switching assembles its own. A frame applies the animation, runs
// the bone hook, computes world transforms and leaves draw commands in the render system's list,
// so a test sets a figure up first, calls h.Step, and reads the results afterwards. The drawing
// tests extend the same fixture with sprites for the rig's picture paths.
const char* kRig = R"({
  "skeleton": {"format": "vize-skeleton", "version": 1, "name": "Figure"},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}, {"name": "hand", "parent": "arm", "x": 1}],
  "slots": [{"name": "body", "bone": "root", "attachment": "a"},
            {"name": "sleeve", "bone": "arm", "attachment": "a"},
            {"name": "glove", "bone": "hand", "attachment": "b"},
            {"name": "ghost", "bone": "hand", "color": "ffffff00", "attachment": "b"}],
  "skins": [{"name": "default", "attachments": {
     "body": {"a": {"sprite": "Test/A", "width": 1, "height": 1}},
     "sleeve": {"a": {"sprite": "Test/A", "width": 1, "height": 1}},
     "glove": {"b": {"sprite": "Test/B", "width": 1, "height": 1}},
     "ghost": {"b": {"sprite": "Test/B", "width": 1, "height": 1}}}}],
  "events": [{"name": "hit"}],
  "animations": [
    {"name": "swing", "duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}},
     "events": [{"time": 0.5, "name": "hit"}]},
    {"name": "idle", "duration": 2}
  ]
})";

// A parse error becomes a test failure carrying the reader's message, and the caller gets null.
// EXPECT is used because ASSERT can only leave a void function. At rest the arm sits at x 1 and
// the hand at x 2, and the swing turns the arm 90 degrees a second; the expected numbers below
// follow from that.
std::shared_ptr<const SkeletonData> Rig() {
    std::string error;
    auto d = SkeletonJson::Read(Json::parse(kRig), "figure", &error);
    EXPECT_TRUE(d) << error;
    return d;
}

class Components : public ::testing::Test {
protected:
    // Ten steps make one second, so h.Step(5) ends at 0.5 s, where the swing keeps its hit event.
    engine::testing::Harness h{{.frameTime = 0.1f}};
    std::shared_ptr<const SkeletonData> data = Rig();

    // All figures of a test share the one read-only data, yet each keeps its own skeleton pose and
    // track times.
    WorldSkeleton* MakeFigure(const char* name = "Figure") {
        auto* w = SceneObject::Create(name)->AddComponent<WorldSkeleton>();
        w->Initialize(data);
        return w;
    }
    // Reads the world transform rather than the bone's own rotation, so a frame that skipped the
    // transform pass would show up. The root is never turned here, so the value equals the arm's
    // local angle.
    static float ArmWorldRotation(WorldSkeleton& w) { return w.GetSkeleton()->FindBone("arm")->WorldRotation(); }
};

TEST_F(Components, TheSystemAdvancesFiguresHeadlessWithEvents) {
    WorldSkeleton* w = MakeFigure();
    auto entry = w->GetAnimationState()->SetAnimation(0, "swing", false);
    int hits = 0, completions = 0;
    entry->EventRaised.Add([&](TrackEntry&, const AnimationEvent& e) { hits += e.name == "hit"; });
    entry->Completed.Add([&](TrackEntry&) { ++completions; });
    // Half of the swing's 1 s gives half of its 90 degrees, and the frame that reaches the key at
    // 0.5 s already raises the hit.
    h.Step(5);
    EXPECT_NEAR(entry->TrackTime(), 0.5f, 1e-4);
    EXPECT_NEAR(ArmWorldRotation(*w), 45, 1e-3) << "posed and world transforms computed every frame";
    EXPECT_EQ(hits, 1);
    // Ten more frames run to 1.5 s, past the end at 1 s. An unlooped swing must not raise the hit
    // again, completes once, and holds its last pose of 90 degrees.
    h.Step(10);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(ArmWorldRotation(*w), 90, 1e-3);
}

TEST_F(Components, TheBoneHookOverwritesBonesAfterAnimationsAndBeforeWorldTransforms) {
    WorldSkeleton* w = MakeFigure();
    w->GetAnimationState()->SetAnimation(0, "swing", true);
    float seenByHook = -1;
    EventToken token = w->Instance().UpdateLocal.Add([&](Skeleton& s) {
        seenByHook = s.FindBone("arm")->rotation;  // what the animation just applied
        s.FindBone("arm")->rotation = -90;
    });
    // At 0.3 s the animation has set 0.3 x 90 = 27 degrees, which the hook must see before it
    // writes its own -90.
    h.Step(3);
    EXPECT_NEAR(seenByHook, 27, 1e-3);
    EXPECT_NEAR(ArmWorldRotation(*w), -90, 1e-3);
    Vector3 hand;
    ASSERT_TRUE(w->BoneWorldPosition("hand", hand));
    // The arm's origin stays at (1, 0) and the hand lies one unit along the arm; turned by -90
    // degrees that unit points down, which gives (1, -1).
    EXPECT_NEAR(hand.x, 1, 1e-4) << "the child follows the overwritten bone";
    EXPECT_NEAR(hand.y, -1, 1e-4);

    w->Instance().UpdateLocal.Remove(token);
    // The animation writes the rotation anew each frame, so with the hook gone nothing of the -90
    // is left: 0.4 s gives 36 degrees.
    h.Step(1);
    EXPECT_NEAR(ArmWorldRotation(*w), 36, 1e-3);
}

TEST_F(Components, TimeScalesAndUnscaledFigures) {
    WorldSkeleton* scaled = MakeFigure("Scaled");
    WorldSkeleton* frozen = MakeFigure("Frozen");
    WorldSkeleton* realtime = MakeFigure("Realtime");
    realtime->SetUnscaledTime(true);
    // A figure's own scale must hold back that figure alone; the other two keep their pace.
    frozen->Instance().SetTimeScale(0);
    auto a = scaled->GetAnimationState()->SetAnimation(0, "idle", true);
    auto b = frozen->GetAnimationState()->SetAnimation(0, "idle", true);
    auto c = realtime->GetAnimationState()->SetAnimation(0, "idle", true);
    h.Step(2);
    // From here game time stands still. The scaled figure keeps its 2 x 0.1 = 0.2 s, while the
    // unscaled one counts all five frames and reaches 0.5 s.
    Time::SetTimeScale(0);  // the game is paused
    h.Step(3);
    EXPECT_NEAR(a->TrackTime(), 0.2f, 1e-4);
    EXPECT_FLOAT_EQ(b->TrackTime(), 0);
    EXPECT_NEAR(c->TrackTime(), 0.5f, 1e-4);
}

TEST_F(Components, DisabledAndDestroyedFiguresStopAdvancing) {
    WorldSkeleton* w = MakeFigure();
    auto entry = w->GetAnimationState()->SetAnimation(0, "idle", true);
    h.Step(1);
    // Three frames pass while the figure is off. They must be neither counted nor caught up later,
    // so the time goes from 0.1 to 0.2 s on the first frame after it is enabled again.
    w->SetEnabled(false);
    h.Step(3);
    EXPECT_NEAR(entry->TrackTime(), 0.1f, 1e-5);
    w->SetEnabled(true);
    h.Step(1);
    EXPECT_NEAR(entry->TrackTime(), 0.2f, 1e-5);
    h.GetWorld().Destroy(&w->Owner());
    h.Step(2);
    // The system must have dropped the destroyed figure from its list, and the entry the test
    // still holds must report that it no longer plays.
    EXPECT_EQ(h.GetWorld().GetSystem<SkeletonSystem>().Count(), 0u);
    EXPECT_FALSE(entry->IsActive());
}

TEST_F(Components, AHandlerMayReinitialiseOrDestroyItsFigureWhileItIsNotified) {
    WorldSkeleton* w = MakeFigure();
    // The figure is destroyed further down, so its end is checked through a reference that turns
    // empty, where the plain pointer would dangle.
    Ref<WorldSkeleton> ref(w);
    auto entry = w->GetAnimationState()->SetAnimation(0, "swing", false);
    entry->EventRaised.Add([&](TrackEntry&, const AnimationEvent&) {
        ref->Initialize(data);  // frees nothing the update still uses
        ref->GetAnimationState()->SetAnimation(0, "idle", true);
    });
    entry->Completed.Add([&](TrackEntry&) { FAIL() << "the old state must not complete after re-initialising"; });
    // The hit falls at 0.5 s, inside these six frames, so the handler swaps skeleton and state in
    // the middle of the figure's own update. Afterwards the new idle must be playing and the old
    // entry must be inactive.
    h.Step(6);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->GetAnimationState()->GetCurrent(0)->AnimationName(), "idle");
    EXPECT_FALSE(entry->IsActive());

    auto idle = ref->GetAnimationState()->GetCurrent(0);
    // The second round goes further: the handler destroys the object whose update is calling it.
    ref->GetAnimationState()->SetAnimation(0, "swing", false)->EventRaised.Add(
        [&](TrackEntry&, const AnimationEvent&) { h.GetWorld().Destroy(&ref->Owner()); });
    h.Step(10);
    EXPECT_FALSE(ref);
}

// ---- drawing ----

class Drawing : public Components {
protected:
    // Registers a 100 x 100 sprite under each path the rig names, so the slots have pictures to
    // draw without any files being loaded.
    void SetUp() override {
        RenderSystem& rs = RenderSystem::Get();
        for (const char* path : {"Test/A", "Test/B"})
            rs.PutSprite(path, std::make_unique<Sprite>(path, rs.PutTexture(path, 100, 100), Rect{0, 0, 100, 100}));
    }
    std::vector<DrawCommand> CommandsOf(const WorldSkeleton& w) {
        std::vector<DrawCommand> out;
        // The list holds the whole frame's commands, so they are filtered by the id of the
        // component that issued them. Their order is kept, which is what lets the tests speak of
        // the first and second run.
        for (const DrawCommand& c : RenderSystem::Get().List().Commands())
            if (c.sourceId == w.InstanceId()) out.push_back(c);
        return out;
    }
};

TEST_F(Drawing, SlotsSharingAPictureDrawInOneCommandOnTheRenderersSortingKey) {
    WorldSkeleton* w = MakeFigure();
    w->SetSortingLayerName("fighters");
    w->SetSortingOrder(7);
    w->GetTransform().SetLocalPosition({10, 0, 0});
    h.Step(1);
    auto cmds = CommandsOf(*w);
    // body + sleeve share Test/A; glove draws Test/B; the ghost slot is transparent: not drawn.
    ASSERT_EQ(cmds.size(), 2u);
    // A quad is two triangles, six indices: body and sleeve together make 12, the glove alone 6.
    EXPECT_EQ(cmds[0].indexCount, 12u);
    EXPECT_EQ(cmds[1].indexCount, 6u);
    EXPECT_EQ(cmds[0].texture->Name(), "Test/A");
    EXPECT_EQ(cmds[0].sortingOrder, 7);
    EXPECT_EQ(cmds[0].sortingLayer, w->SortingLayerIndex());
    // The quads are in world space: the body sits around the object's position.
    const auto& v = RenderSystem::Get().List().Vertices();
    const auto& idx = RenderSystem::Get().List().Indices();
    // A command points into the index list, which in turn points into the vertices. The body is
    // one unit wide around x 10, so its left edge is 9.5.
    EXPECT_NEAR(v[idx[cmds[0].firstIndex]].position.x, 9.5f, 1e-5);
    Bounds b = w->GetBounds();
    EXPECT_NEAR(b.Min().x, 9.5f, 1e-5);
    // The right edge is the glove's: 10 for the object, 1 for the arm, 1 for the hand and half a
    // width, 12.5.
    EXPECT_NEAR(b.Max().x, 12.5f, 1e-5);
}

TEST_F(Drawing, SlotMaterialsAndAlphaSplitRunsAndColourVertices) {
    WorldSkeleton* w = MakeFigure();
    Material fill = Material::Fill();
    fill.SetColor("_FillColor", Color::Red());
    fill.SetFloat("_FillPhase", 0.6f);
    // Overrides are keyed by slot index, so the name is looked up first. Only the sleeve gets the
    // fill; the body keeps the plain look although both draw Test/A.
    w->CustomSlotMaterials()[w->GetSkeleton()->FindSlotIndex("sleeve")] = fill;
    w->GetSkeleton()->color = Color(1, 1, 1, 0.5f);
    w->GetSkeleton()->FindSlot("body")->color = Color(0, 1, 0, 1);
    h.Step(1);
    auto cmds = CommandsOf(*w);
    ASSERT_EQ(cmds.size(), 3u) << "the filled sleeve splits the Test/A run";
    EXPECT_FLOAT_EQ(cmds[0].flashAmount, 0);
    EXPECT_FLOAT_EQ(cmds[1].flashAmount, 0.6f);
    EXPECT_EQ(cmds[1].flashColor, Color::Red());
    const auto& v = RenderSystem::Get().List().Vertices();
    const auto& idx = RenderSystem::Get().List().Indices();
    // The body's own alpha of 1 times the skeleton's 0.5 gives 0.5, and the green comes from the
    // slot.
    EXPECT_EQ(v[idx[cmds[0].firstIndex]].color, Color(0, 1, 0, 0.5f)) << "skeleton alpha x slot colour";

    // A whole-skeleton pulse through the renderer's material shows over the weaker slot fill.
    w->GetMaterial() = Material::Fill();
    w->GetMaterial().SetFloat("_FillPhase", 0.9f);
    h.Step(1);
    cmds = CommandsOf(*w);
    // The phase of 0.9 wins over the sleeve's 0.6, so body and sleeve look alike again and merge
    // into one run, with the glove as the second.
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_FLOAT_EQ(cmds[0].flashAmount, 0.9f);
}

// A rig whose glove has a picture per skin; `picture` is the default skin's.
std::shared_ptr<const SkeletonData> SkinnedRig(const std::string& picture) {
    // Slot and attachment names are the same in each skin and only the sprite differs, so a
    // picture remembered by name alone would be the wrong one after a switch.
    auto glove = [](const std::string& sprite) {
        return Json{{"glove", {{"b", {{"sprite", sprite}, {"width", 1}, {"height", 1}}}}}};
    };
    Json doc = {{"skeleton", {{"format", "vize-skeleton"}, {"version", 1}, {"name", "Skinned"}}},
                {"bones", Json::array({{{"name", "root"}}})},
                {"slots", Json::array({{{"name", "glove"}, {"bone", "root"}, {"attachment", "b"}}})},
                {"skins", Json::array({{{"name", "default"}, {"attachments", glove(picture)}},
                                       {{"name", "red"}, {"attachments", glove("Test/R")}},
                                       {{"name", "blue"}, {"attachments", glove("Test/U")}}})}};
    std::string error;
    auto d = SkeletonJson::Read(doc, "skinned", &error);
    EXPECT_TRUE(d) << error;
    return d;
}

TEST_F(Drawing, AFigureShowsTheSkinAndDataItWearsNowAfterSwitchingAwayAndBack) {
    RenderSystem& rs = RenderSystem::Get();
    for (const char* path : {"Test/R", "Test/U", "Test/C"})
        rs.PutSprite(path, std::make_unique<Sprite>(path, rs.PutTexture(path, 100, 100), Rect{0, 0, 100, 100}));
    auto first = SkinnedRig("Test/B"), second = SkinnedRig("Test/C");
    WorldSkeleton* w = SceneObject::Create("Skinned")->AddComponent<WorldSkeleton>();
    w->Initialize(first);
    // Returns the change to be run later by the loop. The name is captured by value because the
    // parameter is gone by then; the figure is captured by reference.
    auto skin = [&](const char* name) { return [&, name] { EXPECT_TRUE(w->GetSkeleton()->SetSkin(name)); }; };
    // Looks the slot up at each call, since a reference kept from before Initialize would belong
    // to the earlier skeleton.
    auto glove = [&]() -> Slot& { return *w->GetSkeleton()->FindSlot("glove"); };
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* shown;
    };
    // The rows run in order on one figure, each starting from what the row before left. Initialize
    // also drops the chosen skin: after red, the second data shows its default picture Test/C and
    // not Test/R.
    const Case cases[] = {
        {"the default skin", [] {}, "Test/B"},
        {"skin red", skin("red"), "Test/R"},
        {"skin blue", skin("blue"), "Test/U"},
        {"skin red again", skin("red"), "Test/R"},
        {"other data with the same names", [&] { w->Initialize(second); }, "Test/C"},
        {"the first data again", [&] { w->Initialize(first); }, "Test/B"},
        {"the first data, skin blue again", skin("blue"), "Test/U"},
        {"other data, its hidden glove prepared, then the first data shown",
         [&] {
             // No frame runs between the two Initialize calls, so sprites prepared for a skeleton
             // that was never drawn must not leak into the first data's figure.
             w->Initialize(second);
             glove().color.a = 0;
             w->PrepareSprites();
             w->Initialize(first);
         },
         "Test/B"},
    };
    for (const Case& c : cases) {
        c.change();
        h.Step(1);
        auto cmds = CommandsOf(*w);
        ASSERT_EQ(cmds.size(), 1u) << c.what;
        EXPECT_EQ(cmds[0].texture->Name(), c.shown) << c.what;
    }
}

TEST_F(Drawing, AScreenSkeletonDrawsInsideItsCanvasAtAHundredPixelsAUnit) {
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    SceneObject* portrait = SceneObject::Create("Portrait", root);
    auto* rt = portrait->AddComponent<RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({300, 300});
    auto* g = portrait->AddComponent<ScreenSkeleton>();
    g->Initialize(data);
    g->SetColor(Color(1, 1, 1, 0.5f));
    auto entry = g->GetAnimationState()->SetAnimation(0, "swing", true);
    h.Step(2);
    EXPECT_NEAR(entry->TrackTime(), 0.2f, 1e-4) << "advanced by the skeleton system like a world figure";
    std::vector<DrawCommand> cmds;
    for (const DrawCommand& c : RenderSystem::Get().List().Commands())
        if (c.sourceId == g->InstanceId()) cmds.push_back(c);
    ASSERT_FALSE(cmds.empty());
    EXPECT_EQ(cmds[0].space, DrawSpace::Screen);
    EXPECT_EQ(cmds[0].texture->Name(), "Test/A");
    // The body: a unit square around the widget's pivot, the middle of the 1920x1080 canvas.
    const auto& v = RenderSystem::Get().List().Vertices();
    const auto& idx = RenderSystem::Get().List().Indices();
    const DrawVertex& corner = v[idx[cmds[0].firstIndex]];
    EXPECT_NEAR(corner.position.x, 960 - 50, 0.5f);
    // Half of the unit square at a hundred pixels a unit is 50 pixels, so the corner lies at (910,
    // 490). The 300 x 300 widget does not stretch the figure, and the swing moves only the arm,
    // not the body.
    EXPECT_NEAR(corner.position.y, 540 - 50, 0.5f);
    EXPECT_NEAR(corner.color.a, 0.5f, 1e-4) << "the graphic's alpha fades the figure";
    Vector3 hand;
    ASSERT_TRUE(g->BoneWorldPosition("hand", hand));
}

}  // namespace
