#include "app/autoplay/route.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <utility>

namespace app::autoplay {
namespace {

using engine::Vector3;
using Cell = std::pair<int, int>;

// How far from a road's middle line the player still walks on it.
constexpr float kRoadHalfWidth = 1.2f;

Cell CellOf(Vector3 p) {
    return {static_cast<int>(std::lround(p.x / kTileStep)),
            static_cast<int>(std::lround(p.z / kTileStep))};
}

Vector3 Centre(Cell c) {
    return {static_cast<float>(c.first) * kTileStep, 0, static_cast<float>(c.second) * kTileStep};
}

// The owned cells from `start` to `goal`, both included; empty when no road joins them.
std::vector<Cell> CellPath(Cell start, Cell goal, const std::vector<Vector3>& tiles) {
    std::set<Cell> owned;
    for (const Vector3& t : tiles)
        owned.insert(CellOf(t));
    if (!owned.count(start) || !owned.count(goal)) return {};
    std::map<Cell, Cell> cameFrom{{start, start}};
    std::deque<Cell> open{start};
    while (!open.empty() && !cameFrom.count(goal)) {
        const Cell c = open.front();
        open.pop_front();
        for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell n{c.first + step.first, c.second + step.second};
            if (!owned.count(n) || cameFrom.count(n)) continue;
            cameFrom[n] = c;
            open.push_back(n);
        }
    }
    if (!cameFrom.count(goal)) return {};
    std::vector<Cell> path{goal};
    while (path.back() != start)
        path.push_back(cameFrom[path.back()]);
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether `p` stands on the arm of the cross of `centre` that points at `towards`.
bool OnArmTowards(Vector3 p, Vector3 centre, Vector3 towards) {
    const Vector3 d = towards - centre, off = p - centre;
    const bool alongX = std::abs(d.x) >= std::abs(d.z);
    const float along =
        alongX ? off.x * (d.x < 0 ? -1.0f : 1.0f) : off.z * (d.z < 0 ? -1.0f : 1.0f);
    const float across = alongX ? off.z : off.x;
    return std::abs(across) < kRoadHalfWidth && along > -kRoadHalfWidth;
}

// The nearest point of the cross of `centre` to `p`.
Vector3 OntoCross(Vector3 p, Vector3 centre) {
    const Vector3 off = p - centre;
    if (std::abs(off.x) < std::abs(off.z)) return {centre.x, 0, p.z};
    return {p.x, 0, centre.z};
}

// The owned cell a point belongs to: its own, or for a point at an edge (a sign at the end of a
// road) the nearest owned one.
Cell OwnedCellOf(Vector3 p, const std::vector<Vector3>& tiles) {
    return CellOf(Nearest(tiles, p).value_or(p));
}

}  // namespace

float FlatDistance(Vector3 a, Vector3 b) {
    return Vector3{a.x - b.x, 0, a.z - b.z}.Magnitude();
}

std::optional<Vector3> Nearest(const std::vector<Vector3>& points, Vector3 from) {
    std::optional<Vector3> best;
    float bestDistance = INFINITY;
    for (const Vector3& p : points) {
        const float d = FlatDistance(p, from);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

Vector3 RoadPoint(Vector3 p, const std::vector<Vector3>& tiles) {
    return OntoCross(p, Centre(OwnedCellOf(p, tiles)));
}

std::vector<Vector3> Route(Vector3 from, Vector3 to, const std::vector<Vector3>& tiles) {
    const std::vector<Cell> cells =
        CellPath(OwnedCellOf(from, tiles), OwnedCellOf(to, tiles), tiles);
    if (cells.empty()) return {to};
    const Vector3 home = Centre(cells.front());
    const Vector3 next = cells.size() > 1 ? Centre(cells[1]) : to;
    std::vector<Vector3> points;
    if (!OnArmTowards(from, home, next)) {
        const Vector3 road = OntoCross(from, home);
        if (FlatDistance(road, from) > kRoadHalfWidth) points.push_back(road);
        points.push_back(home);
    }
    for (std::size_t i = 1; i < cells.size(); ++i)
        points.push_back(Centre(cells[i]));
    points.push_back(to);
    return points;
}

}  // namespace app::autoplay
