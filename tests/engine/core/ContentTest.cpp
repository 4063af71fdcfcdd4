// Templates, scenes and settings files: building, copying, references, and faults.
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/testing/Harness.h"

using namespace engine;
using coretest::Journal;
using coretest::TestProbe;

namespace {

// The fixture is a base class and the harness a member, so C++ sets the fixture up before the
// harness is built and tears it down after the harness is gone. Keep that order if either moves.
class Content : public ::testing::Test, coretest::CoreFixture {
protected:
    engine::testing::Harness h;
};

TEST_F(Content, TemplateCopiesAreIndependentWithDesignerValuesAndInternalReferences) {
    // Both copies exist before either is checked, so a reference in b that led into a, or a value
    // the two shared, would show below.
    SceneObject* a = Instantiate("Test/Pair");
    SceneObject* b = Instantiate("Test/Pair");
    ASSERT_TRUE(a && b);
    auto* pa = a->GetComponent<TestProbe>();
    auto* pb = b->GetComponent<TestProbe>();
    EXPECT_FLOAT_EQ(pa->speed, 3.5f);
    EXPECT_EQ(pa->label, "left");
    EXPECT_EQ(a->GetTransform().LocalPosition(), (Vector3{1, 2, 0}));
    // References resolve inside each copy.
    EXPECT_EQ(pa->other.Get(), a->FindChild("Right"));
    EXPECT_EQ(pb->other.Get(), b->FindChild("Right"));
    EXPECT_EQ(pa->otherProbe.Get(), a->FindChild("Right")->GetComponent<TestProbe>());
    EXPECT_EQ(pa->otherProbe->color, (Color{1, 0, 0, 128 / 255.f}));
    // Writing to one copy and reading the other shows that the fields are separate storage: a
    // holds 99 while b still reads the 3.5 of the template.
    pa->speed = 99;
    EXPECT_FLOAT_EQ(pb->speed, 3.5f);
    // Inactive children stay asleep.
    EXPECT_FALSE(a->FindChild("Deep")->ActiveInHierarchy());
}

TEST_F(Content, NestedTemplateMergesOverridesIntoItsComponentsAndChildren) {
    SceneObject* w = Instantiate("Test/Wrapper");
    ASSERT_TRUE(w);
    // The merged template is an ordinary child here, found by name like any other, and the checks
    // below dereference it, so its absence must stop the test.
    SceneObject* inner = w->FindChild("Inner");
    ASSERT_TRUE(inner);
    auto* p = inner->GetComponent<TestProbe>();
    EXPECT_FLOAT_EQ(p->speed, 9);        // overridden
    EXPECT_EQ(p->label, "left");         // kept from the template
    EXPECT_EQ(inner->GetComponents<TestProbe>().size(), 1u);  // merged, not added
    EXPECT_EQ(inner->FindChild("Right")->GetComponent<TestProbe>()->label, "overridden");
    EXPECT_EQ(p->other.Get(), inner->FindChild("Right"));  // the template's own reference
}

TEST_F(Content, CopyOfLiveObjectRemapsInternalReferencesAndKeepsExternalOnes) {
    SceneObject* outside = SceneObject::Create("Outside");
    SceneObject* original = Instantiate("Test/Pair");
    // Right now points out of the tree, while the root's own reference still points at Right, so a
    // single copy meets both cases: the inner reference must move to the new Right, the outer one
    // must stay on the same object.
    original->FindChild("Right")->GetComponent<TestProbe>()->other = outside;
    // A value set at run time, not in the template: reading 42 from the copy proves that the live
    // object was copied and not its template loaded again.
    original->GetComponent<TestProbe>()->speed = 42;
    SceneObject* copy = Instantiate(*original);
    ASSERT_TRUE(copy);
    EXPECT_FLOAT_EQ(copy->GetComponent<TestProbe>()->speed, 42);
    EXPECT_EQ(copy->GetComponent<TestProbe>()->other.Get(), copy->FindChild("Right"));
    EXPECT_EQ(copy->FindChild("Right")->GetComponent<TestProbe>()->other.Get(), outside);
    // The inactive state of a child is copied too, so Hidden does not come awake in the copy.
    EXPECT_EQ(copy->FindChild("Hidden")->ActiveSelf(), false);
}

TEST_F(Content, FaultsNameTheFileAndTheObjectPathAndLeaveNothingBehind) {
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"Test/BadType", "object 'Child': unknown component type 'NoSuchComponent'"},
        {"Test/BadField", "object 'Kid', component TestProbe, field 'sped': unknown field"},
        {"Test/BadRef", "the reference 'Nowhere' names no object"},
    };
    for (auto& c : cases) {
        // Each case starts from an empty log, so the count of one error below belongs to this case
        // alone.
        h.Logs().Clear();
        // Taken before the attempt and compared after a frame, so the check holds whatever roots
        // the scene already has.
        size_t roots = h.GetWorld().ActiveScene().RootCount();
        EXPECT_EQ(Instantiate(c.path), nullptr) << c.path;
        // Exactly one error, not a chain of them for one fault. It is an ASSERT because the next
        // line takes the last log entry, which needs a log that is not empty.
        ASSERT_EQ(h.Logs().Count(LogLevel::Error), 1) << c.path;
        const std::string& message = h.Logs().Entries().back().message;
        // The resource path carries no extension but the message names the file, as in
        // "Test/BadType.json".
        EXPECT_NE(message.find(std::string(c.path) + ".json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        // Destroyed objects leave the scene when the frame ends, so one frame must run before the
        // roots are counted again.
        h.Step();
        EXPECT_EQ(h.GetWorld().ActiveScene().RootCount(), roots) << c.path;
    }
    EXPECT_TRUE(Journal().empty());  // nothing half-built ever woke
}

TEST_F(Content, MissingResourceReturnsNoneAndLogs) {
    EXPECT_EQ(Resources::Load("Test/DoesNotExist"), nullptr);
    EXPECT_EQ(Instantiate("Test/DoesNotExist"), nullptr);
    EXPECT_TRUE(h.Logs().Contains("no resource at 'Test/DoesNotExist'"));
}

TEST_F(Content, SettingsObjectsLoadOnceWithTheirFields) {
    auto* s = Resources::Load<coretest::TestSettings>("Test/Settings");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->count, 7);
    EXPECT_EQ(s->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s->stat, coretest::Stat::Magic);
    // The same pointer comes back, so a settings object is shared by whoever loads it, unlike a
    // template, which Instantiate copies.
    EXPECT_EQ(Resources::Load("Test/Settings"), s);
    EXPECT_EQ(s->ResourcePath(), "Test/Settings");
}

