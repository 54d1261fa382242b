// Procedural meshes, centred on the origin, in one colour. Round shapes stand along +y;
// `height` is the whole height (a capsule's includes its caps). Combine them with Mesh::Append.
#pragma once

#include <functional>

#include "engine/render/mesh.h"

namespace engine::shapes {

Mesh Box(Vector3 size, Color color = Color::White());
// A flat rectangle in the xz plane facing +y.
Mesh Plane(float width, float depth, Color color = Color::White());
Mesh Cylinder(float radius, float height, int segments = 16, Color color = Color::White());
// Base at -height/2, tip at +height/2.
Mesh Cone(float radius, float height, int segments = 16, Color color = Color::White());
Mesh Sphere(float radius, int segments = 16, int rings = 10, Color color = Color::White());
Mesh Capsule(float radius, float height, int segments = 16, Color color = Color::White());

// Shares the round shape `make(segments)` with simpler looks of fewer segments (down to four),
// each drawn while its outline strays at most a pixel from the round one.
MeshHandle ShareWithRoundLevels(const std::function<Mesh(int segments)>& make, int segments);

}  // namespace engine::shapes
