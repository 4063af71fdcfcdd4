#pragma once
// ZBExtObject: the display text of any value (the way enumeration values become dictionary keys,
// statistic names and term paths) and a safe cast. Global namespace, as the game's code expects.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace RUzevivur::detail {
template <typename T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
/// The readable name of a C++ type ("RUzevivur::Couple").
std::string TypeNameOf(const std::type_info& info);
std::string VectorText(engine::Vector2 v);
std::string VectorText(engine::Vector3 v);
std::string ColorText(engine::Color c);
}  // namespace RUzevivur::detail

class ZBExtObject {
public:
    /// The value's own text form: an enumeration value gives its name, a number its shortest
    /// general form (0.5, 2), a text itself, a value with a ToString() that text, anything else
    /// the full name of its type.
    template <typename T>
    static std::string Str(const T& obj) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, std::string>)
            return obj;
        else if constexpr (std::is_same_v<D, std::string_view>)
            return std::string(obj);
        else if constexpr (std::is_array_v<std::remove_reference_t<T>> &&
                           std::is_same_v<std::remove_cv_t<std::remove_extent_t<std::remove_reference_t<T>>>, char>)
            return std::string(obj);
        else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
            return obj ? std::string(obj) : std::string();
        else if constexpr (std::is_same_v<D, bool>)
            return obj ? "True" : "False";
        else if constexpr (std::is_same_v<D, char>)
            return std::string(1, obj);
        else if constexpr (std::is_enum_v<D>) {
            if constexpr (engine::NamedEnum<D>)
                return engine::Str(obj);
            else
                return std::to_string(static_cast<long long>(obj));
        } else if constexpr (std::is_integral_v<D>)
            return std::to_string(obj);
        else if constexpr (std::is_floating_point_v<D>)
            return engine::format::Shortest(obj);
        else if constexpr (std::is_same_v<D, engine::Vector2> || std::is_same_v<D, engine::Vector3>)
            return RUzevivur::detail::VectorText(obj);
        else if constexpr (std::is_same_v<D, engine::Color>)
            return RUzevivur::detail::ColorText(obj);
        else if constexpr (std::is_pointer_v<D>)
            return obj ? Str(*obj) : std::string("null");
        else if constexpr (requires { obj.Get(); typename D::element_type; } || requires { obj.Get(); obj.IsEmpty(); })
            return obj.Get() ? Str(*obj.Get()) : std::string("null");
        else if constexpr (RUzevivur::detail::HasToString<D>)
            return obj.ToString();
        else
            return RUzevivur::detail::TypeNameOf(typeid(D));
    }

    /// When obj is present and is a T: result = obj as T and true; otherwise result = null, false.
    template <typename T, typename U>
    static bool TryCast(U* obj, T*& result) {
        if constexpr (std::is_polymorphic_v<U>)
            result = obj ? dynamic_cast<T*>(obj) : nullptr;
        else if constexpr (std::is_convertible_v<U*, T*>)
            result = obj ? static_cast<T*>(obj) : nullptr;
        else
            result = nullptr;
        return result != nullptr;
    }
};
