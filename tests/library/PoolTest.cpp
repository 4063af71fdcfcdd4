// Pools of scene objects, observable values, tree nodes and the bounded value pool.

#include "LibraryFixture.h"
#include "library/Pool.h"
#include "library/Resource.h"
#include "library/ResourcePool.h"
#include "library/ZBBehaviour.h"

using namespace RUzevivur;
using engine::SceneObject;
using librarytest::LibraryTest;

namespace {

// Counts its resets so that tests can see each hand-out. Sleep only switches the object off, and
// that is what marks the item as free for the pool.
class Pebble : public ZBBehaviour, public IPoolable {
    ENGINE_TYPE(Pebble, ZBBehaviour)
    int resets = 0;
    engine::Transform& transform() override { return GetTransform(); }
    engine::SceneObject& worldObject() override { return Owner(); }
    IPoolable* Reset() override {
        ++resets;
        return this;
    }
    void Sleep() override { Owner().SetActive(false); }
};
ENGINE_REGISTER(Pebble)

class LibraryPools : public LibraryTest {
protected:
    // The lambda is set up before made is initialised, which is fine because it touches the
    // counter only when a pool calls it.
    Pool<Pebble>::FactoryFn factory = [this] {
        ++made;
        return SceneObject::Create("New")->AddComponent<Pebble>();
    };
    int made = 0;
};

TEST_F(LibraryPools, DrawsMakeItemsOnlyWhenEveryItemIsInUse) {
    Pool<Pebble> pool;
    pool.Set(factory, "Pebbles", nullptr);
    Pebble* a = pool.Draw();
    Pebble* b = pool.Draw();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Owner().Name(), "Item1");
    EXPECT_EQ(b->Owner().Name(), "Item2");
    EXPECT_EQ(a->Owner().Parent(), pool.ItemContainer());
    EXPECT_EQ(pool.ItemContainer()->Name(), "Pebbles");
    EXPECT_EQ(a->resets, 1);

    a->Sleep();
    // A sleeping item is handed out again before the factory is asked: it is reset a second time
    // and switched on, and the count of items made stays at 2.
    EXPECT_EQ(pool.Draw(), a);
    EXPECT_EQ(a->resets, 2);
    EXPECT_TRUE(a->Owner().ActiveSelf());
    EXPECT_EQ(made, 2);
}

TEST_F(LibraryPools, AnItemUnderAnInactiveParentIsStillInUse) {
    SceneObject* parent = SceneObject::Create("Parent");
    Pool<Pebble> pool;
    pool.Set(factory, parent);
    Pebble* a = pool.Draw();
    parent->SetActive(false);
    // Whether an item is in use depends on its own active flag and not on its parents. Otherwise
    // hiding the parent would make the pool give the same item to two users.
    EXPECT_TRUE(a->Owner().ActiveSelf());
    Pebble* b = pool.Draw();
    EXPECT_NE(a, b);
    EXPECT_EQ(made, 2);
}

