#pragma once
// ShortId: a name and a number ("TweenFlash" + 42 -> "TweenFlash42") kept in place, for the ids
// that tweens and timers are given per object. Making one never touches the heap, so killing an
// object's tween by id every frame costs nothing.

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class ShortId {
public:
    static constexpr size_t Capacity = 63;

    ShortId(std::string_view name, long long number) {
        if (name.size() > Capacity) throw std::length_error("ShortId: name too long: " + std::string(name));
        std::memcpy(text_, name.data(), name.size());
        auto [end, ec] = std::to_chars(text_ + name.size(), text_ + Capacity, number);
        if (ec != std::errc()) throw std::length_error("ShortId: too long: " + std::string(name));
        size_ = static_cast<size_t>(end - text_);
    }

    explicit ShortId(std::string_view name) {
        if (name.size() > Capacity) throw std::length_error("ShortId: name too long: " + std::string(name));
        std::memcpy(text_, name.data(), name.size());
        size_ = name.size();
    }

    std::string_view View() const { return {text_, size_}; }
    operator std::string_view() const { return View(); }
    operator std::string() const { return std::string(View()); }
    bool operator==(std::string_view other) const { return View() == other; }

private:
    char text_[Capacity];
    size_t size_ = 0;
};

}  // namespace engine
