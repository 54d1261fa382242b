// The map overview: a second camera high above the islands, switched on framing every owned
// tile and the signs on offer (over the player when there are none) and panned by dragging the
// overview's screen, never beyond the rectangle of the bought tiles.
// The game is paused while it is on. The HUD's two overview buttons are wired here.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

namespace engine {
class Button;
class CanvasGroup;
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
    // The HUD's own parts that would lie over the map (counters, buttons, the bottom tip): faded
    // out while the overview is on, back when it closes.
    std::vector<engine::Ref<engine::CanvasGroup>> hudOverMap;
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
    void ShowHudOverMap(bool shown);
    void ShowFog(bool shown);
    void Clamp(engine::Transform& camera) const;
    void FrameIslands(engine::GameObject& camera);

    // The camera's authored height, taken when it first frames: the lowest it hangs.
    float lowest_ = 0;
    // Whether the scene had its haze when the overview took it away.
    bool foggy_ = false;
};
