#pragma once
// ZBUtils: enumeration listing and random values, a random pick among callbacks, members reached
// by name (through a table of names per class), and placement of objects relative to the view.

#include <any>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "library/ZBExtObject.h"

namespace engine {
class Transform;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace RUzevivur {

/// What a member reached by name returns, so that callers can read a number without knowing the
/// member's own type.
enum class ResultKind { None, Float, Int, Bool, Other };

/// The members of a class that game code reaches by name, next to the class:
///   static const RUzevivur::NamedMembers<SkillStats>& Members() {
///       static const auto table = RUzevivur::NamedMembers<SkillStats>()
///           .Method("BashCooldown", [](SkillStats& s) { return s.BashCooldown(); });
///       return table;
///   }
/// A lookup by name builds no text and a call of a float, int or bool member allocates nothing.
template <typename T>
class NamedMembers {
public:
    using Getter = std::function<std::any(T&)>;
    /// The member's result as a float (a bool as 0 or 1); members of other kinds have none.
    using NumberGetter = std::function<float(T&)>;
    struct Member {
        ResultKind kind = ResultKind::None;
        Getter call;
        NumberGetter number;
        /// The result as a float, or 0 for a member that gives no number.
        float Number(T& t) const { return number ? number(t) : 0.f; }
    };

    /// A public method without arguments.
    template <typename F>
    NamedMembers&& Method(std::string name, F f) && {
        methods_.emplace(std::move(name), Wrap(std::move(f)));
        return std::move(*this);
    }
    /// A public property (its getter).
    template <typename F>
    NamedMembers&& Property(std::string name, F f) && {
        properties_.emplace(std::move(name), Wrap(std::move(f)));
        return std::move(*this);
    }
    /// Adds a base class's members (inherited members are found too).
    template <typename B>
    NamedMembers&& Inherit(const NamedMembers<B>& base) && {
        for (auto& [n, m] : base.methods_) methods_.emplace(n, Rebase(m));
        for (auto& [n, m] : base.properties_) properties_.emplace(n, Rebase(m));
        return std::move(*this);
    }

    const Member* FindMethodMember(std::string_view name) const { return Find(methods_, name); }
    const Getter* FindMethod(std::string_view name) const {
        const Member* m = Find(methods_, name);
        return m ? &m->call : nullptr;
    }
    const Getter* FindProperty(std::string_view name) const {
        const Member* m = Find(properties_, name);
        return m ? &m->call : nullptr;
    }
    /// Every method name, for checks that walk the table.
    std::vector<std::string> MethodNames() const {
        std::vector<std::string> names;
        for (auto& [n, m] : methods_) names.push_back(n);
        return names;
    }

private:
    template <typename B>
    friend class NamedMembers;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, Member, NameHash, std::equal_to<>>;

