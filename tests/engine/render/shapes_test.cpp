// Procedural meshes: closed shapes face outwards (what back-face culling keeps), normals are
// unit length, sizes match what was asked, and composition keeps both properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/shapes.h"

using namespace engine;

namespace {

struct ShapeCase {
    std::string name;
    // A function instead of a finished mesh, so that each shape is built inside the loop, under
    // the trace that names it.
    std::function<Mesh()> make;
    Vector3 halfExtent;  // expected bounding box half size
};

// Every triangle's clockwise-from-outside normal points away from the shape's centre line.
void ExpectOutwardWinding(const Mesh& m, Vector3 center) {
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        // For the clockwise order used here this cross product points to the front, and its length
        // is twice the triangle's area.
        Vector3 face = Vector3::Cross(b - a, c - a);
        Vector3 out = (a + b + c) / 3 - center;
        // The comparison is strict, so a triangle without area fails too, for instance a collapsed
        // one at a sphere's pole. Measuring from one centre suits convex shapes; a dent could face
        // the centre and still be right.
        ASSERT_GT(Vector3::Dot(face, out), 0) << "triangle " << i / 3;
    }
}

void ExpectExtent(const Mesh& m, Vector3 half) {
    // Starts from a real vertex, so the mesh must not be empty; the caller asserts that first.
    Vector3 lo = m.vertices[0].position, hi = lo;
    for (const MeshVertex& v : m.vertices) {
        lo = Vector3::Min(lo, v.position);
        hi = Vector3::Max(hi, v.position);
        EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
    }
    EXPECT_NEAR(hi.x, half.x, 1e-3f);
    EXPECT_NEAR(hi.y, half.y, 1e-3f);
    EXPECT_NEAR(hi.z, half.z, 1e-3f);
    // Together with the upper end this shows that the shape is centred on its height: a cone 3
    // high runs from -1.5 to 1.5.
    EXPECT_NEAR(lo.y, -half.y, 1e-3f);
}

}  // namespace

