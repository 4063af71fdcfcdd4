#pragma once
// The saved record of one mercenary ("mercState"): rest left, fights left in the contract,
// finished contracts, and whether it can be hired.

#include <string>

#include "engine/core/FieldTraitsFwd.h"

namespace Merc {

class MercStateStru {
public:
    MercStateStru() = default;

    float RestCnt() const { return restCnt; }
    void SetRestCnt(float v) { restCnt = v; }
    int ContractCnt() const { return contractCnt; }
    void SetContractCnt(int v) { contractCnt = v; }
    int NbContractDone() const { return nbContractDone; }
    void SetNbContractDone(int v) { nbContractDone = v; }
    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool v) { unlocked = v; }

    std::string ToString() const;

    static void Reflect(engine::StructFields<MercStateStru>& f);
    bool operator==(const MercStateStru&) const = default;

    float restCnt = 0;
    int contractCnt = 0;
    int nbContractDone = 0;
    bool unlocked = false;
};

}  // namespace Merc
