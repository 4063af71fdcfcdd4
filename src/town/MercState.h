#pragma once
// The three mercenaries' contracts, keyed by the mercenary's NpcId name; saved as "mercState".

#include <array>
#include <string>

#include "data/NpcId.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "town/MercStateStru.h"

namespace Merc {

class MercState {
public:
    /// The callback of MercChanged: the record that changed.
    using MercStateHandler = void(MercStateStru&);
    using Table = engine::OrderedMap<std::string, MercStateStru>;

    static constexpr std::array<NpcId, 3> List{NpcId::VizeMerc1, NpcId::VizeMerc2, NpcId::VizeMerc3};

    MercState();
    MercState(const MercState&) = delete;
    MercState& operator=(const MercState&) = delete;

    /// The default table, built once at construction: three locked, zeroed records. A load that
    /// falls back on it takes copies, so play never changes it.
    const Table DefaultState;

    Table& State() { return state_; }
    const Table& State() const { return state_; }
    void SetState(Table state) { state_ = std::move(state); }

    MercStateStru& Get(NpcId id) { return state_.At(engine::Str(id)); }
    /// The contracts finished by all mercenaries, at most 20.
    int TotalContractDoneLimited() const;

    engine::Event<> MercHired;
    engine::Event<MercStateStru&> MercChanged;

private:
    static Table MakeDefault();

    Table state_;
    /// The mercenary whose run-out contract waits for its ending (not saved).
    NpcId contractEndingWith = NpcId::None;
};

}  // namespace Merc
