#pragma once
// The pets owned and the one equipped; saved as "petState" and "petEquipped".

#include <string>

#include "ids/NpcId.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "engine/tween/AnimationCurve.h"
#include "state/PetStateStru.h"

namespace System {
class EntrySection;
}

namespace Pet {

class PetState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    PetState() : state_(DefaultState()) {}
    PetState(const PetState&) = delete;
    PetState& operator=(const PetState&) = delete;

    /// Raised after every setting of the equipped pet.
    engine::Event<> PetSwitch;
    /// Raised after every change of the equipped pet or of a pet's experience.
    engine::Event<> Change;

    /// Keyed by the NpcId name of every PetList entry, None included.
    engine::OrderedMap<std::string, PetStateStru>& State() { return state_; }
    const engine::OrderedMap<std::string, PetStateStru>& State() const { return state_; }
    void SetState(engine::OrderedMap<std::string, PetStateStru> state) { state_ = std::move(state); }
    static engine::OrderedMap<std::string, PetStateStru> DefaultState();

    NpcId Equipped() const { return equipped; }
    /// Stores the id (None for an id that is no pet), then raises Change and PetSwitch.
    void SetEquipped(NpcId value);
    static NpcId DefaultEquipped() { return NpcId::None; }

    PetStateStru& Get(NpcId id) { return state_.At(engine::Str(id)); }
    /// Overwrites the pet's total experience, then raises Change (a pet the table lacks is logged).
    void SetTotalXp(NpcId id, float total);
    /// Adds to the pet's total experience, then raises Change.
    void IncreaseXp(NpcId id, float value);
    int NbOwned() const;
    bool OwnAPet() const { return NbOwned() > 0; }
    /// A taming succeeded: the pet is owned and new, with that total experience.
    void Catch(NpcId id, float totalXp);
    /// Releases the pet: a new record in its place; no event, the equipped id is the caller's.
    void Remove(NpcId id);
    /// Every pet owned and new (developer shortcut); no event.
    void DebugUnlockAll();

    /// The level a total reaches on the pet curve (300 levels, needs from 10 to 100 000).
    static int LevelOf(float totalXp, const engine::AnimationCurve& xpNeededCurve);

private:
    NpcId equipped = NpcId::None;
    engine::OrderedMap<std::string, PetStateStru> state_;
};

}  // namespace Pet
