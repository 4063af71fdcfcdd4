#include "map/MainMap.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "map/StageData.h"
#include "map/StageDataBehaviour.h"

ENGINE_REGISTER(Map::MainMap)

namespace Map {

void MainMap::Awake() {
    if (Awaken()) return;
    MainBase::Awake();
    if (stagesData && (!stagesData->Data() || stagesData->Data()->empty())) {
        std::vector<StageDataBehaviour*> definitions;
        engine::Scene& scene = engine::World::Current().ActiveScene();
        for (size_t i = 0; i < scene.RootCount(); ++i)
            for (StageDataBehaviour* d : scene.Root(i)->GetComponentsInChildren<StageDataBehaviour>(true))
                definitions.push_back(d);
        stagesData->StoreBehaviourData(definitions);
        checkBoot();
    }
}

}  // namespace Map
