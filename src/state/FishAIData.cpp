/*
 * Serves the swimming parameters of a catch from a map that the first Get fills and later calls
 * only read, so returned references stay valid as long as the service lives.
 */
#include "state/FishAIData.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace Museum {

using Fishing::CatchId;
using RUzevivur::Couple;

const FishAIDataStru& FishAIData::Get(CatchId id) {
    if (fishMoveData_.empty()) {
        // Columns are size, x push, y push, tilt and single heading. Red may be pushed from -9 to
        // 9 on x, so either way, while Ball gets 2 to 4, always toward +x.
        fishMoveData_ = {
            {CatchId::Red, {1, Couple(-9, 9), Couple(-4, 4), true, false}},
            {CatchId::Yellow, {1, Couple(-9, 9), Couple(-1, 1), true, false}},
            {CatchId::Cyan, {2, Couple(-6, 6), Couple(-1, 1), true, false}},
            {CatchId::Purple, {3, Couple(-5, 5), Couple(-1, 1), true, false}},
            {CatchId::Blue, {2, Couple(-5, 5), Couple(-2, 2), true, false}},
            {CatchId::Fire, {1, Couple(-12, 12), Couple(-5, 5), true, false}},
            // Green keeps no single heading but its push is always toward +x.
            {CatchId::Green, {5, Couple(3, 4), Couple(-1, 1), false, false}},
            {CatchId::Ball, {3, Couple(2, 4), Couple(-1, 1), false, true}},
            {CatchId::Brown, {5, Couple(3, 5), Couple(-1, 1), false, true}},
            {CatchId::Golden, {6, Couple(3, 6), Couple(-1, 1), false, true}},
            {CatchId::Dolphin, {10, Couple(5, 10), Couple(-2, 2), false, true}},
        };
    }
    auto it = fishMoveData_.find(id);
    if (it == fishMoveData_.end()) {
        // Static because the caller receives a reference; find() also keeps a missing catch from
        // being inserted as a silent default row.
        static const FishAIDataStru fallback;
        engine::Log::Error("FishAIData has no row for " + std::string(engine::Str(id)));
        return fallback;
    }
    return it->second;
}

}  // namespace Museum
