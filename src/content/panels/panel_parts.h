// Small builders the staged panels are written with: rects placed by anchor and centre, boxes
// with a colour or sprite, labels and labelled buttons, and texts in the language of the run.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
// Say(world, english, chinese): the text in the language of the run.
#include "core/game_config.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace content::panels {

engine::GameObject& Rect(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size);
// A rect drawn as a rounded box ("button" sprite) or, with `sprite` empty, a plain colour.
engine::GameObject& Box(engine::GameObject& parent, std::string name, engine::Vector2 position,
                        engine::Vector2 size, engine::Color color,
                        const std::string& sprite = "button");
engine::Text& Label(engine::GameObject& parent, std::string name, engine::Vector2 position,
                    engine::Vector2 size, std::string text, int fontSize, engine::Color color);
// A rounded button with its label in a child "Text".
engine::Button& LabelButton(engine::GameObject& parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, engine::Color color, std::string text,
                            int fontSize);

}  // namespace content::panels
