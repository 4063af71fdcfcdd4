#pragma once
// The saved mission progress of one main stat: missions completed and the progress of the
// current one ("missionState").

#include <string>

#include "engine/core/FieldTraitsFwd.h"

namespace Training {

class MissionStateStru {
public:
    MissionStateStru() = default;

    std::string ToString() const {
        return "Mission num " + std::to_string(num) + ", curr = " + std::to_string(curr);
    }

    static void Reflect(engine::StructFields<MissionStateStru>& f);
    bool operator==(const MissionStateStru&) const = default;

    int num = 0;
    int curr = 0;
};

}  // namespace Training
