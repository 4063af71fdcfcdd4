#pragma once
// engine::SceneBits: one bit for each scene name, given in the order scenes are first named, so
// that what a resource was used by fits one 64-bit mask. The pictures, sounds and fonts each keep
// one to know which scenes still need what they hold.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneBits {
public:
    static constexpr std::size_t Capacity = 64;

    /// The scene's bit, given on first asking; 0 past the first 64 scenes named (what such a
    /// scene uses is then kept, never counted as unused by it).
    uint64_t Bit(std::string_view scene) {
        if (const uint64_t bit = Find(scene)) return bit;
        if (names_.size() >= Capacity) return 0;
        names_.emplace_back(scene);
        return uint64_t{1} << (names_.size() - 1);
    }
    /// The scene's bit if it was named before, else 0.
    uint64_t Find(std::string_view scene) const {
        const auto it = std::find(names_.begin(), names_.end(), scene);
        return it == names_.end() ? 0 : uint64_t{1} << (it - names_.begin());
    }

private:
    std::vector<std::string> names_;  // by bit
};

}  // namespace engine
