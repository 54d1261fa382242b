// Small builders the HUD, the panels and the menu are written with: placed boxes, sprites,
// outlined labels and raised buttons.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace content::ui {

// Where a box sits in its parent: by default a 100 x 100 box centred on the parent's centre.
struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{};
    engine::Vector2 size{100, 100};
};
// Anchored and pivoted at the same point of the parent (0,1 the top-left corner).
Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// Filling the parent.
Place Fill();

engine::GameObject& Box(engine::GameObject& parent, std::string name, const Place& place);
engine::Image& AddSprite(engine::GameObject& object, std::string sprite,
                         engine::Color color = engine::Color::White());
// A box with a sprite.
engine::GameObject& Picture(engine::GameObject& parent, std::string name, const Place& place,
                            std::string sprite, engine::Color color = engine::Color::White());

struct LabelDef {
    std::string text;
    int fontSize = 32;
    engine::Color color = engine::Color::White();
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    float outline = 3;  // a dark rim, so the text reads over the world
};
engine::Text& AddText(engine::GameObject& object, const LabelDef& def);
engine::Text& Label(engine::GameObject& parent, std::string name, const Place& place,
                    const LabelDef& def);

// A raised button of `sprite` tinted `color`; its label, if any, is the child "Text".
engine::Button& RaisedButton(engine::GameObject& parent, std::string name, const Place& place,
                             engine::Color color, const std::string& text,
                             const std::string& sprite = "button");

// The dim full-screen layer under a modal card: it swallows every click that misses the card.
void Blocker(engine::GameObject& panel);
// The dim layer and a card of `size` with a title ribbon in the middle of `panel`; returns the
// card.
engine::GameObject& Card(engine::GameObject& panel, engine::Vector2 size, const std::string& title);
// A hidden full-screen panel `name` under `parent` holding such a card; returns the card.
engine::GameObject& ModalCard(engine::GameObject& parent, const char* name, engine::Vector2 size,
                              const std::string& title, engine::GameObject*& panel);
// The red round close button in a card's top-right corner.
engine::Button* CloseButton(engine::GameObject& card);

// The game's palette.
namespace colors {
inline const engine::Color kGreen = engine::Color::Bytes(90, 200, 80);
inline const engine::Color kOrange = engine::Color::Bytes(255, 160, 40);
inline const engine::Color kBlue = engine::Color::Bytes(60, 160, 240);
inline const engine::Color kRed = engine::Color::Bytes(235, 80, 70);
inline const engine::Color kPillDark = engine::Color::Bytes(20, 30, 50, 170);
inline const engine::Color kCard = engine::Color::Bytes(255, 248, 235);
inline const engine::Color kInk = engine::Color::Bytes(70, 50, 40);
inline const engine::Color kRim = engine::Color::Bytes(40, 30, 25, 230);
}  // namespace colors

}  // namespace content::ui