TEST_F(LibraryPools, WithoutAFactoryADrawLogsAndGivesNone) {
    Pool<Pebble> pool;
    pool.Set(nullptr, "Empty", nullptr);
    EXPECT_EQ(pool.Draw(), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Factory is not assigned."));
    EXPECT_TRUE(pool.Items().empty());
    pool.SetFactory(factory);
    EXPECT_NE(pool.Draw(), nullptr);
}

TEST_F(LibraryPools, FillMakesSleepingItemsUpToACountAndLeavesItemsInUseAlone) {
    Pool<Pebble> pool;
    pool.Set(factory, "Pebbles", nullptr);
    Pebble* inUse = pool.Draw();
    std::vector<Pebble*> seen;
    // The callback sees each new item after its reset and while it is still active, before it is
    // put to sleep. The item in use counts towards the 3, so only two are made.
    pool.Fill(3, [&](Pebble& p) {
        EXPECT_TRUE(p.Owner().ActiveSelf());
        EXPECT_EQ(p.resets, 1);
        seen.push_back(&p);
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(inUse->Owner().ActiveSelf());
    EXPECT_EQ(inUse->resets, 1);
    for (Pebble* p : seen) EXPECT_FALSE(p->Owner().ActiveSelf());

    pool.Fill(2);  // holds more already
    // Filled items are handed out in the order they were made, and neither draw needs the factory.
    EXPECT_EQ(pool.Draw(), seen[0]);
    EXPECT_EQ(pool.Draw(), seen[1]);
    EXPECT_EQ(made, 3);

    Pool<Pebble> none;
    none.Set(nullptr, "Empty", nullptr);
    none.Fill(2);
    EXPECT_TRUE(none.Items().empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Factory is not assigned."));
}

TEST_F(LibraryPools, ClearDestroysTheItemsAndAnItemDestroyedElsewhereIsNotReused) {
    Pool<Pebble> pool;
    pool.Set(factory, "Pebbles", nullptr);
    Pebble* a = pool.Draw();
    a->Sleep();
    H().GetWorld().Destroy(&a->Owner());
    H().Step();
    Pebble* b = pool.Draw();  // the destroyed item reads empty: a new one is made
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(made, 2);
    engine::Ref<SceneObject> ref = &b->Owner();
    pool.Clear();
    // Clear destroys without waiting for the next step, so the reference is already empty here.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(pool.Items().empty());
}

TEST_F(LibraryPools, ResourceEventsAndRefusal) {
    Resource money;
    std::vector<std::string> events;
    money.Changed.Add([&] { events.push_back("Changed"); });
    money.Increased.Add([&] { events.push_back("Increased"); });
    money.Decreased.Add([&] { events.push_back("Decreased"); });
    money.Denied.Add([&] { events.push_back("Denied"); });
    // Setting the value directly raises no event; only the calls that use, increase or decrease it
    // do.
    money.SetValue(5);
    EXPECT_TRUE(events.empty());
    // Asking for slightly more than is held is refused as a whole: the value stays and Denied is
    // the only event. Asking for exactly what is held succeeds and leaves 0.
    EXPECT_FALSE(money.TryUse(5.01f));
    EXPECT_EQ(events, std::vector<std::string>{"Denied"});
    EXPECT_EQ(money.Value(), 5);
    events.clear();
    EXPECT_TRUE(money.TryUse(5));
    EXPECT_EQ(events, (std::vector<std::string>{"Changed", "Decreased"}));
    EXPECT_EQ(money.Value(), 0);
    money.Decrease(2);
    EXPECT_EQ(money.Value(), -2);  // does not stop at 0
    events.clear();
    money.Increase(3);
    EXPECT_EQ(events, (std::vector<std::string>{"Changed", "Increased"}));
    EXPECT_EQ(money.DefaultValue(), 0);
}

TEST_F(LibraryPools, NodeTextForm) {
    Node<int> tree(1, {Node<int>(2), Node<int>(3)});
    // Each child is followed by a comma and a space, the last one too, and the closing bracket by
    // a space. A leaf has no brackets at all.
    EXPECT_EQ(tree.ToString(), "1[2, 3, ] ");
    EXPECT_EQ(Node<int>(4).ToString(), "4");
}

// Records what it is told in order. The skip flag starts as true so that a Set passing false
// leaves a visible trace.
class RecordingBar : public engine::Component, public IBar {
    ENGINE_TYPE(RecordingBar, engine::Component)
    std::vector<float> currs;
    void SetCurr(float curr) override { currs.push_back(curr); }
    void Set(float curr, float max, bool skip) override {
        currs.push_back(curr);
        lastMax = max;
        skipped = skip;
    }
    float lastMax = 0;
    bool skipped = true;
};
ENGINE_REGISTER(RecordingBar)

TEST_F(LibraryPools, BoundedPoolEventsComeBeforeTheBarAndReadTheBoundedValue) {
    ResourcePool health;
    auto* bar = SceneObject::Create("Bar")->AddComponent<RecordingBar>();
    health.SetBar(bar);
    health.Set(10);
    EXPECT_EQ(bar->lastMax, 10);
    EXPECT_FALSE(bar->skipped);

    std::vector<float> atZero;
    // The -1 is a mark in the bar's own record that shows where the event falls between the bar's
    // updates.
    health.OnZero.Add([&] { atZero.push_back(health.Curr()); bar->currs.push_back(-1); });
    health.SetCurr(2);
    health.Decrease(3);
    health.Decrease(1);
    EXPECT_EQ(atZero, (std::vector<float>{0, 0}));
    // Set gives 10 and SetCurr gives 2. Then 2 - 3 is held at 0, with the mark ahead of the bar's
    // 0, and decreasing at zero raises the event and updates the bar once more.
    EXPECT_EQ(bar->currs, (std::vector<float>{10, 2, -1, 0, -1, 0}));

    int maxed = 0;
    health.OnMax.Add([&] { ++maxed; });
    health.SetCurr(8);
    health.Increase(5);
    // 8 + 5 would be 13 and is held at the maximum of 10, which raises OnMax once.
    EXPECT_EQ(health.Curr(), 10);
    EXPECT_EQ(maxed, 1);
    size_t barUpdates = bar->currs.size();
    health.Increase(1);  // full: nothing at all
    EXPECT_EQ(maxed, 1);
    EXPECT_EQ(bar->currs.size(), barUpdates);
    EXPECT_FLOAT_EQ(health.Ratio(), 1);

    // A bar whose object is destroyed counts as detached.
    H().GetWorld().Destroy(&bar->Owner());
    H().Step();
    health.Decrease(4);
    EXPECT_EQ(health.Curr(), 6);
    // The pool keeps counting without its bar, and asking for the bar gives null instead of a
    // stale pointer.
    EXPECT_EQ(health.Bar(), nullptr);
}

}  // namespace
