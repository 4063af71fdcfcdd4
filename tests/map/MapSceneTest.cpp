// The world map scene: the graph moving the stage states, the buttons and their looks, the
// clicks, the town button, the chapters' travel and the fog, on the real scene and installers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>

#include "DrawnRect.h"
#include "GameScene.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/di/Contexts.h"
#include "engine/render/Camera.h"
#include "engine/render/GoldenImage.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "state/ItemState.h"
#include "library/GameStats.h"
#include "library/ZBDebug.h"
#include "library/ZBExtCameraOrtho.h"
#include "map/ButtonTown.h"
#include "map/ChapterManager.h"
#include "map/Cloud.h"
#include "map/GraphManager.h"
#include "map/MainMap.h"
#include "map/StageButton.h"
#include "state/StageData.h"
#include "state/StageDataBehaviour.h"
#include "state/StagesState.h"
#include "scenes/CameraControler.h"
#include "scenes/Dialog.h"
#include "state/DialogState.h"
#include "state/MercState.h"
#include "ids/NpcTownId.h"
#include "ui/PopupItem.h"

namespace gametest {
namespace {

using Map::StageState;

// Plays the world map on the real scene: each test prepares the saved state, opens the map, lets
// time pass or moves the pointer, and then looks at states, buttons, camera and fog. The state
// objects are fetched once and shared by the map and the test, while the map and chapter manager
// are found anew on each Open. Progress set between two calls of Open therefore shows up on the
// second map. Derived fixtures change only the picture size, the time step or the window.
class MapScene : public GameScene {
protected:
    // The options are a parameter so that the picture fixtures below can choose their own size and
    // time step.
    explicit MapScene(GameTestOptions o = GameTestOptions{"", false}) : GameScene(o) {
        stages = State<Map::StagesState>();
        dialogs = State<DialogState>();
        items = State<ItemState>();
        table = State<Map::StageData>();
    }
    /// Loads the map and waits for its start (after the boot of the persistent scenes).
    void Open() {
        // Each call loads the map again, so map and chapters are looked up afresh, and buttons
        // taken from an earlier call must not be used after it. A failed assertion here leaves
        // only this helper, not the test that called it.
        Enter("Map");
        map = Find<Map::MainMap>();
        chapters = Find<Map::ChapterManager>();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(chapters, nullptr);
    }
    Map::StageButton* Button(const std::string& id) { return map->Graph()->Button(id); }
    /// The Barman queues and says the chapter's quest.
    void GiveQuest(int chapter) {
        // The line has to be queued before it can be said; saying it is what gives the quest.
        dialogs->AddLine(NpcTownId::Barman, "Chapter" + std::to_string(chapter));
        dialogs->SayLine(NpcTownId::Barman);
    }
    engine::Vector3 CameraPos() { return engine::Camera::Main()->GetTransform().Position(); }
    /// The map's clicks go to the recording navigator.
    void RecordNavigation() {
        // Runs the map's Init a second time with the same state and only the navigator exchanged.
        // It has to come after Open, since it works on the map that is loaded now.
        map->Init(*stages, *map->Graph(), navigator, *State<Merc::MercState>(), *items,
                  Single<RUzevivur::UI::PopupItem>(), Single<Dialog>(), *dialogs);
    }

