#pragma once
// Sorting layers by name, drawn in the order of assets/Resources/Settings/SortingLayers.json
// ({"layers": ["Default", ...]}). An unknown name sorts as "Default" and logs once.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& Names();
    /// Replaces the table (tests); an empty list reloads it from the settings file.
    static void Set(std::vector<std::string> names);
    /// Bumps whenever the table changes (renderers cache their layer's index).
    static unsigned Version();
};

}  // namespace engine
