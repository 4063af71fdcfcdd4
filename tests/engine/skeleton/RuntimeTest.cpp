// The skeletal runtime without any drawing: data loading, timelines, skins, posing, and the
// animation state's timing, mixing, queueing and notifications.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/core/Json.h"

using namespace engine;

namespace {

// A small rig: root, arm (one unit to the right of root), hand (one unit along the arm).
// "swing" turns the arm 0 -> 90 -> 0 over 1 s (linear, then stepped back) and raises events;
// "lift" moves the root up by 1 over 1 s; "still" keys nothing but the hand.
const char* kRig = R"({
  "skeleton": {"format": "vize-skeleton", "version": 1, "name": "Test"},
  "bones": [{"name": "root"},
            {"name": "arm", "parent": "root", "x": 1},
            {"name": "hand", "parent": "arm", "x": 1, "rotation": 10}],
  "slots": [{"name": "body", "bone": "root", "attachment": "plain"},
            {"name": "glove", "bone": "hand", "color": "ff000080", "attachment": "leather"}],
  "skins": [{"name": "default", "attachments": {
               "body": {"plain": {"sprite": "S/body", "width": 2, "height": 1},
                        "scarred": {"sprite": "S/scar", "width": 2, "height": 1}},
               "glove": {"leather": {"sprite": "S/glove", "x": 0.5, "width": 1, "height": 1},
                         "empty": {}}}},
            {"name": "knight", "attachments": {
               "body": {"plain": {"sprite": "S/plate", "width": 2, "height": 1}},
               "glove": {"iron": {"sprite": "S/gauntlet", "width": 1, "height": 1}}}}],
  "events": [{"name": "hit", "int": 3, "float": 0.5, "string": "Front"}, {"name": "start"}, {"name": "back"}],
  "mix": {"default": 0, "pairs": [["swing", "lift", 0.5]]},
  "animations": [
    {"name": "swing", "duration": 1,
     "bones": {"arm": {"rotate": [[0, 0], [0.5, 90, "stepped"], [1, 0]]}},
     "events": [{"time": 0.6, "name": "back"}, {"time": 0, "name": "start"},
                {"time": 0.3, "name": "hit", "string": "Up"}]},
    {"name": "lift", "duration": 1,
     "bones": {"root": {"translate": [[0, 0, 0], [1, 0, 1]]}}},
    {"name": "curve", "duration": 1,
     "bones": {"arm": {"rotate": [[0, 0, [0.5, 0, 0.5, 1]], [1, 100]],
                       "scale": [[0, 1, 1], [1, 3, 2]]}},
     "slots": {"body": {"attachment": [[0, "scarred"], [0.5, null]],
                        "color": [[0, "ffffffff"], [1, "00000000"]]}}},
    {"name": "still", "duration": 2, "bones": {"hand": {"rotate": [[0, 5]]}}}
  ]
})";

// A gtest ASSERT cannot be used in a function that returns a value, so a failed read is reported
// with the reader's own reason and the null pointer is still returned. A test that goes on to
// dereference the result needs its own ASSERT_TRUE.
std::shared_ptr<const SkeletonData> Rig(const char* text = kRig) {
    std::string error;
    auto data = SkeletonJson::Read(Json::parse(text), "test rig", &error);
    EXPECT_TRUE(data) << error;
    return data;
}

// Records every notification of a state, as "kind:animation[:event]".
struct Journal {
    std::vector<std::string> lines;
    // Each handler captures this and nothing unsubscribes it, so a Journal must stay at its
    // address, neither copied nor moved, for as long as the state can raise notifications.
    // Subscribing to the state rather than to an entry records every track in one list, which is
    // what makes the order between two entries checkable.
    explicit Journal(AnimationState& state) {
        state.Started.Add([this](TrackEntry& e) { lines.push_back("start:" + e.AnimationName()); });
        state.Interrupted.Add([this](TrackEntry& e) { lines.push_back("interrupt:" + e.AnimationName()); });
        state.Completed.Add([this](TrackEntry& e) { lines.push_back("complete:" + e.AnimationName()); });
        state.Ended.Add([this](TrackEntry& e) { lines.push_back("end:" + e.AnimationName()); });
        state.EventRaised.Add([this](TrackEntry& e, const AnimationEvent& ev) {
            lines.push_back("event:" + e.AnimationName() + ":" + ev.name);
        });
    }
    // Hands over the lines and leaves the list empty, so a check sees only what happened since the
    // previous Take. Several tests call it just to discard the lines of their setup.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

// Gives each test its own data, skeleton and state, so changed mixes, skins or poses do not leak
// into the next test. The members are initialised in the order they are declared: data has to stay
// first because the other two are built from it.
class Runtime : public ::testing::Test {
protected:
    std::shared_ptr<const SkeletonData> data = Rig();
    Skeleton skeleton{data};
    AnimationState state{std::make_shared<AnimationStateData>(data)};

