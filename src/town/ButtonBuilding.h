#pragma once
// ButtonBuilding: one building of the town scene, a clickable world sprite. It shows whether it
// is open (a closed building takes no pointer events and hides its sign), carries alert icons
// asked for by name of the town's alert predicates, lights an outline under the pointer, counts
// a visit and leads to its scene (the boat opens the endless popup; the training camp refuses
// while the Barman waits to be heard). Its unlock plays a grow, a white flash, a sound and
// sparks, and holds the UI input gate for 2 s (IsUnlocking).

#include <map>
#include <string>
#include <vector>

#include "library/IScenesManager.h"
#include "ids/ScenesId.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/Service.h"
#include "engine/render/SpriteRenderer.h"
#include "library/ZBBehaviour.h"
#include "ids/AlertId.h"

class Dialog;
class DialogState;
namespace RUzevivur {
namespace UI {
class AlertIcon;
class ZBButtonLite;
class PopupEndless;
}  // namespace UI
}  // namespace RUzevivur

namespace Town {

class AlertTownState;

class ButtonBuilding : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(ButtonBuilding, RUzevivur::ZBBehaviour)
public:
    static constexpr float UnlockDuration = 2;
    static constexpr const char* NotOpenYetTerm = "Town/NotOpenYet";
    /// A closed building's sprite is greyed by this tint, as a button that is off.
    static constexpr engine::Color ClosedTint{0.5f, 0.5f, 0.5f, 1};
    /// Whether this build has the building's scene (the boat, which opens the endless popup, has).
    static bool SceneInBuild(ScenesId target);
    static void Reflect(engine::TypeBuilder<ButtonBuilding>& t);

    ScenesId targetScene = ScenesId::None;
    engine::Ref<engine::SpriteRenderer> building;
    engine::Ref<engine::SpriteRenderer> outline;
    engine::Vector2 alertCenter{};
    std::vector<AlertId> alertTypes;
    std::vector<engine::Vector2> alertPos;
    /// The template of the alert icons.
    std::string alertBlueprint = "UI/AlertIcon";
    engine::Ref<engine::SceneObject> _objTitle;

    ScenesId TargetScene() const { return targetScene; }

    void Init(engine::Ref<RUzevivur::UI::PopupEndless> popupEndless, RUzevivur::IScenesManager<ScenesId>& sceneManager,
              engine::Ref<Dialog> dialog, AlertTownState& alertTownState, DialogState& dialogState);

    /// Shows the building open or closed (greyed, no sign), with the icons whose predicates hold.
    void UpdateState(bool unlocked);
    /// The building opens while the player watches.
    void Unlock();

    RUzevivur::UI::ZBButtonLite* Button() const { return button_.Get(); }
    RUzevivur::UI::AlertIcon* Alert(AlertId id) const;

    static bool IsUnlocking() { return isUnlocking_; }
    static void SetIsUnlocking(bool unlocking) { isUnlocking_ = unlocking; }

protected:
    void Awake() override;
    /// A building destroyed mid-unlock must not hold the interface for good.
    void OnDestroy() override;

private:
    bool canInteract() const;
    void onClick(engine::SceneObject&);
    void onEnter(engine::SceneObject&);
    void onExit(engine::SceneObject&);
    void outlineOff();

    engine::Ref<RUzevivur::UI::ZBButtonLite> button_;
    engine::Color openColour_ = engine::Color::White();  // the sprite's own colour
    std::map<AlertId, engine::Ref<RUzevivur::UI::AlertIcon>> alerts_;
    engine::Ref<RUzevivur::UI::PopupEndless> popupEndless_;
    engine::ServiceRef<RUzevivur::IScenesManager<ScenesId>> sceneManager_;
    engine::Ref<Dialog> dialog_;
    engine::ServiceRef<AlertTownState> alertTownState_;
    engine::ServiceRef<DialogState> dialogState_;

    static inline engine::RunVar<bool> isUnlocking_{false};
};

}  // namespace Town
