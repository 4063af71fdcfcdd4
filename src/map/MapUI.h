#pragma once
// MapUI: the map's overlay: the title of the hovered stage and the two quest markers (on the town
// and on the town button) that show while the Barman has something to say.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/ZBBehaviour.h"

class DialogState;
namespace RUzevivur::UI {
class AlertIcon;
class TitlePopup;
}  // namespace RUzevivur::UI

namespace Map {

class MapUI : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(MapUI, RUzevivur::ZBBehaviour)
public:
    static constexpr float TitleOffsetY = 0.4f;

    engine::Ref<RUzevivur::UI::TitlePopup> titlePopup;
    engine::Ref<RUzevivur::UI::AlertIcon> alertTown;
    engine::Ref<RUzevivur::UI::AlertIcon> alertTownButton;

    static void Reflect(engine::TypeBuilder<MapUI>& t);
    void Init(DialogState& dialogState);

    void UpdateAlerts();
    /// The term on the title, placed 0.4 below (x, y), fading in.
    void DisplayTitle(const std::string& term, float x, float y);
    void HideTitle();

private:
    engine::ServiceRef<DialogState> dialogState_;
};

}  // namespace Map
