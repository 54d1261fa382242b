// Camera picking: rays through screen points (top-left origin, y down) and the way back, for
// full-screen and partial viewports, perspective and orthographic.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    World world;
    Camera* camera = nullptr;

    // The camera stands 10 up and 10 back and looks at the origin, so it points down at 45
    // degrees. The screen of 720 x 1280 has its centre at (360, 640).
    void SetUp() override {
        world.Service<RenderScene>().SetScreenSize(720, 1280);
        GameObject* o = world.CreateObject("Main Camera");
        o->SetTag("MainCamera");
        o->transform().SetPosition({0, 10, -10});
        o->transform().LookAt({0, 0, 0});
        camera = o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, CentreRayFollowsTheViewAndHitsWhatItLooksAt) {
    Ray ray = camera->ScreenPointToRay({360, 640});
    EXPECT_EQ(ray.direction, camera->transform().Forward());
    // Solves origin.y + t * direction.y = 0 for the ground plane. The direction points down, so t
    // is positive.
    float t = -ray.origin.y / ray.direction.y;
    Vector3 ground = ray.GetPoint(t);
    EXPECT_NEAR(ground.x, 0, 1e-3f);
    EXPECT_NEAR(ground.z, 0, 1e-3f);
    // Upper half of the screen looks further away; the left half to the left.
    Ray upLeft = camera->ScreenPointToRay({100, 200});
    // Both y values are negative; the larger one is the flatter ray, which meets the ground
    // further away.
    EXPECT_GT(upLeft.direction.y, ray.direction.y);
    EXPECT_LT(upLeft.direction.x, 0);
}

TEST_F(CameraTest, WorldToScreenRoundTripsThroughRaysInEveryViewport) {
    struct Case {
        ViewRect rect;
        bool orthographic;
    } cases[] = {{{0, 0, 1, 1}, false}, {{0.5f, 0.6f, 0.4f, 0.3f}, false}, {{0, 0, 1, 1}, true}};
    for (const Case& c : cases) {
        camera->rect = c.rect;
        camera->orthographic = c.orthographic;
        Vector3 target{3, 1, 2};
        Vector3 screen = camera->WorldToScreenPoint(target);
        EXPECT_GT(screen.z, 0);
        Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        Vector3 toTarget = target - ray.origin;
        // Takes away the part of the vector that runs along the ray; what is left is the distance
        // from the target to the ray. This needs a direction of length 1.
        Vector3 offLine = toTarget - ray.direction * Vector3::Dot(toTarget, ray.direction);
        EXPECT_LT(offLine.Magnitude(), 1e-3f) << c.rect.x << " " << c.orthographic;
    }
    // A viewport in the top-right corner: its centre in pixels, y down.
    camera->orthographic = false;
    // The rect's y is measured from the bottom but screen points from the top. The centre lies at
    // x = 0.75 * 720 = 540 and y = (1 - 0.75) * 1280 = 320.
    camera->rect = {0.5f, 0.5f, 0.5f, 0.5f};
    // The camera looks at the origin, so this point must land in the middle of its viewport.
    Vector3 center = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(center.x, 540, 0.01f);
    EXPECT_NEAR(center.y, 320, 0.01f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndForgetsDisabledOnes) {
    GameObject* other = world.CreateObject("Map Camera");
    Camera* map = other->AddComponent<Camera>();
    // The higher depth puts this camera last in drawing order, yet the tag still decides which one
    // is the main camera.
    map->depth = 1;
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(world.Service<RenderScene>().CamerasInOrder().back(), map);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), map);
    // Deactivating the object must count like disabling the component; with both cameras out,
    // there is no main camera.
    map->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
