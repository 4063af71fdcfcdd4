#pragma once
// AlertTownState: the town's alert predicates, reached by name: a building asks for the one named
// after its scene and the icon's kind ("TavernQuest", "MarketDialog"). It keeps no state: each
// predicate reads the live states. Only the dialog predicates exist so far; a name it does not
// know is logged once and answers false.

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "library/ZBUtils.h"

class DialogState;

namespace Town {

class AlertTownState : public engine::Service {
public:
    void Init(DialogState& dialogState);

    bool BlacksmithDialog() const;
    bool MarketDialog() const;
    bool MuseumDialog() const;
    bool TavernQuest() const;
    bool TrainingDialog() const;

    /// The predicate of that name; false (logged once per name) when there is none.
    bool Ask(std::string_view name);

    static const RUzevivur::NamedMembers<AlertTownState>& Members();

private:
    engine::ServiceRef<DialogState> dialogState_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace Town
