#pragma once
// MainMap: the world map scene's controller. The first time the map comes up in a run it stores
// the stage definitions of its scene into the stage table (and goes on with the boot chain). At
// each start it unlocks the first fight of each chapter whose quest was given, grants a beaten
// story boss's quest item, moves the stage states along the graph, ends a finished mercenary
// contract, frames the chapters, plays its music and saves. A stage click sets the map location
// and opens the stage's scene (a fight opens combat).

#include "library/IScenesManager.h"
#include "scenes/MainBase.h"
#include "ids/ScenesId.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/di/Contexts.h"
#include "engine/physics/BoxCollider2D.h"

class Dialog;
class DialogState;
class ItemState;
namespace Merc {
class MercState;
}
namespace RUzevivur {
namespace GraphEditor {
class GraphBuilder;
}
namespace UI {
class PopupItem;
class ZBButton;
}  // namespace UI
}  // namespace RUzevivur

namespace Map {

class ChapterManager;
class GraphManager;
class MapUI;
class StagesState;

class MainMap : public MainBase {
    ENGINE_TYPE(MainMap, MainBase)
public:
    engine::Ref<MapUI> ui;
    engine::Ref<ChapterManager> chapterManager;
    engine::Ref<engine::BoxCollider2D> boxColliderEditor;

    static void Reflect(engine::TypeBuilder<MainMap>& t);
    void Init(StagesState& stagesState, GraphManager& graphManager, RUzevivur::IScenesManager<ScenesId>& gameManager,
              Merc::MercState& mercState, ItemState& itemState, engine::Ref<RUzevivur::UI::PopupItem> popupItem,
              engine::Ref<Dialog> dialog, DialogState& dialogState);

    void OnEnterStage(RUzevivur::UI::ZBButton* button);
    void OnExitStage(RUzevivur::UI::ZBButton* button);
    void OnClickStage(RUzevivur::UI::ZBButton* button);

    GraphManager* Graph() const { return graphManager_.Get(); }
    /// The graph-building tool's object, the root of the stage objects (nullptr without one).
    static RUzevivur::GraphEditor::GraphBuilder* StagesRoot();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::ServiceRef<StagesState> stagesState_;
    engine::ServiceRef<GraphManager> graphManager_;
    engine::ServiceRef<RUzevivur::IScenesManager<ScenesId>> gameManager_;
    engine::ServiceRef<Merc::MercState> mercState_;
    engine::ServiceRef<ItemState> itemState_;
    engine::Ref<RUzevivur::UI::PopupItem> popupItem_;
    engine::Ref<Dialog> dialog_;
    engine::ServiceRef<DialogState> dialogState_;
    bool leavingForBoot_ = false;
};

/// The map scene's installer: one stage graph for the scene.
class MapInstaller : public engine::Installer {
    ENGINE_TYPE(MapInstaller, engine::Installer)
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace Map
