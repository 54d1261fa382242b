// The process-wide sprite size table.
#include "engine/ui/sprite_registry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, Vector2, std::less<>>& Sizes() {
    static std::map<std::string, Vector2, std::less<>> sizes;
    return sizes;
}

}  // namespace

void SpriteRegistry::Register(std::string name, Vector2 pixelSize) {
    Sizes()[std::move(name)] = pixelSize;
}

std::optional<Vector2> SpriteRegistry::Size(std::string_view name) {
    auto it = Sizes().find(name);
    if (it == Sizes().end()) return std::nullopt;
    return it->second;
}

void SpriteRegistry::Clear() {
    Sizes().clear();
}

}  // namespace engine
