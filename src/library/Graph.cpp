/*
 * Searches for shortest routes over vertices that hold integer-weighted edge tables, and turns
 * scene objects into such vertices. A vertex needs its neighbours linked and their ids set before
 * CalculateEdges builds its table; that table then goes to the graph under the vertex's own id,
 * since the search matches edges to vertices by id. Tables are shared with the graph, not copied.
 * The list of drawn links and the dot container are static, so all vertices work on the same ones.
 */
#include "library/Graph.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "library/Maths.h"
#include "library/ZBExtWorldObject.h"

ENGINE_REGISTER(RUzevivur::GraphEditor::Vertex)

void RUzevivur::GraphEditor::Vertex::Reflect(engine::TypeBuilder<RUzevivur::GraphEditor::Vertex>& t) {
    t.Field("centerPoint", &Vertex::centerPoint)
        .Field("linkPrefab", &Vertex::linkPrefab)
        .Field("neighbors", &Vertex::neighbors_)
        .Field("linkDrawnAtRuntime", &Vertex::linkDrawnAtRuntime);
}

namespace RUzevivur::Dijkstras {

void Graph::addEdges(const std::string& pID, std::shared_ptr<EdgeTable> pEdges) {
    // A null table is stored as an empty one, because clearEdges and getShortestPath dereference
    // every table unchecked.
    vertices_.Set(pID, pEdges ? std::move(pEdges) : std::make_shared<EdgeTable>());
}

void Graph::clearEdges() {
    for (auto& [id, table] : vertices_) table->Clear();
}

std::vector<std::string> Graph::getShortestPath(const std::string& pStart, const std::string& pFinish) const {
    constexpr int None = INT_MAX;  // no distance yet
    // Vertices by index, so that the repeated sorts compare integers rather than look texts up.
    const size_t n = vertices_.size();
    std::vector<const std::string*> ids;
    // The keys are views into the ids held by vertices_, valid because nothing changes the map
    // during the search.
    std::unordered_map<std::string_view, int> indexOf;
    ids.reserve(n);
    for (auto& [id, table] : vertices_) {
        indexOf.emplace(id, static_cast<int>(ids.size()));
        ids.push_back(&id);
    }
    std::vector<int> distance(n, None), previous(n, -1), open(n);
    for (size_t i = 0; i < n; ++i) {
        open[i] = static_cast<int>(i);
        if (*ids[i] == pFinish) distance[i] = 0;
    }
    // Rooted at the finish: the route read back from the start follows the stored edges backwards.
    while (!open.empty()) {
        // Equal distances come out in no promised order, so callers can't rely on which of several
        // equally short routes they get.
        std::sort(open.begin(), open.end(), [&](int a, int b) { return distance[a] < distance[b]; });
        int nearest = open.front();
        open.erase(open.begin());
        int d = distance[nearest];
        // Weights must not be negative: a vertex taken from open then has its final distance, and
        // the finish keeps previous -1, which ends the walk below. With start equal to finish the
        // path is that one id.
        if (*ids[nearest] == pStart && d < None) {
            std::vector<std::string> path;
            for (int current = nearest; previous[current] != -1; current = previous[current])
                path.push_back(*ids[current]);
            path.push_back(pFinish);
            return path;
        }
        // The list is sorted, so if the nearest vertex has no distance, none of the rest can be
        // reached.
        if (d == None) break;
        // With A's table listing B and B's empty, the route from B to A is {B, A}, but from A to B
        // there is none. Two-way links need an entry in both tables.
        for (auto& [neighbour, weight] : *vertices_.At(*ids[nearest])) {
            auto it = indexOf.find(neighbour);
            if (it == indexOf.end()) continue;  // an edge to an id that is no vertex
            // Summed in 64 bits so that a large weight can't overflow; whatever passes the
            // comparison fits an int again.
            long long candidate = static_cast<long long>(d) + weight;
            if (candidate < distance[it->second]) {
                distance[it->second] = static_cast<int>(candidate);
                previous[it->second] = nearest;
            }
        }
    }
    return {};
}

}  // namespace RUzevivur::Dijkstras

namespace RUzevivur::GraphEditor {

using engine::Vector2;
using engine::Vector3;

// Links one way only; the other vertex needs its own call.
void Vertex::AddNeighbors(Vertex* vertex) {
    if (!vertex || vertex == this) return;
    for (auto& n : neighbors_)
        if (n.Get() == vertex) return;
    neighbors_.emplace_back(vertex);
}

void Vertex::RemoveNeighbors(Vertex* vertex) {
    for (auto it = neighbors_.begin(); it != neighbors_.end(); ++it)
        if (it->Get() == vertex) {
            neighbors_.erase(it);
            return;
        }
}

Vector2 Vertex::GetPosition() const {
    Vector3 p = Owner().GetTransform().Position();
    return {p.x + centerPoint.x, p.y + centerPoint.y};
}

Vector2 Vertex::GetLocalPosition() const {
    Vector3 p = Owner().GetTransform().LocalPosition();
    return {p.x, p.y};
}

float Vertex::GetDistanceWith(const Vertex& pVertex) const {
    return Vector2::Distance(GetPosition(), pVertex.GetPosition());
}

void Vertex::CalculateEdges() {
    auto table = std::make_shared<Dijkstras::EdgeTable>();
    // Rounding comes before the multiplication: a distance of 2.5 gives 200, 3.5 gives 400, and
    // 0.4 gives 0. A graph holding the previous table doesn't see the new one until addEdges is
    // called again.
    for (auto& ref : neighbors_)
        if (Vertex* n = ref.Get())
            table->Set(n->Id(), static_cast<int>(engine::format::RoundHalfEven(GetDistanceWith(*n))) * 100);
    edges_ = std::move(table);
}

void Vertex::ClearLinks() {
    if (engine::SceneObject* container = linkContainer_.Get()) ZBExtWorldObject::Clear(*container);
    linksDrawn_.clear();
}

void Vertex::DrawLink() {
    const std::string& self = Owner().Name();
    for (auto& ref : neighbors_) {
        Vertex* n = ref.Get();
        if (!n) continue;
        std::string key = n->Owner().Name() + self;
        // Both name orders are recorded: after A draws to B the list holds "BA" and "AB", so B's
        // own call finds "AB" and skips. This relies on object names that tell the pairs apart.
        if (std::find(linksDrawn_.begin(), linksDrawn_.end(), key) != linksDrawn_.end()) continue;
        linksDrawn_.push_back(key);
        linksDrawn_.push_back(self + n->Owner().Name());
        if (!linkPrefab) continue;
        Vector3 start = Owner().GetTransform().Position();
        Vector3 end = n->Owner().GetTransform().Position();
        // Distance 2 gives 6.2, so m is 6 and seven dots sit at 1/8 to 7/8 of the way, leaving
        // both ends free.
        int m = static_cast<int>(Vector2::Distance(start.XY(), end.XY()) * LinkDotDensity);
        for (int k = 1; k <= m + 1; ++k) {
            engine::SceneObject* dot = engine::Instantiate(*linkPrefab, linkContainer_.Get());
            if (!dot) break;
            Vector3 at = start + (end - start) * (static_cast<float>(k) / static_cast<float>(m + 2));
            // The jitter takes three draws per dot from the shared random generator, so drawing
            // links shifts later random results.
            dot->GetTransform().SetPosition(at + Maths::RandVector3() * 0.005f);
        }
    }
}

std::string Vertex::ToString() const { return IsAlive() ? Owner().Name() : std::string(); }

}  // namespace RUzevivur::GraphEditor
