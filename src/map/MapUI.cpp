/*
 * Updates the overlay only when called: the markers are recomputed on request and the title
 * follows the hover handlers of the map. Parts that are not set are skipped.
 */
#include "map/MapUI.h"

#include "engine/core/Reflect.h"
#include "engine/di/Injection.h"
#include "state/DialogState.h"
#include "ids/NpcTownId.h"
#include "ui/AlertIcon.h"
#include "ui/TitlePopup.h"

ENGINE_REGISTER(Map::MapUI)
ENGINE_INJECT(Map::MapUI)

namespace Map {

void MapUI::Reflect(engine::TypeBuilder<MapUI>& t) {
    t.Field("titlePopup", &MapUI::titlePopup)
        .Field("alertTown", &MapUI::alertTown)
        .Field("alertTownButton", &MapUI::alertTownButton);
}

void MapUI::Init(DialogState& dialogState) { dialogState_ = &dialogState; }

void MapUI::UpdateAlerts() {
    // Without a dialog state the markers are hidden rather than left as the scene had them.
    const bool shown = dialogState_ && dialogState_->HasAnyLineToSay(NpcTownId::Barman);
    for (RUzevivur::UI::AlertIcon* icon : {alertTown.Get(), alertTownButton.Get()}) {
        if (!icon) continue;
        icon->SetIcon(AlertId::Quest, 0, 1);
        icon->Owner().SetActive(shown);
    }
}

void MapUI::DisplayTitle(const std::string& term, float x, float y) {
    RUzevivur::UI::TitlePopup* popup = titlePopup.Get();
    if (!popup) return;
    popup->SetTerm(term);
    // With y = 2 the title lands at 1.6. The popup keeps its own z, so its depth does not change,
    // and it is placed before it appears.
    popup->Display().Set(nullptr, {x, y - TitleOffsetY, popup->GetTransform().Position().z}, {},
                         RUzevivur::ZBDisplay::KeepAngle, true);
    popup->Appear();
}

void MapUI::HideTitle() {
    if (RUzevivur::UI::TitlePopup* popup = titlePopup.Get()) popup->Disappear();
}

}  // namespace Map
