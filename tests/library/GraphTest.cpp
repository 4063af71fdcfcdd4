// The weighted graph's shortest paths and the vertices' edges and dotted links.

#include "LibraryFixture.h"
#include "library/Graph.h"

using namespace RUzevivur;
using Dijkstras::EdgeTable;
using Dijkstras::Graph;
using engine::SceneObject;
using GraphEditor::Vertex;
using librarytest::LibraryTest;
using Path = std::vector<std::string>;

namespace {

// The table comes back by shared pointer so that a test can keep its own hold on what it hands to
// a graph and look at it afterwards.
std::shared_ptr<EdgeTable> Edges(std::initializer_list<std::pair<const std::string, int>> edges) {
    auto t = std::make_shared<EdgeTable>();
    for (auto& [k, w] : edges) t->Set(k, w);
    return t;
}

class LibraryGraphs : public LibraryTest {
protected:
    // The object's name doubles as the vertex id, and that id is the key in the neighbours' edge
    // tables, so the names within one test have to differ.
    Vertex* MakeVertex(const std::string& name, engine::Vector3 pos) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(pos);
        Vertex* v = o->AddComponent<Vertex>();
        v->SetId(name);
        return v;
    }
};

TEST_F(LibraryGraphs, ShortestPathsBothWaysAndToItself) {
    Graph g;
    g.addEdges("A", Edges({{"B", 300}, {"C", 700}}));
    g.addEdges("B", Edges({{"A", 300}, {"C", 200}}));
    g.addEdges("C", Edges({{"A", 700}, {"B", 200}}));
    // The direct edge from A to C costs 700 while the way through B costs 300 + 200 = 500, so the
    // path with more stops wins.
    EXPECT_EQ(g.getShortestPath("A", "C"), (Path{"A", "B", "C"}));
    EXPECT_EQ(g.getShortestPath("C", "A"), (Path{"C", "B", "A"}));
    EXPECT_EQ(g.getShortestPath("B", "B"), (Path{"B"}));
    EXPECT_EQ(g.getShortestPath("A", "B"), (Path{"A", "B"}));
}

TEST_F(LibraryGraphs, NoRouteGivesAnEmptyPath) {
    Graph g;
    auto a = Edges({{"B", 1}});
    g.addEdges("A", a);
    g.addEdges("B", Edges({{"A", 1}}));
    g.addEdges("Island", Edges({}));
    // Island is known to the graph but has no edges and appears in no other table, whereas Nowhere
    // was never added; both cases give an empty path.
    EXPECT_TRUE(g.getShortestPath("A", "Island").empty());
    EXPECT_TRUE(g.getShortestPath("Island", "A").empty());
    EXPECT_TRUE(g.getShortestPath("Nowhere", "A").empty());

    g.clearEdges();  // empties the very tables handed in
    EXPECT_TRUE(a->empty());
    EXPECT_TRUE(g.getShortestPath("A", "B").empty());
    // Reaching the start itself needs no edge, so this path survives the clearing that removed the
    // route to B.
    EXPECT_EQ(g.getShortestPath("A", "A"), (Path{"A"}));
}

TEST_F(LibraryGraphs, EdgeWeightsGrowWithDistanceRoundedHalfToEven) {
    Vertex* a = MakeVertex("A", {0, 0, 0});
    Vertex* b = MakeVertex("B", {2.5f, 0, 0});
    Vertex* c = MakeVertex("C", {0, 3.5f, 0});
    a->AddNeighbors(b);
    a->AddNeighbors(c);
    a->AddNeighbors(b);  // once only
    a->AddNeighbors(a);  // never itself
    ASSERT_EQ(a->Neighbors().size(), 2u);
    auto before = a->Edges();
    a->CalculateEdges();
    EXPECT_NE(a->Edges(), before);  // a new table: one already handed to a graph stays as it was
    // The distance is rounded to a whole number and scaled by 100: 2.5 lies halfway and goes to
    // the even 2, giving 200, while 3.5 goes to 4, giving 400.
    EXPECT_EQ(a->Edges()->At("B"), 200);
    EXPECT_EQ(a->Edges()->At("C"), 400);
    b->centerPoint = {1, 0};
    a->CalculateEdges();
    EXPECT_EQ(a->Edges()->At("B"), 400);  // 3.5 apart once B's offset counts
    a->RemoveNeighbors(c);
    EXPECT_EQ(a->Neighbors().size(), 1u);

    Graph g;
    for (Vertex* v : {a, b, c}) {
        v->CalculateEdges();
        g.addEdges(v->Id(), v->Edges());
    }
    // The route back needs an edge in B's own table, so the link is added on B, its edges are
    // recalculated and the new table goes to the graph under the same id.
    b->AddNeighbors(a);
    b->CalculateEdges();
    g.addEdges("B", b->Edges());
    EXPECT_EQ(g.getShortestPath("B", "A"), (Path{"B", "A"}));
}

TEST_F(LibraryGraphs, DotsLieEvenlyBetweenLinkedVerticesAndEachLinkIsDrawnOnce) {
    auto* dot = engine::Resources::LoadTemplate("RUzevivur/LinkDot");
    ASSERT_NE(dot, nullptr);
    SceneObject* container = SceneObject::Create("Links");
    Vertex::SetLinkContainer(container);
    Vertex::ClearLinks();
    Vertex* a = MakeVertex("A", {0, 0, 0});
    // B lies exactly 1 away from A, since 0.36 + 0.64 = 1. Four dots cut that into five equal
    // parts, so dot 0 is expected at a fifth of the way, (0.12, 0.16).
    Vertex* b = MakeVertex("B", {0.6f, 0.8f, 0});
    a->linkPrefab = b->linkPrefab = dot;
    a->AddNeighbors(b);
    b->AddNeighbors(a);
    a->DrawLink();
    b->DrawLink();  // drawn from the other side already
    ASSERT_EQ(container->ChildCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        float k = static_cast<float>(i + 1) / 5;
        engine::Vector3 p = container->Child(i)->GetTransform().Position();
        EXPECT_NEAR(p.x, 0.6f * k, 0.006f);
        EXPECT_NEAR(p.y, 0.8f * k, 0.006f);
    }
    // Clearing empties the container by the next step and also forgets which links were drawn,
    // otherwise the second DrawLink from A would add nothing.
    Vertex::ClearLinks();
    H().Step();
    EXPECT_EQ(container->ChildCount(), 0u);
    a->DrawLink();
    H().Step();
    EXPECT_EQ(container->ChildCount(), 4u);

    EXPECT_EQ(a->ToString(), "A");
    engine::Ref<Vertex> ref = a;
    H().GetWorld().Destroy(&a->Owner());
    // The reference reads empty straight after the destruction, with no step in between.
    EXPECT_FALSE(ref);
}

}  // namespace