    // One frame in the order the runtime needs: Update moves time on and raises notifications,
    // Apply writes the resulting pose into the bones' local values, and UpdateWorldTransform
    // derives the world values from those. Tests that only check timing or notifications may call
    // Update alone.
    void Step(float dt) {
        state.Update(dt);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
    // Reads the local value, which Apply has written. The arm's setup rotation is 0 and so is the
    // root's setup y, so both helpers return the animated value directly, without a setup offset.
    float ArmRotation() { return skeleton.FindBone("arm")->rotation; }
    float RootY() { return skeleton.FindBone("root")->y; }
};

// ---- data ----

TEST(SkeletonData, ReadsBonesSlotsSkinsEventsAndAnimationsInOrder) {
    auto data = Rig();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Name(), "Test");
    ASSERT_EQ(data->Bones().size(), 3u);
    // A parent is stored as an index into Bones(): the hand names "arm", which is bone 1.
    EXPECT_EQ(data->Bones()[2].parent, 1);
    EXPECT_FLOAT_EQ(data->Bones()[2].rotation, 10);
    EXPECT_EQ(data->Slots()[1].name, "glove");
    // Colours are read as RRGGBBAA, so the last pair of "ff000080" is the alpha: 0x80 is 128 of
    // 255.
    EXPECT_NEAR(data->Slots()[1].color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(data->DefaultSkin().Name(), "default");
    EXPECT_EQ(data->Skins().size(), 2u);
    std::vector<std::string> names;
    for (auto& a : data->Animations()) names.push_back(a->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"swing", "lift", "curve", "still"}));
    EXPECT_FLOAT_EQ(data->FindAnimation("still")->Duration(), 2);
    // Event keys are sorted by time and take the event's payloads unless they give their own.
    const auto& keys = data->FindAnimation("swing")->Events();
    // The rig lists these keys at 0.6, 0 and 0.3 on purpose; after sorting, keys[0] is "start",
    // keys[1] is "hit" and keys[2] is "back".
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_FLOAT_EQ(keys[0].time, 0);
    // The "hit" key gives its own string, which replaces the declared "Front"; its int 3 and float
    // 0.5 come from the event's declaration.
    EXPECT_EQ(keys[1].stringValue, "Up");
    EXPECT_EQ(keys[1].intValue, 3);
    EXPECT_FLOAT_EQ(keys[1].floatValue, 0.5f);
}

// Each text breaks one rule of the format. The reader must return null and also say why, and the
// rows check both.
TEST(SkeletonData, RefusesFaultyFilesWithTheReason) {
    struct Case {
        const char* what;
        std::string text;
        // Only a fragment of the message is compared, so its wording can change around that
        // fragment.
        const char* reason;
    };
    // A valid header without the enclosing braces, so that a row can append further sections to it
    // and close the object itself. The first two rows test the header and therefore write their
    // own.
    const std::string head = R"("skeleton": {"format": "vize-skeleton", "version": 1})";
    const std::vector<Case> cases = {
        {"newer version", R"({"skeleton": {"format": "vize-skeleton", "version": 2}})", "newer"},
        {"not ours", R"({"skeleton": {"format": "other", "version": 1}})", "not a skeleton file"},
        {"child before parent", "{" + head + R"(, "bones": [{"name": "root"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "root"}]})",
         "parent 'b' is not an earlier bone"},
        {"slot on unknown bone", "{" + head + R"(, "bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "x"}]})",
         "bone 'x' does not exist"},
        {"undeclared event", "{" + head + R"(, "bones": [{"name": "root"}], "animations": [{"name": "a", "events": [{"time": 0, "name": "boom"}]}]})",
         "event 'boom' is not declared"},
        {"keys out of order", "{" + head + R"(, "bones": [{"name": "root"}], "animations": [{"name": "a", "bones": {"root": {"rotate": [[1, 0], [0.5, 1]]}}}]})",
         "key times must ascend"},
        {"bad curve", "{" + head + R"(, "bones": [{"name": "root"}], "animations": [{"name": "a", "bones": {"root": {"rotate": [[0, 0, "wobbly"], [1, 1]]}}}]})",
         "curve"},
        {"duplicate animation", "{" + head + R"(, "bones": [{"name": "root"}], "animations": [{"name": "a"}, {"name": "a"}]})",
         "used twice"},
        {"sprite without size", "{" + head + R"(, "bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}], "skins": [{"name": "default", "attachments": {"s": {"x": {"sprite": "P"}}}}]})",
         "positive width"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SkeletonJson::Read(Json::parse(c.text), "f.json", &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // rfind with position 0 matches only at the very start, so this requires the message to
        // begin with the source name that was passed to Read.
        EXPECT_EQ(error.rfind("f.json: ", 0), 0u) << c.what << ": " << error;
    }
}

// ---- timelines ----

TEST(Timelines, EvaluateAtKeysAndBetweenThem) {
    // The timelines below are references into this data, so the pointer has to live until the end
    // of the test.
    auto data = Rig();
    // "swing" and "curve" each rotate just the arm, so index 0 is the arm's timeline in both.
    const RotateTimeline& swing = data->FindAnimation("swing")->Rotates()[0];
    const RotateTimeline& curve = data->FindAnimation("curve")->Rotates()[0];
    const Vector2Timeline& scale = data->FindAnimation("curve")->Scales()[0];
    struct Case {
        const char* what;
        float got, want;
    };
    const Case cases[] = {
        {"linear at first key", swing.Evaluate(0), 0},
        {"linear mid-key", swing.Evaluate(0.25f), 45},
        {"linear at key", swing.Evaluate(0.5f), 90},
        {"stepped holds the key", swing.Evaluate(0.75f), 90},
        {"stepped reaches the next key", swing.Evaluate(1), 0},
        {"after the last key", swing.Evaluate(5), 0},
        {"before the first key", swing.Evaluate(-1), 0},
        // Ease-in-out Bezier: symmetric, so exactly half way at the middle, slow at the ends.
        {"bezier at the middle", curve.Evaluate(0.5f), 50},
        {"bezier at the end", curve.Evaluate(1), 100},
        {"vector mid-key x", scale.Evaluate(0.5f).x, 2},
        {"vector mid-key y", scale.Evaluate(0.5f).y, 1.5f},
    };
    // One tolerance serves all rows. It is loose enough not to demand an exact Bezier solution,
    // yet small beside the 90 and 100 degree ranges being checked.
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 0.3f) << c.what;
    // A linear curve would give 10 at 0.1 and 90 at 0.9. The bounds ask for less than 5 and more
    // than 95, so the easing has to at least halve the distance to the nearer key, which a
    // straight line cannot pass.
    EXPECT_LT(curve.Evaluate(0.1f), 10 * 0.5f) << "ease-in starts slower than linear";
    EXPECT_GT(curve.Evaluate(0.9f), 90 + 10 * 0.5f) << "ease-out ends slower than linear";
}

