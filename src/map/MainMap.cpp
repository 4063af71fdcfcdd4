/*
 * Runs the map scene from loading until a stage click leaves it. Awake fills the stage table while
 * it is still empty and may leave the scene to the boot chain, in which case Start returns before
 * it changes, draws or saves a stage. Otherwise Start adjusts stage states, hands the vertices to
 * the graph manager and then asks it for a graph pass, which works on what was handed over. The
 * graph manager also subscribes the three stage handlers to the buttons; they find the stage
 * record again through the vertex on the button's object.
 */
#include "map/MainMap.h"

#include "engine/core/Reflect.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Injection.h"
#include "services/KartridgeAPI.h"
#include "state/ItemState.h"
#include "library/Graph.h"
#include "library/ZBDebug.h"
#include "map/ChapterManager.h"
#include "map/Cloud.h"
#include "map/GraphBuilder.h"
#include "map/GraphManager.h"
#include "map/MapUI.h"
#include "map/StageButton.h"
#include "state/StageData.h"
#include "state/StageDataBehaviour.h"
#include "state/StagesState.h"
#include "persistence/SaveManager.h"
#include "presentation/Music.h"
#include "scenes/Dialog.h"
#include "state/DialogState.h"
#include "scenes/MercHelper.h"
#include "state/MercState.h"
#include "ui/PopupItem.h"

ENGINE_REGISTER(Map::MainMap)
ENGINE_INJECT(Map::MainMap)
ENGINE_REGISTER(Map::MapInstaller)

