// The grid's cells: a hash table with open addressing from packed (x, z) keys to id lists, so
// empty space costs nothing and a lookup is one or two probes.
#include "engine/physics/grid.h"

namespace engine::geom {
namespace {

// Cells from the origin (about 32 000 units) that ids may use; bounds beyond go to the wide list,
// so a stray far object cannot stretch the span that rays walk.
constexpr int kLimit = 1 << 12;
constexpr int kMaxCellsPerId = 64;                       // larger bounds go to the wide list
constexpr std::uint64_t kEmpty = 0x8000000080000000ull;  // coordinates never reach INT32_MIN

// The unsigned casts stop a negative z from spreading its sign bits over x: (1, -1) packs to
// 0x00000001FFFFFFFF.
std::uint64_t Key(int x, int z) {
    return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(z);
}

// Bits from 32 up are used because x cannot affect the lower half of the product. The mask must be
// a power of two minus one.
std::size_t Hash(std::uint64_t key, std::size_t mask) {
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

bool Finite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.z) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.z);
}

}  // namespace

// A zero, negative or NaN size falls back to 8.
UniformGrid::UniformGrid(float cellSize)
    : cell_(cellSize > 0 ? cellSize : 8.0f), inverseCell_(1.0f / cell_) {
    // The table starts at a power of two and only doubles, which keeps size - 1 valid as a mask.
    keys_.assign(64, kEmpty);
    slots_.assign(64, 0);
}

// Clamping comes before the cast because converting an out-of-range float to int is undefined. The
// bound is one past kLimit, so Place can still see that the bounds reach too far. Floor keeps
// negatives apart: with 8-unit cells, -0.5 falls in cell -1, not 0.
int UniformGrid::CellOf(float v) const {
    constexpr float kClamp = float(kLimit + 1);
    float c = std::floor(v * inverseCell_);
    if (!(c >= -kClamp)) c = -kClamp;  // also catches NaN
    if (c > kClamp) c = kClamp;
    return int(c);
}

UniformGrid::Range UniformGrid::RangeOf(const Aabb& bounds) const {
    return {CellOf(bounds.min.x), CellOf(bounds.min.z), CellOf(bounds.max.x), CellOf(bounds.max.z)};
}

// Probing ends at the first empty slot; one is there because the table is at most half full, and
// no key is ever removed, so chains have no gaps.
const std::vector<std::uint32_t>* UniformGrid::CellAt(int x, int z) const {
    const std::uint64_t key = Key(x, z);
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t i = Hash(key, mask);; i = (i + 1) & mask) {
        if (keys_[i] == key) return &cells_[slots_[i]];
        if (keys_[i] == kEmpty) return nullptr;
    }
}

// The returned reference holds only until another cell is added, since cells_ may then reallocate.
std::vector<std::uint32_t>& UniformGrid::CellFor(int x, int z) {
    // Counts the cell about to be added, even if it turns out to exist: 64 slots double once 32
    // cells are stored.
    if ((cells_.size() + 1) * 2 > keys_.size()) {
        // Keep the table at most half full: grow and re-place every key.
        std::vector<std::uint64_t> oldKeys(keys_.size() * 2, kEmpty);
        std::vector<std::uint32_t> oldSlots(slots_.size() * 2, 0);
        oldKeys.swap(keys_);
        oldSlots.swap(slots_);
        const std::size_t mask = keys_.size() - 1;
        for (std::size_t j = 0; j < oldKeys.size(); ++j) {
            if (oldKeys[j] == kEmpty) continue;
            std::size_t i = Hash(oldKeys[j], mask);
            while (keys_[i] != kEmpty)
                i = (i + 1) & mask;
            keys_[i] = oldKeys[j];
            slots_[i] = oldSlots[j];
        }
    }
    const std::uint64_t key = Key(x, z);
    const std::size_t mask = keys_.size() - 1;
    std::size_t i = Hash(key, mask);
    while (keys_[i] != key && keys_[i] != kEmpty)
        i = (i + 1) & mask;
    if (keys_[i] == kEmpty) {
        keys_[i] = key;
        slots_[i] = std::uint32_t(cells_.size());
        cells_.emplace_back();
        // x0 > x1 marks the rectangle as still empty, so the first cell sets it outright.
        occupied_ = occupied_.x0 > occupied_.x1
                        ? Range{x, z, x, z}
                        : Range{std::min(occupied_.x0, x), std::min(occupied_.z0, z),
                                std::max(occupied_.x1, x), std::max(occupied_.z1, z)};
    }
    return cells_[slots_[i]];
}

void UniformGrid::Place(std::uint32_t id, const Aabb& bounds) {
    if (id >= entries_.size()) {
        entries_.resize(id + 1);
        stamps_.resize(id + 1, 0);
    }
    Entry next;
    next.present = true;
    next.range = RangeOf(bounds);
    const Range& r = next.range;
    // With 8-unit cells, bounds from (0, 0) to (17, 9) cover x 0 to 2 and z 0 to 1: six cells,
    // well under the limit.
    next.wide = !Finite(bounds) || r.Cells() > kMaxCellsPerId || r.x0 < -kLimit || r.z0 < -kLimit ||
                r.x1 > kLimit || r.z1 > kLimit;
    Entry& entry = entries_[id];
    // Wide entries store an empty range, so their ranges are not compared.
    if (entry.present && entry.wide == next.wide && (next.wide || entry.range == next.range)) {
        return;
    }
    // Must run while entry still holds the old range, which tells Unlink the cells to clear.
    if (entry.present) Unlink(id, entry);
    if (next.wide) {
        next.range = {};
        wide_.push_back(id);
    } else {
        for (int x = next.range.x0; x <= next.range.x1; ++x) {
            for (int z = next.range.z0; z <= next.range.z1; ++z)
                CellFor(x, z).push_back(id);
        }
    }
    entries_[id] = next;
}

void UniformGrid::Remove(std::uint32_t id) {
    if (id >= entries_.size() || !entries_[id].present) return;
    Unlink(id, entries_[id]);
    entries_[id] = {};
}

void UniformGrid::Unlink(std::uint32_t id, const Entry& entry) {
    auto drop = [id](std::vector<std::uint32_t>& ids) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] != id) continue;
            // Filling the gap with the last id avoids shifting the list, at the price of its
            // order.
            ids[i] = ids.back();
            ids.pop_back();
            return;
        }
    };
    if (entry.wide) {
        drop(wide_);
        return;
    }
    // Emptied cells stay in the table, so occupied_ never shrinks.
    for (int x = entry.range.x0; x <= entry.range.x1; ++x) {
        for (int z = entry.range.z0; z <= entry.range.z1; ++z)
            drop(CellFor(x, z));
    }
}

// Needs NextStamp at the start of each query and an id already placed, since Place sizes stamps_.
// A query begun inside a visit would disturb the outer one's marks.
bool UniformGrid::FirstVisit(std::uint32_t id) {
    if (stamps_[id] == stamp_) return false;
    stamps_[id] = stamp_;
    return true;
}

void UniformGrid::NextStamp() {
    // After wrapping, old marks could match new stamps and hide ids, so they are cleared; counting
    // resumes at 1 because 0 means never visited.
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
}

}  // namespace engine::geom
