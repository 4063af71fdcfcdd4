/*
 * Builds the default records and totals the finished contracts; construction leaves state_ empty.
 */
#include "town/MercState.h"

#include <algorithm>

namespace Merc {

MercState::Table MercState::MakeDefault() {
    Table table;
    for (NpcId id : List) table.Set(engine::Str(id), MercStateStru());
    return table;
}

MercState::MercState() : DefaultState(MakeDefault()) {}

int MercState::TotalContractDoneLimited() const {
    int total = 0;
    for (const auto& [id, merc] : state_) total += merc.NbContractDone();
    // Totals of 9, 8 and 7 make 24, returned as 20.
    return std::min(total, 20);
}

}  // namespace Merc