    Map::StagesState* stages = nullptr;
    DialogState* dialogs = nullptr;
    ItemState* items = nullptr;
    Map::StageData* table = nullptr;
    Map::MainMap* map = nullptr;
    Map::ChapterManager* chapters = nullptr;
};

TEST_F(MapScene, ANewGameOpensTheFirstFightOnlyAndCompleteStagesPassThroughSpots) {
    Open();
    for (const auto& [id, ref] : map->Graph()->Vertices()) {
        // Town is complete from the start, Combat0 is open and all the rest is locked. A locked
        // stage's button is inactive.
        const StageState expected = id == "Town" ? StageState::Complete
                                    : id == "Combat0" ? StageState::Unlocked
                                                      : StageState::Locked;
        EXPECT_EQ(stages->GetState(id), expected) << id;
        EXPECT_EQ(Button(id)->Owner().ActiveSelf(), expected != StageState::Locked) << id;
    }
    EXPECT_TRUE(Button("Combat0")->JustUnlocked());
    // Three fights won: the fishing spot beside the third is passed through, the next fight opens.
    CompleteFights(0, 2);
    // The map is opened again because its start moves the states along the graph: completing
    // fights 0 to 2 does not by itself open Combat3.
    Open();
    EXPECT_EQ(stages->GetState("Fishing0"), StageState::Complete);
    EXPECT_EQ(stages->GetState("Combat3"), StageState::Unlocked);
    EXPECT_EQ(stages->GetState("Combat4"), StageState::Locked);
    EXPECT_TRUE(Button("Fishing0")->fishingUnlocked->ActiveSelf());
    EXPECT_TRUE(Button("Combat2")->complete.main->ActiveSelf());
    EXPECT_FALSE(Button("Combat2")->unlocked.main->ActiveSelf());
    // The start saved the states the graph moved.
    EXPECT_EQ(map->Graph()->GetPath("Town", "Combat3"),
              (std::vector<std::string>{"Town", "Combat0", "Combat1", "Combat2", "Combat3"}));
}

TEST_F(MapScene, AStoryBossWinWaitsForTheBarmanThenOpensTheNextChapterAndItsItemOnce) {
    CompleteFights(0, 13);
    // No fight is played here, so the test sets the mark a win would leave. Opening the map uses
    // it up, as the empty value checked below shows, which is why the second opening gives no
    // second item.
    stages->SetNewlyCompletetedStage("Combat13");
    Open();
    EXPECT_EQ(stages->GetState("Combat14"), StageState::Locked) << "story-locked until the quest";
    EXPECT_EQ(items->Get(ItemId::QuestItem1), 1);
    auto* popup = Single<RUzevivur::UI::PopupItem>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Owner().ActiveInHierarchy());
    EXPECT_EQ(stages->NewlyCompletetedStage(), "");
    // Closed by hand, so that finding it closed after the second opening means it did not pop
    // again.
    popup->Owner().SetActive(false);
    GiveQuest(2);
    Open();
    EXPECT_EQ(stages->GetState("Combat14"), StageState::Unlocked);
    EXPECT_FALSE(popup->Owner().ActiveInHierarchy()) << "the quest item pops once";
    EXPECT_EQ(items->Get(ItemId::QuestItem1), 1);
}

TEST_F(MapScene, ClicksOpenTheStagesSceneAndTheDeveloperKeyCompletesInPlace) {
    CompleteFights(0, 2);
    Open();
    RecordNavigation();
    struct Case {
        // The target is always set on Fishing0, even when another stage is clicked. The first case
        // shows that a fight opens the combat scene whatever the fishing spot's target is.
        const char* stage;
        ScenesId target;
        std::vector<ScenesId> opened;
    };
    const Case cases[] = {
        {"Combat3", ScenesId::Fishing, {ScenesId::Combat}},
        {"Fishing0", ScenesId::Fishing, {ScenesId::Fishing}},
        {"Fishing0", ScenesId::None, {}},  // a place without a scene only becomes the location
    };
    for (const Case& c : cases) {
        navigator.calls.clear();
        // Put back to the town each time, so that the location read after the click comes from
        // that click.
        stages->SetLocation("Town");
        table->Get("Fishing0")->SetTargetScene(c.target);
        map->OnClickStage(Button(c.stage));
        EXPECT_EQ(stages->Location(), c.stage);
        std::vector<ScenesId> opened;
        for (const auto& call : navigator.calls) {
            opened.push_back(call.scene);
            EXPECT_TRUE(call.transition);
        }
        EXPECT_EQ(opened, c.opened) << c.stage << " to " << engine::Str(c.target);
    }
    // The developer key completes a fight in place and opens what lies behind it.
    navigator.calls.clear();
    // The key counts only in debug mode. The step after the key press lets the input see the key
    // as held before the click is handled.
    RUzevivur::ZBDebug::SetDebugOn(true);
    H().PressKey(engine::KeyCode::Space);
    Step();
    map->OnClickStage(Button("Combat3"));
    // Released right after the click, so the key is not held during anything that follows.
    H().ReleaseKey(engine::KeyCode::Space);
    EXPECT_EQ(stages->GetState("Combat3"), StageState::Complete);
    EXPECT_EQ(stages->GetState("Combat4"), StageState::Unlocked);
    // Completing in place must not leave the map, so no scene call may be recorded.
    EXPECT_TRUE(navigator.calls.empty());
}

TEST_F(MapScene, NothingReactsWhileTravelingAndTheTownButtonShowsOffView) {
    Open();
    Map::StageButton* first = Button("Combat0");
    Seconds(1.2f);  // the unlock animation is over
    ASSERT_FALSE(first->JustUnlocked());
    // Interactable() hands back a condition, and the second pair of brackets evaluates it now.
    // That is why the same button can answer differently once the flag below changes.
    EXPECT_TRUE(first->Interactable()());
    // The travel flag is static, so it can be set without a travel; it is put back before the rest
    // of the test.
    Map::ChapterManager::SetObjectiveTraveling(true);
    EXPECT_FALSE(first->Interactable()());
    Map::ChapterManager::SetObjectiveTraveling(false);

    auto* town = Find<Map::ButtonTown>();
    ASSERT_NE(town, nullptr);
    engine::CanvasGroup* global = town->global.Get();
    ASSERT_NE(global, nullptr);
    EXPECT_FALSE(global->Owner().ActiveSelf()) << "the map opens on the town";
    // With the controller on, the camera could move away from the positions set below.
    engine::Camera::Main()->GetComponent<RUzevivur::CameraControler>()->SetEnabled(false);
    const engine::Vector3 home = town->town->GetTransform().Position();
    struct Case {
        engine::Vector2 camera;
        bool shown;
    };
    // The order matters: on the town, far from it, then one unit beside it. The last case shows
    // that the button hides again and that the camera need not be exactly over the town.
    for (const Case& c : {Case{{home.x, home.y}, false}, Case{{16, 5}, true}, Case{{home.x + 1, home.y}, false}}) {
        ZBExtCameraOrtho::SetPos2D(*engine::Camera::Main(), c.camera);
        // Gives the fade time to end, so the alpha can be compared with exactly 1.
        Seconds(0.5f);
        EXPECT_EQ(global->Owner().ActiveSelf(), c.shown) << c.camera.x << ", " << c.camera.y;
        EXPECT_EQ(town->alertQuest->ActiveSelf(), c.shown);
        EXPECT_EQ(town->Interactable()(), c.shown) << "clickable only while fully shown";
        if (c.shown) {
            EXPECT_EQ(global->Alpha(), 1);
        }
    }
}

TEST_F(MapScene, SkullsSitByTheFlagAndShowTheirLevel) {
    Open();
    Map::StageButton* b = Button("Combat1");
    for (bool cut : {false, true}) {
        // The cut is only stored here; the height of the skulls is checked after the UpdateState
        // that follows.
        b->Data()->SetFlagCut(cut);
        for (int level = 0; level <= 3; ++level) {
            b->UpdateState(StageState::Unlocked, level);
            EXPECT_EQ(b->skullStru->ActiveSelf(), level > 0);
            // The skulls sit lower on a cut flag, 0.75 instead of 0.9.
            EXPECT_FLOAT_EQ(b->skullStru->GetTransform().LocalPosition().y, cut ? 0.75f : 0.9f);
            // One picture per level, not a growing row: level 2 shows skulls[1] alone, and level 0
            // shows none.
            for (int i = 1; i <= 3; ++i) EXPECT_EQ(b->skulls[i - 1]->ActiveSelf(), level == i) << level << " " << i;
        }
    }
    b->UpdateState(StageState::Unlocked, 2);
    EXPECT_EQ(b->difficulty->GetText(), "HARD");
}

TEST_F(MapScene, TheUnlockAnimationHoldsThePointerUntilItEnds) {
    Open();
    Map::StageButton* b = Button("Combat0");
    EXPECT_TRUE(b->JustUnlocked());
    EXPECT_FALSE(b->Enabled());
    // The animation is still running at 0.5 s and over at 1 s; the button takes the pointer again
    // only then.
    Seconds(0.5f);
    EXPECT_TRUE(b->JustUnlocked());
    Seconds(0.5f);
    EXPECT_FALSE(b->JustUnlocked());
    EXPECT_TRUE(b->Enabled());
    EXPECT_NEAR(b->unlocked.main->GetTransform().LocalScale().y, 1, 1e-3);
}

TEST_F(MapScene, FlagsWaveAndStandStillUnderThePointer) {
    CompleteFights(0, 12);
    Open();
    Seconds(1.2f);  // the unlock animations are over
    // Gives an empty text when there is no skeleton, no track or a track that does not loop, so a
    // matching name also proves that the animation repeats.
    const auto playing = [](const engine::Ref<engine::ScreenSkeleton>& s) -> std::string {
        engine::AnimationState* state = s ? s->GetAnimationState() : nullptr;
        std::shared_ptr<engine::TrackEntry> e = state ? state->GetCurrent(0) : nullptr;
        return e && e->Loop() ? e->AnimationName() : "";
    };
    // Returns the picture at the flag's third strip and the rotation of its bone: the first tells
    // which banner is drawn, the second whether it moves.
    const auto tip = [](const engine::Ref<engine::ScreenSkeleton>& s) {
        engine::Skeleton* k = s->GetSkeleton();
        const engine::Attachment* a = k->FindSlot("Strip3")->GetAttachment();
        return std::make_pair(a ? a->sprite : "", k->FindBone("banner3")->WorldRotation());
    };
    Map::StageButton* boss = Button("Combat13");
    Map::StageButton* won = Button("Combat1");
    // The checks below hold only for a torn flag on an open stage, so the test stops here if the
    // map's data say otherwise.
    ASSERT_TRUE(boss->Data()->FlagCut());
    ASSERT_EQ(boss->State(), StageState::Unlocked);
    EXPECT_TRUE(boss->unlocked.animCut->Owner().ActiveInHierarchy());
    EXPECT_FALSE(boss->unlocked.anim->Owner().ActiveInHierarchy());
    // Both wave: the torn banner on the boss, the green one on a won stage.
    EXPECT_EQ(playing(boss->unlocked.animCut), "idleCut");
    EXPECT_EQ(playing(won->complete.anim), "idle");
    const auto before = tip(boss->unlocked.animCut);
    EXPECT_EQ(before.first, "Animation/Flag/Parts/Cut3");
    EXPECT_EQ(tip(won->complete.anim).first, "Animation/Flag/Parts/CompleteBanner3");
    Seconds(0.3f);
    EXPECT_GT(std::abs(tip(boss->unlocked.animCut).second - before.second), 1.f) << "the banner waves";

    engine::Camera::Main()->GetComponent<RUzevivur::CameraControler>()->SetEnabled(false);
    const engine::Vector3 at = boss->GetTransform().Position();
    // The camera is brought over the flag, and a step taken, before its pixel is worked out;
    // otherwise the pointer could go to a place off the screen.
    ZBExtCameraOrtho::SetPos2D(*engine::Camera::Main(), {at.x, at.y});
    Step();
    MoveTo(PixelOf(*boss->Owner().GetComponent<engine::RectTransform>()));
    Step();
    EXPECT_TRUE(boss->difficulty->Enabled());
    EXPECT_EQ(playing(boss->unlocked.animCut), "stillCut");
    Seconds(0.5f);
    EXPECT_EQ(tip(boss->unlocked.animCut).first, "Animation/Flag/Parts/Cut3") << "still the torn banner";
    // The corner of the window is far from the centred flag, so this counts as the pointer leaving
    // it.
    MoveTo({1, 1});
    Step();
    EXPECT_FALSE(boss->difficulty->Enabled());
    EXPECT_EQ(playing(boss->unlocked.animCut), "idleCut");
}

TEST_F(MapScene, TheTravelPlaysOnceForAChapterWithoutACloudStepInTheFirst) {
    GiveQuest(1);
    Open();
    auto* control = engine::Camera::Main()->GetComponent<RUzevivur::CameraControler>();
    engine::ParticleSystem* grow = chapters->witchSpellGrow.Get();
    // The checks before the first wait describe the start of the travel: the player's camera
    // control is off, the view sits on the spell, and the travel is already recorded as played.
    ASSERT_TRUE(Map::ChapterManager::ObjectiveTraveling());
    EXPECT_FALSE(control->Enabled());
    EXPECT_FALSE(chapters->clouds[0]->Owner().ActiveSelf()) << "the first chapter has no cloud";
    EXPECT_EQ(RUzevivur::GameStats::Get("TraveledChapter1"), 1);
    const engine::Vector3 spell = chapters->witchSpell->GetTransform().Position();
    EXPECT_NEAR(CameraPos().x, spell.x, 1e-3);
    EXPECT_NEAR(engine::Camera::Main()->OrthographicSize(), 3.2f, 0.05f);
    EXPECT_FALSE(grow->IsPlaying());
    // The spells show over the clouds of the chapters not yet reached, their own among them.
    for (engine::ParticleSystem* ps : {chapters->witchSpell.Get(), grow, chapters->zazeSpell.Get()})
        for (const auto& cloud : chapters->clouds)
            for (const auto& sprite : cloud->Sprites())
                EXPECT_GT(ps->SortingLayerIndex(), sprite->SortingLayerIndex()) << ps->Owner().Name();
    // The waits add up from the opening, each a little past its event: 1.05 s here, 6.1 s after
    // the next and 9.3 s after the third.
    Seconds(1.05f);
    EXPECT_TRUE(grow->IsPlaying()) << "the spell pops at 1 s";
    Seconds(5.05f);  // 6.1 s: the camera reached the objective
    const engine::Vector3 objective = chapters->elements[0].objective->GetTransform().Position();
    EXPECT_NEAR(CameraPos().x, objective.x, 0.05f);
    EXPECT_NEAR(CameraPos().y, objective.y, 0.05f);
    EXPECT_TRUE(Map::ChapterManager::ObjectiveTraveling());
    Seconds(3.2f);  // 9.3 s: framed on the chapter, the player has the camera back
    EXPECT_FALSE(Map::ChapterManager::ObjectiveTraveling());
    EXPECT_TRUE(control->Enabled());
    EXPECT_NEAR(CameraPos().x, chapters->elements[0].chapterPos.x, 0.05f);
    EXPECT_NEAR(engine::Camera::Main()->OrthographicSize(), 5.4f, 0.05f);
    // The recorded statistic survives the reload, so the second opening finds the chapter already
    // travelled.
    Open();
    EXPECT_FALSE(Map::ChapterManager::ObjectiveTraveling()) << "once per chapter";
}

TEST_F(MapScene, ALaterChapterDissolvesItsCloudAndTheLastStartsOnZaze) {
    CompleteFights(0, 40);
    // The quests are given in order from the first, and the latest one given decides the chapter.
    for (int n = 1; n <= 3; ++n) GiveQuest(n);
    Open();
    ASSERT_EQ(chapters->ChapterLatest(), 3);
    // The list counts from 0, so entry 2 is the cloud of chapter 3 and entry 3 that of chapter 4,
    // which must stay.
    Map::ChapterCloud* cloud = chapters->clouds[2].Get();
    EXPECT_TRUE(cloud->Owner().ActiveSelf());
    EXPECT_TRUE(chapters->clouds[3]->Owner().ActiveSelf());
    Seconds(6.1f);
    EXPECT_LT(cloud->Sprites().front()->GetColor().a, 1.f) << "dissolving from 6 s";
    Seconds(2.1f);
    EXPECT_FALSE(cloud->Owner().ActiveSelf());
    EXPECT_TRUE(chapters->clouds[3]->Owner().ActiveSelf());

    // Brings the total to 10.2 s, past the 9.3 s a travel takes, so the first travel is over
    // before the map is loaded again.
    Seconds(2);
    CompleteFights(41, 72);
    for (int n = 4; n <= 6; ++n) GiveQuest(n);
    Open();
    ASSERT_EQ(chapters->ChapterLatest(), 6);
    ASSERT_TRUE(Map::ChapterManager::ObjectiveTraveling());
    EXPECT_TRUE(chapters->zazeSpell->Owner().ActiveSelf());
    const engine::Vector3 zaze = chapters->zazeSpell->GetTransform().Position();
    // The last chapter's travel starts over the second spell instead of the witch's.
    EXPECT_NEAR(CameraPos().x, zaze.x, 1e-3);
    EXPECT_NEAR(CameraPos().y, zaze.y, 1e-3);
}

TEST_F(MapScene, LeavingMidTravelLeavesNothingRunning) {
    GiveQuest(1);
    Open();
    Seconds(2.5f);
    ASSERT_TRUE(Map::ChapterManager::ObjectiveTraveling());
    // The flag is static and would outlast the scene, so leaving the map has to clear it.
    ASSERT_TRUE(W().LoadSceneNow("Empty"));
    EXPECT_FALSE(Map::ChapterManager::ObjectiveTraveling());
    // 2.5 s and 8 s make 10.5 s, longer than a whole travel, so a leftover step would have had
    // time to run.
    Seconds(8);  // the delayed steps and camera tweens died with the map
    EXPECT_FALSE(Map::ChapterManager::ObjectiveTraveling());
}

TEST_F(MapScene, TheChapterIndexStaysInRange) {
    Open();
    Seconds(0.1f);
    struct Case {
        // Each preparation works on the same open map and builds on the one before: the second
        // cuts the elements to two, and the third sets them back to six.
        std::function<void()> prepare;
        int index;
    };
    const Case cases[] = {
        // Nothing unlocked at all (no highest stage): the first chapter.
        {[&] { stages->DebugResetAll(); stages->SetState("Combat0", StageState::Locked); }, 0},
        // A latest chapter past the authored elements frames the last one.
        {[&] { CompleteFights(0, 40); chapters->elements.resize(2); }, 1},
        // A travel statistic the store lacks plays no travel.
        {[&] {
             // Three quests make chapter 3 the latest, which is index 2. Its statistic is then
             // removed, so the lookup for the travel finds no entry.
             chapters->elements.resize(6);
             GiveQuest(1), GiveQuest(2), GiveQuest(3);
             RUzevivur::GameStats::State()->Remove("TraveledChapter3");
         }, 2},
    };
    for (const Case& c : cases) {
        c.prepare();
        // Called directly instead of loading the map again, which keeps the changed elements in
        // place.
        chapters->Setup();
        EXPECT_EQ(chapters->ChapterIndex(), c.index);
        EXPECT_FALSE(Map::ChapterManager::ObjectiveTraveling());
    }
}

/// A stage collider far from the map, with or without a button that is being unlocked.
engine::SceneObject* TestStage(engine::Vector2 at, bool withButton, bool justUnlocked) {
    engine::SceneObject* stage = engine::SceneObject::Create("TestStage");
    // Kept inactive while it is put together, so the tag, the position and the collider are all
    // set before the stage goes live.
    stage->SetActive(false);
    stage->SetTag(Map::Cloud::StageTag);
    stage->GetTransform().SetPosition({at.x, at.y, 0});
    stage->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    // A stage with a button goes live here, because the unlock animation has to start on an active
    // object; one without goes live at the end.
    if (withButton) {
        auto* b = stage->AddComponent<Map::StageButton>();
        stage->SetActive(true);
        if (justUnlocked) b->UnlockAnimation();
    }
    stage->SetActive(true);
    return stage;
}

Map::Cloud* TestCloud(engine::Vector2 at) {
    engine::SceneObject* o = engine::Instantiate("Map/FogCloud");
    // Passes a failed load on as null, which a caller has to check before using the cloud.
    if (!o) return nullptr;
    o->GetTransform().SetPosition({at.x, at.y, 0});
    return o->GetComponent<Map::Cloud>();
}

TEST_F(MapScene, FogDriftsOffAStageBeingUnlockedAndVanishesElsewhere) {
    Open();
    Seconds(1.2f);  // the map's own fog has settled
    struct Case {
        const char* what;
        bool button, justUnlocked, drifts;
    };
    const Case cases[] = {
        {"a stage being unlocked", true, true, true},
        {"a stage shown as it is", true, false, false},
        {"a collider without a stage button", false, false, false},
    };
    float x = 100;
    for (const Case& c : cases) {
        // Steps of 20 keep the cases apart, so no cloud can touch the stage of another case. The
        // first stage stands at 120 with its cloud at 120.6.
        x += 20;
        TestStage({x, 0}, c.button, c.justUnlocked);
        Map::Cloud* cloud = TestCloud({x + 0.6f, 0});
        ASSERT_NE(cloud, nullptr);
        // Waits for either outcome, drifting or gone, with a limit of 5, so a cloud that does
        // neither ends up in the failed checks below.
        H().RunUntil([&] { return cloud->Drifting() || !cloud->Owner().ActiveSelf(); }, 5);
        EXPECT_EQ(cloud->Drifting(), c.drifts) << c.what;
        EXPECT_EQ(cloud->Owner().ActiveSelf(), c.drifts) << c.what;
        if (!c.drifts) continue;
        Seconds(1.5f);
        // It started at x + 0.6, so it has moved at least 1.4 units to the right.
        EXPECT_GT(cloud->GetTransform().Position().x, x + 2) << "it moves away from the stage";
        Seconds(1);
        EXPECT_FALSE(cloud->Owner().ActiveSelf()) << "faded out";
    }
}

TEST_F(MapScene, FogLooksForStagesDuringTwoPhysicsStepsOnly) {
    Open();
    Map::Cloud* cloud = TestCloud({200, 0});
    // No stage is here yet, so the search ends without a find: the cloud stays, while its
    // component and its collider switch off.
    Seconds(0.2f);  // several physics steps
    EXPECT_FALSE(cloud->Enabled());
    EXPECT_FALSE(cloud->coll->Enabled());
    TestStage({200, 0}, false, false);
    Seconds(0.2f);
    EXPECT_TRUE(cloud->Owner().ActiveSelf()) << "a stage arriving later is not seen";
    // Starts the search again from a count of 0. This time the stage is there, and as it has no
    // button the cloud vanishes at once instead of drifting.
    cloud->EnableDetection();
    EXPECT_EQ(cloud->FrameCnt(), 0);
    Seconds(0.1f);
    EXPECT_FALSE(cloud->Owner().ActiveSelf());
    // The grid follows the camera only at a scroll ratio other than 0.
    auto* fog = Find<Map::CloudManager>();
    ASSERT_NE(fog, nullptr);
    EXPECT_GT(fog->Clouds().size(), 100u);
    EXPECT_FALSE(fog->Enabled());
    const engine::Vector3 before = fog->GetTransform().Position();
    ZBExtCameraOrtho::SetPos2D(*engine::Camera::Main(), {10, 8});
    Seconds(0.2f);
    EXPECT_EQ(fog->GetTransform().Position(), before);
}

TEST_F(MapScene, AStageObjectMissingAPartIsLoggedAndLeftOut) {
    Open();
    engine::SceneObject* broken = engine::SceneObject::Create("Combat500");
    // Only the vertex is added, so the stage lacks the button the graph needs.
    auto* vertex = broken->AddComponent<RUzevivur::GraphEditor::Vertex>();
    // Starts the graph again with just these two vertices, so leaving out the broken one must not
    // take the town with it.
    map->Graph()->Start(*map, {vertex, map->Graph()->Get("Town")});
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "'Combat500' has no stage button"));
    EXPECT_EQ(map->Graph()->Get("Combat500"), nullptr);
    ASSERT_NE(map->Graph()->Get("Town"), nullptr);
    // The update has to get through with the broken stage left out.
    map->Graph()->UpdateGraph();
}

