#pragma once
// A map that keeps its keys in the order they were first inserted. Storing under a key that is
// already present replaces the value and keeps the key's place, which is how a content table
// treats a repeated row id.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    // Stores `value` under `key`; a present key keeps its place. Returns the stored value.
    V& Set(const K& key, V value) {
        if (std::size_t i = IndexOf(key); i != npos) {
            entries_[i].second = std::move(value);
            return entries_[i].second;
        }
        Append(key, std::move(value));
        return entries_.back().second;
    }
    // Stores `value` only when `key` is new; false when it was already present.
    bool Add(const K& key, V value) {
        if (IndexOf(key) != npos) return false;
        Append(key, std::move(value));
        return true;
    }

    const V* Find(const K& key) const {
        std::size_t i = IndexOf(key);
        return i == npos ? nullptr : &entries_[i].second;
    }
    bool Contains(const K& key) const { return IndexOf(key) != npos; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
        indexed_ = false;
    }
    void reserve(std::size_t n) {
        entries_.reserve(n);
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // The keys in insertion order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const auto& e : entries_) keys.push_back(e.first);
        return keys;
    }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // Small maps (the options of one row, a post's comment likes) are searched in place; the hash
    // index is built once a map grows past this.
    static constexpr std::size_t kLinearLimit = 8;

    std::size_t IndexOf(const K& key) const {
        if (!indexed_) {
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                if (entries_[i].first == key) return i;
            }
            return npos;
        }
        auto it = index_.find(key);
        return it == index_.end() ? npos : it->second;
    }
    void Append(const K& key, V value) {
        entries_.emplace_back(key, std::move(value));
        if (indexed_) {
            index_.emplace(key, entries_.size() - 1);
        } else if (entries_.size() > kLinearLimit) {
            index_.reserve(entries_.capacity());
            for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
            indexed_ = true;
        }
    }

    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t> index_;
    bool indexed_ = false;  // false while the map is small
};

}  // namespace game
