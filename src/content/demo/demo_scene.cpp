// The demo scene: a 3 x 3 patch of sea and islands, a robber capsule that walks under the
// virtual stick (WASD, arrows, a gamepad) and a camera that follows it from above and behind.
#include "content/demo/demo.h"
#include "content/demo/demo_props.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content {
namespace {

using engine::Vector2;
using engine::Vector3;

// Moves its object over the ground by the last stick value it was given. The value is kept between
// frames, so a stick held still goes on moving the robber until another value arrives.
class DemoWalker : public engine::Component {
public:
    float speed = 6;
    engine::Vector2 stick;  // set by the joystick (keys, gamepad or a finger)

    void Update() override {
        Vector3 move{stick.x, 0, stick.y};
        // Below a length of 0.01 the stick counts as released. Returning here also keeps the last
        // facing, since LookAt would otherwise get the object's own position and have no
        // direction.
        if (move.SqrMagnitude() < 1e-4f) return;
        engine::Transform& t = transform();
        // The stick's length is not normalised, so it scales the pace: pushed halfway, 0.5 * 6
        // gives 3 units a second. Frame time keeps this the same at any frame rate.
        t.SetPosition(t.Position() + move * (speed * engine::Time::deltaTime()));
        t.LookAt(t.Position() + move);
    }
};

// Keeps a fixed offset in world axes and does not turn with the target, so pushing the stick up
// always walks away from the camera, along +z.
class FollowCamera : public engine::Component {
public:
    explicit FollowCamera(engine::Transform* target) : target_(&target->gameObject()) {}

    // Runs after the frame's Update calls, so it sees where the walker has just moved to; in
    // Update it could trail by a frame. Without a target the camera stays where it is.
    void LateUpdate() override {
        if (!target_) return;
        Vector3 focus = target_->transform().Position();
        transform().SetPosition(focus + Vector3{0, 16, -13});
        transform().LookAt(focus);
    }

private:
    engine::Ref<engine::GameObject> target_;
};

engine::GameObject* AddUi(engine::GameObject* parent, const char* name, Vector2 anchor,
                          Vector2 position, Vector2 size) {
    engine::GameObject* o = parent->world().CreateObject(name, &parent->transform());
    auto* rect = o->AddComponent<engine::RectTransform>();
    // Both anchors are the same point, so the size delta is the plain size and the position an
    // offset from that point of the parent.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return o;
}

engine::Image* AddImage(engine::GameObject* o, const char* sprite, engine::Color color) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

// A title, a coin counter and the on-screen stick that drives the robber.
void BuildHud(engine::World& world, DemoWalker& walker) {
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* bar = AddUi(canvas, "Bar", {0.5f, 1}, {0, -60}, {680, 90});
    AddImage(bar, "button", engine::Color(0, 0, 0, 0.45f));
    AddImage(AddUi(bar, "Coin", {0, 0.5f}, {55, 0}, {64, 64}), "coin", engine::Color::White());
    auto* title =
        AddUi(bar, "Title", {0.5f, 0.5f}, {30, 0}, {520, 80})->AddComponent<engine::Text>();
    title->SetText("Isle Heist demo: WASD, arrows or drag the stick");
    title->SetFontSize(26);
    title->SetColor(engine::Color::White());
    title->SetAlignment(engine::TextAnchor::MiddleLeft);

    engine::GameObject* area = AddUi(canvas, "Joystick", {0.5f, 0}, {0, 260}, {720, 480});
    AddImage(area, "", engine::Color::Clear());  // catches the finger
    auto* stick = area->AddComponent<engine::Joystick>();
    stick->SetRadius(110);
    engine::GameObject* back = AddUi(area, "BackGround", {0.5f, 0.5f}, {0, 0}, {240, 240});
    AddImage(back, "ring", engine::Color(1, 1, 1, 0.7f));
    AddImage(AddUi(back, "Knob", {0.5f, 0.5f}, {0, 0}, {110, 110}), "circle",
             engine::Color(1, 1, 1, 0.85f));
    // The listener holds a Ref and tests it before writing, as it belongs to the stick and not to
    // the walker. It only stores the value; DemoWalker::Update does the moving.
    stick->onValueChanged.AddListener([target = engine::Ref<DemoWalker>(&walker)](Vector2 v) {
        if (target) target->stick = v;
    });
}

void BuildDemo(engine::Scene& scene) {
    engine::World& world = scene.world();
    engine::GameObject* root = world.CreateObject("Demo");
    demo::AddSeaAndSun(root, 400);
    // Rows run towards +z, away from the camera, so the first row written here is the nearest on
    // screen. A 0 leaves open sea.
    const int layout[3][3] = {{1, 0, 1}, {1, 1, 1}, {0, 1, 0}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!layout[row][col]) continue;
            Vector3 center{static_cast<float>(col - 1) * demo::kTileSize, 0,
                           static_cast<float>(row - 1) * demo::kTileSize};
            // The cell number serves as variety, so variety % 3 is the column: houses stand only
            // in column 0, and each tile has 4 + col trees.
            demo::AddIsland(root, center, row * 3 + col);
        }
    }
    engine::GameObject* robber =
        demo::AddProp(root, "Robber", demo::Meshes().robber, {0, 0.9f, -4});
    BuildHud(world, *robber->AddComponent<DemoWalker>());
    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    // No starting position is needed, as the first LateUpdate sets it from the robber, which must
    // therefore exist by now.
    cam->AddComponent<FollowCamera>(&robber->transform());
}

}  // namespace

void BuildRenderBench(engine::Scene& scene);

void RegisterDemoScenes() {
    engine::World::RegisterScene(kDemoScene, BuildDemo);
    engine::World::RegisterScene(kRenderBenchScene, BuildRenderBench);
}

}  // namespace content
