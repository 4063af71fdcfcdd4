/*
 * Looks for a mercenary whose contract has run out and begins the end dialog for that count of
 * finished contracts.
 */
#include "scenes/MercHelper.h"

#include "scenes/Dialog.h"
#include "ids/DialogId.h"
#include "state/MercData.h"
#include "state/MercState.h"

namespace Merc {

NpcId MercHelper::CheckMercEnd(MercState& mercState, Dialog* dialog) {
    const NpcId id = mercState.CheckContractEnding();
    if (id == NpcId::None) return id;
    const int step = mercState.Get(id).nbContractDone;
    // The id is returned even when no dialog follows.
    if (step > MercData::TotalMercHireDialog || !dialog) return id;
    dialog->Begin(std::string(engine::Str(id)), DialogId::HireEnd(step), 0.5f, nullptr, 0.5f, true, true);
    return id;
}

}  // namespace Merc
