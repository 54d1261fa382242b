// The overview camera's framing of the owned tiles and the signs on offer.
#include "ui/overview_frame.h"

#include <algorithm>
#include <cmath>

engine::Vector3 OverviewFrame(const std::vector<engine::Vector3>& points,
                              const OverviewView& view) {
    if (points.empty()) return {0, view.lowest, 0};
    float minX = points[0].x, maxX = minX, minZ = points[0].z, maxZ = minZ;
    for (const engine::Vector3& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    constexpr float kDegrees = 3.14159265f / 180;
    const float tanHalf = std::tan(view.verticalFieldOfView * kDegrees / 2);
    // The points get only heightShare of the view, so the half extent grows: a z span of 20 with
    // margin 2 and share 0.8 gives 12 / 0.8 = 15.
    const float halfZ = ((maxZ - minZ) / 2 + view.margin) / std::max(view.heightShare, 0.01f);
    const float halfX = (maxX - minX) / 2 + view.margin;
    // Half the visible depth is height * tanHalf, and half the width is that times aspect; the
    // largest of the three heights satisfies both.
    const float height =
        std::max({view.lowest, halfZ / tanHalf, halfX / (tanHalf * std::max(view.aspect, 0.01f))});
    return {(minX + maxX) / 2, height, (minZ + maxZ) / 2};
}
