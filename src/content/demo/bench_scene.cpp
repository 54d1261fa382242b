// The render benchmark's stress scene: 27 island tiles (a 5 x 6 field less three corners)
// crowded with props, over 5 000 mesh renderers in all, and a camera that sees the whole field.
#include "content/demo/demo.h"
#include "content/demo/demo_props.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace content {

void BuildRenderBench(engine::Scene& scene) {
    using engine::Vector3;
    engine::World& world = scene.world();
    engine::GameObject* root = world.CreateObject("RenderBench");
    demo::AddSeaAndSun(root, 600);
    const demo::PropMeshes& m = demo::Meshes();
    int tiles = 0;
    for (int row = 0; row < 6 && tiles < 27; ++row) {
        for (int col = 0; col < 5 && tiles < 27; ++col) {
            Vector3 center{(static_cast<float>(col) - 2) * demo::kTileSize, 0,
                           (static_cast<float>(row) - 2.5f) * demo::kTileSize};
            engine::GameObject* tile = demo::AddIsland(root, center, tiles++);
            // A grid of coins and rocks over the grass: what a rich tile holds at most.
            for (int i = 0; i < 180; ++i) {
                float x = -7.5f + static_cast<float>(i % 15) * 1.07f;
                float z = -7.5f + static_cast<float>(i / 15) * 1.3f;
                bool coin = i % 3 != 0;
                demo::AddProp(tile, coin ? "Coin" : "Rock", coin ? m.coin : m.rock,
                              {x, coin ? 1.3f : 0.8f, z}, static_cast<float>(i * 17),
                              coin ? 1.0f : 0.5f);
            }
        }
    }
    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform().SetPosition({0, 85, -95});
    cam->transform().LookAt({0, 0, 0});
}

}  // namespace content
