/*
 * Gives a mercenary's record its readable text and its list of named fields, both covering the
 * same four values.
 */
#include "state/MercStateStru.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"

namespace Merc {

// Gives, for example, "Unlocked = True, Total Contract Done = 4, Combat Remaining = 2, Cooldown =
// 2.5".
std::string MercStateStru::ToString() const {
    return std::string("Unlocked = ") + (unlocked ? "True" : "False") +
           ", Total Contract Done = " + std::to_string(nbContractDone) +
           ", Combat Remaining = " + std::to_string(contractCnt) +
           ", Cooldown = " + engine::format::Shortest(restCnt);
}

}  // namespace Merc

// Each name is tied to its member by pointer, so a new member stays outside reflection until it is
// added here.
void Merc::MercStateStru::Reflect(engine::StructFields<Merc::MercStateStru>& f) {
    f.Field("restCnt", &MercStateStru::restCnt)
        .Field("contractCnt", &MercStateStru::contractCnt)
        .Field("nbContractDone", &MercStateStru::nbContractDone)
        .Field("unlocked", &MercStateStru::unlocked);
}
