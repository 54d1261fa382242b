// The map overview: a second camera high above the islands, switched on over the player and
// panned by dragging the overview's screen, never beyond the rectangle of the bought tiles.
// The game is paused while it is on. The HUD's two overview buttons are wired here.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
struct DragEventData;
}  // namespace engine

class TileMapView : public engine::Component {
public:
    struct TileMapConfig {
        engine::Ref<engine::GameObject> tileCamera;
        engine::Ref<engine::Button> tileCameraOnBtn;
        engine::Ref<engine::Button> tileCameraOffBtn;
        engine::Ref<engine::GameObject> tileMapShow;
    };

    // Screen pixels, y up as a finger moves on the glass: world x follows screen x, world z
    // follows screen y.
    static constexpr float kJumpPixels = 100;
    static constexpr float kDeadZonePixels = 3;
    static constexpr float kUnitsPerPixel = 0.1f;

    TileMapConfig tileMapConfig;
    engine::Vector2 mousePosEnter;
    engine::Vector2 mousePosEnd;
    engine::Vector2 mouseDrag;

    void Start() override;

    void OnTitleCameraOnBtnClick();
    void OnTitleCameraOffBtnClick();
    // One drag sample at `pointer`.
    void OnTitleMapDrag(engine::Vector2 pointer);
    // A new drag starts from where the finger is put down, never from where the last one
    // ended, so it cannot make the map jump.
    void OnTitleMapBeginDrag(engine::Vector2 pointer);
    bool IsOn() const;

private:
    void WireDragArea();
    void Clamp(engine::Transform& camera) const;
};
