/*
 * Ties the stage objects of a loaded map to the saved stage states. Start indexes vertices and
 * buttons by object name and connects the buttons to the MainMap; Stop undoes both. UpdateGraph
 * then spreads unlocking outward from completed stages, refreshes the buttons and rebuilds the
 * edges that GetPath searches.
 */
#include "map/GraphManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "map/MainMap.h"
#include "map/StageButton.h"
#include "state/StageData.h"
#include "state/StageDataBehaviour.h"
#include "state/StagesState.h"

namespace Map {

using RUzevivur::GraphEditor::Vertex;

GraphManager::GraphManager(StagesState& stagesState, StageData& stagesData)
    : stagesState_(stagesState), stagesData_(stagesData) {}

GraphManager::~GraphManager() { Stop(); }

// Stopping first keeps a second Start from connecting the handlers twice. Names serve as keys in
// both tables, so they must be unique among the stages.
void GraphManager::Start(MainMap& mainMap, const std::vector<Vertex*>& vertices) {
    Stop();
    mainMap_ = &mainMap;
    for (Vertex* v : vertices) {
        if (!v) continue;
        const std::string& name = v->Owner().Name();
        StageButton* button = v->GetComponent<StageButton>();
        if (!button || !v->GetComponent<StageDataBehaviour>()) {
            engine::Log::Error("The map stage '" + name + "' has no " + (button ? "stage definition" : "stage button") +
                                   ": it is left out of the graph",
                               v);
            continue;
        }
        v->SetId(name);
        vertices_.Set(name, v);
        stageBtns_.Set(name, button);
        button->Entered.Add(&mainMap, &MainMap::OnEnterStage);
        button->Exited.Add(&mainMap, &MainMap::OnExitStage);
        button->Released.Add(&mainMap, &MainMap::OnClickStage);
    }
}

// The handlers are removed while stageBtns_ still lists the buttons, so the tables are cleared
// last. If the map is already gone there is nothing to disconnect, and a repeated call finds empty
// tables.
void GraphManager::Stop() {
    if (MainMap* map = mainMap_.Get())
        for (const auto& [id, ref] : stageBtns_)
            if (StageButton* b = ref.Get()) {
                b->Entered.Remove(map, &MainMap::OnEnterStage);
                b->Exited.Remove(map, &MainMap::OnExitStage);
                b->Released.Remove(map, &MainMap::OnClickStage);
            }
    mainMap_ = nullptr;
    vertices_.Clear();
    stageBtns_.Clear();
}

Vertex* GraphManager::Get(const std::string& id) const {
    const engine::Ref<Vertex>* v = vertices_.Find(id);
    return v ? v->Get() : nullptr;
}

StageButton* GraphManager::Button(const std::string& id) const {
    const engine::Ref<StageButton>* b = stageBtns_.Find(id);
    return b ? b->Get() : nullptr;
}

// Answers from the edges gathered by the last UpdateGraph, so later changes to the vertices don't
// show until it runs again.
std::vector<std::string> GraphManager::GetPath(const std::string& from, const std::string& to) const {
    return graph_.getShortestPath(from, to);
}

void GraphManager::UpdateGraph() {
    for (const auto& [id, ref] : vertices_)
        if (Vertex* v = ref.Get()) v->CalculateEdges();
    // Taken once before the loop, so stages that unlockEdges completes on the way don't alter the
    // skulls within this pass.
    const std::string highest = stagesState_->GetHighestStage(StageState::Complete);
    for (const auto& [id, ref] : vertices_) {
        Vertex* v = ref.Get();
        StageButton* button = Button(id);
        if (!v || !button) continue;
        const StageState before = stagesState_->GetState(id);
        if (before == StageState::Unlocked)
            button->UnlockAnimation();
        else if (before == StageState::Complete)
            unlockEdges(*v);
        // The state is read again because unlockEdges may have changed it since it was stored in
        // before.
        button->UpdateState(stagesState_->GetState(id), stagesState_->GetStageSkull(id, highest));
    }
    stagesState_->SetNewlyCompletetedStage("");
    // Clearing first lets UpdateGraph run repeatedly without piling up old edges.
    graph_.clearEdges();
    for (const auto& [id, ref] : vertices_)
        if (Vertex* v = ref.Get()) graph_.addEdges(id, v->Edges());
}

// Opens the locked neighbours of a completed stage. A stage without combat is completed at once
// and passes the unlocking on: from completed A through fishing spot F to combat stage B, F
// becomes Complete and B stays Unlocked. The state is set before the recursion and only Locked
// stages are handled, so loops in the graph end.
void GraphManager::unlockEdges(const Vertex& vertex) {
    for (const engine::Ref<Vertex>& ref : vertex.Neighbors()) {
        const Vertex* n = ref.Get();
        if (!n) {
            engine::Log::Error("The map stage '" + vertex.Owner().Name() + "' links to a missing vertex", &vertex);
            continue;
        }
        const std::string& id = n->Owner().Name();
        if (stagesState_->GetState(id) != StageState::Locked) continue;
        const StageDataStru* record = stagesData_->Get(id);
        if (!record) {
            engine::Log::Error("The map stage '" + id + "' has no record in the stage table", n);
            continue;
        }
        // A story-locked stage stays Locked, and the unlocking doesn't pass through it to the
        // stages behind.
        if (record->StoryLocked()) continue;
        stagesState_->SetState(id, StageState::Unlocked);
        if (!record->Combat()) {
            stagesState_->SetState(id, StageState::Complete);
            unlockEdges(*n);
        }
    }
}

}  // namespace Map
