#pragma once
// The fixed list of hair and beard colours, indexed by HairColor.

#include <vector>

#include "engine/core/Math.h"
#include "ids/HairColor.h"

class ColorPalette {
public:
    static const std::vector<engine::Color>& Colors();
    static engine::Color Get(HairColor color) { return Colors().at(static_cast<size_t>(color)); }
};
