// Switching the overview and panning it within the map bounds.
#include "ui/tile_map_view.h"

#include <algorithm>
#include <cmath>

#include "core/game_services.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drag_area.h"
#include "game/game_manager.h"
#include "ui/base_panel.h"
#include "ui/overview_frame.h"
#include "world/island_tile.h"
#include "world/map_init.h"

namespace {

// Units left free around the tile centres and signs: half a tile and a little sea.
constexpr float kFrameMargin = 14;
// The banner at the top and the back button at the bottom cover the rest of the height.
constexpr float kFrameHeightShare = 0.78f;

// Each axis is judged on its own: a move of (2, 8) pixels becomes (0, 8). Exactly 3 pixels already
// count as a move.
float DeadZone(float value) {
    return std::abs(value) < TileMapView::kDeadZonePixels ? 0 : value;
}

// The centres of the owned tiles and the signs they offer; the player's spot without a map.
std::vector<engine::Vector3> IslandPoints(const engine::World& world) {
    std::vector<engine::Vector3> points;
    const GameManager* manager = GameService<GameManager>(world);
    if (!manager) return points;
    if (manager->mapInit) {
        for (const engine::Transform* child : manager->mapInit->transform().Children()) {
            const auto* tile = child->gameObject().GetComponent<IslandTile>();
            // A tile that is switched off is left out together with its signs, so it cannot widen
            // the frame.
            if (!tile || !child->gameObject().ActiveSelf()) continue;
            points.push_back(child->Position());
            for (const engine::GameObject* sign : {tile->leftSign.get(), tile->rightSign.get(),
                                                   tile->upSign.get(), tile->downSign.get()}) {
                if (sign && sign->ActiveSelf()) points.push_back(sign->transform().Position());
            }
        }
    }
    // The player's spot is used only when the map gave no point. Without a manager or a player the
    // list stays empty, and FrameIslands then leaves the camera where it is.
    if (points.empty() && manager->player)
        points.push_back(manager->player->transform().Position());
    return points;
}

}  // namespace

void TileMapView::Start() {
    if (tileMapConfig.tileCameraOnBtn)
        tileMapConfig.tileCameraOnBtn->onClick.AddListener(*this,
                                                           [this] { OnTitleCameraOnBtnClick(); });
    if (tileMapConfig.tileCameraOffBtn)
        tileMapConfig.tileCameraOffBtn->onClick.AddListener(*this,
                                                            [this] { OnTitleCameraOffBtnClick(); });
    WireDragArea();
}

void TileMapView::WireDragArea() {
    engine::GameObject* show = tileMapConfig.tileMapShow.get();
    auto* area = show ? show->GetComponent<engine::DragArea>() : nullptr;
    if (!area) return;
    // The engine reports pointers y down; the overview pans with y up, as on a phone's glass.
    auto yUp = [this](engine::Vector2 p) {
        // On a screen 1000 pixels high a pointer at y 200 becomes 800. The height is read at each
        // event, so a resized window needs no new wiring.
        return engine::Vector2{p.x,
                               world().Service<engine::InputSystem>().state().ScreenSize().y - p.y};
    };
    area->onBeginDrag.AddListener(*this, [this, yUp](const engine::DragEventData& e) {
        OnTitleMapBeginDrag(yUp(e.position));
    });
    area->onDrag.AddListener(
        *this, [this, yUp](const engine::DragEventData& e) { OnTitleMapDrag(yUp(e.position)); });
}

// The camera object's active state is the only record of the overview being on; there is no
// separate flag to keep in step.
bool TileMapView::IsOn() const {
    return tileMapConfig.tileCamera && tileMapConfig.tileCamera->ActiveInHierarchy();
}

void TileMapView::OnTitleCameraOnBtnClick() {
    // One modal at a time: the map waits until whatever holds the game lets go of it.
    if (GameHeld(world())) return;
    if (tileMapConfig.tileMapShow) tileMapConfig.tileMapShow->SetActive(true);
    if (engine::GameObject* camera = tileMapConfig.tileCamera.get()) {
        camera->SetActive(true);
        FrameIslands(*camera);
    }
    ShowHudOverMap(false);
    // Seen from this high the whole map would fade into the haze.
    ShowFog(false);
    if (tileMapConfig.tileCameraOnBtn)
        BasePanel::TweenAndSound(tileMapConfig.tileCameraOnBtn->transform(),
                                 TweenEffectTypeButton::BIG);
}

