#pragma once
// MainBlacksmith: the blacksmith scene's controller. The cards fly in; a purchase makes the
// Blacksmith swing his hammer, and its impact starts the card's forge; a refused payment makes him
// shake his head. Nothing responds while a purchase runs or he is forging. Once every melee and
// every range set is bought, closing the last popup queues his "Complete" line.

#include <vector>

#include "scenes/MainBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

class DialogState;
class EquipmentState;
namespace resources {
class Money;
}
namespace RUzevivur {
class ButtonBuy;
namespace UI {
class ButtonNavigate;
class PopupEquipment;
}  // namespace UI
}  // namespace RUzevivur

namespace Town {

class ButtonBuyEquipment;
class NpcTown;

class MainBlacksmith : public MainBase {
    ENGINE_TYPE(MainBlacksmith, MainBase)
public:
    /// The Blacksmith's animations and events.
    static constexpr const char* AnimForge = "forge";
    static constexpr const char* AnimDeny = "deny";
    static constexpr const char* EventForgeInit = "ForgeInit";
    static constexpr const char* EventForge = "Forge";
    static constexpr const char* SlotAnvil = "Anvil";
    /// The dialog line queued once everything is bought.
    static constexpr const char* LineComplete = "Complete";

    /// Injection; the dialog state takes the "Complete" line.
    void Init(resources::Money& money, EquipmentState& equipmentState,
              engine::Ref<RUzevivur::UI::PopupEquipment> popupEquipment, DialogState& dialogState);

    const std::vector<engine::Ref<ButtonBuyEquipment>>& ButtonsBuy() const { return buttonsBuy_; }
    RUzevivur::UI::ButtonNavigate* ButtonBack() const { return buttonBack_.Get(); }
    NpcTown* Npc() const { return npc_.Get(); }
    /// The cards and the back button respond: no purchase runs and the Blacksmith is not forging.
    bool canInteract() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void onBuy(RUzevivur::ButtonBuy* button);
    void onDenied();
    void onForgeInit();
    void onForge();
    void onPopUpClosed();
    void subscribe(bool add);
    /// Plays a one-shot animation on the Blacksmith, back to idling at its end.
    void playOnce(const char* anim);

    engine::ServiceRef<resources::Money> money_;
    engine::ServiceRef<EquipmentState> equipmentState_;
    engine::Ref<RUzevivur::UI::PopupEquipment> popupEquipment_;
    engine::ServiceRef<DialogState> dialogState_;

    engine::Ref<engine::SceneObject> ui_;
    engine::Ref<RUzevivur::UI::ButtonNavigate> buttonBack_;
    std::vector<engine::Ref<ButtonBuyEquipment>> buttonsBuy_;
    engine::Ref<NpcTown> npc_;
    bool subscribed_ = false;
};

}  // namespace Town
