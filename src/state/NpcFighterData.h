#pragma once
// The fighter table: every NpcId but None with its race, modifiers, pattern, immunities and
// whether its boss figure is drawn larger. Built on the first Get and never changed afterwards.

#include <array>
#include <initializer_list>
#include <map>
#include <memory>

#include "state/NpcFighterDataStru.h"
#include "ids/NpcId.h"

class NpcFighterData {
public:
    NpcFighterData() = delete;

    static constexpr float StatsCoefMax = 3.0f;
    /// A stage whose last centre enemy is one of these runs like a story-boss stage.
    static constexpr std::array<NpcId, 2> HasIntroOutro{NpcId::Trainer, NpcId::KoboldBoss};

    /// The id's row. None (or any id without a row) is logged and answered by an empty row of
    /// race Other, so a caller never reads through nothing.
    static const Combat::NpcFighterDataStru& Get(NpcId id);
    static bool Has(NpcId id);
    /// Number of rows (86).
    static int Count();
    /// Logs every gallery or table entry missing for an id that needs one (run by the first
    /// build under the debug switch).
    static void CheckTable();

private:
    static void init();
    static Combat::NpcFighterDataStru& add(NpcId id, Race race,
                                           std::initializer_list<Combat::ActionId> actions);
    static Combat::NpcFighterDataStru& add(NpcId id, Race race, int healthMod, int powerMod,
                                           std::initializer_list<Combat::ActionId> actions);
    static std::unique_ptr<std::map<NpcId, Combat::NpcFighterDataStru>>& data();
};
