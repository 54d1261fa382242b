// Each frame, the world-space canvases are seen as the main camera draws them (camera-facing
// rectangles) and faded out with a canvas group where they meet the HUD's parts.
#include "ui/hud_label_guard.h"

#include <cmath>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"

namespace {

// LateUpdate gathers the pixel boxes of the HUD parts now active, and Guard projects each label
// and sets its alpha to 0 or 1 by whether it meets one of them. Labels and parts must share the
// same pixel space, y down, to be comparable. The comparisons are strict, so boxes that merely
// touch do not meet.
struct ScreenBox {
    float x0, y0, x1, y1;  // pixels, y down
    bool Meets(const ScreenBox& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
};

// The label's rectangle on the screen; nothing for a label behind the camera.
std::optional<ScreenBox> OnScreen(const engine::Canvas& label, const engine::Camera& camera) {
    const engine::Vector3 centre = label.transform().Position();
    const engine::Vector3 at = camera.WorldToScreenPoint(centre);
    if (at.z <= 0) return std::nullopt;
    const engine::Vector2 half = label.worldSize() * 0.5f;
    const engine::Quaternion turn = camera.transform().Rotation();
    // The label faces the camera, so its half width and half height are laid along the camera's
    // own right and up axes before projecting.
    const engine::Vector3 right =
        camera.WorldToScreenPoint(centre + turn * engine::Vector3::Right() * half.x);
    const engine::Vector3 up =
        camera.WorldToScreenPoint(centre + turn * engine::Vector3::Up() * half.y);
    // World up lowers y on the screen, hence the absolute values. A centre at (400, 300), a right
    // point at x 460 and an up point at y 280 give a box from (340, 280) to (460, 320).
    const float dx = std::abs(right.x - at.x), dy = std::abs(up.y - at.y);
    return ScreenBox{at.x - dx, at.y - dy, at.x + dx, at.y + dy};
}

void Guard(engine::Canvas& label, const engine::Camera& camera,
           const std::vector<ScreenBox>& boxes) {
    const std::optional<ScreenBox> box = OnScreen(label, camera);
    bool covered = false;
    for (const ScreenBox& part : boxes)
        covered = covered || (box && box->Meets(part));
    auto* group = label.gameObject().GetComponent<engine::CanvasGroup>();
    // A group is added only when a label is first covered. From then on its alpha is written every
    // frame, which brings the label back once it is clear. The active state is left alone, as
    // PickupSparkle, for one, switches its own canvas with it.
    if (!group && !covered) return;
    if (!group) group = label.gameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(covered ? 0.0f : 1.0f);
}

}  // namespace

void HudLabelGuard::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    std::vector<ScreenBox> boxes;
    for (const engine::Ref<engine::GameObject>& part : keepOut) {
        // A hidden part covers nothing, so labels may show where it would stand.
        if (!part || !part->ActiveInHierarchy()) continue;
        if (const std::optional<engine::UiNode> node = engine::LayoutOf(*part)) {
            const engine::Rect& b = node->bounds;
            boxes.push_back({b.min.x, b.min.y, b.Max().x, b.Max().y});
        }
    }
    for (engine::Canvas* label :
         world().Service<engine::UiSystem>().Canvases(engine::RenderMode::WorldSpace))
        Guard(*label, *camera, boxes);
}
