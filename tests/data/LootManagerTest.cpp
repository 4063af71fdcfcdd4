// The loot pool: what the pointer and the delays collect, what a popup or the pause holds back,
// flights that land once, equipment groups, and PoolEmpty after the last landing or a scene change.

#include "GameFixture.h"
#include "presentation/Loot.h"
#include "state/LootData.h"
#include "ui/LootManager.h"
#include "state/Money.h"
#include "state/XpHero.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Contexts.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "state/EquipmentState.h"
#include "state/ItemState.h"
#include "state/SetPart.h"
#include "library/GlobalManager.h"
#include "library/Resource.h"
#include "presentation/BouncingObject.h"
#include "ui/Popup.h"
#include "ui/PopupEquipment.h"

namespace gametest {
namespace {

using resources::Loot;
using resources::LootType;

// Sums whatever landed flights pay in, with no rounding or clamp, so a test can compare total with
// the exact sum of its pieces. TryUse refuses, so nothing here can be spent.
class Purse : public RUzevivur::IResource {
public:
    float total = 0;
    float Value() const override { return total; }
    void Decrease(float v) override { total -= v; }
    void Increase(float v) override { total += v; }
    bool TryUse(float) override { return false; }
};

class LootPool : public GameTest {
protected:
    resources::LootManager* manager = nullptr;
    resources::LootData data;
    Purse purse;
    int emptied = 0;

    // Only the money resource is real here: the second resource, the popup and both states are
    // null. Tests that collect equipment or items therefore call Bind again with states of their
    // own.
    LootPool() {
        data.SetResources(&purse, nullptr);
        manager = engine::SceneObject::Create("LootManager")->AddComponent<resources::LootManager>();
        manager->Bind(nullptr, nullptr, &data, nullptr);
        manager->PoolEmpty.Add([this] { ++emptied; });
        // Pieces lie at the origin unless a test says otherwise, so the pointer is parked far
        // away. Left near the origin it would collect them before their delay ran out.
        PointAt({50, 50, 0});
    }

