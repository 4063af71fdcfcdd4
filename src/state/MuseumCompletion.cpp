/*
 * Measures four museum rooms as a current count over a total, then averages their ratios. Each
 * reading fills a new Completion from the shared game statistics, the equipment handed to Init or
 * the medal grades, so nothing has to be refreshed when those change. Before Init the armory still
 * answers, with its full total and nothing owned.
 */
#include "state/MuseumCompletion.h"

#include <algorithm>
#include <array>

#include "engine/core/Enum.h"
#include "ids/CatchId.h"
#include "ids/SetId.h"
#include "ids/TrophyId.h"
#include "library/GameStats.h"
#include "library/Maths.h"
#include "state/EquipmentState.h"
#include "state/FishingData.h"
#include "state/GameStatsHelper.h"
#include "state/MedalHelper.h"
#include "state/MissionState.h"
#include "state/NpcOrder.h"
#include "state/SetPart.h"
#include "state/Trophy.h"

namespace Museum {

using RUzevivur::Completion;
using RUzevivur::GameStats;

void MuseumCompletion::Init(EquipmentState& equipmentState, Training::MissionState& missionState) {
    equipmentState_ = &equipmentState;
    missionState_ = &missionState;
}

Completion MuseumCompletion::Aquarium() const {
    Completion c;
    for (Fishing::CatchId id : engine::EnumValues<Fishing::CatchId>()) {
        const int slots = Fishing::FishingData::GetCatch(id).AquariumSlot;
        const int caught = static_cast<int>(GameStats::Get(Fishing::FishingHelper::CaughtKey(id)));
        c.total += static_cast<float>(slots);
        // The cap keeps a surplus of one catch from making up for another: with 3 places and 5
        // caught this adds 3.
        c.current += static_cast<float>(std::min(caught, slots));
    }
    return c;
}

Completion MuseumCompletion::Gallery() const {
    Completion c;
    for (NpcId id : NpcOrder::List()) {
        c.total += 1;
        // The key is the NPC's name followed by the name of Killed, so renaming either enumerator
        // changes which statistic is read.
        if (GameStats::Get(engine::Str(id) + engine::Str(GameStatsId::Killed)) > 0) c.current += 1;
    }
    return c;
}

Completion MuseumCompletion::Armory() const {
    Completion c;
    for (SetId set : engine::EnumValues<SetId>())
        for (const std::string& part : SetPart::AllPart()) {
            c.total += 1;
            // Pieces are keyed by part first, then set name. A piece that isn't found still counts
            // in the total.
            const EquipmentPieceState* piece =
                equipmentState_ ? equipmentState_->Get(part + std::string(engine::Str(set))) : nullptr;
            if (piece && piece->Owned()) c.current += 1;
        }
    return c;
}

Completion MuseumCompletion::Trophies() const {
    const auto trophies = engine::EnumValues<TrophyId>();
    // The medal share of the total is the constant 90, not a count made by the loops below, so a
    // new stat or medal also needs a new NbMedalTotal.
    Completion c(0, static_cast<float>(trophies.size() + NbMedalTotal));
    for (MainStats stat : engine::EnumValues<MainStats>()) {
        if (stat == MainStats::None) continue;
        for (MedalId medal : engine::EnumValues<MedalId>()) {
            const int grade = medalGrades_ ? medalGrades_(stat, medal) : MedalHelper::Rank(medal, stat);
            // A grade of 8 counts as 6 and a grade of -1 as 0, which keeps one medal within its
            // share of the total.
            c.current += static_cast<float>(std::clamp(grade, 0, NbMedalGrade));
        }
    }
    for (TrophyId id : trophies)
        if (GameStats::Get(Trophy::Key(id)) > 0) c.current += 1;
    return c;
}

float MuseumCompletion::OveralAverage() const {
    // Each room weighs a quarter whatever its size: ratios of 1, 0.5, 0.5 and 0 average to 0.5.
    const std::array<float, 4> ratios{Aquarium().Ratio(), Gallery().Ratio(), Armory().Ratio(), Trophies().Ratio()};
    return RUzevivur::Maths::Average(ratios);
}

}  // namespace Museum
