#pragma once
// GraphManager: the stage graph of the map scene. It knows each stage's vertex and button, moves
// the stage states along the links (a complete stage opens its neighbours; a stage that is no
// fight is passed through at once), draws every button in its state and answers shortest paths.

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/Graph.h"

namespace Map {

class MainMap;
class StageButton;
class StageData;
class StagesState;

class GraphManager : public engine::Service {
public:
    using InjectConstructor = void(StagesState&, StageData&);
    GraphManager(StagesState& stagesState, StageData& stagesData);
    GraphManager(const GraphManager&) = delete;
    GraphManager& operator=(const GraphManager&) = delete;
    ~GraphManager();

    /// Names each vertex after its object, records the vertices and their buttons in array order
    /// and subscribes the map's three handlers to each button. A stage object without a button or
    /// a stage definition is logged and left out.
    void Start(MainMap& mainMap, const std::vector<RUzevivur::GraphEditor::Vertex*>& vertices);
    /// Unsubscribes what Start subscribed.
    void Stop();

    RUzevivur::GraphEditor::Vertex* Get(const std::string& id) const;
    StageButton* Button(const std::string& id) const;
    std::vector<std::string> GetPath(const std::string& from, const std::string& to) const;
    const RUzevivur::Dijkstras::Graph& Graph() const { return graph_; }
    const engine::OrderedMap<std::string, engine::Ref<RUzevivur::GraphEditor::Vertex>>& Vertices() const {
        return vertices_;
    }

    /// One pass in hierarchy order: unlock animations, neighbours of complete stages opened,
    /// buttons drawn with their skulls; then the newly completed stage is forgotten and the
    /// shortest-path graph takes the new edges.
    void UpdateGraph();

private:
    void unlockEdges(const RUzevivur::GraphEditor::Vertex& vertex);

    engine::OrderedMap<std::string, engine::Ref<RUzevivur::GraphEditor::Vertex>> vertices_;
    engine::OrderedMap<std::string, engine::Ref<StageButton>> stageBtns_;
    RUzevivur::Dijkstras::Graph graph_;
    engine::Ref<MainMap> mainMap_;
    engine::ServiceRef<StagesState> stagesState_;
    engine::ServiceRef<StageData> stagesData_;
};

}  // namespace Map
