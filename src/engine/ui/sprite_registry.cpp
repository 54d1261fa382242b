// The process-wide sprite table.
#include "engine/ui/sprite_registry.h"

#include <cmath>
#include <map>

namespace engine {
namespace {

// Built on first use, so code that runs during static initialisation can already define sprites.
// The transparent comparator lets Find look up a string_view without building a string.
std::map<std::string, SpriteDef, std::less<>>& Defs() {
    static std::map<std::string, SpriteDef, std::less<>> defs;
    return defs;
}

}  // namespace

void SpriteRegistry::Define(std::string name, SpriteDef def) {
    Defs()[std::move(name)] = std::move(def);
}

void SpriteRegistry::Register(std::string name, Vector2 pixelSize) {
    // Sizes round to the nearest whole pixel, so 63.6 becomes 64. No painter and no border are
    // set.
    Define(std::move(name), {nullptr, static_cast<int>(std::lround(pixelSize.x)),
                             static_cast<int>(std::lround(pixelSize.y)), 0});
}

// The pointer leads into the map: defining other names leaves it valid, redefining this name
// changes what it points to, and Clear ends it.
const SpriteDef* SpriteRegistry::Find(std::string_view name) {
    auto it = Defs().find(name);
    return it == Defs().end() ? nullptr : &it->second;
}

std::optional<Vector2> SpriteRegistry::Size(std::string_view name) {
    const SpriteDef* def = Find(name);
    if (!def) return std::nullopt;
    return Vector2{static_cast<float>(def->width), static_cast<float>(def->height)};
}

std::vector<std::string> SpriteRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, def] : Defs())
        names.push_back(name);
    return names;
}

void SpriteRegistry::Clear() {
    Defs().clear();
}

}  // namespace engine
