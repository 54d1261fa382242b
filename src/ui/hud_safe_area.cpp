// Each frame, the main camera's viewport ends where the column's leftmost button begins, and
// the strip fills the rest of the screen's width.
#include "ui/hud_safe_area.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"
#include "panels/modal_panel.h"
#include "player/follow_camera.h"

void HudSafeArea::LateUpdate() {
    engine::Camera* camera = engine::Camera::Main();
    const auto* follow = camera ? camera->GetComponent<FollowCamera>() : nullptr;
    // Only the view that follows the robber in play: a showcase, a panel (staged or over the
    // play) and the map overview fly or switch cameras and use the whole screen.
    if (narrowed_) narrowed_->rect.width = 1;
    narrowed_ = follow && follow->enabled() && !ModalPanel::Top(world()) ? camera : nullptr;
    const engine::Vector2 screen = engine::Input::screenSize();
    const float left = narrowed_ ? ColumnLeft() : screen.x;
    if (narrowed_) narrowed_->rect.width = screen.x > 0 ? left / screen.x : 1.0f;
    if (!strip) return;
    strip->SetActive(left < screen.x);
    if (auto* rect = strip->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({(screen.x - left) / pixelsPerUnit_, 0});
}

float HudSafeArea::ColumnLeft() {
    const engine::Vector2 screen = engine::Input::screenSize();
    float left = screen.x;
    if (screen.x >= screen.y) return left;
    for (const engine::Ref<engine::GameObject>& button : column) {
        if (!button || !button->ActiveInHierarchy()) continue;
        if (const auto node = engine::LayoutOf(*button)) {
            left = std::min(left, node->bounds.min.x);
            if (node->rect.size.x > 0) pixelsPerUnit_ = node->bounds.size.x / node->rect.size.x;
        }
    }
    // Never less than half the screen: a strange layout must not hide the play.
    return std::max(left, screen.x * 0.5f);
}
