#pragma once
// MuseumCompletion: how full each museum room is, and the museum as a whole. It keeps nothing:
// every reading walks the statistics, the equipment and the missions afresh.
//   Aquarium: every catch's caught count, capped at its aquarium places, out of the places.
//   Gallery: the fighters of the gallery order killed at least once, out of all of them.
//   Armory: the pieces of every set owned, out of every part of every set.
//   Trophies: the unlocked trophies plus the grades of the training medals (5 stats x 3 medals x
//   6 grades), out of the trophies and those 90 grades.

#include <functional>

#include "engine/core/Service.h"
#include "ids/MainStats.h"
#include "ids/MedalId.h"
#include "library/Couple.h"

class EquipmentState;
namespace Training {
class MissionState;
}

namespace Museum {

class MuseumCompletion : public engine::Service {
public:
    static constexpr int NbMedalGrade = 6;
    static constexpr int NbMedalTotal = 5 * 3 * NbMedalGrade;

    /// The grade (0 to 6) of one training medal of one stat.
    using MedalGradeOf = std::function<int(MainStats, MedalId)>;

    void Init(EquipmentState& equipmentState, Training::MissionState& missionState);

    RUzevivur::Completion Aquarium() const;
    RUzevivur::Completion Gallery() const;
    RUzevivur::Completion Armory() const;
    RUzevivur::Completion Trophies() const;
    /// The mean of the four rooms' ratios (aquarium, gallery, armory, trophies); 1 is complete.
    float OveralAverage() const;

    /// Where the medal grades are read from: the training's medals (MedalHelper) unless this sets
    /// another reading.
    void SetMedalGrades(MedalGradeOf medalGrades) { medalGrades_ = std::move(medalGrades); }

private:
    engine::ServiceRef<EquipmentState> equipmentState_;
    engine::ServiceRef<Training::MissionState> missionState_;
    MedalGradeOf medalGrades_;
};

}  // namespace Museum