TEST(MeshShapes, ClosedShapesFaceOutwardWithUnitNormalsAndAskedSizes) {
    // Sizes are full lengths, the expected extents half of them. The capsule's height of 2
    // includes its round ends, hence 1. Side counts are multiples of four because corners must
    // fall on both the x and the z axis for the extents to reach the full radius.
    const ShapeCase cases[] = {
        {"box",
         [] {
             return shapes::Box({2, 4, 6});
         },
         {1, 2, 3}},
        {"cylinder", [] { return shapes::Cylinder(1, 3, 12); }, {1, 1.5f, 1}},
        {"cone", [] { return shapes::Cone(2, 3, 4); }, {2, 1.5f, 2}},
        {"sphere", [] { return shapes::Sphere(1.5f, 16, 8); }, {1.5f, 1.5f, 1.5f}},
        {"capsule", [] { return shapes::Capsule(0.5f, 2, 12); }, {0.5f, 1, 0.5f}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh m = c.make();
        ASSERT_FALSE(m.indices.empty());
        ExpectExtent(m, c.halfExtent);
        ExpectOutwardWinding(m, {});
    }
}

TEST(MeshShapes, PlaneFacesUp) {
    Mesh m = shapes::Plane(4, 2);
    ASSERT_EQ(m.TriangleCount(), 2);
    // The reference point lies below the plane. Measured from the plane's own centre, the outward
    // vector would lie in the plane and its dot product with the normal would be 0, which fails
    // the strict test.
    ExpectOutwardWinding(m, {0, -1, 0});
    // The farthest corner is half of each side away: sqrt(2 * 2 + 1 * 1).
    EXPECT_NEAR(m.BoundsRadius(), std::sqrt(5.0f), 1e-4f);
}

TEST(MeshShapes, AppendMovesTintsAndKeepsWindingUnderMirroringScale) {
    Mesh part = shapes::Box({1, 1, 1}, Color(1, 0.5f, 0.5f));
    Mesh m;
    // One negative scale factor mirrors the box and would turn it inside out, so Append has to
    // reverse the triangles' order to keep them facing outwards.
    m.Append(part, {10, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, -2}, Color(0.5f, 1, 1));
    ASSERT_EQ(m.vertices.size(), part.vertices.size());
    // Tint and vertex colour multiply per channel: 1 * 0.5, 0.5 * 1 and 0.5 * 1.
    EXPECT_EQ(m.vertices[0].color, Color(0.5f, 0.5f, 0.5f));
    ExpectOutwardWinding(m, {10, 0, 0});
    EXPECT_EQ(m.BoundsCenter(), Vector3(10, 0, 0));
    // The scaled box is 2 long on z, turned onto x.
    EXPECT_NEAR(m.BoundsRadius(), std::sqrt(0.25f + 0.25f + 1.0f), 1e-4f);
}

TEST(MeshShapes, CopiesAreNewMeshesForTheCaches) {
    Mesh a = shapes::Box({1, 1, 1});
    // The copy is what is tested.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    Mesh b = a;
    EXPECT_NE(a.Id(), b.Id());
    MeshHandle shared = Share(b);
    EXPECT_EQ(shared->TriangleCount(), 12);
}

TEST(MeshShapes, RoundLevelsGetSimplerAsTheyAreDrawnSmallerAndKeepTheirArea) {
    MeshHandle coin = shapes::ShareWithRoundLevels(
        [](int sides) { return shapes::Cylinder(1, 0.1f, sides); }, 16);
    std::vector<int> triangles;
    std::vector<float> below;
    for (const Mesh* look = coin.get(); look; look = look->lod.get()) {
        triangles.push_back(look->TriangleCount());
        // The last look has no simpler one to hand over to, so there is one threshold fewer than
        // there are looks.
        if (look->lod) below.push_back(look->lodBelowPixels);
        ExpectOutwardWinding(*look, {});
        // The top of a flat cylinder seen from above: its area stays that of the full look.
        float area = 0;
        for (std::size_t i = 0; i < look->indices.size(); i += 3) {
            Vector3 a = look->vertices[look->indices[i]].position;
            Vector3 b = look->vertices[look->indices[i + 1]].position;
            Vector3 c = look->vertices[look->indices[i + 2]].position;
            // Picks the top cap: side triangles have a corner on the lower rim and the bottom cap
            // lies wholly below 0.
            if (a.y > 0 && b.y > 0 && c.y > 0) area += Vector3::Cross(b - a, c - a).Magnitude() / 2;
        }
        // The area of a regular polygon with 16 corners at radius 1, about 3.06. A square with
        // corners at radius 1 covers just 2, so simpler looks must push their corners out, the
        // square's to about 1.24.
        EXPECT_NEAR(area, 8 * std::sin(2 * 3.14159265f / 16), 1e-3f) << look->TriangleCount();
    }
    // 16, 10, 6 and 4 sides; a look hands over where the simpler one strays at most a pixel.
    ASSERT_EQ(triangles.size(), 4u);
    EXPECT_TRUE(std::is_sorted(triangles.rbegin(), triangles.rend()));
    ASSERT_EQ(below.size(), 3u);
    // The middle of an edge of an n-sided outline lies r * (1 - cos(pi / n)) inside its circle.
    // Setting that to one pixel gives a diameter of 2 / (1 - cos(pi / n)): about 40.9 pixels for
    // ten sides and 6.8 for four.
    EXPECT_NEAR(below[0], 2 / (1 - std::cos(3.14159265f / 10)), 1e-3f);
    EXPECT_NEAR(below[2], 2 / (1 - std::cos(3.14159265f / 4)), 1e-3f);
    EXPECT_TRUE(std::is_sorted(below.rbegin(), below.rend()));
    // Four sides is already the simplest look, so no further level is made.
    EXPECT_EQ(shapes::ShareWithRoundLevels([](int n) { return shapes::Cone(1, 1, n); }, 4)->lod,
              nullptr);
}
