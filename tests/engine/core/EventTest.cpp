#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

namespace {

// Changes an event meets while it runs, and destructors of removed callables that change it:
// each row sets handlers up, invokes twice (with an optional change between) and reads the log.
struct Rig {
    std::unique_ptr<Event<>> e = std::make_unique<Event<>>();
    std::vector<std::string> log;
    EventToken token;
    int depth = 0;
    struct Named {
        Rig* rig;
        const char* name;
        void Run() { rig->log.push_back(name); }
    } a{this, "a"}, b{this, "b"};
};

// Adds b to the event when the callable holding it is destroyed.
struct AddsOnDestroy {
    Rig* rig;
    ~AddsOnDestroy() {
        if (rig->e) rig->e->Add(&rig->b, &Rig::Named::Run);
    }
};

struct ChangeCase {
    const char* name;
    void (*setup)(Rig&);
    void (*between)(Rig&);
    std::vector<std::string> first, second;
};

const ChangeCase kChangeCases[] = {
    {"a handler removes itself",
     [](Rig& r) {
         r.token = r.e->Add([&r] {
             r.log.push_back("self");
             r.e->Remove(r.token);
         });
         r.e->Add(&r.a, &Rig::Named::Run);
     },
     nullptr, {"self", "a"}, {"a"}},
    {"an invoke inside an invoke sees the outer one's changes",
     [](Rig& r) {
         r.e->Add([&r] {
             r.log.push_back("outer");
             if (r.depth++ > 0) return;
             r.e->Remove(&r.a, &Rig::Named::Run);
             r.e->Add(&r.b, &Rig::Named::Run);
             r.e->Invoke();
         });
         r.e->Add(&r.a, &Rig::Named::Run);
     },
     nullptr, {"outer", "outer", "b", "a"}, {"outer", "b"}},
    {"a handler clears the event",
     [](Rig& r) {
         r.e->Add([&r] {
             r.log.push_back("clear");
             r.e->Clear();
         });
         r.e->Add(&r.a, &Rig::Named::Run);
     },
     nullptr, {"clear", "a"}, {}},
    {"a handler removes all of an owner's",
     [](Rig& r) {
         r.e->Add([&r] {
             r.log.push_back("x");
             r.e->RemoveAllOf(&r.a);
         });
         r.e->Add(&r.a, &Rig::Named::Run);
         r.e->Add(&r.b, &Rig::Named::Run);
         r.e->Add(&r.a, &Rig::Named::Run);
     },
     nullptr, {"x", "a", "b", "a"}, {"x", "b"}},
    {"a handler destroys the event",
     [](Rig& r) {
         r.e->Add([&r] {
             r.log.push_back("gone");
             r.e.reset();
         });
         r.e->Add(&r.a, &Rig::Named::Run);
     },
     nullptr, {"gone", "a"}, {}},
    {"a removed callable's destructor adds a handler",
     [](Rig& r) {
         r.token = r.e->Add([&r, g = std::make_shared<AddsOnDestroy>(&r)] { r.log.push_back("g"); });
     },
     [](Rig& r) { r.e->Remove(r.token); }, {"g"}, {"b"}},
    {"a cleared callable's destructor adds a handler",
     [](Rig& r) {
         r.e->Add(&r.a, &Rig::Named::Run);
         r.e->Add([&r, g = std::make_shared<AddsOnDestroy>(&r)] { r.log.push_back("g"); });
     },
     [](Rig& r) { r.e->Clear(); }, {"a", "g"}, {"b"}},
};

TEST(EventTest, ChangesWhileRunningAndFromDestructors) {
    for (const ChangeCase& c : kChangeCases) {
        SCOPED_TRACE(c.name);
        Rig r;
        c.setup(r);
        r.e->Invoke();
        EXPECT_EQ(r.log, c.first);
        r.log.clear();
        if (c.between) c.between(r);
        if (r.e) r.e->Invoke();
        EXPECT_EQ(r.log, c.second);
    }
}

}  // namespace
