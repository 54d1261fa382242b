// Camera lookup and the mapping between screen pixels and the world.
#include "engine/render/camera.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/render_scene.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// The camera's viewport in screen pixels, top-left corner first, y down.
struct PixelRect {
    float x, y, width, height;
};

PixelRect ViewportPixels(const Camera& c) {
    const RenderScene* rs = c.world().FindService<RenderScene>();
    // Without a render scene a 720 by 1280 portrait screen is assumed, so the mappings still work.
    float w = rs ? static_cast<float>(rs->ScreenWidth()) : 720.0f;
    float h = rs ? static_cast<float>(rs->ScreenHeight()) : 1280.0f;
    // The rect counts from the bottom and pixels from the top: y 0 and height 0.5 on 1280 pixels
    // give top 640. The one-pixel minimum below keeps later divisions from hitting zero.
    float top = (1 - c.rect.y - c.rect.height) * h;
    return {c.rect.x * w, top, std::max(c.rect.width * w, 1.0f), std::max(c.rect.height * h, 1.0f)};
}

// Half the view's height at one unit of distance (perspective) or in total (orthographic).
float HalfHeight(const Camera& c) {
    // A 60 degree view gives tan(30°), about 0.577 per unit of distance.
    return c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad);
}

}  // namespace

Camera* Camera::Main() {
    RenderScene* rs = RenderScene::Current();
    if (!rs || rs->Cameras().empty()) return nullptr;
    for (Camera* c : rs->Cameras()) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
    }
    return rs->Cameras().front();
}

float Camera::Aspect() const {
    PixelRect r = ViewportPixels(*this);
    return r.width / r.height;
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    PixelRect r = ViewportPixels(*this);
    // Maps the viewport to -1..1 with y turned upwards: x 540 in a 720 pixel viewport gives 0.5.
    float nx = (screenPoint.x - r.x) / r.width * 2 - 1;
    float ny = 1 - (screenPoint.y - r.y) / r.height * 2;
    float half = HalfHeight(*this);
    Vector3 across{nx * half * Aspect(), ny * half, 0};
    const Transform& t = transform();
    if (orthographic) {
        // Orthographic rays are parallel, so the point shifts the origin and not the direction.
        return {t.Position() + t.Rotation() * (across + Vector3{0, 0, nearClipPlane}), t.Forward()};
    }
    Vector3 dir = (t.Rotation() * (across + Vector3::Forward())).Normalized();
    // Starts nearClipPlane along the ray itself, not at that depth.
    return {t.Position() + dir * nearClipPlane, dir};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    PixelRect r = ViewportPixels(*this);
    const Transform& t = transform();
    Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    float half = HalfHeight(*this);
    // In perspective the view's half height grows with depth; a depth near zero is replaced to
    // avoid dividing by it.
    float scale = orthographic ? half : half * (std::fabs(local.z) > 1e-6f ? local.z : 1e-6f);
    float nx = local.x / (scale * Aspect());
    float ny = local.y / scale;
    return {r.x + (nx + 1) * 0.5f * r.width, r.y + (1 - ny) * 0.5f * r.height, local.z};
}

void Camera::OnEnable() {
    world().Service<RenderScene>().Add(*this);
}
void Camera::OnDisable() {
    world().Service<RenderScene>().Remove(*this);
}

}  // namespace engine
