#pragma once
// A map that keeps its keys in insertion order (erasing keeps the order of the rest).
// String keys are looked up by anything that views a string (std::string_view, a literal)
// without building a std::string.

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// Hashes std::string, std::string_view and literals alike (the same value for the same characters).
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

namespace detail {
template <typename K>
struct OrderedMapHash {
    using type = std::hash<K>;
};
template <>
struct OrderedMapHash<std::string> {
    using type = StringHash;
};
}  // namespace detail

template <typename K, typename V, typename Hash = typename detail::OrderedMapHash<K>::type>
class OrderedMap {
    static constexpr bool kTransparent = requires { typename Hash::is_transparent; };
    // Another type than K (a view, a literal) that finds a key without being turned into a K.
    template <typename Q>
    static constexpr bool kLookup = kTransparent && !std::is_same_v<std::remove_cvref_t<Q>, K>;

public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        for (auto& kv : init) Set(kv.first, kv.second);
    }

    size_t Count() const { return items_.size(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

    /// Inserts at the end, or replaces the value in place.
    V& Set(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) return items_[it->second].second = std::move(value);
        index_.emplace(key, items_.size());
        items_.emplace_back(key, std::move(value));
        return items_.back().second;
    }
    /// Inserts; false (and nothing changed) when the key is present.
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Set(key, std::move(value));
        return true;
    }
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return items_[it->second].second;
        return Set(key, V{});
    }
    V& At(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("key not in the map");
        return items_[it->second].second;
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    template <typename Q>
        requires kLookup<Q>
    V* Find(const Q& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    template <typename Q>
        requires kLookup<Q>
    const V* Find(const Q& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }
    template <typename Q>
        requires kLookup<Q>
    bool ContainsKey(const Q& key) const {
        return index_.find(key) != index_.end();
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t at = it->second;
        index_.erase(it);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < items_.size(); ++i) index_[items_[i].first] = i;
        return true;
    }
    void Clear() {
        items_.clear();
        index_.clear();
    }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(items_.size());
        for (auto& kv : items_) keys.push_back(kv.first);
        return keys;
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    bool operator==(const OrderedMap& o) const { return items_ == o.items_; }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, size_t, Hash, std::conditional_t<kTransparent, std::equal_to<>, std::equal_to<K>>> index_;
};

}  // namespace engine
