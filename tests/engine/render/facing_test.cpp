// Index sets by region of eyes: a triangle is left out only when no eye of the region can see its
// front, at the region's edges too, and never one the rasterizer would draw from any view.
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/facing.h"
#include "engine/render/render_math.h"
#include "engine/render/shapes.h"

using namespace engine;

namespace {

// Its edges at 0 and 1 split each axis into three parts: below, within and above. An eye stands
// for a region of eyes that share its part on each axis, so the cases below need just one eye per
// region.
const FacingBox kUnitBox{glm::vec3(0), glm::vec3(1)};

// Packs a plane as its unit normal and its distance along that normal: a point p is in front when
// dot(n, p) is greater than w. For the normal (1, 1, 0) through (1, 1, 0) that is n = (0.707,
// 0.707, 0) and w = 1.414. A zero normal cannot be normalized, so the case of a triangle without
// area passes its zero plane directly.
glm::vec4 Plane(glm::vec3 normal, glm::vec3 through) {
    glm::vec3 n = glm::normalize(normal);
    return {n, glm::dot(n, through)};
}

TEST(FacingTest, ATriangleIsLeftOutOnlyWhenEveryEyeOfTheRegionSeesItsBack) {
    struct Case {
        const char* what;
        glm::vec4 plane;
        glm::vec3 eye;  // any eye of the region
        // Which way round the view draws fronts: -1 swaps front and back, as a mirrored projection
        // does. The orthographic check at the end of the file expects 0.
        int side;
        bool away;
    };
    const glm::vec4 rightFace = Plane({1, 0, 0}, {1, 0, 0});
    const glm::vec4 beyond = Plane({1, 0, 0}, {3, 0, 0});
    // Eyes in the box reach x = 1, which is 0.005 short of this plane. They are strictly behind
    // it, yet the triangle has to stay, so the answer needs a margin for rounding.
    const glm::vec4 nearlyOn = Plane({1, 0, 0}, {1.005f, 0, 0});
    // The plane x + y = 2. The eye (-1, 2, 0.5) is itself behind it, but its region has no upper
    // end in y, and (-1, 4, 0.5) is in front. With y held within 0..1 and x below 0 the sum stays
    // under 1, so the triangle can go.
    const glm::vec4 tilted = Plane({1, 1, 0}, {1, 1, 0});
    const Case cases[] = {
        {"eyes on its front side", rightFace, {2, 0.5f, 0.5f}, 1, false},
        {"eyes that reach its plane", rightFace, {0.5f, 0.5f, 0.5f}, 1, false},
        {"eyes all behind it", rightFace, {-1, 0.5f, 0.5f}, 1, true},
        {"eyes all behind it from any height and depth", rightFace, {-1, 9, -9}, 1, true},
        {"the view's sign turns the front", rightFace, {-1, 0.5f, 0.5f}, -1, false},
        {"the whole box behind a plane beyond it", beyond, {0.5f, 0.5f, 0.5f}, 1, true},
        {"eyes that reach far along it face it", beyond, {2, 0.5f, 0.5f}, 1, false},
        {"a plane the box's face all but touches", nearlyOn, {0.5f, 0.5f, 0.5f}, 1, false},
        {"eyes above without end see a tilted front", tilted, {-1, 2, 0.5f}, 1, false},
        {"eyes within the height see a tilted back", tilted, {-1, 0.5f, 0.5f}, 1, true},
        {"a triangle without area", glm::vec4(0), {-1, -1, -1}, 1, false},
    };
    for (const Case& c : cases) {
        EyeRegion region = EyeRegion::Of(ViewEye{c.eye, c.side}, kUnitBox);
        EXPECT_EQ(TurnedAwayFrom(c.plane, region), c.away) << c.what;
    }
}

// Where the rasterizer puts a triangle: whether it draws it (clockwise on screen is the front),
// and whether all of it is in front of the eye, without which that is only known after clipping.
struct OnScreen {
    bool inFront, front;
};
// An independent answer to compare the facing code with: it projects the corners and looks at
// their turn on screen, without using planes or regions.
OnScreen Project(const glm::mat4& viewProj, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec4 p[3] = {viewProj * glm::vec4(a, 1), viewProj * glm::vec4(b, 1),
                      viewProj * glm::vec4(c, 1)};
    // A corner level with the eye or behind it has no usable screen position, because dividing by
    // such a w fails or flips the point. The front is then reported as false, which means unknown
    // here, so callers have to look at inFront first.
    if (p[0].w <= 0 || p[1].w <= 0 || p[2].w <= 0) return {false, false};
    glm::vec2 s[3];
    for (int i = 0; i < 3; ++i)
        s[i] = glm::vec2(p[i]) / p[i].w;
    glm::vec2 u = s[1] - s[0], v = s[2] - s[0];
    // With y up, a negative cross product is a clockwise turn: the corners (0, 0), (0, 1), (1, 0)
    // give 0 * 0 - 1 * 1 = -1. A triangle seen edge-on gives 0 and does not count as drawn.
    return {true, u.x * v.y - u.y * v.x < 0};
}

// A ball and a slab through it, as one baked look.
Mesh Look() {
    Mesh mesh = shapes::Sphere(1, 12, 8);
    Mesh slab = shapes::Box({3, 0.5f, 1});
    // Taken before the slab's vertices go in, since its indices start at 0 and must be moved past
    // the ball's.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (MeshVertex v : slab.vertices) {
        // The slab now runs from x = 0, inside the ball, to x = 3. That makes the bounds lopsided
        // and lets an eye be within the bounds but outside both shapes.
        v.position = v.position + Vector3(1.5f, 0.4f, 0.2f);
        mesh.vertices.push_back(v);
    }
    for (std::uint32_t i : slab.indices)
        mesh.indices.push_back(base + i);
    return mesh;
}

