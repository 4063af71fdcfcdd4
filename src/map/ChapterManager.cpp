#include "map/ChapterManager.h"

#include "ui/UIGateFlags.h"

ENGINE_REGISTER(Map::ChapterManager)

namespace {
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::ChapterManagerObjectiveTraveling,
                                         [] { return Map::ChapterManager::ObjectiveTraveling(); }),
     true);
}

namespace Map {

void ChapterManager::OnDestroy() {
    RUzevivur::ZBBehaviour::OnDestroy();
    objectiveTraveling_ = false;
}

}  // namespace Map
