#pragma once
// FighterUI: a fighter's panel on the combat screen: level, name, health bar, the frame of the
// current target, the status icons and the button that selects an enemy. Every part is set on
// the panel in the scene.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/ZBUIElement.h"

namespace engine {
class Text;
class Localize;
}  // namespace engine
namespace RUzevivur {
class StatusIconManager;
namespace UI {
class Bar;
class ZBButton;
}  // namespace UI
}  // namespace RUzevivur

namespace Combat {

class FighterUI : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(FighterUI, RUzevivur::UI::ZBUIElement)
public:
    engine::Ref<engine::Text> Level;
    engine::Ref<engine::Localize> NameLoc;
    engine::Ref<engine::Text> Name;
    engine::Ref<RUzevivur::UI::Bar> HealthBar;
    engine::Ref<engine::SceneObject> Selection;
    engine::Ref<RUzevivur::StatusIconManager> StatusIcons;
    engine::Ref<RUzevivur::UI::ZBButton> Button;

    static void Reflect(engine::TypeBuilder<FighterUI>& t);
};

}  // namespace Combat
