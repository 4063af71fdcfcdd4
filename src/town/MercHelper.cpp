/*
 * Reports the mercenary whose contract has ended and begins its closing dialog when one applies.
 */
#include "town/MercHelper.h"

#include "story/Dialog.h"
#include "story/DialogId.h"
#include "town/MercData.h"
#include "town/MercState.h"

namespace Merc {

NpcId MercHelper::CheckMercEnd(MercState& mercState, Dialog* dialog) {
    const NpcId id = mercState.CheckContractEnding();
    if (id == NpcId::None) return id;
    const int step = mercState.Get(id).nbContractDone;
    // The limit is 8, so a ninth contract returns the id without a dialog.
    if (step > MercData::TotalMercHireDialog || !dialog) return id;
    dialog->Begin(std::string(engine::Str(id)), DialogId::HireEnd(step), 0.5f, nullptr, 0.5f, true, true);
    return id;
}

}  // namespace Merc
