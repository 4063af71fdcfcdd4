/*
 * Looks up a drill's camera, hero position and hero scale by stat, and counts the camp's parts.
 * The table is built on first use and kept, so the references handed out stay valid while the
 * program runs.
 */
#include "state/TrainingData.h"

#include <map>

#include "ids/TrainingPartsId.h"

namespace Training {

const PositionDataStru& TrainingData::Position(MainStats stat) {
    using RUzevivur::CameraSetup;
    static const std::map<MainStats, PositionDataStru> positions{
        {MainStats::Melee, {CameraSetup({0, 1, -10}, 8.32f), {0, -6}, 0.56f}},
        {MainStats::Range, {CameraSetup({0, 0, -10}, 8.4f), {0, -2.5f}, 1.0f}},
        {MainStats::Magic, {CameraSetup({0, 0, -10}, 6.5f), {-9.3f, -4}, 0.55f}},
        {MainStats::Defense, {CameraSetup({0, 1, -10}, 7.f), {0, 0}, 0.4f}},
        {MainStats::Agility, {CameraSetup({0, -2, -10}, 6.75f), {0, -4}, 0.52f}},
        {MainStats::None, {CameraSetup(CameraSetup::Default, 8.6f), {0, -3.2f}, 0.35f}},
    };
    auto it = positions.find(stat);
    // A stat without a row gets the None layout. That row must stay in the table, because at()
    // throws when its key is missing.
    return it != positions.end() ? it->second : positions.at(MainStats::None);
}

int TrainingData::CampLevelMax() {
    static const int parts = static_cast<int>(engine::EnumValues<PartsId>().size());  // asked on every full bar
    return parts;
}

}  // namespace Training
