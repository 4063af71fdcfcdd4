#include "state/AlertTownState.h"

#include "engine/core/Log.h"
#include "state/DialogState.h"
#include "state/ItemState.h"
#include "state/Money.h"
#include "state/MoneySettings.h"
#include "state/MuseumStashState.h"
#include "ids/NpcTownId.h"

namespace Town {

namespace {
bool HasLine(const DialogState* d, NpcTownId npc) { return d && d->HasAnyLineToSay(npc); }
}  // namespace

void AlertTownState::Init(DialogState& dialogState, Museum::MuseumStashState* stash,
                          engine::Ref<resources::MoneySettings> prices, resources::Money* money, ItemState* itemState) {
    dialogState_ = &dialogState;
    stash_ = stash;
    prices_ = prices;
    money_ = money;
    itemState_ = itemState;
}

bool AlertTownState::BlacksmithDialog() const { return HasLine(dialogState_.Get(), NpcTownId::Blacksmith); }
bool AlertTownState::MarketDialog() const {
    return HasLine(dialogState_.Get(), NpcTownId::Merchant1) || HasLine(dialogState_.Get(), NpcTownId::Merchant2);
}
bool AlertTownState::MuseumDialog() const { return HasLine(dialogState_.Get(), NpcTownId::Historian); }
bool AlertTownState::MuseumPurse() const { return stash_ && stash_->DayStocked() >= 5; }
bool AlertTownState::MuseumVizeon() const {
    const resources::MoneySettings* prices = prices_.Get();
    if (!stash_ || !prices || !money_ || stash_->SharePercent() == 100) return false;
    return money_->Value() >= prices->MuseumUpgradeShare().Get(stash_->SharePercent(), 100, 1);
}
bool AlertTownState::MuseumMushy() const { return itemState_ && itemState_->Has(ItemId::Clover); }
bool AlertTownState::TavernQuest() const { return HasLine(dialogState_.Get(), NpcTownId::Barman); }
bool AlertTownState::TrainingDialog() const { return HasLine(dialogState_.Get(), NpcTownId::Trainer); }

const RUzevivur::NamedMembers<AlertTownState>& AlertTownState::Members() {
    using A = AlertTownState;
    static const auto table = RUzevivur::NamedMembers<A>()
                                  .Method("BlacksmithDialog", [](A& a) { return a.BlacksmithDialog(); })
                                  .Method("MarketDialog", [](A& a) { return a.MarketDialog(); })
                                  .Method("MuseumDialog", [](A& a) { return a.MuseumDialog(); })
                                  .Method("MuseumPurse", [](A& a) { return a.MuseumPurse(); })
                                  .Method("MuseumVizeon", [](A& a) { return a.MuseumVizeon(); })
                                  .Method("MuseumMushy", [](A& a) { return a.MuseumMushy(); })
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
