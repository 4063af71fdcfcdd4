#pragma once
// PetCatchManager: the taming rules of a fight. While the hero plays the flute, the note buttons
// and the keys of the first three skills play notes; the current target's melody played whole in
// one flute turn ends that turn and gains a heart, and the third heart makes the creature the
// player's pet. Creatures that cannot be tamed (no pet species, a boss, one already owned) say so
// over the target. The hearts follow the target.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

namespace Pet {
class PetState;
}
namespace resources {
class XpPet;
}
namespace RUzevivur::UI {
class ZBButton;
}

namespace Combat {

class CombatUI;
class FighterEnemy;
class FighterHero;
class TargetController;

class PetCatchManager : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(PetCatchManager, RUzevivur::ZBBehaviour)
public:
    PetCatchManager();
    ~PetCatchManager() override;

    void Init(engine::Ref<FighterHero> hero, engine::Ref<TargetController> targetControler,
              std::shared_ptr<Pet::PetState> petState, std::shared_ptr<resources::XpPet> petXp);

    /// The combat screen (its hero panel's notes, hearts, alert), given by the scene controller.
    void SetUI(CombatUI* ui);
    CombatUI* UI() const;

    /// A note (1 to 3) played on the flute; see the rules above.
    void PlayNote(int note);
    /// Whether the current target can be tamed; when not, the alert tells why.
    bool CheckTammable();

    /// Notes of the target's melody played right in a row.
    int MelodyIndex() const { return melodyIndex_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onClickNote(RUzevivur::UI::ZBButton* button);
    void onSwitchTarget();
    void displayAlert(const std::string& term);
    void unsubscribe();

    int melodyIndex_ = 0;
    engine::Ref<FighterHero> hero_;
    engine::Ref<TargetController> targetControler_;
    std::shared_ptr<Pet::PetState> petState_;
    std::shared_ptr<resources::XpPet> petXp_;
    engine::Ref<CombatUI> ui_;
    std::optional<engine::EventToken> switchToken_;
    bool subscribed_ = false;
};

}  // namespace Combat
