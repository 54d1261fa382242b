// Turns the world's canvases into UI geometry: screen-space canvases in hierarchy order, in
// screen pixels; world-space canvases as billboards facing the camera, in world units.
// Backend-neutral, so what a canvas draws is tested headless.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/render/font_atlas.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/ui_geometry.h"

namespace engine {

class World;

struct UiResources {
    FontAtlas& font;
    SpriteAtlas& sprites;
};

void BuildScreenCanvases(World& world, int width, int height, UiResources& resources,
                         UiGeometry& out);
// Vertices come out in world coordinates (z used), turned to face a camera of this rotation.
void BuildWorldCanvases(World& world, Quaternion cameraRotation, UiResources& resources,
                        UiGeometry& out);

}  // namespace engine
