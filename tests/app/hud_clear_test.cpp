// The late game seen through the HUD, as the bot plays it in a portrait and a landscape window:
// at 20 moments of its play, no target within 15 units ahead of the robber (a trunk, a door, a
// sign's pad, a nightclub's area, a board) lies under the HUD's counters, level bar or button
// column on the screen, and no floating label of the world is drawn over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay/autoplay.h"
#include "app/game_scene_fixture.h"
#include "app/registrations.h"
#include "core/game_services.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"
#include "game/game_manager.h"
#include "panels/modal_panel.h"
#include "ui/hud_label_guard.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector3;

constexpr float kFrame = 1 / 60.f;
constexpr int kMoments = 20;
constexpr float kSecondsApart = 3;
constexpr float kAhead = 15;
// The trigger areas the robber walks into to do something, by their tags.
constexpr const char* kTargetTags[] = {"SignArea", "Pop",          "CarKu",   "RobHouse",
                                       "PopHouse", "PopYeZongHui", "PopStore"};

struct Box {
    float x0, y0, x1, y1;
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Built with snprintf: gcc 12 misreads concatenations of short strings (-Wrestrict).
std::string Describe(const char* format, float a, float b, float c = 0, float d = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, double(a), double(b), double(c), double(d));
    return text;
}

std::string Name(const Box& b) {
    return Describe("(%.0f, %.0f)-(%.0f, %.0f)", b.x0, b.y0, b.x1, b.y1);
}

// A window's shape and the language its texts are in (the Chinese labels differ in width).
struct Window {
    engine::Vector2 size;
    bool chinese;
};

class HudClearTest : public GameSceneTest, public ::testing::WithParamInterface<Window> {
protected:
    static void SetUpTestSuite() { app::RegisterAll(); }

    // The bot's late-game save of a whole plan, all 27 tiles bought.
    void LoadLateGame() {
        RestartFrom(fs::path(ISLEHEIST_TESTS_DIR) / "app/recorded/autoplay-seed1.prefs.json",
                    GetParam().chinese);
        // The layout reads the input's screen, the camera the renderer's.
        const engine::Vector2 size = GetParam().size;
        world->Service<engine::InputSystem>().state().SetScreenSize(size);
        world->Service<engine::RenderScene>().SetScreenSize(static_cast<int>(size.x),
                                                            static_cast<int>(size.y));
    }

    // The HUD's parts that the world must stay clear of, on the screen.
    std::vector<Box> HudBoxes() {
        std::vector<Box> boxes;
        engine::GameObject* hud = engine::GameObject::Find("HUD");
        const auto* guard = hud ? hud->GetComponent<HudLabelGuard>() : nullptr;
        if (!guard) return boxes;
        for (const auto& part : guard->keepOut) {
            if (!part || !part->ActiveInHierarchy()) continue;
            if (const auto node = engine::LayoutOf(*part)) {
                const engine::Rect& b = node->bounds;
                boxes.push_back({b.min.x, b.min.y, b.Max().x, b.Max().y});
            }
        }
        return boxes;
    }

