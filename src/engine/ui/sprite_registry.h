// The sprites by name, as whoever owns the art defines them: a painter, the native pixel size
// and the border kept unstretched when the sprite is drawn nine-sliced. Images take their
// native size from here, so it works without a renderer; the renderer paints its atlas from
// the definitions present when it starts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprite_paint.h"

namespace engine {

struct SpriteDef {
    std::function<void(SpritePaint&)> paint;  // none: the sprite stays transparent
    int width = 64, height = 64;
    float border = 0;  // pixels at each edge
};

class SpriteRegistry {
public:
    // Defining a name again replaces it.
    static void Define(std::string name, SpriteDef def);
    // A sprite known only by its size (drawn transparent).
    static void Register(std::string name, Vector2 pixelSize);
    static const SpriteDef* Find(std::string_view name);
    static std::optional<Vector2> Size(std::string_view name);
    // Sorted by name.
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace engine