class MapPicture : public MapScene {
protected:
    // The golden picture is compared at this size, 640 by 360, so a change here needs a new
    // picture.
    MapPicture() : MapScene(GameTestOptions{"", false, 640, 360, 1.f / 30}) {}
};

TEST_F(MapPicture, ANewGameAfterItsFirstUpdate) {
    Open();
    Seconds(4);  // the camera settles, the fog drifts off the first flag
    engine::testing::golden::Comparison c = MatchGolden("map/NewGame.png");
    EXPECT_TRUE(c.matches) << c.message;
}

/// Pictures for a person to look at (VIZE_SHOTS=<folder>): a new game's map, the title under the
/// pointer, a later chapter and its travel.
class MapShots : public MapScene {
protected:
    MapShots() : MapScene(Options()) {}
    // Static, because it is called to build the base class, before this object exists.
    static GameTestOptions Options() {
        const char* size = std::getenv("VIZE_SHOTS_SIZE");
        // Only the exact text "1920" chooses 1920 by 1080; with any other value, or none, the
        // picture is 1280 by 720.
        const bool big = size && std::string(size) == "1920";
        return GameTestOptions{"", false, big ? 1920 : 1280, big ? 1080 : 720, 1.f / 20};
    }
    // The size becomes part of the file name, as in "map-new-1280x720.png", so both sizes can
    // share a folder.
    void Shot(const std::string& name) {
        const std::string size = std::to_string(Picture().Width()) + "x" + std::to_string(Picture().Height());
        // The folder is read without a check, so a test must make sure VIZE_SHOTS is set before it
        // calls this.
        engine::testing::golden::SavePng(Picture().Capture(),
                                         std::filesystem::path(std::getenv("VIZE_SHOTS")) / (name + "-" + size + ".png"));
    }
};