TEST_F(Runtime, SlotTimelinesSetColourAndAttachment) {
    state.SetAnimation(0, "curve", false);
    // At 0.25 s the "scarred" key at 0 holds and the colour is a quarter of the way from opaque
    // white to transparent black, so every channel is 1 - 0.25 = 0.75.
    Step(0.25f);
    Slot& body = *skeleton.FindSlot("body");
    ASSERT_TRUE(body.GetAttachment());
    EXPECT_EQ(body.GetAttachment()->name, "scarred");
    EXPECT_NEAR(body.color.a, 0.75f, 1e-5);
    // Time is now 0.75 s: past the null attachment key at 0.5, with each colour channel at 1 -
    // 0.75 = 0.25.
    Step(0.5f);
    EXPECT_EQ(body.GetAttachment(), nullptr) << "a null key clears the slot";
    EXPECT_NEAR(body.color.r, 0.25f, 1e-5);
}

// ---- skeleton ----

TEST_F(Runtime, WorldTransformsFollowParentsAndFlip) {
    // Poses the bone by hand, without an animation state. World values change only with the
    // UpdateWorldTransform call that follows.
    skeleton.FindBone("arm")->rotation = 90;
    skeleton.UpdateWorldTransform();
    const Bone& hand = *skeleton.FindBone("hand");
    // The arm sits at (1, 0) and now points up, so one unit along it puts the hand at (1, 1).
    // Rotations add up along the chain: 90 from the arm plus the hand's own 10 makes 100.
    EXPECT_NEAR(hand.WorldX(), 1, 1e-5);
    EXPECT_NEAR(hand.WorldY(), 1, 1e-5);
    EXPECT_NEAR(hand.WorldRotation(), 100, 1e-3);
    // A point half a unit along the glove attachment's offset, through the hand's transform.
    Vector2 p = hand.LocalToWorld({0.5f, 0});
    // The hand points at 100 degrees, so x is 1 + 0.5 * cos(100), which equals 1 - 0.5 * sin(10),
    // about 0.913.
    EXPECT_NEAR(p.x, 1 - 0.5f * std::sin(10 * kDeg2Rad), 1e-5);

    // Flipping mirrors world x and keeps world y: the hand goes from (1, 1) to (-1, 1). The
    // reference taken above still names the same bone, so it shows the new values after the
    // update.
    skeleton.SetFlipX(true);
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.FindBone("arm")->WorldX(), -1, 1e-5);
    EXPECT_NEAR(hand.WorldX(), -1, 1e-5);
    EXPECT_NEAR(hand.WorldY(), 1, 1e-5);
    EXPECT_TRUE(skeleton.FlipX());
}

TEST_F(Runtime, AttachmentsComeFromTheSkinThenTheDefaultSkin) {
    EXPECT_EQ(skeleton.FindSlot("body")->GetAttachment()->sprite, "S/body");
    EXPECT_EQ(skeleton.GetAttachment("glove", "iron"), nullptr) << "not in the default skin";

    // Both skins define "plain" for the body, with different sprites. No SetAttachment call is
    // made here: changing the skin alone must swap what the slot already shows.
    ASSERT_TRUE(skeleton.SetSkin("knight"));
    EXPECT_EQ(skeleton.FindSlot("body")->GetAttachment()->sprite, "S/plate") << "a skin attachment follows the skin";
    EXPECT_EQ(skeleton.GetAttachment("glove", "iron")->sprite, "S/gauntlet");
    EXPECT_EQ(skeleton.GetAttachment("body", "scarred")->sprite, "S/scar") << "falls back to the default skin";
    EXPECT_EQ(skeleton.GetAttachment("glove", "missing"), nullptr);
    EXPECT_FALSE(skeleton.SetSkin("nobody"));

    EXPECT_TRUE(skeleton.SetAttachment("glove", "iron"));
    EXPECT_EQ(skeleton.FindSlot("glove")->GetAttachment()->name, "iron");
    // An unknown attachment name returns false but is not without effect: the slot, which showed
    // "iron" until now, ends up empty.
    EXPECT_FALSE(skeleton.SetAttachment("glove", "missing"));
    EXPECT_EQ(skeleton.FindSlot("glove")->GetAttachment(), nullptr);
    // Here it is the slot that is unknown, so there is nothing to change and the call just returns
    // false.
    EXPECT_FALSE(skeleton.SetAttachment("nose", "iron"));
    EXPECT_TRUE(skeleton.GetAttachment("glove", "empty")) << "an attachment without a sprite still exists";
    EXPECT_FALSE(skeleton.GetAttachment("glove", "empty")->Draws());
}

TEST_F(Runtime, AttachmentCountAddsTheDefaultSkinUnderAnotherSkin) {
    // The default skin has two attachments for each slot: "plain" and "scarred", "leather" and
    // "empty". "knight" adds one to each, making 3. Its "plain" has the same name as the default
    // one and is counted as well, so the result is a sum over both skins and not a number of
    // distinct names.
    const int body = skeleton.FindSlotIndex("body"), glove = skeleton.FindSlotIndex("glove");
    EXPECT_EQ(skeleton.AttachmentCount(body), 2);
    EXPECT_EQ(skeleton.AttachmentCount(glove), 2);
    skeleton.SetSkin("knight");
    EXPECT_EQ(skeleton.AttachmentCount(body), 3);
    EXPECT_EQ(skeleton.AttachmentCount(glove), 3);
    // An invalid index, such as FindSlotIndex could yield for a missing slot, counts as 0
    // attachments.
    EXPECT_EQ(skeleton.AttachmentCount(-1), 0);
}

