// Pixel sizes of the sprites by name, filled by whoever loads them (the renderer's atlas, or
// tests), so images can take their sprite's native size without knowing about textures.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

class SpriteRegistry {
public:
    // Registering a name again replaces its size.
    static void Register(std::string name, Vector2 pixelSize);
    static std::optional<Vector2> Size(std::string_view name);
    static void Clear();
};

}  // namespace engine
