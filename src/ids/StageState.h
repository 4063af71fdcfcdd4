#pragma once
// The state of a stage on the world map. The values are ordered: at least Unlocked means Unlocked
// or Complete.

#include "engine/core/FieldTraits.h"

namespace Map {

enum class StageState : int { Locked = 0, Unlocked = 1, Complete = 2 };
ENGINE_ENUM_NAMES(StageState, Locked, Unlocked, Complete)

}  // namespace Map

/// Saved stage records hold the state as its number ({"State":2}); a name reads too.
template <>
struct engine::FieldTraits<Map::StageState> {
    static void Read(const Json& j, Map::StageState& v, LoadContext& ctx) {
        if (j.is_number_integer()) {
            std::optional<int> n = JsonInteger<int>(j);
            if (!n) detail::FieldFail(ctx, "a stage state number", j);
            v = static_cast<Map::StageState>(*n);
        }
        else if (j.is_string()) {
            auto parsed = TryToEnum<Map::StageState>(j.get<std::string>());
            if (!parsed) ctx.Fail("'" + j.get<std::string>() + "' names no stage state");
            v = *parsed;
        } else
            detail::FieldFail(ctx, "a stage state number", j);
    }
    static Json Write(Map::StageState v, SaveContext&) { return static_cast<int>(v); }
};
