// Image fills and native sizes.
#include "engine/ui/image.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_registry.h"

namespace engine {

std::vector<Vector2> Image::VisiblePolygon() const {
    if (type_ == ImageType::Simple) return FillPolygon(FillMethod::Horizontal, 0, true, 1);
    return FillPolygon(fillMethod_, fillOrigin_, fillClockwise_, fillAmount_);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;  // an element without its own rect fills its parent
    std::optional<Vector2> size = SpriteRegistry::Size(sprite_);
    if (!size) {
        Log::Warning("Image " + gameObject().Name() + ": unknown sprite '" + sprite_ + "'");
        return;
    }
    rect->SetSizeDelta(*size);
}

}  // namespace engine
