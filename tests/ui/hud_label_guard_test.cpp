// The guard over the HUD: a floating label of the world whose picture meets a kept-out part of
// the HUD is hidden, one that is clear is drawn, and a label that moves clear comes back.
#include "ui/hud_label_guard.h"

#include <gtest/gtest.h>

#include "core/core_fixture.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::Vector3;

class HudLabelGuardTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        world.Service<engine::RenderScene>().SetScreenSize(720, 1280);
        world.Service<engine::InputSystem>().state().SetScreenSize({720, 1280});
        engine::GameObject* camera = world.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        engine::GameObject* hud = world.CreateObject("HUD");
        hud->AddComponent<engine::Canvas>();
        // A 100-pixel button in the top-right corner of the portrait screen.
        engine::GameObject* button = world.CreateObject("Button", &hud->transform());
        auto* rect = button->AddComponent<engine::RectTransform>();
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetPivot({1, 1});
        rect->SetSizeDelta({100, 100});
        hud->AddComponent<HudLabelGuard>()->keepOut.push_back(button);
    }

    engine::GameObject& Label(Vector3 at) {
        engine::GameObject* label = world.CreateObject("Label");
        label->transform().SetPosition(at);
        auto* canvas = label->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->SetWorldSize({1, 0.5f});
        return *label;
    }

    static float Alpha(const engine::GameObject& label) {
        const auto* group = label.GetComponent<engine::CanvasGroup>();
        return group ? group->alpha() : 1.0f;
    }
};

TEST_F(HudLabelGuardTest, ALabelOverTheButtonIsHiddenUntilItMovesClear) {
    // Ten units ahead the view is 5.77 units high and 3.25 wide either side of the middle.
    engine::GameObject& corner = Label({3, 5.5f, 0});
    engine::GameObject& middle = Label({0, 0, 0});
    engine::GameObject& behind = Label({3, 5.5f, -20});
    world.Step(0.02f);
    EXPECT_EQ(Alpha(corner), 0);
    EXPECT_EQ(Alpha(middle), 1);
    EXPECT_EQ(Alpha(behind), 1) << "behind the camera it covers nothing";
    corner.transform().SetPosition({0, -3, 0});
    world.Step(0.02f);
    EXPECT_EQ(Alpha(corner), 1);
}

}  // namespace
