// A dictionary keyed by exact positions that enumerates in the order of adding, as the placed
// tiles are counted and selected by their place in that order. Entries are never removed one
// by one; Clear empties it.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/vector.h"

template <class V>
class PositionMap {
public:
    using Entry = std::pair<engine::Vector3, V>;

    // False (and nothing changes) when the position already has an entry.
    bool Add(engine::Vector3 position, V value) {
        if (!index_.emplace(position, entries_.size()).second) return false;
        entries_.emplace_back(position, std::move(value));
        return true;
    }
    bool Contains(engine::Vector3 position) const { return index_.count(position) > 0; }
    const V* Find(engine::Vector3 position) const {
        auto it = index_.find(position);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    std::size_t Count() const { return entries_.size(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<engine::Vector3, std::size_t, engine::Vector3Hash, engine::Vector3ExactEqual>
        index_;
};
