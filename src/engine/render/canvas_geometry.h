// Turns the world's canvases into UI geometry: screen-space canvases in hierarchy order, in
// screen pixels; world-space canvases as billboards facing the camera, in world units.
// Backend-neutral, so what a canvas draws is tested headless.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/render/font_atlas.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/ui_geometry.h"

namespace engine {

class Canvas;
class World;

struct UiResources {
    FontAtlas& font;
    SpriteAtlas& sprites;
};

void BuildScreenCanvases(World& world, int width, int height, UiResources& resources,
                         UiGeometry& out);

// Everything a world-space canvas's geometry is made from: its placement, each element's frame
// and fading, its texts (string, size, colour, alignment) and its images' quads. Equal keys
// give equal geometry, so comparing them is how a kept canvas is known to be still valid.
struct CanvasKey {
    std::vector<float> numbers;
    std::string texts;
    bool operator==(const CanvasKey&) const = default;
};

// The world-space canvases as billboards facing the camera, in world coordinates (z used),
// kept between frames: laying texts out is the costly part, so a canvas is laid out again only
// when its key changed, and the billboards are stood up again only when a canvas, the set of
// canvases or the camera's turn changed.
class WorldCanvasCache {
public:
    // True when the geometry differs from the previous call's (and must be uploaded again).
    bool Update(World& world, Quaternion cameraRotation, UiResources& resources);
    const UiGeometry& Geometry() const { return geometry_; }
    // How many canvases the last Update laid out again.
    int Rebuilt() const { return rebuilt_; }

private:
    struct Entry {
        CanvasKey key;
        UiGeometry vertices;  // surface pixels, y down from the top-left
    };
    bool Refresh(const std::vector<Canvas*>& canvases, Vector2 screen, UiResources& resources);
    void StandUp(Vector2 screen);

    std::unordered_map<const Canvas*, Entry> entries_;
    std::vector<Canvas*> order_;
    Quaternion rotation_;
    bool built_ = false;
    int rebuilt_ = 0;
    UiGeometry geometry_;
};

}  // namespace engine
