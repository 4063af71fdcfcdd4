#pragma once
// MercHelper: the relation level (1 to 5) a mercenary reaches with its finished contracts, and
// the end of a run-out contract with its dialog (at the town, map and training starts).

class Dialog;

#include "data/NpcId.h"

namespace Merc {

class MercState;

class MercHelper {
public:
    /// Below 2 contracts 1, 2-3 give 2, 4-6 give 3, 7-8 give 4, 9 or more 5.
    static int RelationLevel(int nbContractDone) {
        if (nbContractDone < 2) return 1;
        if (nbContractDone < 4) return 2;
        if (nbContractDone < 7) return 3;
        if (nbContractDone < 9) return 4;
        return 5;
    }
    /// Ends a run-out contract and begins its end dialog ("Hire" + n + "End" up to the eighth).
    /// Returns the mercenary whose contract ended, or None.
    static NpcId CheckMercEnd(MercState& mercState, Dialog* dialog);
};

}  // namespace Merc
