#pragma once
// The constants of the mercenaries' contract cycle.

namespace Merc {

class MercData {
public:
    /// Levels the hired mercenary fights above the fight's level.
    static constexpr int LevelAdvantage = 2;
    static constexpr int RelationLevelMax = 5;
    /// Cap of the sum of finished contracts that drives the hire price.
    static constexpr int TotalContractMaxVirtual = 20;
    /// Last contract number that has its own hire and end dialogs.
    static constexpr int TotalMercHireDialog = 8;
    /// Days of rest after a contract.
    static constexpr int RestDuration = 7;
    /// Fights in one contract.
    static constexpr int ContractDuration = 2;

    /// The relation level (1 to 5) with a mercenary: below 2 finished contracts 1, 2-3 give 2,
    /// 4-6 give 3, 7-8 give 4, 9 or more 5.
    static int RelationLevel(int nbContractDone) {
        if (nbContractDone < 2) return 1;
        if (nbContractDone < 4) return 2;
        if (nbContractDone < 7) return 3;
        if (nbContractDone < 9) return 4;
        return RelationLevelMax;
    }
};

}  // namespace Merc
