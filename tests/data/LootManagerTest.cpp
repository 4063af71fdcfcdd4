// The loot pool: what the pointer and the delays collect, what a popup or the pause holds back,
// flights that land once, equipment groups, and PoolEmpty after the last landing or a scene change.

#include <gtest/gtest.h>

#include "data/Loot.h"
#include "data/LootData.h"
#include "data/LootManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Contexts.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "library/GlobalManager.h"
#include "library/Resource.h"
#include "presentation/BouncingObject.h"
#include "ui/Popup.h"

namespace {

using resources::Loot;
using resources::LootType;

class Purse : public RUzevivur::IResource {
public:
    float total = 0;
    float Value() const override { return total; }
    void Decrease(float v) override { total -= v; }
    void Increase(float v) override { total += v; }
    bool TryUse(float) override { return false; }
};

class LootPool : public ::testing::Test {
protected:
    engine::testing::Harness h{{.frameTime = 0.05f}};
    engine::Camera* camera = nullptr;
    resources::LootManager* manager = nullptr;
    resources::LootData data;
    Purse purse;
    int emptied = 0;

    LootPool() {
        RUzevivur::UI::Popup::ResetForTests();
        auto* cam = engine::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        data.SetResources(&purse, nullptr);
        manager = engine::SceneObject::Create("LootManager")->AddComponent<resources::LootManager>();
        manager->Bind(nullptr, nullptr, &data, nullptr);
        manager->PoolEmpty.Add([this] { ++emptied; });
        PointAt({50, 50, 0});
    }
    ~LootPool() override {
        RUzevivur::GlobalManager::SetGamePaused(false);
        RUzevivur::UI::Popup::ResetForTests();
    }