TEST_F(MapShots, NewGameHoverAndTravel) {
    // Skips before the map is opened, so an ordinary run spends no time on pictures.
    if (!std::getenv("VIZE_SHOTS")) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the map";
    Open();
    Seconds(4);
    Shot("map-new");
    // Calls the handler itself instead of moving the pointer, so the picture does not depend on
    // where the flag is drawn.
    map->OnEnterStage(Button("Combat0"));
    Seconds(0.5f);
    Shot("map-hover");
    CompleteFights(0, 40);
    GiveQuest(1);
    GiveQuest(2);
    GiveQuest(3);
    Open();
    Seconds(1.1f);
    Shot("map-spell");  // the witch's spell has just popped over the clouds of her chapter
    Seconds(0.4f);
    Shot("map-travel");
    // 9.5 s after the opening, so the travel has ended and the view is framed on the chapter.
    Seconds(8);
    Shot("map-chapter3");
}

struct WindowSize {
    int width, height;
};

class MapClicks : public MapScene, public ::testing::WithParamInterface<WindowSize> {
protected:
    // The window gets its size before any test opens the map, so the layout and the drawn
    // rectangles follow from it.
    MapClicks() { H().Platform().SetScreenSize(GetParam().width, GetParam().height); }
};

// Every stage shown (the town, won and open flags, the torn boss banner, fishing spots) takes a
// click on the middle of its drawing, with the camera brought over it; a flag also at the top of
// its cloth and of its pole (the pole stands at the left of the flag's drawing).
TEST_P(MapClicks, EachShownStageIsClickedWhereItIsDrawn) {
    CompleteFights(0, 12);
    Open();
    Seconds(1.2f);  // the unlock animations are over
    engine::Camera& camera = *engine::Camera::Main();
    camera.GetComponent<RUzevivur::CameraControler>()->SetEnabled(false);
    // These parts are left out of the drawn rectangle, so its middle is the middle of the flag
    // itself.
    const auto isHoverPart = [](engine::SceneObject& o) { return o.Name() == "Skulls" || o.Name() == "Difficulty"; };
    // Every stage of the graph (the flags live in the map's stage table, not among the scene's
    // own objects).
    std::vector<engine::Ref<Map::StageButton>> buttons;
    for (const auto& [id, vertex] : map->Graph()->Vertices()) {
        Map::StageButton* b = Button(id);
        // Locked stages are inactive and take no clicks, so they are passed over.
        if (!b || !b->Owner().ActiveInHierarchy()) continue;
        // Where a click lands is looked at, not what the map does with it (its release travels; a
        // neighbour's rectangle may reach under another's drawing).
        b->Clicked.Clear();
        b->Released.Clear();
        buttons.emplace_back(b);
    }
    // A click on the town's stage leaves the map whatever its handlers: it is clicked last.
    std::stable_partition(buttons.begin(), buttons.end(),
                          [](const engine::Ref<Map::StageButton>& b) { return b->Owner().Name() != "Town"; });
    ASSERT_GT(buttons.size(), 10u) << "the town, the flags of the fights won and the next, the fishing spots";
    size_t tried = 0;
    for (const engine::Ref<Map::StageButton>& ref : buttons) {
        Map::StageButton* b = ref.Get();
        // The list holds references, not plain pointers, so a button destroyed in the meantime
        // reads as null and is passed over.
        if (!b) continue;
        const engine::Vector3 at = b->GetTransform().Position();
        ZBExtCameraOrtho::SetPos2D(camera, {at.x, at.y});
        Step();
        // Measured after the step, when the camera already stands over the stage.
        const engine::Rect drawn = DrawnRect(b->Owner(), camera, isHoverPart);
        if (drawn.width * drawn.height <= 0) continue;  // a locked stage is not drawn
        ++tried;
        int clicks = 0;
        b->Clicked.Add([&clicks](RUzevivur::UI::ZBButton*) { ++clicks; });
        // A spot is given as a share of the drawing's width and height. For a drawing that starts
        // at x 100 and is 50 wide, 0.12 across is x 106, near its left edge.
        struct Spot {
            float across, up;
            const char* what;
        };
        std::vector<Spot> spots = {{0.5f, 0.5f, "its middle"}};
        // Only a flag has this child; the town and the other drawings are tried at their middle
        // alone.
        if (b->Owner().FindChild("Unlocked", true))
            spots.insert(spots.end(), {{0.5f, 0.8f, "the top of its cloth"}, {0.12f, 0.95f, "the top of its pole"}});
        for (const Spot& spot : spots) {
            clicks = 0;
            MoveTo({drawn.x + drawn.width * spot.across, drawn.y + drawn.height * spot.up});
            // Press and release fall in separate steps, so the input sees both.
            H().PressMouse(0);
            Step();
            H().ReleaseMouse(0);
            Step();
            // If the click had left the map, the button would be gone and the lines below could
            // not use it.
            ASSERT_TRUE(ref) << "the map is still up";
            EXPECT_EQ(clicks, 1) << b->Owner().Name() << " drawn over x " << drawn.x << ".." << drawn.XMax()
                                 << ", y " << drawn.y << ".." << drawn.YMax() << " is not clicked at " << spot.what;
            // Takes the pointer off and waits, so that what the hover changed is back at rest
            // before the next spot.
            MoveTo({1, 1});
            Seconds(0.4f);
        }
    }
    // Stages without a drawing are skipped above, so this makes sure that the loop really tested
    // more than ten.
    EXPECT_GT(tried, 10u) << "stages drawn and clicked";
}