    template <typename F>
    static Member Wrap(F f) {
        using R = std::remove_cvref_t<std::invoke_result_t<F, T&>>;
        Member m;
        if constexpr (std::is_void_v<R>) {
            m.call = [f](T& t) -> std::any {
                f(t);
                return {};
            };
        } else {
            m.call = [f](T& t) -> std::any { return std::any(f(t)); };
        }
        if constexpr (std::is_same_v<R, bool>) {
            m.kind = ResultKind::Bool;
            m.number = [f](T& t) { return f(t) ? 1.f : 0.f; };
        } else if constexpr (std::is_floating_point_v<R>) {
            m.kind = ResultKind::Float;
            m.number = [f](T& t) { return static_cast<float>(f(t)); };
        } else if constexpr (std::is_integral_v<R>) {
            m.kind = ResultKind::Int;
            m.number = [f](T& t) { return static_cast<float>(f(t)); };
        } else if constexpr (!std::is_void_v<R>) {
            m.kind = ResultKind::Other;
        }
        return m;
    }
    template <typename B>
    static Member Rebase(const typename NamedMembers<B>::Member& base) {
        Member m;
        m.kind = base.kind;
        m.call = [g = base.call](T& t) { return g(static_cast<B&>(t)); };
        if (base.number) m.number = [g = base.number](T& t) { return g(static_cast<B&>(t)); };
        return m;
    }
    static const Member* Find(const Table& m, std::string_view name) {
        auto it = m.find(name);
        return it == m.end() ? nullptr : &it->second;
    }
    Table methods_;
    Table properties_;
};

template <typename T>
concept HasNamedMembers = requires { { T::Members() }; };

namespace detail {
template <typename T>
struct IsListType : std::false_type {};
template <typename E, typename A>
struct IsListType<std::vector<E, A>> : std::true_type {};
template <typename E, typename A>
struct IsListType<std::list<E, A>> : std::true_type {};
template <typename T>
struct IsDictionaryType : std::false_type {};
template <typename K, typename V, typename H>
struct IsDictionaryType<engine::OrderedMap<K, V, H>> : std::true_type {};
template <typename K, typename V, typename C, typename A>
struct IsDictionaryType<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct IsDictionaryType<std::unordered_map<K, V, H, E, A>> : std::true_type {};
}  // namespace detail

class ZBUtils {
public:
    /// Every value of the enumeration, in ascending numeric order.
    template <engine::NamedEnum T>
    static std::vector<T> EnumToArray() {
        return engine::EnumValues<T>();
    }
    /// The value at that index of EnumToArray; the index must be below the number of values.
    template <engine::NamedEnum T>
    static T GetEnumAt(int index) {
        return engine::EnumValues<T>().at(static_cast<size_t>(index));
    }
    /// A value picked uniformly with the enumerations' own generator.
    template <engine::NamedEnum T>
    static T RandInEnum() {
        auto values = engine::EnumValues<T>();
        return values[static_cast<size_t>(EnumRng().Range(0, static_cast<int>(values.size())))];
    }
    static engine::RandomGenerator& EnumRng();

    template <typename T>
    static constexpr bool IsList() {
        return detail::IsListType<std::remove_cvref_t<T>>::value;
    }
    template <typename T>
    static constexpr bool IsDictionary() {
        return detail::IsDictionaryType<std::remove_cvref_t<T>>::value;
    }

    /// Keeps t inside the main camera's view widened by the margins (world x and y only).
    static void PreventOutOfScreen(engine::Transform& t, float marginX, float marginY);
    /// Wraps t around the widened view, from one edge to the opposite one.
    static void LoopInScreen(engine::Transform& t, float marginX, float marginY);
    /// Brings the sprite above the first sprite of each direct child of the container.
    static void PutOnTop(engine::SpriteRenderer& sprite, engine::SceneObject& container);

    /// Calls exactly one of the callbacks, each with an equal chance. An empty list calls none.
    static void RandomAction(const std::vector<std::function<void()>>& actions);

    /// Calls the method named methodName of src's table and returns its result (empty for a void
    /// method); an error line and an empty result when there is none.
    template <HasNamedMembers T>
    static std::any CallMethodNamed(T& src, std::string_view methodName) {
        if (auto* m = T::Members().FindMethod(methodName)) return (*m)(src);
        engine::Log::Error("No methods " + std::string(methodName) + " was found on " + ZBExtObject::Str(src));
        return {};
    }
    /// Calls the method named methodName of src's table for a number: a float as it is, an int
    /// converted, a bool as 0 or 1; *kind tells which. None (logged as above) gives 0 and kind None.
    template <HasNamedMembers T>
    static float CallNumberNamed(T& src, std::string_view methodName, ResultKind* kind = nullptr) {
        if (auto* m = T::Members().FindMethodMember(methodName)) {
            if (kind) *kind = m->kind;
            return m->Number(src);
        }
        if (kind) *kind = ResultKind::None;
        engine::Log::Error("No methods " + std::string(methodName) + " was found on " + ZBExtObject::Str(src));
        return 0;
    }
    /// The getter of src's property of that name, or nullptr.
    template <HasNamedMembers T>
    static const typename NamedMembers<T>::Getter* GetProp(const T&, std::string_view propName) {
        return T::Members().FindProperty(propName);
    }
    template <HasNamedMembers T>
    static std::any GetPropValue(T& src, std::string_view propName) {
        if (auto* p = T::Members().FindProperty(propName)) return (*p)(src);
        engine::Log::Error("No property " + std::string(propName) + " was found on " + ZBExtObject::Str(src));
        return {};
    }
};

}  // namespace RUzevivur
