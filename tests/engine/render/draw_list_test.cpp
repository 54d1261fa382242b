// Draw lists: identical meshes become one instanced draw whatever their colours, see-through
// objects come after, far to near, and culling and the shadow pass drop what they should.
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/shapes.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

class DrawListTest : public ::testing::Test {
protected:
    World world;
    MeshHandle box = Share(shapes::Box({1, 1, 1}));
    MeshHandle ball = Share(shapes::Sphere(0.5f));
    MeshHandle rock = Share(shapes::Sphere(0.5f, 40, 20));  // too big to merge: instanced
    MeshHandle hull = Share(shapes::Cylinder(0.5f, 1, 100));
    DrawList list;

    MeshRenderer* Add(const MeshHandle& mesh, Vector3 at, Color color = Color::White()) {
        GameObject* o = world.CreateObject("Prop");
        o->transform().SetPosition(at);
        return o->AddComponent<MeshRenderer>(mesh, color);
    }

    // A box view of +-50 around the origin, everything in front of the eye at z = -100.
    void Build(DrawPass pass, float halfSize = 50) {
        glm::mat4 m = glm::orthoLH_NO(-halfSize, halfSize, -halfSize, halfSize, -100.0f, 100.0f);
        CullVolume v = CullVolume::FromViewProjection(glm::value_ptr(m));
        auto drawables = GatherDrawables(world.Service<RenderScene>().Renderers());
        BuildDrawList(drawables, v, {0, 0, -100}, pass, list);
    }
};

TEST_F(DrawListTest, LargeMeshesAreOneBatchEachWhateverTheColour) {
    ASSERT_GT(rock->vertices.size(), kMergeVertexLimit);
    Add(rock, {0, 0, 0}, Color(1, 0, 0));
    Add(hull, {1, 0, 0});
    Add(rock, {2, 0, 0}, Color(0, 1, 0));
    Add(rock, {3, 0, 0});
    Build(DrawPass::View);
    ASSERT_EQ(list.opaque.size(), 2u);
    EXPECT_TRUE(list.transparent.empty());
    const DrawBatch& rocks = list.opaque[0].mesh == rock.get() ? list.opaque[0] : list.opaque[1];
    EXPECT_EQ(rocks.count, 3u);
    EXPECT_EQ(list.instances.size(), 4u);
    // Instance colours and positions travel with the instances.
    bool sawRed = false;
    for (std::uint32_t i = rocks.first; i < rocks.first + rocks.count; ++i) {
        sawRed |= list.instances[i].color == Color(1, 0, 0);
    }
    EXPECT_TRUE(sawRed);
}

TEST_F(DrawListTest, SmallMeshesComeNearToFarAfterTheInstancedOnes) {
    Add(box, {0, 0, 30});
    Add(ball, {0, 0, -20});
    Add(rock, {0, 0, 40});
    Add(box, {0, 0, 0});
    Build(DrawPass::View);
    ASSERT_EQ(list.opaque.size(), 3u);  // the rock, the ball, then both boxes
    EXPECT_EQ(list.opaque[0].mesh, rock.get());
    EXPECT_EQ(list.opaque[2].count, 2u);
    float z[3];
    for (std::uint32_t i = 0; i < 3; ++i) {
        z[i] = list.instances[list.opaque[1].first + i].model[14];
    }
    EXPECT_FLOAT_EQ(z[0], -20);  // the eye is at z = -100
    EXPECT_FLOAT_EQ(z[1], 0);
    EXPECT_FLOAT_EQ(z[2], 30);
}