    // The drawn screen rectangle around a box trigger; false when part of it lies behind the
    // camera or none of it in the camera's viewport.
    bool OnScreen(const engine::BoxCollider& area, const engine::Camera& camera, Box& box) {
        box = {1e9f, 1e9f, -1e9f, -1e9f};
        const Vector3 half = area.size() * 0.5f;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local = area.center() + Vector3{corner & 1 ? half.x : -half.x,
                                                          corner & 2 ? half.y : -half.y,
                                                          corner & 4 ? half.z : -half.z};
            const Vector3 at = camera.WorldToScreenPoint(area.transform().TransformPoint(local));
            if (at.z <= 0) return false;
            box = {std::min(box.x0, at.x), std::min(box.y0, at.y), std::max(box.x1, at.x),
                   std::max(box.y1, at.y)};
        }
        // What falls outside the camera's viewport is not drawn at all.
        const engine::Vector2 screen = GetParam().size;
        box.x0 = std::max(box.x0, camera.rect.x * screen.x);
        box.x1 = std::min(box.x1, (camera.rect.x + camera.rect.width) * screen.x);
        return box.x0 < box.x1;
    }

    // What lies ahead of the robber under the HUD, one line each.
    std::vector<std::string> TargetsUnderTheHud(const std::vector<Box>& hud) {
        std::vector<std::string> found;
        const engine::Camera& camera = *engine::Camera::Main();
        const engine::Transform& robber = GameService<GameManager>(*world)->player->transform();
        for (const char* tag : kTargetTags) {
            for (engine::GameObject* area : engine::GameObject::FindGameObjectsWithTag(tag)) {
                const Vector3 to = area->transform().Position() - robber.Position();
                if (to.Magnitude() > kAhead || Vector3::Dot(to, robber.Forward()) <= 0) continue;
                const auto* box = area->GetComponent<engine::BoxCollider>();
                Box onScreen{};
                if (!box || !OnScreen(*box, camera, onScreen)) continue;
                for (const Box& part : hud)
                    if (onScreen.Meets(part))
                        found.push_back(area->transform().Parent()->gameObject().Name() + "/" +
                                        area->Name() + Name(onScreen));
            }
        }
        return found;
    }

    // The floating labels drawn (not faded out) over the HUD.
    std::vector<std::string> LabelsOverTheHud(const std::vector<Box>& hud) {
        std::vector<std::string> found;
        const engine::Camera& camera = *engine::Camera::Main();
        for (engine::Canvas* label :
             world->Service<engine::UiSystem>().Canvases(engine::RenderMode::WorldSpace)) {
            const auto* group = label->gameObject().GetComponent<engine::CanvasGroup>();
            if (group && group->alpha() == 0) continue;
            const Vector3 at = camera.WorldToScreenPoint(label->transform().Position());
            if (at.z <= 0) continue;
            for (const Box& part : hud)
                if (part.x0 < at.x && at.x < part.x1 && part.y0 < at.y && at.y < part.y1)
                    found.push_back(label->gameObject().Name());
        }
        return found;
    }
};

TEST_P(HudClearTest, WhatLiesAheadOfTheRobberIsClearOfTheHud) {
    LoadLateGame();
    app::Autoplay bot(true);
    int looked = 0;
    for (int frame = 0; looked < kMoments && frame < 600 * 60; ++frame) {
        bot.Frame(*world);
        world->Step(kFrame);
        // The videos of the doubled rewards are answered at once, as "ad-host ok" does.
        GameManager& manager = *GameService<GameManager>(*world);
        if (manager.HasPendingReward()) manager.RewardedVideoWatched();
        const bool due = frame % static_cast<int>(kSecondsApart / kFrame) == 0;
        // A panel or a camera flight shows something else than the robber's way.
        if (!due || ModalPanel::Top(*world) || manager.holds.Any()) continue;
        ++looked;
        const std::vector<Box> hud = HudBoxes();
        ASSERT_FALSE(hud.empty());
        const Vector3 at = manager.player->transform().Position();
        const std::string where =
            "robber at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
        EXPECT_EQ(TargetsUnderTheHud(hud), std::vector<std::string>{}) << where;
        EXPECT_EQ(LabelsOverTheHud(hud), std::vector<std::string>{}) << where;
    }
    EXPECT_EQ(looked, kMoments);
}

INSTANTIATE_TEST_SUITE_P(Windows, HudClearTest,
                         ::testing::Values(Window{{720, 1280}, false}, Window{{1280, 720}, false},
                                           Window{{720, 1280}, true}, Window{{1280, 720}, true}),
                         [](const ::testing::TestParamInfo<Window>& shown) {
                             const Window& w = shown.param;
                             return std::string(w.size.x < w.size.y ? "Portrait" : "Landscape") +
                                    (w.chinese ? "Chinese" : "English");
                         });

}  // namespace
