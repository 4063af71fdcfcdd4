#pragma once
// The engine's JSON document type, declared only (headers that merely name it include this one;
// code that reads or builds documents includes engine/core/Json.h).
#include <nlohmann/json_fwd.hpp>

namespace engine {
/// Every JSON document of the engine keeps the order of its members.
using Json = nlohmann::ordered_json;
}  // namespace engine
