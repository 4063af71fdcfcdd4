/*
 * Checks the tree that scene objects form: searching it, destroying many objects in one frame,
 * moving objects to new parents, and the angle conversion behind rotations. The tree tests build
 * their objects in code in the harness's active scene, where an object created without a parent
 * becomes a root, then change the tree and read back order, pose, callbacks or log. A change of
 * parent or active state can be read at once, while a destroyed object leaves the child and root
 * lists only after h.Step(). The angle test is plain arithmetic and touches no scene.
 */
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/testing/Harness.h"

using namespace engine;
using coretest::TestProbe;

namespace {

// GoogleTest builds this class anew for each test, so objects made by one test are not in the
// harness of the next.
class Hierarchy : public ::testing::Test, coretest::CoreFixture {
protected:
    engine::testing::Harness h;
};

TEST_F(Hierarchy, FindChildIsDepthFirstInChildOrderWithOrWithoutInactive) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* a1 = SceneObject::Create("Target", a);
    SceneObject* b = SceneObject::Create("Target", root);
    // Switching A off hides the Target below it as well, though that object's own state is
    // untouched. The search without inactive objects therefore passes over the whole branch and
    // finds the sibling.
    a->SetActive(false);
    EXPECT_EQ(root->FindChild("Target"), a1);  // depth first: A's child before the sibling
    EXPECT_EQ(root->FindChild("Target", false), b);
    EXPECT_EQ(root->FindChild("Root"), nullptr);  // self is not a descendant
    EXPECT_EQ(root->FindPath("A/Target"), a1);
    EXPECT_EQ(h.GetWorld().Find("Target"), b);  // scene-wide finds see active objects only
}

TEST_F(Hierarchy, ComponentsInChildrenKeepHierarchyOrder) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* first = SceneObject::Create("First", root);
    SceneObject* hidden = SceneObject::Create("Hidden", root);
    SceneObject* last = SceneObject::Create("Last", root);
    // The probes are added against hierarchy order, Last first and Root last, so a result in order
    // of adding would come out reversed and fail.
    for (SceneObject* o : {last, hidden, first, root}) o->AddComponent<TestProbe>()->label = o->Name();
    hidden->SetActive(false);
    auto labels = [](const std::vector<TestProbe*>& v) {
        std::vector<std::string> out;
        for (auto* p : v) out.push_back(p->label);
        return out;
    };
    EXPECT_EQ(labels(root->GetComponentsInChildren<TestProbe>()), (std::vector<std::string>{"Root", "First", "Last"}));
    EXPECT_EQ(labels(root->GetComponentsInChildren<TestProbe>(true)),
              (std::vector<std::string>{"Root", "First", "Hidden", "Last"}));
    // Index 0 puts Last ahead of First and Hidden, which move up by one.
    last->SetSiblingIndex(0);
    EXPECT_EQ(root->Child(0), last);
    // The search upwards starts at the object itself, so Hidden's own probe is found before
    // Root's, even though Hidden is inactive.
    EXPECT_EQ(hidden->GetComponentInParent<TestProbe>()->label, "Hidden");
    // Three of the four probes: the world-wide search leaves out the one on the inactive object.
    EXPECT_EQ(h.GetWorld().FindObjectsOfType<TestProbe>().size(), 3u);
}

