#pragma once
#include <nlohmann/json.hpp>

namespace engine {
/// Every JSON document of the engine keeps the order of its members.
using Json = nlohmann::ordered_json;
}  // namespace engine
