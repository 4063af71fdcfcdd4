// The animation wrapper: playback with one callback, cuts, queues, events, restrictions, mixes,
// bones, and handlers that play on (or destroy) their own figure.

#include "PresentationFixture.h"

using namespace presentation_test;
using RUzevivur::ZBAnimation;


// Callers may ask for the idle every frame. Playing the id that is already current must leave its
// track alone, or the figure would stay frozen on its first frame.
TEST_F(FigureTest, AnIdleAskedEveryFrameStartsOnce) {
    ZBAnimation* a = MakeFigure();
    int started = 0;
    // Added before the first Play, so the one expected start is that first one.
    a->AnimationState()->Started.Add([&](engine::TrackEntry&) { ++started; });
    for (int i = 0; i < 25; ++i) {
        a->Play("idle", true);
        h.Step();
    }
    EXPECT_EQ(started, 1);
    // 25 frames of 0.1 s add up to 2.5 s on one uninterrupted track.
    EXPECT_NEAR(a->CurrTime(), 2.5f, 1e-3) << "never restarted";
}

TEST_F(FigureTest, CompletionCallbacksRunOncePerPlayAndNeverForACutAnimation) {
    struct Case {
        const char* name;
        bool loop;
        std::function<void(ZBAnimation&, std::function<void()>)> run;
        // How often the callback may run in the 3.5 s that follow, long enough for the loop to
        // come round and for the one-shot animations to end.
        int expected;
    };
    const Case cases[] = {
        {"plain end", false, [](ZBAnimation& a, auto cb) { a.Play("attack", false, cb); }, 1},
        {"looping: first loop only", true, [](ZBAnimation& a, auto cb) { a.Play("idle", true, cb); }, 1},
        {"same id again drops the new callback",
         false,
         [](ZBAnimation& a, auto cb) {
             // The first Play has no callback. The second asks for the id already playing, so it
             // is ignored as a whole, callback included, and nothing is called at the end.
             a.Play("attack");
             a.Play("attack", false, cb);
         },
         0},
        {"cut by another animation",
         false,
         [](ZBAnimation& a, auto cb) {
             a.Play("attack", false, cb);
             a.Play("dodge");
         },
         0},
    };
    for (const Case& c : cases) {
        // A new figure for each row keeps the track and callback of one row out of the next.
        ZBAnimation* a = MakeFigure(c.name);
        int calls = 0;
        c.run(*a, [&] { ++calls; });
        h.StepSeconds(3.5f);
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(FigureTest, ForceRepeatRestartsTheCurrentAnimationAndCallsBack) {
    ZBAnimation* a = MakeFigure();
    int first = 0, second = 0;
    a->Play("attack", false, [&] { ++first; });
    h.StepSeconds(0.5f);
    // The last argument forces the restart. The new callback takes the place of the old one, so
    // the first play counts as cut and its callback never runs.
    a->Play("attack", false, [&] { ++second; }, 1, true);
    EXPECT_NEAR(a->CurrTime(), 0, 1e-4);
    // Had the animation resumed at 0.5 s it would now stand at 1.25 s and be over. Restarted, it
    // stands at 0.75 s and still has some way to go.
    h.StepSeconds(0.75f);
    EXPECT_EQ(second, 0) << "restarted from 0, not resumed";
    h.StepSeconds(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(FigureTest, StartAtProgressAndTimeScale) {
    ZBAnimation* a = MakeFigure();
    // The arguments after the callback are the time scale 0.4, no forced restart, and the start at
    // 0.5 of the length.
    a->Play("walk", false, {}, 0.4f, false, 0.5f);
    EXPECT_NEAR(a->CurrTime(), 1.0f, 1e-5) << "half of 2 s";
    EXPECT_NEAR(a->Progress(), 0.5f, 1e-5);
    // Five frames of 0.1 s at scale 0.4 advance the track by 0.2 s, from 1.0 to 1.2.
    h.Step(5);
    EXPECT_NEAR(a->CurrTime(), 1.2f, 1e-4) << "0.5 s at 0.4";
}

// Without a current track the controls do nothing, and the getters give neutral answers: progress
// 0, an empty id, and free to be cut.
TEST_F(FigureTest, BeforeTheFirstPlayTheControlsChangeNothing) {
    ZBAnimation* a = MakeFigure();
    a->Pause();
    a->Resume();
    a->SetTimeScale(3);
    a->GoToRatio(0.5f, true);
    EXPECT_EQ(a->Progress(), 0);
    EXPECT_EQ(a->CurrAnimID(), "");
    EXPECT_TRUE(a->CanBeCut());
    // This wrapper never got a skeleton. Play still returns the wrapper, so a chained Queue works
    // and nothing is played.
    ZBAnimation* unbound = engine::SceneObject::Create("Empty")->AddComponent<ZBAnimation>();
    unbound->Play("idle").Queue("walk");
    EXPECT_EQ(unbound->CurrAnimID(), "");
}

TEST_F(FigureTest, ANameTheSkeletonLacksPlaysNothingAndKeepsTheCurrentCallback) {
    ZBAnimation* a = MakeFigure();
    int calls = 0;
    a->Play("attack", false, [&] { ++calls; });
    // The name is looked up before anything is changed. A wrong name costs one warning, from Play
    // and from Queue alike, and attack runs on to its own callback.
    a->Play("fly");
    a->Queue("swim");
    EXPECT_EQ(Warnings(), 2);
    EXPECT_EQ(a->CurrAnimID(), "attack");
    h.StepSeconds(1.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(FigureTest, AQueuedAnimationFollowsWithoutTheCallbackOrEvents) {
    ZBAnimation* a = MakeFigure();
    int calls = 0, hits = 0;
    a->AddEventAction("hit", [&] { ++hits; });
    // The callback belongs to dodge alone. When attack takes over it brings no callback, and its
    // "hit" event does not run the action bound above.
    a->Play("dodge", false, [&] { ++calls; }).Queue("attack", false);
    h.StepSeconds(1.8f);
    EXPECT_EQ(a->CurrAnimID(), "attack");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hits, 0) << "a queued entry reaches no action";
}

TEST_F(FigureTest, TheFirstActionBoundToAnEventWinsAndEveryEventBecomesLastEvent) {
    ZBAnimation* a = MakeFigure();
    std::vector<std::string> ran;
    // The action reads LastEvent while it runs, so the recorded "a:Front" shows that the event was
    // stored first.
    a->AddEventAction("go", [&] { ran.push_back("a:" + a->LastEvent.stringValue); });
    a->AddEventAction("go", [&] { ran.push_back("b"); });
    a->Play("attack");
    h.StepSeconds(0.35f);
    EXPECT_EQ(ran, std::vector<std::string>{"a:Front"}) << "LastEvent is set before the action runs";
    EXPECT_FLOAT_EQ(a->LastEvent.floatValue, 2);
    h.StepSeconds(0.2f);
    EXPECT_EQ(a->LastEvent.name, "hit") << "unbound, still recorded";
    // The restart has to be forced, since attack is still the current id and a plain Play would be
    // ignored. The event then comes round a second time.
    a->Play("attack", false, {}, 1, true);
    h.StepSeconds(0.35f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a:Front", "a:Front"})) << "an action stays bound after it ran";
}

TEST_F(FigureTest, CutRestrictionsHoldUpToTheirRatioInclusive) {
    ZBAnimation* a = MakeFigure();
    a->AddCutRestriction("attack", 0.5f);
    // At time scale 0 the track stands still, so only GoToRatio moves it and each row is checked
    // at exactly its ratio.
    a->Play("attack", false, {}, 0);
    const struct {
        float ratio;
        // The two limits work in opposite ways: at exactly 0.5 the restriction still holds, while
        // at exactly 0.7 IsPlaying already counts the ratio as reached.
        bool canBeCut, reached07;
    } cases[] = {{0, false, false}, {0.5f, false, false}, {0.51f, true, false}, {0.7f, true, true}};
    for (auto c : cases) {
        a->GoToRatio(c.ratio, true);
        EXPECT_EQ(a->CanBeCut(), c.canBeCut) << c.ratio;
        EXPECT_EQ(a->IsPlaying("attack", 0.7f), c.reached07) << c.ratio;
    }
    EXPECT_TRUE(a->IsPlayingType("att"));
    a->Play("dodge");
    // Restrictions are kept per animation id, so the one on attack has no effect once dodge is
    // current.
    EXPECT_TRUE(a->CanBeCut()) << "no restriction on dodge";
}

TEST_F(FigureTest, SetMixSetsBothWaysOnlyForTwoDistinctAnimations) {
    ZBAnimation* a = MakeFigure();
    engine::AnimationStateData& mixes = a->AnimationState()->Data();
    const engine::SkeletonData& d = *TestRig();
    // Both names must exist in the rig, since the found animations are used without a check. That
    // is why "fly" is never asked about here.
    auto mix = [&](const char* from, const char* to) {
        return mixes.HasMix(*d.FindAnimation(from), *d.FindAnimation(to));
    };
    a->SetMix(0.2f, "idle", "idle", 0.1f);
    EXPECT_FALSE(mix("idle", "idle"));
    // The unknown name comes once as the target and once as the origin. Either way the whole call
    // is dropped, with no mix set in either direction.
    a->SetMix(0.2f, "idle", "fly", 0.1f);
    a->SetMix(0.2f, "fly", "walk", 0.1f);
    EXPECT_FALSE(mix("walk", "idle"));
    EXPECT_FALSE(mix("idle", "walk"));
    a->SetMix(0.2f, "idle", "walk");
    EXPECT_TRUE(mix("idle", "walk"));
    EXPECT_FALSE(mix("walk", "idle")) << "no way back at -1";
    // The two directions are stored apart: 0.3 from attack to dodge and 0.1 on the way back.
    a->SetMix(0.3f, "attack", "dodge", 0.1f);
    EXPECT_FLOAT_EQ(mixes.GetMix(*d.FindAnimation("attack"), *d.FindAnimation("dodge")), 0.3f);
    EXPECT_FLOAT_EQ(mixes.GetMix(*d.FindAnimation("dodge"), *d.FindAnimation("attack")), 0.1f);
    // One duration for every ordered pair of the group, so dodge to idle is set although idle
    // comes first in the list. An animation paired with itself is left out.
    a->SetMixGroup(0.05f, {"idle", "walk", "dodge"});
    EXPECT_TRUE(mix("dodge", "idle"));
    EXPECT_FALSE(mix("dodge", "dodge"));
}

TEST_F(FigureTest, HandlersMayPlayOnOrDestroyTheirOwnFigure) {
    // Under the sanitizers: a callback that plays again, an event action that cuts its own entry,
    // and a callback that destroys the figure it runs for.
    ZBAnimation* a = MakeFigure();
    int chained = 0;
    // The function hands itself to the next Play and refers to itself by reference, so it must
    // outlive the steps below. The count stops the chain at three dodges.
    std::function<void()> again = [&] {
        if (++chained < 3) a->Play("dodge", false, again, 1, true);
    };
    // Runs in the middle of attack's own update and replaces the track that raised the event.
    // Attack is thereby cut, and its callback must not run.
    a->AddEventAction("hit", [&] { a->Play("dodge", false, again); });
    a->Play("attack", false, [&] { ADD_FAILURE() << "attack was cut by its own event"; });
    h.StepSeconds(2.5f);
    EXPECT_EQ(chained, 3);

    ZBAnimation* b = MakeFigure("Doomed");
    // After the callback b points to a destroyed component. The Ref notices the destruction and is
    // the only one of the two that may still be asked.
    engine::Ref<ZBAnimation> ref(b);
    b->Play("dodge", false, [&] { engine::World::Current().Destroy(&b->Owner()); });
    b->AddEventAction("go", [] {});
    h.StepSeconds(1);
    EXPECT_FALSE(ref);
}

TEST_F(FigureTest, BonesByNameAndAMissingBoneGivesTheWrapperPosition) {
    ZBAnimation* a = MakeFigure();
    a->GetTransform().SetPosition({5, 1, 0});
    h.Step();
    EXPECT_NEAR(a->GetBonePos("Hand1").x, 6, 1e-4);
    EXPECT_NEAR(a->GetBonePos("Hand1", 2).y, 5, 1e-4);
    // A missing bone is logged as an error, and the answer falls back to the wrapper's position
    // (5, 1), so callers still get a usable point.
    const engine::Vector3 missing = a->GetBonePos("Tail");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "No Bone named Tail was found in Figure"));
    EXPECT_NEAR(missing.x, 5, 1e-5);
    EXPECT_NEAR(missing.y, 1, 1e-5);

    int calls = 0;
    engine::EventToken t = a->AddBoneDelegate([&](engine::Skeleton& s) {
        ++calls;
        // The delegate sets the bone's local x. With the figure at 5 the bone lands at 5 + 3 = 8
        // within the same frame.
        s.FindBone("Hand1")->x = 3;
    });
    h.Step();
    EXPECT_NEAR(a->GetBonePos("Hand1").x, 8, 1e-4) << "written after the animations, before world transforms";
    // The token from AddBoneDelegate identifies the delegate. After its removal another frame
    // leaves the count at 1.
    a->RemoveBoneDelegate(t);
    h.Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(FigureTest, SetFromResourcesOfAMissingAssetLogsAndPlaysNothing) {
    auto* a = engine::SceneObject::Create("Npc")->AddComponent<ZBAnimation>();
    int sets = 0;
    a->OnSet.Add([&] { ++sets; });
    a->SetFromResources("Ghost", "fighters", "Animation/Nothing/Here");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "skeletonDataAsset is null for Ghost at Animation/Nothing/Here"));
    EXPECT_EQ(a->Owner().Name(), "Ghost");
    // OnSet fires even when the asset is missing, and the object is renamed all the same, so a
    // listener cannot take the event as proof of a loaded skeleton.
    EXPECT_EQ(sets, 1);
    a->Play("idle");
    EXPECT_EQ(a->CurrAnimID(), "");

    // The failed attempt leaves the component usable: a second call with a good path loads the
    // figure, fires OnSet again, and lets it play.
    a->SetFromResources("Vize", "fighters", "Animation/Character/Vize/Vize_SkeletonData");
    EXPECT_EQ(sets, 2);
    EXPECT_EQ(a->SortOrder(), -1);
    EXPECT_EQ(a->SkelAnim()->SortingLayerName(), "fighters");
    a->Play("idle", true);
    EXPECT_EQ(a->CurrAnimID(), "idle");
}

TEST_F(FigureTest, AttachmentsByNameCountAndSafeSets) {
    ZBAnimation* a = MakeFigure();
    const struct {
        const char *slot, *attachment;
        bool has;
    } cases[] = {{"Body", "Iron", true}, {"Body", "Gold", false}, {"Tail", "Iron", false}, {"Weapon", "DaggersIron", true}};
    // The safe set returns what HasAttachment answers: false for an unknown attachment and for an
    // unknown slot, without changing the figure.
    for (auto c : cases) {
        EXPECT_EQ(a->HasAttachment(c.slot, c.attachment), c.has) << c.slot << " " << c.attachment;
        EXPECT_EQ(a->SetAttachementSafe(c.slot, c.attachment), c.has) << c.slot << " " << c.attachment;
    }
    // The first row put Iron on Body and the second failed with "Gold", so Iron must still be
    // there.
    EXPECT_EQ(a->Skeleton()->FindSlot("Body")->GetAttachment()->name, "Iron") << "the failed set changed nothing";
    EXPECT_EQ(a->GetNbAttachment("Body"), 2);
    EXPECT_EQ(a->GetNbAttachment("Helmet"), 1);
    EXPECT_EQ(a->GetNbAttachment("Tail"), 0);
    EXPECT_EQ(a->ToString().substr(0, 22), "[ZBAnimation:playing=<");
}