TEST_F(DrawListTest, SeeThroughObjectsComeFarToNearAfterTheSolidOnes) {
    Add(box, {0, 0, 10}, Color(1, 1, 1, 0.5f));
    Add(box, {0, 0, 30}, Color(1, 1, 1, 0.5f));
    Add(ball, {0, 0, 20}, Color(1, 1, 1, 0.5f));
    Add(box, {0, 0, 0});
    Add(box, {0, 0, 5}, Color(1, 1, 1, 0));  // fully faded: nothing to draw
    Build(DrawPass::View);
    ASSERT_EQ(list.opaque.size(), 1u);
    ASSERT_EQ(list.transparent.size(), 3u);
    float z[3];
    for (int i = 0; i < 3; ++i)
        z[i] = list.instances[list.transparent[i].first].model[14];
    EXPECT_FLOAT_EQ(z[0], 30);
    EXPECT_FLOAT_EQ(z[1], 20);
    EXPECT_FLOAT_EQ(z[2], 10);
}

TEST_F(DrawListTest, CullingDisablingAndTheShadowPassDropRenderers) {
    Add(box, {0, 0, 0});
    Add(box, {80, 0, 0});                       // outside the view
    Add(box, {49.8f, 0, 0});                    // pokes in
    Add(box, {0, 1, 0})->castShadows = false;   // drawn, casts nothing
    Add(box, {0, 2, 0}, Color(1, 1, 1, 0.3f));  // too faded to cast
    MeshRenderer* hidden = Add(box, {0, 3, 0});
    hidden->gameObject().SetActive(false);
    Add(nullptr, {0, 4, 0});  // no mesh yet
    Build(DrawPass::View);
    EXPECT_EQ(list.instances.size(), 4u);
    Build(DrawPass::Shadow);
    EXPECT_EQ(list.instances.size(), 2u);
    EXPECT_TRUE(list.transparent.empty());
    hidden->gameObject().SetActive(true);
    Build(DrawPass::Shadow);
    EXPECT_EQ(list.instances.size(), 3u);
}

TEST_F(DrawListTest, SolidOnesNoShadowReachesAreSetApart) {
    Add(box, {0, 0, 0});
    Add(box, {30, 0, 0});                         // beyond the shadow map's reach
    Add(box, {1, 0, 0})->receiveShadows = false;  // open water
    Add(box, {2, 0, 0}, Color(1, 1, 1, 0.5f));    // see-through ones keep their order
    glm::mat4 view = glm::orthoLH_NO(-50.0f, 50.0f, -50.0f, 50.0f, -100.0f, 100.0f);
    glm::mat4 shadow = glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, -100.0f, 100.0f);
    CullVolume reach = CullVolume::FromViewProjection(glm::value_ptr(shadow));
    auto drawables = GatherDrawables(world.Service<RenderScene>().Renderers());
    BuildDrawList(drawables, CullVolume::FromViewProjection(glm::value_ptr(view)), {0, 0, -100},
                  DrawPass::View, list, &reach);
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].count, 1u);
    ASSERT_EQ(list.unshadowed.size(), 1u);
    EXPECT_EQ(list.unshadowed[0].count, 2u);
    EXPECT_EQ(list.transparent.size(), 1u);
}

TEST_F(DrawListTest, ScaledChildrenAreCulledByTheirWorldBounds) {
    MeshRenderer* big = Add(box, {60, 0, 0});
    big->transform().SetLocalScale({30, 1, 1});  // reaches back to x = 45
    Build(DrawPass::View);
    EXPECT_EQ(list.instances.size(), 1u);
}

}  // namespace

