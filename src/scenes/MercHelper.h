#pragma once
// MercHelper: the relation level (1 to 5) a mercenary reaches with its finished contracts, and
// the end of a run-out contract with its dialog (at the town, map and training starts).

class Dialog;

#include "ids/NpcId.h"
#include "state/MercData.h"

namespace Merc {

class MercState;

class MercHelper {
public:
    static int RelationLevel(int nbContractDone) { return MercData::RelationLevel(nbContractDone); }
    /// Ends a run-out contract and begins its end dialog ("Hire" + n + "End" up to the eighth).
    /// Returns the mercenary whose contract ended, or None.
    static NpcId CheckMercEnd(MercState& mercState, Dialog* dialog);
};

}  // namespace Merc
