#pragma once
// Name tables for enumerations. Declare the enum as usual, then list its enumerators once:
//
//   enum class StatId { Melee, Range, Magic, Defense, Agility };
//   ENGINE_ENUM_NAMES(StatId, Melee, Range, Magic, Defense, Agility)
//
// (inside a class, use ENGINE_ENUM_NAMES_IN_CLASS). Then engine::Str(StatId::Magic) == "Magic",
// engine::ToEnum<StatId>("Magic") == StatId::Magic (throws on an unknown name) and
// engine::EnumValues<StatId>() lists the values in ascending numeric order.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

template <typename E>
class EnumTable {
public:
    using Underlying = std::underlying_type_t<E>;
    struct Entry {
        E value;
        std::string_view name;
    };

    EnumTable(std::initializer_list<E> values, std::string_view names) {
        size_t i = 0;
        auto it = values.begin();
        while (!names.empty() && it != values.end()) {
            size_t comma = names.find(',');
            std::string_view n = names.substr(0, comma);
            while (!n.empty() && (n.front() == ' ' || n.front() == '\n' || n.front() == '\t')) n.remove_prefix(1);
            while (!n.empty() && (n.back() == ' ' || n.back() == '\n' || n.back() == '\t')) n.remove_suffix(1);
            declared_.push_back({*it, n});
            ++it;
            ++i;
            if (comma == std::string_view::npos) break;
            names.remove_prefix(comma + 1);
        }
        sorted_ = declared_;
        std::stable_sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) {
            return static_cast<Underlying>(a.value) < static_cast<Underlying>(b.value);
        });
    }

    /// Values in ascending numeric order; aliases (equal values) appear once, first name kept.
    std::vector<E> Values() const {
        std::vector<E> out;
        for (auto& e : sorted_)
            if (out.empty() || out.back() != e.value) out.push_back(e.value);
        return out;
    }
    const std::vector<Entry>& Declared() const { return declared_; }

    std::optional<std::string_view> Name(E value) const {
        for (auto& e : declared_)
            if (e.value == value) return e.name;
        return std::nullopt;
    }
    std::optional<E> Parse(std::string_view name) const {
        for (auto& e : declared_)
            if (e.name == name) return e.value;
        return std::nullopt;
    }

private:
    std::vector<Entry> declared_;
    std::vector<Entry> sorted_;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E* p) {
    { EngineEnumTable(p) };
};

template <NamedEnum E>
const EnumTable<E>& EnumTableOf() {
    return EngineEnumTable(static_cast<E*>(nullptr));
}

/// The enumerator's name; a value without a name reads as its number.
template <NamedEnum E>
std::string Str(E value) {
    if (auto n = EnumTableOf<E>().Name(value)) return std::string(*n);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

/// The value named `name`; throws std::invalid_argument on an unknown name.
template <NamedEnum E>
E ToEnum(std::string_view name) {
    if (auto v = EnumTableOf<E>().Parse(name)) return *v;
    throw std::invalid_argument("'" + std::string(name) + "' names no value of the enumeration");
}

template <NamedEnum E>
std::optional<E> TryToEnum(std::string_view name) {
    return EnumTableOf<E>().Parse(name);
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    return EnumTableOf<E>().Values();
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTableOf<E>().Name(value).has_value();
}

}  // namespace engine

#define ENGINE_ENUM_NAMES(E, ...)                                                  \
    inline const ::engine::EnumTable<E>& EngineEnumTable(E*) {                     \
        static const ::engine::EnumTable<E> table = [] {                           \
            using enum E;                                                          \
            return ::engine::EnumTable<E>({__VA_ARGS__}, #__VA_ARGS__);           \
        }();                                                                       \
        return table;                                                              \
    }

#define ENGINE_ENUM_NAMES_IN_CLASS(E, ...)                                         \
    friend const ::engine::EnumTable<E>& EngineEnumTable(E*) {                     \
        static const ::engine::EnumTable<E> table = [] {                           \
            using enum E;                                                          \
            return ::engine::EnumTable<E>({__VA_ARGS__}, #__VA_ARGS__);           \
        }();                                                                       \
        return table;                                                              \
    }