INSTANTIATE_TEST_SUITE_P(Windows, MapClicks, ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& p) {
                             // Names each case after its window, such as 1280x720, so a failure
                             // shows the size.
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

// A fight whose stage could never end (a mistyped enemy, an empty wave) does not start: the player
// stays on the map, with one error naming the stage's file and the wave.
TEST_F(MapScene, AStageThatCouldNeverEndIsRefusedAndThePlayerStaysOnTheMap) {
    CompleteFights(0, 2);
    Open();
    RecordNavigation();
    struct Case {
        const char* name;
        // The fault sits in the second wave in both cases, and the message says "wave 2", so waves
        // are counted from 1. "Molebrown" differs from the valid "MoleBrown" in one capital
        // letter, so the names are matched by case.
        std::vector<Map::CombatWave> waves;
        const char* error;
    };
    const Case cases[] = {
        {"unknown", {Map::CombatWave({"MoleBrown"}), Map::CombatWave({"Molebrown"})}, "wave 2: 'Molebrown' is no enemy"},
        {"empty", {Map::CombatWave({"MoleBrown"}), Map::CombatWave(std::vector<std::string>{})}, "wave 2 has no enemy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigator.calls.clear();
        table->Get("Combat3")->SetWaves(c.waves);
        // Errors pile up over the cases, so the count before the click is kept, and exactly one
        // more is expected.
        const auto before = H().Logs().Count(engine::LogLevel::Error);
        map->OnClickStage(Button("Combat3"));
        EXPECT_TRUE(navigator.calls.empty());
        EXPECT_EQ(H().Logs().Count(engine::LogLevel::Error), before + 1);
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "Scenes/Map.json: stage 'Combat3', " + std::string(c.error)));
    }
}

}  // namespace
}  // namespace gametest
