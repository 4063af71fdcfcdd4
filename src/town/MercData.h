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
};

}  // namespace Merc
