// A dictionary keyed by exact positions that enumerates in the order of adding, as the placed
// tiles are counted and selected by their place in that order. Entries are never removed one
// by one; Clear empties it. It must not change while it is walked: a tile registered during a
// walk would be visited or not depending on where the walk stood, and a clear would pull the
// entries from under it, so both are refused by a check.
#pragma once

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log/check.h"
#include "engine/math/vector.h"

template <class V>
class PositionMap {
public:
    using Entry = std::pair<engine::Vector3, V>;

    // False (and nothing changes) when the position already has an entry.
    bool Add(engine::Vector3 position, V value) {
        if (!ISLEHEIST_CHECK(walks_ == 0, "a position map gained an entry while it was walked"))
            return false;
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
        if (!ISLEHEIST_CHECK(walks_ == 0, "a position map was cleared while it was walked")) return;
        entries_.clear();
        index_.clear();
    }
    // The entry added `place`-th, counting from 0.
    const Entry& At(std::size_t place) const { return entries_.at(place); }

    // Visits the entries in the order of adding; a visitor that returns bool stops the walk by
    // returning false.
    template <class F>
    void Walk(F&& visit) const {
        ++walks_;
        const WalkEnd end{walks_};
        for (const Entry& entry : entries_) {
            if constexpr (std::is_same_v<std::invoke_result_t<F&, const Entry&>, bool>) {
                if (!visit(entry)) return;
            } else {
                visit(entry);
            }
        }
    }

private:
    struct WalkEnd {
        int& walks;
        ~WalkEnd() { --walks; }
    };

    std::vector<Entry> entries_;
    std::unordered_map<engine::Vector3, std::size_t, engine::Vector3Hash, engine::Vector3ExactEqual>
        index_;
    mutable int walks_ = 0;
};