TEST_F(Hierarchy, ObjectsDestroyedTogetherLeaveTheOthersInOrder) {
    SceneObject* parent = SceneObject::Create("Parent");
    std::vector<SceneObject*> kids;
    for (int i = 0; i < 8; ++i) kids.push_back(SceneObject::Create("K" + std::to_string(i), parent));
    SceneObject* lone = SceneObject::Create("Lone");
    SceneObject* other = SceneObject::Create("Other");
    SceneObject* grandchild = SceneObject::Create("G", kids[2]);
    h.Step();
    // The raw pointers in kids dangle once their objects are destroyed, so the ends of K5 and G
    // are checked through Refs. Further down, only pointers to survivors are followed.
    Ref<SceneObject> gone(kids[5]), goneGrandchild(grandchild);
    // Siblings, a root and a child of a root, in no particular order, in one frame.
    for (SceneObject* o : {kids[5], lone, kids[0], kids[7], grandchild, kids[3]}) h.GetWorld().Destroy(o);
    h.Step();
    std::vector<std::string> left;
    for (size_t i = 0; i < parent->ChildCount(); ++i) left.push_back(parent->Child(i)->Name());
    // Of K0 to K7, numbers 5, 0, 7 and 3 were destroyed. The rest must keep their order, so a
    // removal that swaps the last child into the gap would fail here.
    EXPECT_EQ(left, (std::vector<std::string>{"K1", "K2", "K4", "K6"}));
    EXPECT_EQ(kids[2]->ChildCount(), 0u);
    Scene& scene = h.GetWorld().ActiveScene();
    // Parent, Lone and Other were the roots and Lone is gone. This must hold before Root(1) is
    // asked for.
    ASSERT_EQ(scene.RootCount(), 2u);
    EXPECT_EQ(scene.Root(0), parent);
    EXPECT_EQ(scene.Root(1), other);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(goneGrandchild);
    // Parent still has four children. A root count of zero afterwards shows that they did not turn
    // into roots when it went.
    h.GetWorld().Destroy(parent);
    h.GetWorld().Destroy(other);
    h.Step();
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(Hierarchy, SetParentKeepsWorldPoseOrLocalValues) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale(2);
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    SceneObject* kept = SceneObject::Create("Kept");
    kept->GetTransform().SetLocalPosition({1, 1, 0});
    // With true the world pose stays and the local values are worked out anew. From the parent at
    // (10, 0), the point (1, 1) is (-9, 1) away; turned back by 90 degrees that is (1, 9), and
    // halved for the scale it is (0.5, 4.5).
    kept->SetParent(parent, true);
    Vector3 w = kept->GetTransform().Position();
    EXPECT_NEAR(w.x, 1, 1e-4);
    EXPECT_NEAR(w.y, 1, 1e-4);
    EXPECT_NEAR(kept->GetTransform().LossyScale().x, 1, 1e-5);

    SceneObject* local = SceneObject::Create("Local");
    local->GetTransform().SetLocalPosition({1, 0, 0});
    local->SetParent(parent, false);
    w = local->GetTransform().Position();
    EXPECT_NEAR(w.x, 10, 1e-4);  // (1,0) scaled by 2 and turned 90 degrees: (0, 2) from the parent
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(local->GetTransform().EulerAngles().z, 90, 1e-3);

    // A cycle is refused.
    h.Logs().Clear();
    // Local already sits under Parent, so this would close a loop and walks up or down the tree
    // would not end.
    parent->SetParent(local);
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "own descendant"));
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveParentDisables) {
    SceneObject* off = SceneObject::Create("Off");
    off->SetActive(false);
    SceneObject* o = SceneObject::Create("Mover");
    auto* p = o->AddComponent<TestProbe>();
    // Mover itself stays switched on; only its new parent is off. No frame runs before the checks,
    // so OnDisable has to be called within SetParent.
    o->SetParent(off);
    EXPECT_FALSE(p->IsActiveAndEnabled());
    EXPECT_EQ(coretest::Journal().back(), "probe:OnDisable");
}

TEST_F(Hierarchy, NamesTagsAndTextForm) {
    SceneObject* o = SceneObject::Create("Button");
    auto* p = o->AddComponent<TestProbe>();
    // A component has no name of its own: setting it renames the object that holds it, and both
    // text forms show the new name.
    p->SetName("Renamed");
    EXPECT_EQ(o->Name(), "Renamed");
    EXPECT_EQ(p->ToString(), "Renamed (TestProbe)");
    EXPECT_EQ(o->ToString(), "Renamed (SceneObject)");
    o->SetTag("Target");
    EXPECT_EQ(h.GetWorld().FindObjectsWithTag("Target"), std::vector<SceneObject*>{o});
    EXPECT_NE(p->InstanceId(), o->InstanceId());
}

TEST_F(Hierarchy, EulerAnglesRoundTrip) {
    struct Case {
        // Angles come back in the range from 0 up to 360, so -90 reads as 270, -270 as 90, and 450
        // as 450 - 360 = 90. The case with three different angles fails if the two conversions
        // disagree on the order of the axes.
        Vector3 in, out;
    } cases[] = {{{0, 0, 90}, {0, 0, 90}}, {{0, 0, -90}, {0, 0, 270}}, {{30, 40, 50}, {30, 40, 50}},
                 {{0, -270, 0}, {0, 90, 0}}, {{0, 0, 450}, {0, 0, 90}}};
    for (auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3);
        EXPECT_NEAR(e.y, c.out.y, 1e-3);
        EXPECT_NEAR(e.z, c.out.z, 1e-3);
    }
}

}  // namespace
