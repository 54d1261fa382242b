// The broad phase: a uniform grid over the ground plane (x, z) holding ids by their bounds. An id
// sits in every cell its bounds touch, so a query visits only what is near it; bounds too wide
// for cells (or not finite) go to a short list that every query visits.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/shapes.h"

namespace engine::geom {

class UniformGrid {
public:
    explicit UniformGrid(float cellSize = 8.0f);

    // Inserts `id` or moves it; nothing is touched while its cell range stays the same.
    void Place(std::uint32_t id, const Aabb& bounds);
    void Remove(std::uint32_t id);

    // Calls visit(id) once for each id whose cells meet `bounds`.
    template <class F>
    void Query(const Aabb& bounds, F&& visit);
    // Calls visit(id) once for each id in the cells the ray crosses, nearest cells first. visit
    // returns the distance of the best hit so far; the walk stops at the first cell beyond it.
    template <class F>
    void Ray(Vector3 origin, Vector3 direction, float maxDistance, F&& visit);

private:
    struct Range {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool operator==(const Range&) const = default;
        double Cells() const { return double(x1 - x0 + 1) * double(z1 - z0 + 1); }
    };
    struct Entry {
        Range range;
        bool present = false;
        bool wide = false;
    };

    // A cell coordinate, clamped just past the cells ids may use.
    int CellOf(float v) const;
    Range RangeOf(const Aabb& bounds) const;
    const std::vector<std::uint32_t>* CellAt(int x, int z) const;
    std::vector<std::uint32_t>& CellFor(int x, int z);
    void Unlink(std::uint32_t id, const Entry& entry);
    bool FirstVisit(std::uint32_t id);
    void NextStamp();

    float cell_, inverseCell_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> wide_;
    std::vector<std::vector<std::uint32_t>> cells_;
    // Open addressing from packed cell keys to indices into cells_.
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> slots_;
    Range occupied_;  // every cell ever used, so rays skip the empty world around it
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
};

template <class F>
void UniformGrid::Query(const Aabb& bounds, F&& visit) {
    NextStamp();
    for (std::uint32_t id : wide_) {
        if (FirstVisit(id)) visit(id);
    }
    Range r = RangeOf(bounds);
    r = {std::max(r.x0, occupied_.x0), std::max(r.z0, occupied_.z0), std::min(r.x1, occupied_.x1),
         std::min(r.z1, occupied_.z1)};
    if (r.x0 > r.x1 || r.z0 > r.z1) return;
    if (r.Cells() > double(cells_.size())) {
        // A query wider than all that is stored: walking the stored cells is cheaper.
        for (const auto& ids : cells_) {
            for (std::uint32_t id : ids) {
                if (FirstVisit(id)) visit(id);
            }
        }
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x) {
        for (int z = r.z0; z <= r.z1; ++z) {
            if (const auto* ids = CellAt(x, z)) {
                for (std::uint32_t id : *ids) {
                    if (FirstVisit(id)) visit(id);
                }
            }
        }
    }
}

template <class F>
void UniformGrid::Ray(Vector3 origin, Vector3 direction, float maxDistance, F&& visit) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    NextStamp();
    float best = kInf;
    for (std::uint32_t id : wide_) {
        if (FirstVisit(id)) best = visit(id);
    }
    if (occupied_.x0 > occupied_.x1) return;
    // Clip the ray to the occupied rectangle.
    const float lo[2] = {float(occupied_.x0) * cell_, float(occupied_.z0) * cell_};
    const float hi[2] = {float(occupied_.x1 + 1) * cell_, float(occupied_.z1 + 1) * cell_};
    const float o[2] = {origin.x, origin.z}, d[2] = {direction.x, direction.z};
    float enter = 0, exit = maxDistance;
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
    }
    if (!(enter <= exit)) return;
    int cellIndex[2], step[2];
    float next[2], delta[2];
    const int first[2] = {occupied_.x0, occupied_.z0}, last[2] = {occupied_.x1, occupied_.z1};
    for (int i = 0; i < 2; ++i) {
        cellIndex[i] = std::clamp(CellOf(o[i] + d[i] * enter), first[i], last[i]);
        step[i] = d[i] > 0 ? 1 : -1;
        if (std::fabs(d[i]) < 1e-12f) {
            next[i] = delta[i] = kInf;
            continue;
        }
        const float boundary = float(cellIndex[i] + (d[i] > 0 ? 1 : 0)) * cell_;
        next[i] = (boundary - o[i]) / d[i];
        delta[i] = cell_ / std::fabs(d[i]);
    }
    for (;;) {
        if (const auto* ids = CellAt(cellIndex[0], cellIndex[1])) {
            for (std::uint32_t id : *ids) {
                if (FirstVisit(id)) best = visit(id);
            }
        }
        const int axis = next[0] < next[1] ? 0 : 1;
        if (best <= next[axis] || next[axis] >= exit) return;
        cellIndex[axis] += step[axis];
        next[axis] += delta[axis];
        if (cellIndex[axis] < first[axis] || cellIndex[axis] > last[axis]) return;
    }
}

}  // namespace engine::geom