TEST_F(Runtime, BoundsCoverTheDrawnAttachments) {
    // Nothing has been applied or updated yet, so a new skeleton has to give the bounds of its
    // setup pose straight away.
    Rect r = skeleton.Bounds();
    // body: 2x1 around the root; glove: 1x1 half a unit along the hand (2 units right, 10 deg).
    EXPECT_NEAR(r.x, -1, 1e-5);
    EXPECT_NEAR(r.y, -0.5f, 1e-5);
    // The glove's centre is at 2 + 0.5 * cos(10), about 2.49, and a unit square turned by 10
    // degrees reaches 0.58 to each side, so the right edge is near 3.07. Its lower edge is near
    // -0.49, which is why the body still decides r.y.
    EXPECT_GT(r.XMax(), 2.9f);
    EXPECT_LT(r.XMax(), 3.1f);
}

// ---- animation state ----

TEST_F(Runtime, EventsFireOncePerPassInTimeOrderEvenWhenAFrameJumpsOverThem) {
    Journal j(state);
    state.SetAnimation(0, "swing", true);
    // Started is raised inside SetAnimation and does not wait for an Update.
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"start:swing"}));
    Step(0.01f);
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"event:swing:start"})) << "a key at 0 fires on the first update";
    Step(0.7f);  // passes 0.3 and 0.6 in one frame
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"event:swing:hit", "event:swing:back"}));
    Step(0.1f);
    EXPECT_TRUE(j.Take().empty());
    // Track time goes from 0.81 to 2.81 and crosses the ends at 1 and 2. At a loop end the
    // completion comes before the next pass's key at 0, although both fall on the same moment.
    Step(2.0f);  // two whole loops in one frame: every key of each pass, with each loop's completion
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"complete:swing", "event:swing:start", "event:swing:hit",
                                                   "event:swing:back", "complete:swing", "event:swing:start",
                                                   "event:swing:hit", "event:swing:back"}));
}

TEST_F(Runtime, EventPayloadsReachTheEntryHandler) {
    auto entry = state.SetAnimation(0, "swing", false);
    std::vector<AnimationEvent> got;
    // This handler belongs to one entry, not to the state. It copies each event, so the payloads
    // can be checked after the notification is over.
    entry->EventRaised.Add([&](TrackEntry&, const AnimationEvent& e) { got.push_back(e); });
    Step(0.4f);
    // In 0.4 s the key at 0 and the one at 0.3 are passed, so got[1] is "hit".
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].name, "hit");
    EXPECT_EQ(got[1].stringValue, "Up");
    EXPECT_EQ(got[1].intValue, 3);
    EXPECT_FLOAT_EQ(got[1].floatValue, 0.5f);
    EXPECT_FLOAT_EQ(got[1].time, 0.3f);
}

TEST_F(Runtime, CompletionFiresOnceForAOneShotAndAtEveryLoopEnd) {
    struct Case {
        bool loop;
        std::vector<float> steps;
        int completions;
        // Track time is expected to run on past the duration and not wrap, for loops too: one step
        // of 3.5 leaves 3.5, with three completions delivered inside that single update.
        float trackTime;
    };
    const Case cases[] = {
        {false, {0.5f, 0.49f}, 0, 0.99f},
        {false, {0.5f, 0.5f}, 1, 1.0f},         // exactly at the end
        {false, {0.6f, 0.6f, 3.0f}, 1, 4.2f},  // and never again: the track time runs on
        {true, {0.6f, 0.6f, 0.6f}, 1, 1.8f},
        {true, {0.5f, 0.5f, 0.5f, 0.5f}, 2, 2.0f},
        {true, {3.5f}, 3, 3.5f},
    };
    for (const Case& c : cases) {
        // Every row needs a state of its own, because a one-shot that has finished would otherwise
        // still be current. There is no Apply: completions come from Update alone.
        AnimationState s(std::make_shared<AnimationStateData>(data));
        int completions = 0;
        auto entry = s.SetAnimation(0, "swing", c.loop);
        entry->Completed.Add([&](TrackEntry&) { ++completions; });
        for (float dt : c.steps) s.Update(dt);
        EXPECT_EQ(completions, c.completions) << "loop " << c.loop << " after " << entry->TrackTime();
        EXPECT_NEAR(entry->TrackTime(), c.trackTime, 1e-5);
        EXPECT_EQ(s.GetCurrent(0), entry) << "a finished one-shot stays current";
    }
}

TEST_F(Runtime, TimeScaleZeroFreezesThePoseAndTheEvents) {
    Journal j(state);
    auto entry = state.SetAnimation(0, "swing", true);
    Step(0.25f);
    EXPECT_NEAR(ArmRotation(), 45, 1e-3);
    // Discards the start and the event at 0, so the check after the frozen frames sees only what
    // those frames raised.
    j.Take();
    entry->SetTimeScale(0);
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_NEAR(ArmRotation(), 45, 1e-3);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.25f);
    EXPECT_TRUE(j.Take().empty());
    entry->SetTimeScale(2);
    // At double speed 0.125 s counts as 0.25 s, which takes the track from 0.25 to 0.5, the 90
    // degree key.
    Step(0.125f);
    EXPECT_NEAR(ArmRotation(), 90, 1e-3);
    // The entry keeps its scale of 2; the state's 0 multiplies it, so nothing moves.
    state.SetTimeScale(0);
    Step(1);
    EXPECT_NEAR(ArmRotation(), 90, 1e-3) << "the state's time scale multiplies every track";
}

