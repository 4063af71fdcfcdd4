#pragma once
// AlertTownState: the town's alert predicates, reached by name: a building asks for the one named
// after its scene and the icon's kind ("TavernQuest", "MarketDialog"). It keeps no state: each
// predicate reads the live states. The dialog predicates and the museum's exist so far; a name it
// does not know is logged once and answers false.

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/ZBUtils.h"

class DialogState;
class ItemState;
namespace Museum {
class MuseumStashState;
}
namespace resources {
class Money;
class MoneySettings;
}

namespace Town {

class AlertTownState : public engine::Service {
public:
    void Init(DialogState& dialogState, Museum::MuseumStashState* stash = nullptr,
              engine::Ref<resources::MoneySettings> prices = {}, resources::Money* money = nullptr,
              ItemState* itemState = nullptr);

    bool BlacksmithDialog() const;
    bool MarketDialog() const;
    bool MuseumDialog() const;
    /// The purse has stocked 5 days or more.
    bool MuseumPurse() const;
    /// A share step can be bought: the share is not 100 and the money covers its price.
    bool MuseumVizeon() const;
    /// The player holds a clover for Mushy.
    bool MuseumMushy() const;
    bool TavernQuest() const;
    bool TrainingDialog() const;

    /// The predicate of that name; false (logged once per name) when there is none.
    bool Ask(std::string_view name);

    static const RUzevivur::NamedMembers<AlertTownState>& Members();

private:
    engine::ServiceRef<DialogState> dialogState_;
    engine::ServiceRef<Museum::MuseumStashState> stash_;
    engine::Ref<resources::MoneySettings> prices_;
    engine::ServiceRef<resources::Money> money_;
    engine::ServiceRef<ItemState> itemState_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace Town