TEST_F(Content, SceneSwitchRaisesLoadedEventAndKeepsPersistentObjects) {
    ASSERT_TRUE(h.LoadScene("First"));
    EXPECT_EQ(h.GetWorld().ActiveSceneName(), "First");
    SceneObject* root = h.GetWorld().Find("Root");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetComponent<TestProbe>()->other.Get(), root->FindChild("Child"));
    SceneObject* keeper = h.GetWorld().Find("Keeper");
    h.GetWorld().MarkPersistent(*keeper);
    // The switch destroys root, after which the raw pointer must not be used. A Ref can still be
    // asked, as it reads false once its object is destroyed.
    Ref<SceneObject> rootRef = root, keeperRef = keeper;

    std::vector<std::string> loaded;
    // Added after First has loaded, so the list records the switch to Second and nothing earlier.
    h.GetWorld().SceneLoaded.Add([&](const std::string& name) { loaded.push_back(name); });
    h.GetWorld().LoadScene("Second");
    EXPECT_TRUE(rootRef);  // the load waits for the end of the frame
    h.Step();
    EXPECT_EQ(loaded, std::vector<std::string>{"Second"});
    EXPECT_EQ(h.GetWorld().ActiveSceneName(), "Second");
    EXPECT_FALSE(rootRef);
    EXPECT_TRUE(keeperRef);
    EXPECT_NE(h.GetWorld().Find("SecondRoot"), nullptr);
    // The journal is searched, not read at its end, because other callbacks may be noted after
    // this one during the same switch.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "first:OnDestroy"), Journal().end());
}

TEST_F(Content, BrokenSceneIsReportedAndTheCurrentSceneStays) {
    ASSERT_TRUE(h.LoadScene("Second"));
    // LoadSceneNow gives its result at once, with no frame in between, while LoadScene above only
    // asks for a switch at the end of the frame.
    EXPECT_FALSE(h.GetWorld().LoadSceneNow("Broken"));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "Broken.json: object 'A/B', component TestProbe, field 'speed'"));
    EXPECT_FALSE(h.GetWorld().LoadSceneNow("Missing"));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "no scene named 'Missing'"));
}

}  // namespace
