// Canvas scaling and its entry in the world's UI service.
#include "engine/ui/canvas.h"

#include "engine/scene/world.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Canvas::SetReferenceResolution(Vector2 size) {
    // A size with a zero, negative or not-a-number side is dropped whole and the previous one
    // stays, because the scale factors divide by both sides.
    if (size.x > 0 && size.y > 0) reference_ = size;
}

float Canvas::ScaleFactor(Vector2 screen) const {
    if (renderMode_ == RenderMode::WorldSpace) return 1.0f;
    // The match value plays no part here: the smaller ratio decides alone.
    if (matchMode_ == ScreenMatchMode::Shrink) return ShrinkScaleFactor(screen, reference_);
    return CanvasScaleFactor(screen, reference_, match_);
}

Vector2 Canvas::SurfaceSize(Vector2 screen) const {
    return renderMode_ == RenderMode::WorldSpace ? reference_ : screen;
}

bool Canvas::IsRootCanvas() const {
    // The walk starts at the parent, so the canvas on this object does not count against itself.
    for (const Transform* t = transform().Parent(); t; t = t->Parent()) {
        if (t->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::OnEnable() {
    world().Service<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    world().Service<UiSystem>().RemoveCanvas(*this);
}

}  // namespace engine
