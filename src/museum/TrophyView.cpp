/*
 * Binds trophy buttons to their trophies by object name, and statistics lines to their two child
 * texts.
 */
#include "museum/TrophyView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "library/ZBExtWorldObject.h"
#include "museum/MuseumInfo.h"
#include "state/Trophy.h"

ENGINE_REGISTER(Museum::TrophyView)
ENGINE_REGISTER(Museum::GameStatsView)

namespace Museum {

void TrophyView::Awake() {
    ZBButton::Awake();
    if (auto parsed = engine::TryToEnum<TrophyId>(Owner().Name())) {
        id = *parsed;
    } else {
        engine::Log::Error("TrophyView " + Owner().Name() + " names no trophy", &Owner());
        // The id would otherwise keep its default, Boss1, and the object would stand for the wrong
        // trophy.
        Owner().SetActive(false);
        return;
    }
    // The unlocked state is read here, on waking, and this class does not read it again.
    Owner().SetActive(Trophy::IsUnlocked(id));
}

void TrophyView::Enter() {
    ZBButton::Enter();
    if (MuseumInfo* info = MuseumInfo::Instance()) info->ShowInfo(id);
}

void GameStatsView::Awake() {
    ZBBehaviour::Awake();
    title_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Title", true);
    value_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Value", true);
}

}  // namespace Museum
