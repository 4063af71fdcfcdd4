#pragma once
// The one way the game reads JSON, from files and from texts found inside files (save records).
// Every document is limited in nesting (kJsonMaxDepth levels, far above anything the game
// writes) and in size (per kind of file), so a hostile or damaged file gives a clear error
// instead of a stack overflow or a hang. Objects are built in linear time whatever their size.

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

constexpr int kJsonMaxDepth = 64;

/// Kinds of file, each with its size limit.
enum class JsonKind {
    Content,      // scenes, templates, settings, skeletons, sounds, term tables
    Save,         // a save slot and the records inside it
    Preferences,  // the stored preferences
};
size_t JsonSizeLimit(JsonKind kind);

/// The document of a text, or nothing. `source` names the text in the message: "<source>: not
/// valid JSON: <reason and position>". The message goes to `error` when given, else to the log.
std::optional<Json> ParseJson(std::string_view text, std::string_view source, JsonKind kind,
                              std::string* error = nullptr);
/// The document of a file, or nothing (a missing or unreadable file too), reported as ParseJson
/// does with the file's path as source.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file, JsonKind kind, std::string* error = nullptr);

/// A value as a short text for a message: formatted only up to `maxChars` (then "..."), never
/// whole, so a huge or deep value costs nothing.
std::string JsonExcerpt(const Json& value, size_t maxChars = 60);

/// A JSON number as an integer of type T: whole numbers (also written as 3.0) inside T's range;
/// nothing otherwise (fractions, numbers out of range, non-numbers).
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::optional<T> JsonInteger(const Json& j) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return std::nullopt;
        } else {
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                return std::nullopt;
        }
        return static_cast<T>(v);
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Compared as doubles before any conversion: the bounds are exact powers of two (or 0).
        constexpr double lo = std::is_signed_v<T> ? -static_cast<double>(std::uint64_t(1) << (sizeof(T) * 8 - 1)) : 0.0;
        constexpr double hi = std::is_signed_v<T> ? static_cast<double>(std::uint64_t(1) << (sizeof(T) * 8 - 1))
                                                  : 2.0 * static_cast<double>(std::uint64_t(1) << (sizeof(T) * 8 - 1));
        if (!(d >= lo && d < hi)) return std::nullopt;  // NaN fails too
        auto t = static_cast<T>(d);
        if (static_cast<double>(t) != d) return std::nullopt;
        return t;
    }
    return std::nullopt;
}

}  // namespace engine