    /// A registered piece at pos; resting unless told otherwise.
    Loot* Piece(LootType type, float value, float delay, engine::Vector3 pos = {}, bool resting = true,
                EquipmentIds equipment = {}) {
        auto* o = engine::SceneObject::Create("Loot");
        auto* bouncing = o->AddComponent<RUzevivur::BouncingObject>();
        auto* loot = o->AddComponent<Loot>();
        // Registration comes first, then the equipment id, then Set, and the piece is shown last.
        // The position follows before any frame has run, so the manager's first update already
        // finds the piece at pos.
        manager->AddLoot(loot);
        loot->EquipId = std::move(equipment);
        loot->Set(type, value, delay, "", ItemId::Clover);
        o->SetActive(true);
        o->GetTransform().SetPosition(pos);
        // A resting piece is simply one whose BouncingObject was never spawned.
        if (resting) return loot;
        bouncing->gravity = 0;  // thrown, and held in the air where it was put
        bouncing->Spawn({}, -1000, -1000);
        return loot;
    }
    // The platform takes screen coordinates, so the world point goes through the camera first. A
    // test has to step a frame afterwards before it can see any effect.
    void PointAt(engine::Vector3 world) {
        const engine::Vector3 s = MainCamera()->WorldToScreenPoint(world);
        H().Platform().PushPointer({s.x, s.y});
    }
};

TEST_F(LootPool, DelaysFireBetweenNineAndElevenTenths) {
    std::vector<Loot*> pieces;
    for (int i = 0; i < 30; ++i) pieces.push_back(Piece(LootType::Money, 1, 2.0f));
    // 1.75 seconds lies just before the earliest firing at 1.8, and the further half second
    // reaches 2.25, just past the latest at 2.2.
    Seconds(1.75f);
    for (Loot* l : pieces) EXPECT_TRUE(l->Alive());
    Seconds(0.5f);
    // Alive turns false when the flight starts, not when it lands. The purse is therefore read
    // only after the long wait below.
    for (Loot* l : pieces) EXPECT_FALSE(l->Alive());
    // A negative delay means that the piece never collects itself. The 30 seconds also let the
    // thirty earlier flights land, each worth 1.
    Loot* never = Piece(LootType::Money, 1, -1);
    Seconds(30);
    EXPECT_TRUE(never->Alive());
    EXPECT_FLOAT_EQ(purse.total, 30);
}

TEST_F(LootPool, ThePointerTakesOnlyRestingPieces) {
    // The thrown piece is exactly under the pointer and the resting one 0.3 away, so distance
    // cannot be what spares the thrown one.
    Loot* flying = Piece(LootType::Money, 3, -1, {2, 0, 0}, false);
    Loot* resting = Piece(LootType::Money, 5, -1, {2, 0.3f, 0}, true);
    PointAt({2, 0, 0});
    Step(2);
    EXPECT_TRUE(flying->Alive());
    EXPECT_FALSE(resting->Alive());
    // The pointer does not move again, yet the piece is taken on the next frame: the pointer is
    // compared with the pieces every frame, not only when it moves.
    flying->Bouncing()->SetEnabled(false);  // comes to rest
    Step();
    EXPECT_FALSE(flying->Alive());
}

TEST_F(LootPool, PopupAndPauseHoldCollectionBack) {
    Loot* timed = Piece(LootType::Money, 1, 0.5f);
    RUzevivur::UI::Popup::SetRunning(true);
    // Neither the forced collection nor the elapsed delay, 0.55 seconds at most, may start a
    // flight while a popup is open.
    manager->ForceCollectAll();
    Seconds(1);
    EXPECT_TRUE(timed->Alive()) << "nothing while a popup is open";
    EXPECT_GE(timed->AliveTime(), 0.9f) << "but it keeps ageing";
    RUzevivur::UI::Popup::SetRunning(false);
    Step();
    EXPECT_FALSE(timed->Alive()) << "collected on the first frame after";

    Loot* paused = Piece(LootType::Money, 1, 0.5f);
    const float age = paused->AliveTime();
    RUzevivur::GlobalManager::SetGamePaused(true);
    // The piece lies at the origin, so both ways of collecting it are tried at once: the pointer
    // rests on it and a full second passes against a delay of 0.5.
    PointAt({0, 0, 0});
    Seconds(1);
    EXPECT_TRUE(paused->Alive());
    EXPECT_FLOAT_EQ(paused->AliveTime(), age) << "no ageing while paused";
}

TEST_F(LootPool, PoolEmptyWhenTheLastFlightLandsEveryTime) {
    Piece(LootType::Money, 4, -1);
    Piece(LootType::Money, 6, -1);
    manager->ForceCollectAll();
    // A flight lasts between 1.0 and 1.3 seconds; the two checks sit on either side of the
    // landing. Changing the flight time means moving these waits and those in the tests below.
    Seconds(1.0f);
    EXPECT_EQ(emptied, 0) << "flights still under way";
    Seconds(0.3f);
    // Two landings raise one event, since it belongs to the pool becoming empty and not to a
    // piece.
    EXPECT_EQ(emptied, 1);
    EXPECT_FLOAT_EQ(purse.total, 10);
    EXPECT_EQ(manager->PoolSize(), 0u);

    // Refilling the pool arms the event again. The delay of at most 0.11 seconds plus a flight of
    // at most 1.3 fits in the 1.5 waited.
    Piece(LootType::Money, 1, 0.1f);
    Seconds(1.5f);
    EXPECT_EQ(emptied, 2);
}

TEST_F(LootPool, PointerAndDelayInOneFrameStartOneFlight) {
    Loot* both = Piece(LootType::Money, 5, 0.01f, {0, 0, 0});
    PointAt({0, 0, 0});
    Step();
    EXPECT_FALSE(both->Alive());
    Seconds(1.5f);
    // A second flight for the same piece would pay twice and leave 10 here.
    EXPECT_FLOAT_EQ(purse.total, 5);
    EXPECT_EQ(emptied, 1);
}

// A forged set of six: the pointer over one piece starts all six flights; the first to land opens
// the equipment popup once with the six, the others land under it and only unlock their piece.
TEST_F(LootPool, AForgedSetFliesTogetherAndOpensOnePopupListingSix) {
    BindShared();
    auto* popup = Single<RUzevivur::UI::PopupEquipment>();
    auto* equipment = C().Resolve<EquipmentState*>();
    equipment->SetState(EquipmentState::DefaultState());
    // Replaces the null popup and states from the constructor; the pool and the PoolEmpty listener
    // stay as they are.
    manager->Bind(popup, equipment, &data, C().Resolve<ItemState*>());
    std::vector<Loot*> set;
    // The six pieces stand one unit apart, from x = -3 to x = 2, and the pointer goes to the
    // first. The others can only leave through their group, while the ungrouped coin stays behind.
    for (size_t i = 0; i < SetPart::ArmorParts.size(); ++i)
        set.push_back(Piece(LootType::Equipment, 0, -1, {-3.0f + static_cast<float>(i), 2, 0}, true,
                            EquipmentIds(SetPart::ArmorParts[i], SetId::Iron)));
    Loot* coin = Piece(LootType::Money, 1, -1, {3, -2, 0});
    PointAt({-3, 2, 0});
    Step();
    for (Loot* l : set) EXPECT_FALSE(l->Alive()) << "all six fly at once";
    EXPECT_TRUE(coin->Alive());
    // The popup belongs to the landing, so it must still be closed when the flights have only just
    // begun.
    EXPECT_FALSE(RUzevivur::UI::Popup::Running());

    Seconds(1.3f);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(RUzevivur::UI::Popup::OpenCount(), 1);
    int shown = 0;
    for (auto& frame : popup->iconFrames) shown += frame->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 6) << "one popup listing the six";
    // Every part must be unlocked, including the five that landed while the popup was already
    // open.
    for (const std::string& part : SetPart::ArmorParts) {
        const EquipmentPieceState* piece = equipment->Get(EquipmentIds(part, SetId::Iron).Full);
        ASSERT_NE(piece, nullptr) << part;
        EXPECT_TRUE(piece->Owned() && piece->IsNew()) << part;
    }
    EXPECT_EQ(manager->PoolSize(), 1u);

