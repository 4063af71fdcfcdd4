#include "state/AlertTownState.h"

#include "engine/core/Log.h"
#include "state/DialogState.h"
#include "ids/NpcTownId.h"

namespace Town {

namespace {
bool HasLine(const DialogState* d, NpcTownId npc) { return d && d->HasAnyLineToSay(npc); }
}  // namespace

void AlertTownState::Init(DialogState& dialogState) { dialogState_ = &dialogState; }

bool AlertTownState::BlacksmithDialog() const { return HasLine(dialogState_.Get(), NpcTownId::Blacksmith); }
bool AlertTownState::MarketDialog() const {
    return HasLine(dialogState_.Get(), NpcTownId::Merchant1) || HasLine(dialogState_.Get(), NpcTownId::Merchant2);
}
bool AlertTownState::MuseumDialog() const { return HasLine(dialogState_.Get(), NpcTownId::Historian); }
bool AlertTownState::TavernQuest() const { return HasLine(dialogState_.Get(), NpcTownId::Barman); }
bool AlertTownState::TrainingDialog() const { return HasLine(dialogState_.Get(), NpcTownId::Trainer); }

const RUzevivur::NamedMembers<AlertTownState>& AlertTownState::Members() {
    using A = AlertTownState;
    static const auto table = RUzevivur::NamedMembers<A>()
                                  .Method("BlacksmithDialog", [](A& a) { return a.BlacksmithDialog(); })
                                  .Method("MarketDialog", [](A& a) { return a.MarketDialog(); })
                                  .Method("MuseumDialog", [](A& a) { return a.MuseumDialog(); })
                                  .Method("TavernQuest", [](A& a) { return a.TavernQuest(); })
                                  .Method("TrainingDialog", [](A& a) { return a.TrainingDialog(); });
    return table;
}

bool AlertTownState::Ask(std::string_view name) {
    if (auto* m = Members().FindMethod(name)) {
        std::any result = (*m)(*this);
        const bool* b = std::any_cast<bool>(&result);
        return b && *b;
    }
    // Buildings refresh often: one line per missing name is enough.
    if (reported_.insert(std::string(name)).second) RUzevivur::ZBUtils::CallMethodNamed(*this, name);
    return false;
}

}  // namespace Town
