// The demo scene: a 3 x 3 patch of sea and islands, a robber capsule that walks under the
// virtual stick (WASD, arrows, a gamepad) and a camera that follows it from above and behind.
#include "content/demo/demo.h"
#include "content/demo/demo_props.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace content {
namespace {

using engine::Vector3;

class DemoWalker : public engine::Component {
public:
    float speed = 6;

    void Update() override {
        engine::Vector2 stick = engine::Input::virtualStick();
        Vector3 move{stick.x, 0, stick.y};
        if (move.SqrMagnitude() < 1e-4f) return;
        engine::Transform& t = transform();
        t.SetPosition(t.Position() + move * (speed * engine::Time::deltaTime()));
        t.LookAt(t.Position() + move);
    }
};

class FollowCamera : public engine::Component {
public:
    explicit FollowCamera(engine::Transform* target) : target_(&target->gameObject()) {}

    void LateUpdate() override {
        if (!target_) return;
        Vector3 focus = target_->transform().Position();
        transform().SetPosition(focus + Vector3{0, 16, -13});
        transform().LookAt(focus);
    }

private:
    engine::Ref<engine::GameObject> target_;
};

void BuildDemo(engine::Scene& scene) {
    engine::World& world = scene.world();
    engine::GameObject* root = world.CreateObject("Demo");
    demo::AddSeaAndSun(root, 400);
    const int layout[3][3] = {{1, 0, 1}, {1, 1, 1}, {0, 1, 0}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!layout[row][col]) continue;
            Vector3 center{static_cast<float>(col - 1) * demo::kTileSize, 0,
                           static_cast<float>(row - 1) * demo::kTileSize};
            demo::AddIsland(root, center, row * 3 + col);
        }
    }
    engine::GameObject* robber =
        demo::AddProp(root, "Robber", demo::Meshes().robber, {0, 0.9f, -4});
    robber->AddComponent<DemoWalker>();
    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<FollowCamera>(&robber->transform());
}

}  // namespace

void BuildRenderBench(engine::Scene& scene);

void RegisterDemoScenes() {
    engine::World::RegisterScene(kDemoScene, BuildDemo);
    engine::World::RegisterScene(kRenderBenchScene, BuildRenderBench);
}

}  // namespace content