    /// A registered piece at pos; resting unless told otherwise.
    Loot* Piece(LootType type, float value, float delay, engine::Vector3 pos = {}, bool resting = true) {
        auto* o = engine::SceneObject::Create("Loot");
        auto* bouncing = o->AddComponent<RUzevivur::BouncingObject>();
        auto* loot = o->AddComponent<Loot>();
        manager->AddLoot(loot);
        loot->Set(type, value, delay, "", ItemId::Clover);
        o->SetActive(true);
        o->GetTransform().SetPosition(pos);
        if (resting) return loot;
        bouncing->gravity = 0;  // thrown, and held in the air where it was put
        bouncing->Spawn({}, -1000, -1000);
        return loot;
    }
    void PointAt(engine::Vector3 world) {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        h.Platform().PushPointer({s.x, s.y});
    }
};

TEST_F(LootPool, DelaysFireBetweenNineAndElevenTenths) {
    std::vector<Loot*> pieces;
    for (int i = 0; i < 30; ++i) pieces.push_back(Piece(LootType::Money, 1, 2.0f));
    h.StepSeconds(1.75f);
    for (Loot* l : pieces) EXPECT_TRUE(l->Alive());
    h.StepSeconds(0.5f);
    for (Loot* l : pieces) EXPECT_FALSE(l->Alive());
    Loot* never = Piece(LootType::Money, 1, -1);
    h.StepSeconds(30);
    EXPECT_TRUE(never->Alive());
    EXPECT_FLOAT_EQ(purse.total, 30);
}

TEST_F(LootPool, ThePointerTakesOnlyRestingPieces) {
    Loot* flying = Piece(LootType::Money, 3, -1, {2, 0, 0}, false);
    Loot* resting = Piece(LootType::Money, 5, -1, {2, 0.3f, 0}, true);
    PointAt({2, 0, 0});
    h.Step(2);
    EXPECT_TRUE(flying->Alive());
    EXPECT_FALSE(resting->Alive());
    flying->Bouncing()->SetEnabled(false);  // comes to rest
    h.Step();
    EXPECT_FALSE(flying->Alive());
}

TEST_F(LootPool, PopupAndPauseHoldCollectionBack) {
    Loot* timed = Piece(LootType::Money, 1, 0.5f);
    RUzevivur::UI::Popup::SetRunning(true);
    manager->ForceCollectAll();
    h.StepSeconds(1);
    EXPECT_TRUE(timed->Alive()) << "nothing while a popup is open";
    EXPECT_GE(timed->AliveTime(), 0.9f) << "but it keeps ageing";
    RUzevivur::UI::Popup::SetRunning(false);
    h.Step();
    EXPECT_FALSE(timed->Alive()) << "collected on the first frame after";

    Loot* paused = Piece(LootType::Money, 1, 0.5f);
    const float age = paused->AliveTime();
    RUzevivur::GlobalManager::SetGamePaused(true);
    PointAt({0, 0, 0});
    h.StepSeconds(1);
    EXPECT_TRUE(paused->Alive());
    EXPECT_FLOAT_EQ(paused->AliveTime(), age) << "no ageing while paused";
}

TEST_F(LootPool, PoolEmptyWhenTheLastFlightLandsEveryTime) {
    Piece(LootType::Money, 4, -1);
    Piece(LootType::Money, 6, -1);
    manager->ForceCollectAll();
    h.StepSeconds(1.0f);
    EXPECT_EQ(emptied, 0) << "flights still under way";
    h.StepSeconds(0.3f);
    EXPECT_EQ(emptied, 1);
    EXPECT_FLOAT_EQ(purse.total, 10);
    EXPECT_EQ(manager->PoolSize(), 0u);

    Piece(LootType::Money, 1, 0.1f);
    h.StepSeconds(1.5f);
    EXPECT_EQ(emptied, 2);
}

TEST_F(LootPool, PointerAndDelayInOneFrameStartOneFlight) {
    Loot* both = Piece(LootType::Money, 5, 0.01f, {0, 0, 0});
    PointAt({0, 0, 0});
    h.Step();
    EXPECT_FALSE(both->Alive());
    h.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(purse.total, 5);
    EXPECT_EQ(emptied, 1);
}

TEST_F(LootPool, AnEquipmentPieceTakesItsWholeGroup) {
    std::vector<Loot*> set;
    for (int i = 0; i < 6; ++i) set.push_back(Piece(LootType::Equipment, 0, -1, {-3.0f + i, 2, 0}));
    Loot* coin = Piece(LootType::Money, 1, -1, {3, -2, 0});
    PointAt({-3, 2, 0});
    h.Step();
    for (Loot* l : set) EXPECT_FALSE(l->Alive());
    EXPECT_TRUE(coin->Alive());
}

TEST_F(LootPool, PiecesOfAGoneSceneAreDroppedAndReleaseTheWaiters) {
    Loot* a = Piece(LootType::Money, 1, -1);
    Loot* b = Piece(LootType::Money, 1, -1);
    h.GetWorld().Destroy(&a->Owner());
    h.GetWorld().Destroy(&b->Owner());
    h.Step(2);
    EXPECT_EQ(manager->PoolSize(), 0u);
    EXPECT_EQ(emptied, 1);
    h.Step(3);
    EXPECT_EQ(emptied, 1) << "an empty pool stays quiet";
}

}  // namespace

namespace {

TEST_F(LootPool, TheTemplatePieceShowsItsKind) {
    engine::SceneObject* o =
        engine::ProjectContext::Get().Container().Instantiate(Loot::TemplatePath, nullptr);
    ASSERT_NE(o, nullptr);
    auto* loot = o->GetComponent<Loot>();
    ASSERT_NE(loot, nullptr);
    EXPECT_FALSE(loot->Alive()) << "disabled until set";
    manager->AddLoot(loot);
    loot->Set(LootType::Money, 2500, -1, "", ItemId::Clover);
    EXPECT_FALSE(o->ActiveSelf()) << "the spawner shows it";
    EXPECT_TRUE(loot->Alive());
    EXPECT_NE(loot->Bouncing(), nullptr);
    for (const char* child : {"Xp", "Item", "Equipment", "Equipment2"})
        EXPECT_FALSE(o->FindChild(child)->ActiveSelf());
    EXPECT_TRUE(o->FindChild("Money")->ActiveSelf());

    engine::SceneObject* m =
        engine::ProjectContext::Get().Container().Instantiate(resources::LootManager::TemplatePath, nullptr);
    ASSERT_NE(m, nullptr);
    auto* templ = m->GetComponent<resources::LootManager>();
    ASSERT_NE(templ, nullptr);
    EXPECT_GT(templ->collectDistance, 0);
    EXPECT_LT(templ->AutoCollectDelayDefault().Min(), templ->AutoCollectDelayDefault().Max());
}

}  // namespace