TEST_F(Runtime, WritingTheTrackTimeJumpsWithoutRaisingSkippedKeys) {
    Journal j(state);
    auto entry = state.SetAnimation(0, "swing", false);
    entry->SetTrackTime(0.5f);  // before the first update: starts there, keys before are skipped
    Step(0.05f);
    // The track is at 0.55 now. The keys at 0 and 0.3 lie before the jump's target and the one at
    // 0.6 is still ahead, so no event is due.
    EXPECT_TRUE(j.Take().size() == 1);  // only "start"
    EXPECT_NEAR(ArmRotation(), 90, 1e-3);
    // Jumping back makes later keys due again: playing from 0.1 to 0.4 passes 0.3 and raises
    // "hit", which the first jump had skipped.
    entry->SetTrackTime(0.1f);
    Step(0.3f);
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"event:swing:hit"}));
    // This jump leaps over the key at 0.6 and the end at 1. Neither is raised, now or by the next
    // update.
    entry->SetTrackTime(1.5f);
    Step(0.1f);
    EXPECT_TRUE(j.Take().empty()) << "past the end by a jump: no completion";
    EXPECT_GT(entry->TrackTime() / entry->Duration(), 1.f);
}

TEST_F(Runtime, MixWeightsTheTwoAnimationsOverTheMixDuration) {
    state.SetAnimation(0, "swing", false);
    Step(0.25f);
    EXPECT_NEAR(ArmRotation(), 45, 1e-3);
    auto lift = state.SetAnimation(0, "lift", false);  // mix swing -> lift is 0.5 s
    EXPECT_FLOAT_EQ(lift->MixDuration(), 0.5f);
    Step(0.25f);
    // Half way: swing (at 0.5 s: 90 deg) weighs 1/2, lift (at 0.25 s: y 0.25) weighs 1/2;
    // lift does not key the arm, so the arm goes half way back toward the setup pose.
    EXPECT_NEAR(ArmRotation(), 45, 1e-3);
    EXPECT_NEAR(RootY(), 0.125f, 1e-4);
    // The mix is at 0.375 of 0.5 s, so lift weighs 0.75 and swing 0.25. Swing kept running while
    // it mixed out and is at 0.625 s, where the stepped key holds 90, giving 22.5 degrees. Lift's
    // own y of 0.375 is scaled to about 0.281.
    Step(0.125f);
    EXPECT_NEAR(ArmRotation(), 90 * 0.25f, 1e-3);
    EXPECT_NEAR(RootY(), 0.375f * 0.75f, 1e-4);
    // The mix reaches its full 0.5 s: swing weighs nothing, so the arm is back at its setup
    // rotation, and lift counts in full.
    Step(0.125f);
    EXPECT_NEAR(ArmRotation(), 0, 1e-3);
    EXPECT_NEAR(RootY(), 0.5f, 1e-4);
    EXPECT_EQ(lift->MixingFrom(), nullptr) << "the old entry is dropped once the mix is over";
}

TEST_F(Runtime, DefaultAndPairMixes) {
    // Data() is a live reference: changes made through it take effect in the state's later
    // lookups.
    AnimationStateData& d = state.Data();
    const Animation& swing = *data->FindAnimation("swing");
    const Animation& lift = *data->FindAnimation("lift");
    EXPECT_FLOAT_EQ(d.GetMix(swing, lift), 0.5f) << "from the file";
    // Pairs have a direction. The file sets swing to lift only, so the way back uses the default,
    // until SetMix gives that direction a value which then outranks the default.
    EXPECT_FLOAT_EQ(d.GetMix(lift, swing), 0) << "the default";
    d.SetDefaultMix(0.2f);
    EXPECT_FLOAT_EQ(d.GetMix(lift, swing), 0.2f);
    EXPECT_TRUE(d.SetMix("lift", "swing", 0.3f));
    EXPECT_FLOAT_EQ(d.GetMix(lift, swing), 0.3f);
    EXPECT_FALSE(d.SetMix("lift", "nothing", 0.3f));
    // HasMix reports explicit pairs only: a non-zero default, 0.2 by now, does not make it true.
    EXPECT_FALSE(d.HasMix(lift, lift));
}

TEST_F(Runtime, AQueuedEntryStartsWhenTheCurrentOneEnds) {
    Journal j(state);
    state.SetAnimation(0, "swing", false);
    auto queued = state.AddAnimation(0, "still", true, 0);
    // A delay of 0 means "at the end of the current entry". Delay() shows the resolved point on
    // that entry's track time, here swing's duration of 1.
    EXPECT_FLOAT_EQ(queued->Delay(), 1);
    Step(0.9f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "swing");
    j.Take();
    // Track time would reach 1.1, so the queued entry starts at 1 and receives the 0.1 s left
    // over.
    Step(0.2f);
    EXPECT_EQ(state.GetCurrent(0), queued);
    EXPECT_NEAR(queued->TrackTime(), 0.1f, 1e-5) << "the frame's remaining time went to the queued entry";
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"complete:swing", "start:still", "end:swing"}))
        << "no mix between them: the old one ends at once";
    // Rotation keys are offsets from the setup pose: the hand's own 10 plus the key's 5.
    EXPECT_NEAR(skeleton.FindBone("hand")->rotation, 15, 1e-4);
}

TEST_F(Runtime, AQueuedEntryAfterALoopWaitsForTheLoopEndAndItsDelay) {
    auto loop = state.SetAnimation(0, "swing", true);
    Step(1.3f);  // in the second loop
    auto queued = state.AddAnimation(0, "lift", false, 0.25f);
    // After a loop, the delay counts from the end of the pass being played: at 1.3 that is 2, plus
    // 0.25 gives 2.25.
    EXPECT_FLOAT_EQ(queued->Delay(), 2.25f);
    EXPECT_FLOAT_EQ(queued->MixDuration(), 0.5f);
    // 1.3 + 0.9 = 2.2 is just short of 2.25. The next 0.1 s crosses it and leaves 0.05 s for the
    // new entry.
    Step(0.9f);
    EXPECT_EQ(state.GetCurrent(0), loop);
    Step(0.1f);
    EXPECT_EQ(state.GetCurrent(0), queued);
    EXPECT_EQ(queued->MixingFrom(), loop);
    EXPECT_NEAR(queued->TrackTime(), 0.05f, 1e-4);
}