namespace {

TEST_F(DrawListTest, MergedInstancesAreBakedIntoTheWorldWithTheirColours) {
    Add(box, {10, 0, 0}, Color(1, 0, 0));
    MeshRenderer* turned = Add(box, {0, 5, 0}, Color(0, 0, 1, 0.5f));
    turned->transform().SetLocalEulerAngles({0, 90, 0});
    turned->transform().SetLocalScale({2, 1, -1});  // mirrored: winding must flip back
    Build(DrawPass::View);
    MergedGeometry merged;
    AppendMerged(list, list.opaque[0], merged);
    AppendMerged(list, list.transparent[0], merged);
    ASSERT_EQ(merged.vertices.size(), 2 * box->vertices.size());
    ASSERT_EQ(merged.indices.size(), 2 * box->indices.size());
    // Vertices go in the order the triangles first use them.
    EXPECT_EQ(merged.vertices[0].position,
              box->vertices[box->indices[0]].position + Vector3(10, 0, 0));
    EXPECT_EQ(merged.vertices[0].color, Color(1, 0, 0));
    std::size_t second = box->vertices.size();
    EXPECT_EQ(merged.vertices[second].color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(merged.indices[box->indices.size()], second);
    // Every baked triangle still faces away from its box's centre, normals unit length.
    for (std::size_t i = 0; i < merged.indices.size(); i += 3) {
        const MeshVertex& a = merged.vertices[merged.indices[i]];
        Vector3 b = merged.vertices[merged.indices[i + 1]].position;
        Vector3 c = merged.vertices[merged.indices[i + 2]].position;
        Vector3 center = i < box->indices.size() ? Vector3(10, 0, 0) : Vector3(0, 5, 0);
        Vector3 face = Vector3::Cross(b - a.position, c - a.position);
        EXPECT_GT(Vector3::Dot(face, (a.position + b + c) / 3 - center), 0) << i / 3;
        EXPECT_GT(Vector3::Dot(face, a.normal), 0) << i / 3;
        EXPECT_NEAR(a.normal.Magnitude(), 1, 1e-4f);
    }
}

}  // namespace

namespace {

TEST_F(DrawListTest, MergingForAViewLeavesOutTheFacesTurnedAway) {
    Add(box, {0, 0, 0});
    MeshRenderer* mirrored = Add(box, {5, 0, 0});
    mirrored->transform().SetLocalScale({-1, 1, 1});
    Build(DrawPass::View);
    glm::mat4 view = glm::orthoLH_NO(-50.0f, 50.0f, -50.0f, 50.0f, -100.0f, 100.0f);
    MergeView pass{glm::value_ptr(view), 1000, 1000};
    MergedGeometry merged;
    AppendMerged(list, list.opaque[0], merged, &pass);
    // The eye looks along +z: of each box only the face at -z is left (the sides are edge-on).
    ASSERT_EQ(merged.indices.size(), 2u * 6u);
    EXPECT_EQ(merged.vertices.size(), 2u * 4u);  // only the vertices those faces use
    for (const MeshVertex& v : merged.vertices)
        EXPECT_NEAR(v.normal.z, -1, 1e-4f);
}

}  // namespace

namespace {

TEST_F(DrawListTest, MergingForAViewLeavesOutFacesThatCoverNoPixelCentre) {
    // One pixel a unit: pixel centres lie at x, y = k + 0.5.
    MeshRenderer* between = Add(box, {0, 0, 0});
    MeshRenderer* onCentre = Add(box, {10.5f, 0.5f, 0});
    MeshRenderer* thin = Add(box, {20, 0, 0});         // wide, but between two rows of centres
    MeshRenderer* slanted = Add(box, {30, 30.5f, 0});  // its bounds hold centres, it does not
    between->transform().SetLocalScale(Vector3::One() * 0.2f);
    onCentre->transform().SetLocalScale(Vector3::One() * 0.2f);
    thin->transform().SetLocalScale({5, 0.2f, 0.2f});
    slanted->transform().SetLocalScale({3, 0.1f, 0.1f});
    slanted->transform().SetLocalEulerAngles({0, 0, 45});
    Build(DrawPass::View);
    glm::mat4 view = glm::orthoLH_NO(-50.0f, 50.0f, -50.0f, 50.0f, -100.0f, 100.0f);
    MergeView pass{glm::value_ptr(view), 100, 100};
    MergedGeometry merged;
    AppendMerged(list, list.opaque[0], merged, &pass);
    // Only the small box over the centre (10.5, 0.5) keeps its front face.
    ASSERT_EQ(merged.indices.size(), 6u);
    for (const MeshVertex& v : merged.vertices)
        EXPECT_NEAR(v.position.x, 10.5f, 0.11f);
}

}  // namespace

namespace {

TEST_F(DrawListTest, AMeshDrawnSmallIsReplacedByItsSimplerLooks) {
    MeshHandle coin = shapes::ShareWithRoundLevels(
        [](int sides) { return shapes::Cylinder(0.5f, 0.1f, sides); }, 16);
    Add(coin, {0, 0, 0});
    glm::mat4 m = glm::orthoLH_NO(-50.0f, 50.0f, -50.0f, 50.0f, -100.0f, 100.0f);
    CullVolume v = CullVolume::FromViewProjection(glm::value_ptr(m));
    auto drawables = GatherDrawables(world.Service<RenderScene>().Renderers());
    // About 1, 10, 20 and 1000 pixels across: four, six, ten and sixteen sides.
    const struct {
        float viewportHeight;
        const Mesh* look;
    } cases[] = {{100, coin->lod->lod->lod.get()},
                 {1000, coin->lod->lod.get()},
                 {2000, coin->lod.get()},
                 {100000, coin.get()}};
    for (const auto& c : cases) {
        ViewScale scale = ViewScale::FromViewProjection(glm::value_ptr(m), c.viewportHeight);
        BuildDrawList(drawables, v, {0, 0, -100}, DrawPass::View, list, nullptr, &scale);
        ASSERT_EQ(list.opaque.size(), 1u);
        EXPECT_EQ(list.opaque[0].mesh, c.look) << c.viewportHeight;
    }
    // Without a scale the full look is drawn.
    BuildDrawList(drawables, v, {0, 0, -100}, DrawPass::View, list);
    EXPECT_EQ(list.opaque[0].mesh, coin.get());
}

// A caster's shadow is swept along the light: it reaches the view when either end of the sweep,
// or the sphere around it, is inside.
TEST(CullVolumeTest, ASweptSphereMeetsTheVolumeWhereItsShadowCanFall) {
    glm::mat4 m = glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, -10.0f, 10.0f);
    CullVolume v = CullVolume::FromViewProjection(glm::value_ptr(m));
    const struct {
        Vector3 center, sweep;
        float radius;
        bool meets;
    } cases[] = {
        {{0, 30, 0}, {0, 0, 0}, 1, false},      // above, not swept
        {{0, 30, 0}, {0, -25, 0}, 1, true},     // its shadow falls into the volume
        {{0, 30, 0}, {0, -18, 0}, 1, false},    // stops short of it
        {{0, 30, 0}, {0, -18.5f, 0}, 2, true},  // short, but the sphere's side reaches in
        {{30, 30, 0}, {0, -40, 0}, 1, false},   // falls beside it
        {{30, 30, 0}, {-30, -30, 0}, 1, true},  // slanted light brings it in
        {{0, 5, 0}, {0, 0, 0}, 0.5f, true},     // inside already
    };
    for (const auto& c : cases) {
        EXPECT_EQ(v.IntersectsSwept(c.center, c.radius, c.sweep), c.meets)
            << c.center.x << "," << c.center.y << " by " << c.sweep.x << "," << c.sweep.y;
    }
}

// Chunks wholly inside the shadow map's reach skip the shader's bounds check, so a sphere is
// inside only when no part of it, however little, crosses a side.
TEST(CullVolumeTest, ASphereIsInsideOnlyWhenItCrossesNoSide) {
    glm::mat4 m = glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, -10.0f, 10.0f);
    CullVolume v = CullVolume::FromViewProjection(glm::value_ptr(m));
    const struct {
        Vector3 center;
        float radius;
        bool inside, meets;
    } cases[] = {
        {{0, 0, 0}, 9.9f, true, true},    // all but touching every side
        {{9, 0, 0}, 1.5f, false, true},   // across the right side
        {{0, 0, -9.5f}, 1, false, true},  // across the near side
        {{0, -12, 0}, 1, false, false},   // beyond the bottom
        {{0, 0, 0}, 10.5f, false, true},  // larger than the volume
    };
    for (const auto& c : cases) {
        EXPECT_EQ(v.Contains(c.center, c.radius), c.inside) << c.center.x << "," << c.center.z;
        EXPECT_EQ(v.Intersects(c.center, c.radius), c.meets) << c.center.x << "," << c.center.z;
    }
}

}  // namespace
