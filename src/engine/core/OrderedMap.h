#pragma once
// A map that keeps its keys in insertion order (erasing keeps the order of the rest).

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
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
    std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace engine