// Undoes each step of the opening. It does not ask GameHeld as the opening does, because the
// overview itself holds the game while it is on.
void TileMapView::OnTitleCameraOffBtnClick() {
    if (tileMapConfig.tileMapShow) tileMapConfig.tileMapShow->SetActive(false);
    if (tileMapConfig.tileCamera) tileMapConfig.tileCamera->SetActive(false);
    ShowHudOverMap(true);
    ShowFog(true);
    if (tileMapConfig.tileCameraOffBtn)
        BasePanel::TweenAndSound(tileMapConfig.tileCameraOffBtn->transform(),
                                 TweenEffectTypeButton::BIG);
}

void TileMapView::FrameIslands(engine::GameObject& camera) {
    const std::vector<engine::Vector3> points = IslandPoints(world());
    if (points.empty()) return;
    // Taken once, before SetPosition below overwrites the height; zero means not taken yet.
    // Reading it at each opening would turn the height of the last framing into the new lower
    // limit.
    if (lowest_ <= 0) lowest_ = camera.transform().Position().y;
    // The 60 degrees and the aspect of 1 serve only when the camera object has no Camera
    // component; otherwise the lens gives both.
    OverviewView view{60, 1, lowest_, kFrameMargin, kFrameHeightShare};
    if (auto* lens = camera.GetComponent<engine::Camera>()) {
        view.verticalFieldOfView = lens->fieldOfView;
        view.aspect = lens->Aspect();
    }
    const engine::Vector3 at = OverviewFrame(points, view);
    camera.transform().SetPosition(at);
    // Everything framed stays in front of the far plane.
    if (auto* lens = camera.GetComponent<engine::Camera>())
        lens->farClipPlane = std::max(lens->farClipPlane, at.y + 50);
}

// The flag foggy_ is set only when this view really switched the fog off, so closing never adds
// fog to a scene that had none. A second call to hide finds the fog off and leaves the flag alone.
void TileMapView::ShowFog(bool shown) {
    engine::RenderSettings& settings = world().Service<engine::RenderScene>().settings;
    if (!shown && settings.fog) {
        foggy_ = true;
        settings.fog = false;
    } else if (shown && foggy_) {
        foggy_ = false;
        settings.fog = true;
    }
}

// Only the alpha changes; the groups' objects stay active, so their components are not disabled
// and enabled again.
void TileMapView::ShowHudOverMap(bool shown) {
    for (const engine::Ref<engine::CanvasGroup>& group : hudOverMap) {
        if (group) group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

// With both positions equal, the first drag sample measures its move from the touch-down point.
void TileMapView::OnTitleMapBeginDrag(engine::Vector2 pointer) {
    mousePosEnter = mousePosEnd = pointer;
}

void TileMapView::OnTitleMapDrag(engine::Vector2 pointer) {
    // The last sample has to be saved before the new one replaces it; in the other order each move
    // would come out as zero.
    mousePosEnter = mousePosEnd;
    mousePosEnd = pointer;
    // A leap of more than 100 pixels between two samples does not pan. The end position has
    // already been updated, so the next sample is measured from the new spot and the drag goes on
    // normally.
    if ((mousePosEnter - mousePosEnd).Magnitude() > kJumpPixels) return;
    // Old minus new, so the camera moves against the finger and the map goes along with it: from x
    // 200 to x 230 gives -30 pixels, which moves the camera by -3 units.
    const engine::Vector2 moved = mousePosEnter - mousePosEnd;
    mouseDrag = {DeadZone(moved.x), DeadZone(moved.y)};
    engine::GameObject* camera = tileMapConfig.tileCamera.get();
    if (!camera) return;
    engine::Transform& t = camera->transform();
    t.SetPosition(t.Position() +
                  engine::Vector3{mouseDrag.x * kUnitsPerPixel, 0, mouseDrag.y * kUnitsPerPixel});
    Clamp(t);
}

// In both config vectors x is the lower limit and y the upper one: with limits (-50, 100) a camera
// at 130 is put back to 100. The height is kept.
void TileMapView::Clamp(engine::Transform& camera) const {
    const GameConfig& vars = GameConfigOf(world());
    const engine::Vector2 x = vars.gameMapEditor.mapWidth;
    const engine::Vector2 z = vars.gameMapEditor.mapHeight;
    engine::Vector3 p = camera.Position();
    p.x = std::min(std::max(p.x, x.x), x.y);
    p.z = std::min(std::max(p.z, z.x), z.y);
    camera.SetPosition(p);
}