TEST_F(Runtime, SettingAnAnimationDropsTheQueueAndInterruptsTheCurrent) {
    Journal j(state);
    auto first = state.SetAnimation(0, "swing", false);
    Step(0.1f);
    auto queued = state.AddAnimation(0, "lift", false, 0);
    j.Take();
    state.SetAnimation(0, "still", false);
    // The queue is dropped first, so "lift" gets an end although it never started. A handler must
    // not assume that each end follows a start.
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"end:lift", "interrupt:swing", "start:still"}));
    EXPECT_FALSE(queued->IsActive());
    EXPECT_TRUE(first->IsActive()) << "still mixing out";
    Step(0.1f);  // default mix 0: it ends on the next update
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"end:swing"}));
    EXPECT_FALSE(first->IsActive());
    first->SetTimeScale(3);  // a finished entry can still be written without effect
    EXPECT_EQ(first->AnimationName(), "swing");
}

TEST_F(Runtime, AnEntryReplacedBeforeItsFirstUpdateIsDroppedWithoutMixing) {
    state.SetAnimation(0, "swing", false);
    Step(0.25f);
    // "still" is never updated, so it never shows in a pose. The next call has to mix from swing,
    // with the 0.5 s of the swing to lift pair, and not use the default of 0 that still to lift
    // would give.
    auto never = state.SetAnimation(0, "still", false);
    auto lift = state.SetAnimation(0, "lift", false);
    EXPECT_FALSE(never->IsActive());
    ASSERT_TRUE(lift->MixingFrom());
    EXPECT_EQ(lift->MixingFrom()->AnimationName(), "swing");
    EXPECT_FLOAT_EQ(lift->MixDuration(), 0.5f) << "the mix from what is really on screen";
}

TEST_F(Runtime, HandlersMaySetAnimationsWhileNotificationsAreDelivered) {
    Journal j(state);
    std::shared_ptr<TrackEntry> next;
    auto entry = state.SetAnimation(0, "swing", false);
    // The handler calls back into the state in the middle of an update. It gets a usable entry at
    // once, while the notifications caused by that call wait until those already due are
    // delivered.
    entry->EventRaised.Add([&](TrackEntry&, const AnimationEvent& e) {
        if (e.name == "hit") next = state.SetAnimation(0, "lift", false);
    });
    // Would replace "lift" with "still" if swing's completion were ever raised, so the last check
    // below also shows that an interrupted entry does not complete.
    entry->Completed.Add([&](TrackEntry&) { state.SetAnimation(0, "still", true); });
    j.Take();
    Step(0.7f);
    // The keys already passed in that frame are still delivered; what the handler caused comes
    // after them.
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"event:swing:start", "event:swing:hit", "event:swing:back",
                                                   "interrupt:swing", "start:lift"}));
    ASSERT_TRUE(next);
    EXPECT_EQ(state.GetCurrent(0), next);
    Step(2);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "lift") << "swing was cut: its completion never came";
}

TEST_F(Runtime, ClearingATrackReturnsItsBonesToTheSetupPose) {
    Journal j(state);
    // Track 1 is used while track 0 stays empty: lower tracks do not have to exist first.
    state.SetAnimation(1, "lift", false);
    Step(0.5f);
    EXPECT_NEAR(RootY(), 0.5f, 1e-5);
    j.Take();
    state.ClearTrack(1);
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"end:lift"}));
    // ClearTrack raises the end immediately, but the pose changes only with the next Apply, when
    // nothing keys the root any longer and it goes back to y 0.
    Step(0.1f);
    EXPECT_NEAR(RootY(), 0, 1e-5);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
}

TEST_F(Runtime, UpperTracksLayerOverLowerOnes) {
    state.SetAnimation(0, "swing", true);
    auto top = state.SetAnimation(1, "lift", true);
    top->SetAlpha(0.5f);
    // Lift alone would give y 0.25 here; alpha halves it to 0.125. The swing to lift mix plays no
    // part, since it applies between entries of one track: swing still poses the arm at its full
    // 45 degrees.
    Step(0.25f);
    EXPECT_NEAR(ArmRotation(), 45, 1e-3) << "track 1 does not key the arm";
    EXPECT_NEAR(RootY(), 0.125f, 1e-4) << "half of lift over the setup pose";
}

TEST_F(Runtime, UnknownAnimationsAreRefusedWithoutChangingTheTrack) {
    auto entry = state.SetAnimation(0, "swing", false);
    EXPECT_EQ(state.SetAnimation(0, "fly", false), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "fly", false, 0), nullptr);
    EXPECT_EQ(state.GetCurrent(0), entry);
}