    PointAt({3, -2, 0});
    Seconds(0.5f);
    EXPECT_TRUE(coin->Alive()) << "nothing is collected under the popup";
    Seconds(2);
    // A frame has to run between press and release, or no update would see the button down.
    H().PressMouse(0);
    Step();
    H().ReleaseMouse(0);
    Seconds(0.6f);
    EXPECT_FALSE(RUzevivur::UI::Popup::Running());
    PointAt({3, -2, 0});
    Step();
    EXPECT_FALSE(coin->Alive()) << "taken once the popup has closed";
}

TEST_F(LootPool, PiecesOfAGoneSceneAreDroppedAndReleaseTheWaiters) {
    Loot* a = Piece(LootType::Money, 1, -1);
    Loot* b = Piece(LootType::Money, 1, -1);
    W().Destroy(&a->Owner());
    W().Destroy(&b->Owner());
    // The pieces were destroyed without being collected, so the manager has to notice by itself
    // that they are gone. Both vanish together and count as one emptying.
    Step(2);
    EXPECT_EQ(manager->PoolSize(), 0u);
    EXPECT_EQ(emptied, 1);
    Step(3);
    EXPECT_EQ(emptied, 1) << "an empty pool stays quiet";
}

// The states the manager was handed may be freed before a flight lands (the end of a run): the
// pieces land without touching them.
TEST_F(LootPool, PiecesLandingAfterTheirStatesAreGoneTouchNothing) {
    auto equipment = std::make_unique<EquipmentState>();
    auto items = std::make_unique<ItemState>();
    // The manager gets plain pointers to states that the test owns, so the test can free them
    // while the pieces are still waiting or flying.
    manager->Bind(nullptr, equipment.get(), &data, items.get());
    // A piece may be destroyed once it has landed, so it is held by Ref and tested before use. A
    // piece that is gone counts as collected, just like one that is no longer alive.
    engine::Ref<Loot> part = Piece(LootType::Equipment, 0, 0.1f, {}, true, EquipmentIds(SetPart::ArmorParts[0], SetId::Iron));
    engine::Ref<Loot> item = Piece(LootType::Item, 1, 0.1f, {4, 0, 0});
    Step();
    equipment.reset();
    items.reset();
    Seconds(2.5f);
    EXPECT_FALSE(part && part->Alive()) << "collected";
    EXPECT_FALSE(item && item->Alive()) << "collected";
    EXPECT_EQ(manager->PoolSize(), 0u);
}

TEST_F(LootPool, TheTemplatePieceShowsItsKind) {
    engine::SceneObject* o =
        C().Instantiate(Loot::TemplatePath, nullptr);
    ASSERT_NE(o, nullptr);
    auto* loot = o->GetComponent<Loot>();
    ASSERT_NE(loot, nullptr);
    EXPECT_FALSE(loot->Alive()) << "disabled until set";
    manager->AddLoot(loot);
    loot->Set(LootType::Money, 2500, -1, "", ItemId::Clover);
    // Set makes the piece alive but leaves its object hidden. Whoever spawns it must activate it,
    // as Piece does above.
    EXPECT_FALSE(o->ActiveSelf()) << "the spawner shows it";
    EXPECT_TRUE(loot->Alive());
    EXPECT_NE(loot->Bouncing(), nullptr);
    for (const char* child : {"Xp", "Item", "Equipment", "Equipment2"})
        EXPECT_FALSE(o->FindChild(child)->ActiveSelf());
    EXPECT_TRUE(o->FindChild("Money")->ActiveSelf());

    BindShared();
    // The manager made from the template is injected, so the loot data must be bound before
    // Instantiate.
    C().Bind<resources::LootData>().FromInstance(&data).AsSingle();
    engine::SceneObject* m = C().Instantiate(resources::LootManager::TemplatePath, nullptr);
    ASSERT_NE(m, nullptr);
    auto* templ = m->GetComponent<resources::LootManager>();
    ASSERT_NE(templ, nullptr);
    EXPECT_GT(templ->collectDistance, 0);
    // The default delay has to be a true range, with its lower end below its upper, for pieces to
    // differ in when they go.
    EXPECT_LT(templ->AutoCollectDelayDefault().Min(), templ->AutoCollectDelayDefault().Max());
}

}  // namespace
}  // namespace gametest