TEST(FacingTest, NoViewFromTheRegionDrawsATriangleLeftOut) {
    const Mesh mesh = Look();
    const FacingBox bounds = FacingBox::Around(mesh.vertices);
    std::vector<glm::vec4> planes;
    TrianglePlanes(mesh.vertices, mesh.indices, planes);
    // One plane per triangle, in index order, even for those without area. The lookup by k / 3
    // below relies on it.
    ASSERT_EQ(planes.size(), mesh.indices.size() / 3);

    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 0.6f, 0.05f, 100.0f);
    // Flipping x after the projection reverses each triangle's turn on screen, so the faces drawn
    // are the opposite ones. The side found from the matrix has to follow, or the wrong half would
    // be left out.
    const glm::mat4 mirrored = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)) * projection;
    const Vector3 eyes[] = {{0, 0.2f, -6},      {7, 5, 1},       {-3, -4, -5},
                            {0.3f, 0.2f, 0.1f}, {3, 0.3f, 0.2f}, {0, 12, 0.5f}};
    for (const glm::mat4& p : {projection, mirrored}) {
        for (Vector3 at : eyes) {
            // One target is near the ball's middle, the other off to the side. The region depends
            // on where the eye is and not on where it looks, so both must hold.
            for (Vector3 target : {Vector3(0.4f, 0, 0), Vector3(-5, 1, 3)}) {
                glm::mat4 viewProj =
                    p * ViewMatrix(at, Quaternion::LookRotation(target - at, Vector3::Up()));
                ViewEye eye = ViewEye::FromViewProjection(viewProj);
                EXPECT_LT(glm::distance(eye.position, ToGlm(at)), 1e-3f);
                EyeRegion region = EyeRegion::Of(eye, bounds);
                std::vector<std::uint32_t> kept;
                AppendFacing(mesh.indices, planes, 0, mesh.indices.size(), region, kept);
                const glm::vec3 e = ToGlm(at);
                // Savings are expected just for eyes beyond the bounds on some axis. From within,
                // a region may reach the front of each triangle, and keeping them all is then a
                // right answer.
                if (glm::any(glm::lessThan(e, bounds.lo)) ||
                    glm::any(glm::greaterThan(e, bounds.hi))) {
                    EXPECT_LT(kept.size(), mesh.indices.size()) << "a view from outside spares "
                                                                   "the rasterizer nothing";
                }
                for (std::size_t k = 0; k < mesh.indices.size(); k += 3) {
                    auto corner = [&](std::size_t i) {
                        return ToGlm(mesh.vertices[mesh.indices[k + i]].position);
                    };
                    OnScreen s = Project(viewProj, corner(0), corner(1), corner(2));
                    // The check goes one way: a triangle that is drawn must not be left out.
                    // Keeping one that is not drawn costs time but does not spoil the picture, so
                    // it is no failure.
                    if (!s.inFront || !s.front) continue;
                    EXPECT_FALSE(TurnedAwayFrom(planes[k / 3], region))
                        << "triangle " << k / 3 << " seen from " << at.x << " " << at.y << " "
                        << at.z;
                }
            }
        }
    }
    const glm::mat4 flat = glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, 0.0f, 9.0f);
    EXPECT_EQ(EyeRegion::Of(ViewEye::FromViewProjection(flat), bounds).side, 0)
        << "an orthographic view has no eye to tell a region by";
}

}  // namespace