// The state makes an entry new again once nobody holds it (so playing does not allocate): one
// still held is never handed out again, and a reused one keeps nothing of its last use.
TEST_F(Runtime, OnlyEntriesNobodyHoldsAreReusedAndTheyComeBackClean) {
    // Held by the test to the end, so the state must never hand it out again. It is replaced
    // before its first update, which is why its completion count has to stay 0.
    auto held = state.SetAnimation(0, "swing", false);
    int heldCompletions = 0;
    held->Completed.Add([&](TrackEntry&) { ++heldCompletions; });
    // A raw pointer on purpose: a shared one would keep the entry alive in the test's hands and
    // prevent its reuse. It is compared by address only and never dereferenced.
    TrackEntry* dropped = nullptr;
    int oldUseCalls = 0;
    {
        auto e = state.SetAnimation(0, "still", false);
        e->SetTimeScale(3);
        e->SetAlpha(0.5f);
        e->Started.Add([&](TrackEntry&) { ++oldUseCalls; });
        e->Completed.Add([&](TrackEntry&) { ++oldUseCalls; });
        dropped = e.get();
    }
    state.AddAnimation(0, "swing", true, 0);
    // "still" lasts 2 s and runs at triple speed, so 2.5 s is well past its end.
    Step(2.5f);  // "still" ends, the queued loop is current
    state.SetAnimation(0, "lift", false);
    Step(0.6f);  // the loop has mixed out: nobody holds "still" any more
    // Calls made during the entry's own use are legitimate. From here on the number must not grow.
    const int callsBefore = oldUseCalls;

    std::set<const TrackEntry*> seen;
    // Each round gives up its pointer, and the next one displaces that entry with a mix of 0, so
    // the following Step ends it and it becomes spare again. The entries therefore come round, and
    // the dropped one has to turn up among them.
    for (int i = 0; i < 6; ++i) {
        auto e = state.SetAnimation(0, i % 2 ? "lift" : "still", false);
        EXPECT_NE(e, held) << "an entry still held was handed out";
        EXPECT_FLOAT_EQ(e->TimeScale(), 1);
        EXPECT_FLOAT_EQ(e->Alpha(), 1);
        EXPECT_FLOAT_EQ(e->TrackTime(), 0);
        EXPECT_TRUE(e->IsActive());
        EXPECT_EQ(e->Next(), nullptr);
        seen.insert(e.get());
        Step(1.1f);
    }
    EXPECT_TRUE(seen.count(dropped)) << "the spare entry was not reused";
    EXPECT_EQ(oldUseCalls, callsBefore) << "a handler of an earlier use ran";
    EXPECT_EQ(held->AnimationName(), "swing");
    // Reuse must clean only the entries it hands out: the one still held keeps its handler and its
    // animation.
    EXPECT_EQ(held->Completed.Count(), 1u);
    EXPECT_EQ(heldCompletions, 0);
}

// Everything an entry shows of itself, its handler counts included.
std::string Describe(const TrackEntry& e) {
    std::ostringstream s;
    s << e.AnimationName() << " track " << e.TrackIndex() << " loop " << e.Loop() << " scale " << e.TimeScale()
      << " time " << e.TrackTime() << " alpha " << e.Alpha() << " mix " << e.MixDuration() << "/" << e.MixTime()
      << " delay " << e.Delay() << " next " << (e.Next() ? e.Next()->AnimationName() : "-") << " from "
      << (e.MixingFrom() ? e.MixingFrom()->AnimationName() : "-") << " active " << e.IsActive() << " handlers "
      << e.Started.Count() << e.Interrupted.Count() << e.Completed.Count() << e.Ended.Count() << e.EventRaised.Count();
    return s.str();
}

// Entries made ahead of play are on no track and raise nothing; handed out, they behave exactly
// as entries made on demand, through mixes, queues and a second track.
TEST_F(Runtime, ReservedEntriesStayUnseenAndPlayLikeNewOnes) {
    Journal journal(state);
    state.ReserveTracks(2);
    // Reserving the same tracks a second time must have no visible effect either.
    state.ReserveTracks(2);
    Step(0.5f);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_FLOAT_EQ(ArmRotation(), 0) << "a spare entry posed the skeleton";

    // The reference: a second skeleton and state on the same data, given the same calls but no
    // reserved entries, so its entries are made on demand.
    Skeleton plainSkeleton{data};
    AnimationState plain{std::make_shared<AnimationStateData>(data)};
    Journal plainJournal(plain);
    // Runs one call on both states and compares the resulting entries field by field. An ASSERT in
    // a lambda leaves only the lambda, so the test continues after a failure here.
    auto both = [&](auto play) {
        auto a = play(state);
        auto b = play(plain);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(Describe(*a), Describe(*b));
        // An entry handed out while still linked as the outgoing one would end up mixing from
        // itself.
        EXPECT_NE(a->MixingFrom().get(), a.get());
    };
    auto step = [&](float dt) {
        Step(dt);
        plain.Update(dt);
        plain.Apply(plainSkeleton);
        plainSkeleton.UpdateWorldTransform();
        // Take empties both journals, so each frame is compared separately, including the order of
        // its notifications.
        EXPECT_EQ(journal.Take(), plainJournal.Take());
        EXPECT_FLOAT_EQ(ArmRotation(), plainSkeleton.FindBone("arm")->rotation);
        EXPECT_FLOAT_EQ(RootY(), plainSkeleton.FindBone("root")->y);
    };
    both([](AnimationState& s) { return s.SetAnimation(0, "swing", true); });
    step(0.3f);
    both([](AnimationState& s) { return s.SetAnimation(0, "lift", false); });  // mixes from swing
    step(0.2f);
    // Queued 0.1 s after lift's end, so it takes over during the eight steps below while "curve"
    // loops on the second track.
    both([](AnimationState& s) { return s.AddAnimation(0, "still", false, 0.1f); });
    both([](AnimationState& s) { return s.SetAnimation(1, "curve", true); });
    for (int i = 0; i < 8; ++i) step(0.25f);
    // A new animation every 0.1 s cuts the 0.5 s swing to lift mix short, so entries are replaced
    // while an older one is still mixing out.
    for (const char* name : {"swing", "lift", "swing", "curve", "lift"}) {
        both([name](AnimationState& s) { return s.SetAnimation(0, name, false); });
        step(0.1f);
    }
    state.ClearTracks();
    plain.ClearTracks();
    step(0.1f);
}

