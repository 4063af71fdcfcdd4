#pragma once
// JoinedName: two names written one after the other in place ("Fireball" + "SkillUsed"), for the
// statistics keys and animation names a fight puts together at every kill and skill. Making one
// builds no string unless the two are longer than the room kept (then it holds a string).

#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace Combat {

class JoinedName {
public:
    static constexpr size_t Capacity = 64;

    JoinedName(std::string_view first, std::string_view second) {
        size_ = first.size() + second.size();
        if (size_ > Capacity) {
            long_.reserve(size_);
            long_.append(first).append(second);
            return;
        }
        std::memcpy(text_, first.data(), first.size());
        std::memcpy(text_ + first.size(), second.data(), second.size());
    }
    JoinedName(const JoinedName&) = delete;
    JoinedName& operator=(const JoinedName&) = delete;

    std::string_view View() const { return size_ > Capacity ? std::string_view(long_) : std::string_view(text_, size_); }
    operator std::string_view() const { return View(); }  // NOLINT: a name is read as a view

private:
    char text_[Capacity];
    size_t size_ = 0;
    std::string long_;
};

/// An enumerator's name as a view into its table (empty for a value without a name).
template <engine::NamedEnum E>
std::string_view NameOf(E value) {
    return engine::EnumTableOf<E>().Name(value).value_or(std::string_view());
}

}  // namespace Combat
