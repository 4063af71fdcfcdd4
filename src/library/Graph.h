#pragma once
// Graph: a weighted graph keyed by text ids, with Dijkstra's shortest path. Vertex: a component
// that makes its scene object a graph node; its neighbours, set by the designers, become an edge
// table weighted by distance, and it can lay a dotted line to each of them.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur::Dijkstras {

/// Neighbour id to edge weight. Shared: the graph keeps the very tables it is given.
using EdgeTable = engine::OrderedMap<std::string, int>;

class Graph {
public:
    /// Adds the vertex or replaces its table (kept by reference, not copied).
    void addEdges(const std::string& pID, std::shared_ptr<EdgeTable> pEdges);
    /// Empties every stored table (the tables that were handed in); the vertices stay.
    void clearEdges();
    /// The ids of a shortest route from pStart to pFinish, both included; empty when there is none.
    std::vector<std::string> getShortestPath(const std::string& pStart, const std::string& pFinish) const;

    const engine::OrderedMap<std::string, std::shared_ptr<EdgeTable>>& Vertices() const { return vertices_; }

private:
    engine::OrderedMap<std::string, std::shared_ptr<EdgeTable>> vertices_;
};

}  // namespace RUzevivur::Dijkstras

namespace RUzevivur::GraphEditor {

class Vertex : public ZBBehaviour {
    ENGINE_TYPE(Vertex, ZBBehaviour)
public:
    static constexpr float LinkDotDensity = 3.1f;

    engine::Vector2 centerPoint{};
    engine::Template* linkPrefab = nullptr;
    bool linkDrawnAtRuntime = false;

    static void Reflect(engine::TypeBuilder<Vertex>& t);

    /// The linked vertices (a neighbour destroyed since reads empty).
    const std::vector<engine::Ref<Vertex>>& Neighbors() const { return neighbors_; }
    const std::shared_ptr<Dijkstras::EdgeTable>& Edges() const { return edges_; }
    void SetEdges(std::shared_ptr<Dijkstras::EdgeTable> edges) { edges_ = std::move(edges); }
    const std::vector<std::string>& NeighborsTempName() const { return neighborsTempName_; }
    void SetNeighborsTempName(std::vector<std::string> names) { neighborsTempName_ = std::move(names); }
    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    static engine::SceneObject* LinkContainer() { return linkContainer_.Get(); }
    static void SetLinkContainer(engine::SceneObject* container) { linkContainer_ = container; }

    /// Adds vertex unless it is already there or is this vertex.
    void AddNeighbors(Vertex* vertex);
    void RemoveNeighbors(Vertex* vertex);
    /// The object's world (x, y) plus centerPoint.
    engine::Vector2 GetPosition() const;
    engine::Vector2 GetLocalPosition() const;
    float GetDistanceWith(const Vertex& pVertex) const;
    /// A new table: each neighbour's Id to its distance rounded (halves to even) times 100.
    void CalculateEdges();
    /// Destroys every dot under LinkContainer and forgets the links drawn.
    static void ClearLinks();
    /// Lays the dotted links to the neighbours not drawn yet from the other side.
    void DrawLink();

    /// The object's name; "" once the object is gone.
    std::string ToString() const;

private:
    std::vector<engine::Ref<Vertex>> neighbors_;
    std::shared_ptr<Dijkstras::EdgeTable> edges_ = std::make_shared<Dijkstras::EdgeTable>();
    std::vector<std::string> neighborsTempName_;
    std::string id_;
    static inline std::vector<std::string> linksDrawn_;
    static inline engine::Ref<engine::SceneObject> linkContainer_;
};

}  // namespace RUzevivur::GraphEditor
