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

TEST(EventTest, InvokeRunsTheHandlersThereWereWhenItBegan) {
    Event<> e;
    std::vector<std::string> log;
    EventToken second;
    auto secondsCapture = std::make_shared<int>(0);
    std::weak_ptr<int> secondAlive = secondsCapture;
    e.Add([&, name = std::string("first")] {
        e.Remove(second);  // still runs this time
        e.Add([&] { log.push_back("added"); });  // runs from the next time
        log.push_back(name);
    });
    second = e.Add([&, c = std::move(secondsCapture)] {
        EXPECT_EQ(*c, 0) << "a removed callable runs with its captures whole";
        log.push_back("second");
    });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(secondAlive.expired()) << "a removed callable is destroyed once the Invoke is done";
    EXPECT_EQ(e.Count(), 2u);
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
    {"an invoke inside an invoke skips what the outer one removed; what it added waits for the next",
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
     nullptr, {"outer", "outer", "a"}, {"outer", "b"}},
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

namespace {

// A handler that notes where it is stored: small and trivially copyable, so it lives inside the
// event's list, and the address it notes moves exactly when the list's storage does.
struct Where {
    std::vector<const void*>* seen;
    void operator()() const { seen->push_back(this); }
};

struct ReserveRig {
    Event<> e;
    std::vector<const void*> seen;
    std::vector<std::string> log;
    int reservesLeft = 1;
    void AddWhere(size_t count) {
        for (size_t i = 0; i < count; ++i) e.Add(Where{&seen});
    }
    /// Where the first Where handler is stored now.
    const void* First() {
        seen.clear();
        e.Invoke();
        return seen.empty() ? nullptr : seen.front();
    }
    /// A handler that reserves room for n, once, while the Invoke that runs it holds the list,
    /// then (if asked) adds a handler that must wait for the next Invoke; one after it shows the
    /// running Invoke went on through the list it started with.
    void ReserveWhileRunning(size_t n, bool addAfter) {
        e.Add([this, n, addAfter] {
            if (reservesLeft-- <= 0) return;
            log.push_back("reserving");
            e.Reserve(n);
            if (addAfter) e.Add([this] { log.push_back("added"); });
        });
        e.Add([this] { log.push_back("after"); });
        e.Invoke();
    }
};

struct ReserveCase {
    const char* name;
    size_t ahead;                      // room reserved before anything is added
    size_t before;                     // Where handlers on the event before the reserve
    void (*reserve)(ReserveRig&);      // makes the room
    size_t room;                       // handlers the event holds, in all, without its list moving
    bool keepsList;                    // the reserve itself moves nothing
    std::vector<std::string> running;  // what an Invoke that reserved ran
};

const ReserveCase kReserveCases[] = {
    {"an empty event", 0, 0, [](ReserveRig& r) { r.e.Reserve(4); }, 4, false, {}},
    {"an event with handlers: the room counts them", 0, 2, [](ReserveRig& r) { r.e.Reserve(5); }, 5, false, {}},
    {"less than it holds: nothing moves", 0, 3, [](ReserveRig& r) { r.e.Reserve(1); }, 3, true, {}},
    // Seven: more than a copy made for the add alone would grow to by itself.
    {"inside an Invoke, more than the list has: a copy with the room",
     0, 1, [](ReserveRig& r) { r.ReserveWhileRunning(7, true); }, 7, false, {"reserving", "after"}},
    {"inside an Invoke, the list has the room: nothing is copied", 8, 1,
     [](ReserveRig& r) { r.ReserveWhileRunning(4, false); }, 8, true, {"reserving", "after"}},
};

TEST(EventTest, ReserveMakesRoomThatLaterHandlersFillWithoutMovingTheList) {
    {
        // The probe sees a move: a list of two grown to a hundred is stored elsewhere.
        ReserveRig r;
        r.AddWhere(2);
        const void* first = r.First();
        ASSERT_EQ(r.seen.size(), 2u);
        const auto apart = static_cast<const char*>(r.seen[1]) - static_cast<const char*>(r.seen[0]);
        ASSERT_GT(apart, 0);
        ASSERT_LT(apart, 256) << "the handlers sit side by side in the list";
        r.AddWhere(98);
        ASSERT_NE(r.First(), first);
    }
    for (const ReserveCase& c : kReserveCases) {
        SCOPED_TRACE(c.name);
        ReserveRig r;
        r.e.Reserve(c.ahead);
        r.AddWhere(c.before);
        const void* before = r.First();
        c.reserve(r);
        EXPECT_EQ(r.log, c.running) << "the Invoke that reserved ran the handlers it started with";
        if (c.before == 0) r.AddWhere(1);
        const void* start = r.First();
        if (c.keepsList) {
            EXPECT_EQ(start, before);
        }
        ASSERT_LE(r.e.Count(), c.room);
        r.AddWhere(c.room - r.e.Count());
        EXPECT_EQ(r.First(), start) << "filling the room moved the list";
        EXPECT_EQ(r.e.Count(), c.room);
    }
}

}  // namespace