// A released entry is handed out again with nothing of its last use: no handler, time, mix,
// delay, link or setting of the animation it played.
TEST(RuntimeReuse, AReusedEntryCarriesNothingOfItsLastUse) {
    // One way to leave a trace on an entry. The function plays it, returns the entry it marked,
    // and lets any handler it adds count into calls.
    struct LastUse {
        const char* what;
        std::function<std::shared_ptr<TrackEntry>(AnimationState&, int& calls)> use;
    };
    // Builds a counting handler that accepts any arguments, so it fits both the plain
    // notifications and the event one. It refers to the caller's counter itself, not to the
    // parameter's copy of it.
    auto count = [](int& calls) { return [&calls](auto&&...) { ++calls; }; };
    // The start handler row uses AddAnimation because SetAnimation raises Started before it
    // returns, too early for a handler added to the returned entry.
    const LastUse cases[] = {
        {"a start handler", [&](AnimationState& s, int& c) { auto e = s.AddAnimation(0, "swing", false, 0.5f); e->Started.Add(count(c)); return e; }},
        {"an interruption handler", [&](AnimationState& s, int& c) { auto e = s.SetAnimation(0, "swing", false); e->Interrupted.Add(count(c)); return e; }},
        {"a completion handler", [&](AnimationState& s, int& c) { auto e = s.SetAnimation(0, "swing", true); e->Completed.Add(count(c)); return e; }},
        {"an end handler", [&](AnimationState& s, int& c) { auto e = s.SetAnimation(0, "swing", false); e->Ended.Add(count(c)); return e; }},
        {"an event handler", [&](AnimationState& s, int& c) { auto e = s.SetAnimation(0, "swing", true); e->EventRaised.Add(count(c)); return e; }},
        {"a time scale", [](AnimationState& s, int&) { auto e = s.SetAnimation(0, "swing", false); e->SetTimeScale(3); return e; }},
        {"an alpha", [](AnimationState& s, int&) { auto e = s.SetAnimation(0, "swing", false); e->SetAlpha(0.25f); return e; }},
        {"a loop", [](AnimationState& s, int&) { return s.SetAnimation(0, "swing", true); }},
        {"a track time", [](AnimationState& s, int&) { auto e = s.SetAnimation(0, "swing", false); e->SetTrackTime(0.7f); return e; }},
        {"a mix duration", [](AnimationState& s, int&) { auto e = s.SetAnimation(0, "swing", false); e->SetMixDuration(2); return e; }},
        {"a mix from the pair's mix, and its mix time", [](AnimationState& s, int&) {
             s.SetAnimation(0, "swing", false);
             // Without this update swing would be dropped as never played, and lift would have
             // nothing to mix from.
             s.Update(0.1f);
             return s.SetAnimation(0, "lift", false);
         }},
        {"a start delay", [](AnimationState& s, int&) { return s.AddAnimation(0, "lift", false, 0.4f); }},
        {"an entry queued after it", [](AnimationState& s, int&) {
             // The entry under test is the first one: it carries the link to its successor, which
             // must be gone when it is reused.
             auto e = s.SetAnimation(0, "swing", false);
             s.AddAnimation(0, "lift", true, 0.3f);
             return e;
         }},
        {"another track", [](AnimationState& s, int&) { return s.SetAnimation(2, "swing", false); }},
    };
    const auto data = Rig();
    for (const LastUse& c : cases) {
        SCOPED_TRACE(c.what);
        AnimationState s{std::make_shared<AnimationStateData>(data)};
        s.ReserveTracks(1);
        int calls = 0;
        const TrackEntry* used = nullptr;
        {
            // The scope ends the test's own hold on the entry. Only the address survives in used,
            // and it serves for comparison alone.
            auto e = c.use(s, calls);
            ASSERT_TRUE(e);
            used = e.get();
            s.SetAnimation(0, "still", false);  // interrupts it (or what it queued behind)
            s.Update(0.2f);
        }
        // Also ends what the call on track 0 could not reach, such as the entry that was played on
        // track 2. The update after it lets the state let go of everything.
        s.ClearTracks();
        s.Update(0.1f);
        const int callsBefore = calls;

        // Hand out entries, each on a track of its own, until the used one comes back.
        AnimationState fresh{std::make_shared<AnimationStateData>(data)};
        std::vector<std::shared_ptr<TrackEntry>> held;
        std::shared_ptr<TrackEntry> again, reference;
        // Separate tracks avoid interrupting or mixing, and held keeps the earlier entries out of
        // circulation, so each round yields a different one. The limit of 12 ends the search if
        // the used entry never comes back.
        for (int track = 0; track < 12 && (!again || again.get() != used); ++track) {
            if (again) held.push_back(again);
            again = s.SetAnimation(track, "curve", false);
            reference = fresh.SetAnimation(track, "curve", false);
        }
        ASSERT_EQ(again.get(), used) << "the released entry was never handed out again";
        EXPECT_EQ(Describe(*again), Describe(*reference));
        // 1.5 s takes "curve" past its end, so a leftover completion handler would run. It has no
        // event keys, so a leftover event handler shows in the handler counts of Describe instead.
        for (int i = 0; i < 6; ++i) s.Update(0.25f);
        EXPECT_EQ(calls, callsBefore) << "a handler of its last use ran";
    }
}

TEST(RuntimeLifetime, EntriesOutliveTheirStateAndData) {
    std::shared_ptr<TrackEntry> kept;
    {
        auto data = Rig();
        AnimationState s(std::make_shared<AnimationStateData>(data));
        kept = s.SetAnimation(0, "swing", true);
        // Leaves a successor queued, so the state goes away in the middle of play with entries
        // still linked.
        s.AddAnimation(0, "lift", false, 0);
        s.Update(0.5f);
    }
    // The state and every other owner of the data are gone; the entry still reads safely.
    EXPECT_FALSE(kept->IsActive());
    // Name and duration come from the animation, so the entry itself has to keep alive whatever it
    // needs to answer these calls.
    EXPECT_EQ(kept->AnimationName(), "swing");
    EXPECT_FLOAT_EQ(kept->Duration(), 1);
}

}  // namespace
