#pragma once
// MercHelper: the relation level (1 to 5) a mercenary reaches with its finished contracts.

namespace Merc {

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
};

}  // namespace Merc
