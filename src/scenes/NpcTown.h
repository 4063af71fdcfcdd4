#pragma once
// NpcTown: one of the town's characters, standing in its building's scene as an animated figure.
// It idles through a weighted draw of its animations, shows an alert icon over its head while it
// has a line queued, lights up under the pointer while it has something to say, and on a click
// says its oldest queued line through the dialog box (the figure itself speaks). The Barman lies
// knocked out once VizeMarisse has been killed and as long as Zaze has not.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/ZBBehaviour.h"
#include "ids/NpcTownId.h"

class Dialog;
class DialogState;
namespace RUzevivur {
class ZBAnimation;
namespace UI {
class AlertIcon;
class ZBButtonLite;
}  // namespace UI
}  // namespace RUzevivur

namespace Town {

class NpcTown : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(NpcTown, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* AlertTemplate = "UI/AlertIconNpc";
    /// The one-shot animation that may not be cut before its end.
    static constexpr const char* Forge = "forge";
    /// The knocked-out Barman's pose.
    static constexpr const char* IdleStun = "idleStun";
    /// A character without an idle table loops this one.
    static constexpr const char* IdleFallback = "idle";
    static void Reflect(engine::TypeBuilder<NpcTown>& t);

    NpcTownId id = NpcTownId::Blacksmith;
    /// Slots left out of the hover outline.
    std::vector<std::string> slotsNotToFills;

    void Init(engine::Ref<Dialog> dialog, DialogState& dialogState);

    /// Starts the character's idle: the knocked-out pose, the looping default while a dialog
    /// runs, else one weighted draw that chains into the next when it ends.
    void Idle();
    /// Shows the alert icon and turns the button's sounds on exactly while a line waits.
    void UpdateAlert();

    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }
    RUzevivur::UI::ZBButtonLite* Button() const { return button_.Get(); }
    RUzevivur::UI::AlertIcon* Alert() const { return alert_.Get(); }
    bool IsHopsPassedOut() const { return isHopsPassedOut_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool hasLine() const;
    void onClick(engine::SceneObject&);
    void onEnter(engine::SceneObject&);
    void onExit(engine::SceneObject&);
    void onDialogCompleted();

    engine::Ref<Dialog> dialog_;
    engine::ServiceRef<DialogState> dialogState_;
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    engine::Ref<RUzevivur::UI::ZBButtonLite> button_;
    engine::Ref<RUzevivur::UI::AlertIcon> alert_;
    bool isHopsPassedOut_ = false;
    bool subscribed_ = false;
    /// The figure loops (the default, or what the box left after speaking) until the dialog ends.
    bool resumeOnDialogEnd_ = false;
    bool outlined_ = false;  // lit under the pointer
};

}  // namespace Town
