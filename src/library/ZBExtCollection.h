#pragma once
// ZBExtCollection: draws from and shuffles lists, joins arrays, finds duplicates, switches arrays
// of components, checks dictionary keys and writes debug listings (debug mode only).

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "library/ZBDebug.h"
#include "library/ZBExtObject.h"

namespace RUzevivur {

class ZBExtCollection {
public:
    /// The shuffle's own generator (engine::RandomStream: seeded with the shared one).
    static engine::RandomGenerator& Rng();

    /// A uniformly chosen element (engine's shared generator). An empty list logs and gives T{}.
    template <typename T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) {
            engine::Log::Error("GetRandom on an empty list");
            return T{};
        }
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    /// Fisher-Yates from the end, with the shuffle's own generator.
    template <typename T>
    static void Randomize(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            size_t k = static_cast<size_t>(Rng().Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    /// The first element whose display text starts with name, or T{}.
    template <typename T>
    static T GetNamed(const std::vector<T>& array, std::string_view name) {
        for (const T& e : array)
            if (ZBExtObject::Str(e).starts_with(name)) return e;
        return T{};
    }

    template <typename T>
    static std::vector<T> Concat(const std::vector<T>& x, const std::vector<T>& y) {
        std::vector<T> out;
        out.reserve(x.size() + y.size());
        out.insert(out.end(), x.begin(), x.end());
        out.insert(out.end(), y.begin(), y.end());
        return out;
    }

    template <typename T>
    static void AddMany(std::vector<T>& list, const std::vector<T>& elements) {
        list.insert(list.end(), elements.begin(), elements.end());
    }

    /// Sets the enabled flag of every component of the array (behaviours, sprite renderers...);
    /// gone entries are skipped.
    template <typename Array>
    static void SetAllEnable(const Array& array, bool enable) {
        for (const auto& c : array)
            if (c) c->SetEnabled(enable);
    }

    /// Each element that has equals (by display text), once per equal partner.
    template <typename T>
    static std::vector<T> GetDoublon(const std::vector<T>& list) {
        std::vector<T> out;
        std::vector<std::string> texts;
        texts.reserve(list.size());
        for (const T& e : list) texts.push_back(ZBExtObject::Str(e));
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = 0; j < list.size(); ++j)
                if (i != j && texts[i] == texts[j]) out.push_back(list[i]);
        return out;
    }

    /// "Title contains [a] [b] " in debug mode, else "".
    template <typename T>
    static std::string Log(const std::vector<T>& pArray, std::string_view pTitle, bool logInConsole) {
        if (!ZBDebug::DebugOn()) return {};
        std::string text = std::string(pTitle) + " contains ";
        for (const T& e : pArray) text += "[" + ZBExtObject::Str(e) + "] ";
        if (logInConsole) engine::Log::Info(text);
        return text;
    }

    /// "Title contains: A = 1, B = 2, " (or title and one "key = value" per line) in debug mode.
    template <typename K, typename V, typename H>
    static std::string Log(const engine::OrderedMap<K, V, H>& dic, std::string_view pTitle, bool logInConsole,
                           bool multiline) {
        if (!ZBDebug::DebugOn()) return {};
        std::string text = std::string(pTitle) + (multiline ? "\n" : " contains: ");
        for (const auto& [k, v] : dic)
            text += ZBExtObject::Str(k) + " = " + ZBExtObject::Str(v) + (multiline ? "\n" : ", ");
        if (logInConsole) engine::Log::Info(text);
        return text;
    }

    /// True in release mode without looking; in debug mode false (with an error line) when the
    /// key is missing.
    template <typename K, typename V, typename H>
    static bool DebugCheckKey(const engine::OrderedMap<K, V, H>& dic, const K& id) {
        if (!ZBDebug::DebugOn()) return true;
        if (dic.ContainsKey(id)) return true;
        engine::Log::Error("Dictionary " + DictionaryText(dic) + " do not have a key " +
                           ZBExtObject::Str(id));
        return false;
    }

    /// The entry of a key, or nullptr after logging the error "Dictionary <name> do not have a
    /// key <key>" (in every mode): a key the table lacks is a caller's fault that must not
    /// insert a junk entry.
    template <typename Map, typename K>
    static auto* FindKey(Map& dic, const K& id, std::string_view name) {
        auto* entry = dic.Find(id);
        if (!entry)
            engine::Log::Error("Dictionary " + std::string(name) + " do not have a key " +
                               ZBExtObject::Str(id));
        return entry;
    }

private:
    template <typename K, typename V, typename H>
    static std::string DictionaryText(const engine::OrderedMap<K, V, H>&) {
        return "OrderedMap<" + detail::TypeNameOf(typeid(K)) + ", " + detail::TypeNameOf(typeid(V)) + ">";
    }
};

}  // namespace RUzevivur
