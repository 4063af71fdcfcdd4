#include "town/MercState.h"

namespace Merc {

MercState::Table MercState::MakeDefault() {
    Table table;
    for (NpcId id : List) table.Set(engine::Str(id), MercStateStru());
    return table;
}

MercState::MercState() : DefaultState(MakeDefault()) {}

}  // namespace Merc
