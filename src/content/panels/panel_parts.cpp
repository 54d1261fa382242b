/*
 * Builds panel nodes in layers: a rect is a child object with a RectTransform, a box adds an image
 * to a rect, a label adds text to one, and a labelled button is a box with a label inside and a
 * button component. Each builder returns what it made, so the caller can nest more parts under it
 * or wire it to a field. Later siblings draw over earlier ones, so the order of calls is also the
 * stacking order.
 */
#include "content/panels/panel_parts.h"

#include "content/world/tile_parts.h"
#include "core/game_config.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::panels {

using engine::Vector2;

engine::GameObject& Rect(engine::GameObject& parent, std::string name, Vector2 anchor,
                         Vector2 position, Vector2 size) {
    engine::GameObject& object =
        world::AddChild(parent, std::move(name), {position.x, position.y, 0});
    auto* rect = object.AddComponent<engine::RectTransform>();
    // Both anchors share one point, so the size delta is the size itself; a stretched rect must
    // have its anchors and size set again afterwards.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    return object;
}

engine::GameObject& Box(engine::GameObject& parent, std::string name, Vector2 position,
                        Vector2 size, engine::Color color, const std::string& sprite) {
    engine::GameObject& object = Rect(parent, std::move(name), {0.5f, 0.5f}, position, size);
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(color);
    if (!sprite.empty()) image->SetSprite(sprite);
    return object;
}

engine::Text& Label(engine::GameObject& parent, std::string name, Vector2 position, Vector2 size,
                    std::string text, int fontSize, engine::Color color) {
    engine::GameObject& object = Rect(parent, std::move(name), {0.5f, 0.5f}, position, size);
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // A label lets clicks through, so pressing a button's text still reaches the button beneath.
    label->SetRaycastTarget(false);
    return *label;
}

engine::Button& LabelButton(engine::GameObject& parent, std::string name, Vector2 position,
                            Vector2 size, engine::Color color, std::string text, int fontSize) {
    engine::GameObject& object = Box(parent, std::move(name), position, size, color);
    Label(object, "Text", {}, size, std::move(text), fontSize, engine::Color::White());
    return *object.AddComponent<engine::Button>();
}

}  // namespace content::panels
