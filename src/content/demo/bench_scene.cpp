// The render benchmark's stress scene: 27 island tiles (a 5 x 6 field less three corners)
// crowded with props, over 5 000 mesh renderers in all, and a camera that sees the whole field,
// standing still or drifting.
#include "content/demo/demo.h"
#include "content/demo/demo_props.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

#include <cmath>
#include <string>

namespace content {
namespace {

void AddLabel(engine::GameObject* root, engine::Vector3 at, std::string text) {
    engine::World& world = root->world();
    engine::GameObject* canvasObject = world.CreateObject("Label", &root->transform());
    canvasObject->transform().SetPosition(at);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetReferenceResolution({200, 80});
    canvas->SetWorldSize({4, 1.6f});
    engine::GameObject* label = world.CreateObject("Text", &canvasObject->transform());
    auto* t = label->AddComponent<engine::Text>();
    t->SetText(std::move(text));
    t->SetFontSize(48);
    t->SetColor(engine::Color::White());
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
}

// Sways the camera slowly over the field, as a follow camera would, so that nothing the
// renderer keeps may rely on the view standing still.
class CameraDrift : public engine::Component {
public:
    void Update() override {
        auto t = static_cast<float>(world().clock().time);
        engine::Vector3 eye{std::sin(t * 0.5f) * 12, 85, -95 + std::sin(t * 0.3f) * 8};
        transform().SetPosition(eye);
        transform().LookAt(eye + engine::Vector3{0, -85, 95});
    }
};

engine::GameObject* BuildStressField(engine::Scene& scene) {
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
            // A grid of coins and crates over the grass: what a rich tile holds at most.
            for (int i = 0; i < 180; ++i) {
                const int column = i % 15, line = i / 15;
                float x = -7.5f + static_cast<float>(column) * 1.07f;
                float z = -7.5f + static_cast<float>(line) * 1.3f;
                bool coin = i % 3 != 0;
                demo::AddProp(tile, coin ? "Coin" : "Crate", coin ? m.coin : m.crate,
                              {x, coin ? 1.3f : 0.8f, z}, static_cast<float>(i * 17),
                              coin ? 1.0f : 0.5f);
            }
        }
    }
    // Price labels floating over the field, as signs show them.
    for (int i = 0; i < 200; ++i) {
        const int column = i % 20, line = i / 20;
        Vector3 at{(static_cast<float>(column) - 9.5f) * 5, 6,
                   (static_cast<float>(line) - 4.5f) * 11};
        std::string price = "$";  // appended, not added: g++ 12 warns wrongly on "$" + string
        price += std::to_string(100 + i * 37);
        AddLabel(root, at, std::move(price));
    }
    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform().SetPosition({0, 85, -95});
    cam->transform().LookAt({0, 0, 0});
    return cam;
}

void BuildRenderBench(engine::Scene& scene) {
    BuildStressField(scene);
}

void BuildDriftingRenderBench(engine::Scene& scene) {
    BuildStressField(scene)->AddComponent<CameraDrift>();
}

}  // namespace

void RegisterRenderBenchScene() {
    engine::World::RegisterScene(kRenderBenchScene, BuildRenderBench);
    engine::World::RegisterScene(kRenderBenchDriftScene, BuildDriftingRenderBench);
}

}  // namespace content
