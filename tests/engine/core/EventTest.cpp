#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct Listener {
    std::vector<int>* log;
    int id;
    void OnValue(int v) { log->push_back(id * 100 + v); }
    void Other(int v) { log->push_back(-v); }
};

TEST(EventTest, SameHandlerTwiceRunsTwiceAndRemoveTakesOne) {
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    Event<int> e;
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    e.Add(&a, &Listener::Other);
    e.Invoke(5);
    EXPECT_EQ(log, (std::vector<int>{105, 205, 105, -5}));
    log.clear();
    e.Remove(&a, &Listener::OnValue);  // one occurrence, the same owner and method only
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<int>{101, 201, -1}));
    log.clear();
    e.Remove(&a, &Listener::OnValue);
    e.Remove(&a, &Listener::OnValue);  // nothing left to remove: harmless
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<int>{202, -2}));
}

struct DerivedListener : Listener {
    void Const(int v) const { log->push_back(1000 + v); }
};

TEST(EventTest, BaseAndConstMethodsAreHandlersWithIdentity) {
    std::vector<int> log;
    DerivedListener d{{&log, 3}};
    Event<int> e;
    e.Add(&d, &Listener::OnValue);
    e.Add(&d, &DerivedListener::Const);
    e.Invoke(1);
    e.Remove(&d, &Listener::OnValue);
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<int>{301, 1001, 1002}));
}

TEST(EventTest, InvokeRunsASnapshot) {
    Event<> e;
    std::vector<std::string> log;
    EventToken second;
    e.Add([&] {
        log.push_back("first");
        e.Remove(second);  // still runs this time
        e.Add([&] { log.push_back("added"); });  // runs from the next time
    });
    second = e.Add([&] { log.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, HandlersOfDestroyedOwnersAreSkipped) {
    coretest::CoreFixture fixture;
    engine::testing::Harness h;
    Event<int> e;
    auto* probe = SceneObject::Create("Owner")->AddComponent<coretest::TestProbe>();
    int calls = 0;
    e.Add(probe, [&](int) { ++calls; });
    e.Invoke(1);
    h.GetWorld().Destroy(&probe->Owner());
    e.Invoke(2);  // the owner is gone from the moment it is destroyed
    h.Step();
    e.Invoke(3);
    EXPECT_EQ(calls, 1);
}

struct Wallet : Service {
    int calls = 0;
    void OnValue(int) { ++calls; }
};

// A service owner is tracked by its token: its handlers stop with it (a method handler would
// otherwise run on freed memory), a copy owns its own handlers' fate, and a handle reads empty.
TEST(EventTest, HandlersAndHandlesOfADestroyedServiceAreSkipped) {
    Event<int> e;
    int lambdaCalls = 0;
    auto wallet = std::make_unique<Wallet>();
    Wallet copy = *wallet;
    e.Add(wallet.get(), &Wallet::OnValue);
    e.Add(wallet.get(), [&](int) { ++lambdaCalls; });
    e.Add(&copy, &Wallet::OnValue);
    ServiceRef<Wallet> handle = wallet.get();
    e.Invoke(1);
    EXPECT_EQ(handle->calls, 1);
    wallet.reset();
    e.Invoke(2);
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(copy.calls, 2) << "a copy is not tied to the original";
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    handle = &copy;
    EXPECT_EQ(handle.Get(), &copy);
}

}  // namespace