namespace Map {

using RUzevivur::GraphEditor::GraphBuilder;
using RUzevivur::GraphEditor::Vertex;

void MapInstaller::InstallBindings(engine::DiContainer& c) { c.Bind<GraphManager>().AsSingle(); }

void MainMap::Reflect(engine::TypeBuilder<MainMap>& t) {
    t.Field("ui", &MainMap::ui)
        .Field("chapterManager", &MainMap::chapterManager)
        .Field("boxColliderEditor", &MainMap::boxColliderEditor);
}

void MainMap::Init(StagesState& stagesState, GraphManager& graphManager,
                   RUzevivur::IScenesManager<ScenesId>& gameManager, Merc::MercState& mercState, ItemState& itemState,
                   engine::Ref<RUzevivur::UI::PopupItem> popupItem, engine::Ref<Dialog> dialog,
                   DialogState& dialogState) {
    // The services are unset until this has run, so the methods below test each one before using
    // it.
    stagesState_ = &stagesState;
    graphManager_ = &graphManager;
    gameManager_ = &gameManager;
    mercState_ = &mercState;
    itemState_ = &itemState;
    popupItem_ = popupItem;
    dialog_ = dialog;
    dialogState_ = &dialogState;
}

GraphBuilder* MainMap::StagesRoot() {
    engine::Scene& scene = engine::World::Current().ActiveScene();
    // The root objects are searched in scene order and the first builder found wins.
    for (size_t i = 0; i < scene.RootCount(); ++i)
        if (GraphBuilder* b = scene.Root(i)->GetComponentInChildren<GraphBuilder>(true)) return b;
    return nullptr;
}

void MainMap::Awake() {
    if (Awaken()) return;
    MainBase::Awake();
    // The table is filled only while it has no data or no records, so coming back to the map keeps
    // the records already stored.
    if (stagesData && (!stagesData->Data() || stagesData->Data()->empty())) {
        GraphBuilder* root = StagesRoot();
        if (!root) engine::Log::Error("The map scene has no stage root (GraphBuilder): the stage table stays empty", this);
        std::vector<StageDataBehaviour*> definitions;
        if (root) definitions = root->Owner().GetComponentsInChildren<StageDataBehaviour>(true);
        // This is reached without a stage root too; the list of definitions is then empty.
        stagesData->StoreBehaviourData(definitions, "Scenes/" + engine::World::Current().ActiveScene().Name() + ".json");
        // Loaded by the boot chain (or starting it): the scene is left at once, so it must not
        // start (its save would fill the slot the title is about to use).
        const bool chainRunning = bootedFrom() != ScenesId::None;
        checkBoot();
        // The boot origin is read before and after checkBoot. The first reading catches a chain
        // that was already running, the second one that checkBoot itself has started.
        leavingForBoot_ = chainRunning || bootedFrom() != ScenesId::None;
    }
}

void MainMap::Start() {
    MainBase::Start();
    // While the boot chain runs the scene is left at once: the map starts when it comes back.
    if (leavingForBoot_ || bootedFrom() != ScenesId::None || !stagesState_ || !graphManager_ || !stagesData) return;
    if (KartridgeAPI* kartridge = KartridgeAPI::Instance()) kartridge->SubmitAllStat();

    // The story-locked first fight of a chapter opens once the Barman has given its quest.
    for (int n = 1; n <= stagesData->TotalNbChapter(); ++n)
        if (dialogState_ && dialogState_->HasGivenQuest(n))
            stagesState_->SetState(stagesData->GetFirstFightFromChapter(n), StageState::Unlocked);

    std::vector<Vertex*> vertices;
    if (GraphBuilder* root = StagesRoot()) {
        // Only vertices enter the graph, so a definition without one could never be reached; the
        // loop below reports it and goes on.
        vertices = root->AllVertices();
        for (const StageDataBehaviour* d : root->Owner().GetComponentsInChildren<StageDataBehaviour>(true))
            if (!d->GetComponent<Vertex>())
                engine::Log::Error("The map stage '" + d->Owner().Name() + "' has no vertex: it is left out of the graph", d);
    }
    // This has to precede UpdateGraph, since it names the vertices and records their buttons.
    // Without a stage root it receives an empty list.
    graphManager_->Start(*this, vertices);

    // The id must be read before UpdateGraph, which forgets the newly completed stage at the end
    // of its pass.
    const std::string newly = stagesState_->NewlyCompletetedStage();
    if (!newly.empty())
        if (const StageDataStru* record = stagesData->Get(newly); record && record->StoryBoss()) {
            const std::string& chapter = record->Chapter();
            // The number comes from the last character of the chapter: '3' - '0' is 3, which leads
            // to the item name QuestItem3. An empty chapter gives 0, and a name that matches no
            // ItemId pops nothing.
            const int c = chapter.empty() ? 0 : chapter.back() - '0';
            if (itemState_ && itemState_->CheckNewQuestItem(c))
                if (auto id = engine::TryToEnum<ItemId>("QuestItem" + std::to_string(c)))
                    if (RUzevivur::UI::PopupItem* popup = popupItem_.Get()) popup->Pop(*id);
        }

    // The pass comes after the quest unlocks above, so it already sees those stages as unlocked.
    graphManager_->UpdateGraph();
    if (engine::BoxCollider2D* box = boxColliderEditor.Get()) box->SetEnabled(false);
    if (mercState_) Merc::MercHelper::CheckMercEnd(*mercState_, dialog_.Get());
    if (ChapterManager* chapters = chapterManager.Get()) chapters->Setup();
    Music::Play(Music::Map, false);
    Music::Fade(1, 2);
    // Saving after the graph pass means that the states it moved are in place when the save is
    // made.
    if (saveManager) saveManager->Save();
    if (MapUI* overlay = ui.Get()) overlay->UpdateAlerts();
}

void MainMap::OnDestroy() {
    // The stage buttons hold handlers that lead to this object, so they are unsubscribed before
    // the base class tears down.
    if (graphManager_) graphManager_->Stop();
    MainBase::OnDestroy();
}

namespace {
// The vertex id serves as the stage id, because GraphManager::Start names each vertex after its
// object. A null button or one without a vertex yields an empty id.
std::string StageIdOf(RUzevivur::UI::ZBButton* button) {
    if (!button) return {};
    if (const Vertex* v = button->GetComponent<Vertex>()) return v->Id();
    return {};
}
}  // namespace

void MainMap::OnEnterStage(RUzevivur::UI::ZBButton* button) {
    const StageDataStru* record = stagesData ? stagesData->Get(StageIdOf(button)) : nullptr;
    if (!record) return;
    if (MapUI* overlay = ui.Get()) {
        // The button's own position is passed on; MapUI applies the vertical offset.
        const engine::Vector3 p = button->GetTransform().Position();
        overlay->DisplayTitle("Stage/" + record->Id(), p.x, p.y);
    }
}

void MainMap::OnExitStage(RUzevivur::UI::ZBButton*) {
    if (MapUI* overlay = ui.Get()) overlay->HideTitle();
}

void MainMap::OnClickStage(RUzevivur::UI::ZBButton* button) {
    const StageDataStru* record = stagesData ? stagesData->Get(StageIdOf(button)) : nullptr;
    if (!record || !stagesState_) return;
    const std::string id = record->Id();
    // The location is set before the checks below, so it changes even when the fight is refused or
    // the stage has no scene to open.
    stagesState_->SetLocation(id);
    const bool devKey = RUzevivur::ZBDebug::IsPressing();
    if (record->Combat()) {
        // A stage whose fight could never end or be shown is refused: the player stays here.
        if (std::string fault = record->Fault(); !fault.empty()) {
            engine::Log::Error(record->Source() + ": " + fault + "; the fight does not start", this);
            return;
        }
        // With the key held the fight is skipped and counted as won. Both the state and the newly
        // completed id must be set before UpdateGraph, which opens the neighbours from them and
        // then forgets the id.
        if (devKey) {
            stagesState_->SetState(id, StageState::Complete);
            stagesState_->SetNewlyCompletetedStage(id);
            if (graphManager_) graphManager_->UpdateGraph();
            for (CloudManager* m : engine::World::Current().FindObjectsOfType<CloudManager>(true)) m->EnableDetection();
            return;
        }
        if (gameManager_) gameManager_->NavigateTo(ScenesId::Combat, true, -1, -1);
        return;
    }
    // A stage that is no fight and has no target scene only moves the location, and holding the
    // key has the same effect on one that has a scene.
    if (record->TargetScene() == ScenesId::None || devKey) return;
    if (gameManager_) gameManager_->NavigateTo(record->TargetScene(), true, -1, -1);
}

}  // namespace Map
