// The builders behind ui_widgets.h.
#include "content/ui/ui_widgets.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace content::ui {

using engine::Vector2;

// Builds the UI in layers: Box turns a Place into a RectTransform, Picture and Label put an image
// or a text on such a box, and buttons and cards are assembled from those. The builders that take
// a parent create a new child on every call, so a second call adds a second object. Here both
// anchors and the pivot coincide, so the position is the offset of that one point from its place
// on the parent.
Place At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, anchor, position, size};
}

// With the anchors on opposite corners of the parent, a zero size adds nothing to the stretched
// rectangle, so the box keeps the parent's own extent.
Place Fill() {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}};
}

engine::GameObject& Box(engine::GameObject& parent, std::string name, const Place& place) {
    engine::GameObject* object = parent.world().CreateObject(std::move(name), &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(place.anchorMin, place.anchorMax);
    rect->SetPivot(place.pivot);
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return *object;
}

engine::Image& AddSprite(engine::GameObject& object, std::string sprite, engine::Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    return *image;
}

engine::GameObject& Picture(engine::GameObject& parent, std::string name, const Place& place,
                            std::string sprite, engine::Color color) {
    engine::GameObject& box = Box(parent, std::move(name), place);
    AddSprite(box, std::move(sprite), color);
    return box;
}

engine::Text& Label(engine::GameObject& parent, std::string name, const Place& place,
                    const LabelDef& def) {
    return AddText(Box(parent, std::move(name), place), def);
}

engine::Text& AddText(engine::GameObject& object, const LabelDef& def) {
    auto* text = object.AddComponent<engine::Text>();
    text->SetText(def.text);
    text->SetFontSize(def.fontSize);
    text->SetColor(def.color);
    text->SetAlignment(def.alignment);
    text->SetOutline(colors::kRim, def.outline);
    // Labels on buttons must let the press reach the button.
    text->SetRaycastTarget(false);
    return *text;
}

engine::Button& RaisedButton(engine::GameObject& parent, std::string name, const Place& place,
                             engine::Color color, const std::string& text,
                             const std::string& sprite) {
    engine::GameObject& box = Picture(parent, std::move(name), place, sprite, color);
    // The label stretches over the button, shifted up by 4, and takes its font size from the
    // button's height: 100 gives 42, and 76 would give 31 because the fraction is cut. A labelled
    // button therefore needs its real height in place.size.y; with Fill() the font size would be
    // 0.
    if (!text.empty()) {
        Label(box, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {0, 0}},
              {text, static_cast<int>(place.size.y * 0.42f)});
    }
    return *box.AddComponent<engine::Button>();
}

void Blocker(engine::GameObject& panel) {
    Picture(panel, "Blocker", Fill(), "", engine::Color(0, 0, 0, 0.55f));
}

engine::GameObject& Card(engine::GameObject& panel, Vector2 size, const std::string& title) {
    // Comes before the card so that the dim layer lies beneath it.
    Blocker(panel);
    engine::GameObject& card =
        Picture(panel, "Card", At({0.5f, 0.5f}, {0, 0}, size), "card", colors::kCard);
    // Anchor and pivot are both the top centre, so the 84 high ribbon rises 30 above the card's
    // edge and covers the 54 below it. On a card 600 wide it is 480 wide.
    engine::GameObject& ribbon = Picture(card, "Title", At({0.5f, 1}, {0, 30}, {size.x * 0.8f, 84}),
                                         "button", colors::kBlue);
    Label(ribbon, "Text", Fill(), {title, 40});
    return card;
}

// The caller needs both results: content goes on the returned card, while showing it means
// activating `panel`, since a child of an inactive panel stays hidden.
engine::GameObject& ModalCard(engine::GameObject& parent, const char* name, Vector2 size,
                              const std::string& title, engine::GameObject*& panel) {
    panel = &Box(parent, name, Fill());
    engine::GameObject& card = Card(*panel, size, title);
    panel->SetActive(false);
    return card;
}

engine::Button* CloseButton(engine::GameObject& card) {
    // The button overhangs the card's corner by 22 both ways, leaving 54 of its 76 units over the
    // card.
    engine::Button& close = RaisedButton(card, "CloseBtn", At({1, 1}, {22, 22}, {76, 76}),
                                         colors::kRed, "", "round_button");
    // The icon covers the button's middle, so it must not catch the press itself.
    Picture(close.gameObject(), "Icon", At({0.5f, 0.5f}, {0, 3}, {44, 44}), "close")
        .GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
    return &close;
}

}  // namespace content::ui
