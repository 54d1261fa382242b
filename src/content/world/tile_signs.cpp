// The expansion signs: a trigger pad at the end of each road, 2.5 units inside the edge, so
// the player reaches it on island ground before the sea probe stops them; above it floats the
// price on its plate (put away while the robber pays, when the price counts down beside him).
#include "content/world/tile_parts.h"
#include "content/world/tile_pieces.h"
#include "content/world/world_meshes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/expansion_sign.h"
#include "world/island_tile.h"

namespace content::world {
namespace {

using engine::Vector3;
using SignTypeSpace::SignType;

constexpr float kInset = 2.5f;
constexpr float kEdge = kTileSize / 2 - kInset;

struct SignPlace {
    SignType side;
    Vector3 position;
    engine::Ref<engine::GameObject> IslandTile::*field;
};

const SignPlace kSigns[] = {
    {SignType::Left, {-kEdge, 0, 0}, &IslandTile::leftSign},
    {SignType::Right, {kEdge, 0, 0}, &IslandTile::rightSign},
    {SignType::Up, {0, 0, kEdge}, &IslandTile::upSign},
    {SignType::Down, {0, 0, -kEdge}, &IslandTile::downSign},
};

void AddPriceCanvas(engine::GameObject& sign) {
    // High enough that the guide marker bobbing over the pad never hides the price.
    engine::GameObject& canvasObject = AddChild(sign, "Canvas", {0, 3.4f, 0});
    auto* canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetReferenceResolution({240, 120});
    canvas->SetWorldSize({2.4f, 1.2f});
    // The plate is drawn first, the price over it.
    auto* plate = AddChild(canvasObject, "File").AddComponent<engine::Image>();
    plate->SetSprite("pill");
    plate->SetColor(engine::Color::Bytes(240, 160, 40, 210));
    auto* price = AddChild(canvasObject, "NewIslandCost").AddComponent<engine::Text>();
    price->SetFontSize(64);
    price->SetAlignment(engine::TextAnchor::MiddleCenter);
    // No price until the plan offers the sign: a sign without one takes no payment.
    price->SetText("");
}

}  // namespace

void AddSigns(engine::GameObject& root, IslandTile& ctrl) {
    for (const SignPlace& place : kSigns) {
        engine::GameObject& sign = AddChild(root, std::string(NameOf(place.side)), place.position);
        sign.SetTag("SignArea");
        sign.AddComponent<ExpansionSign>(place.side);
        sign.AddComponent<engine::MeshRenderer>(Meshes().signPad)->castShadows = false;
        AddTriggerBox(sign, {kSignPadSize, 2, kSignPadSize});
        AddPriceCanvas(sign);
        ctrl.*place.field = &sign;
        sign.SetActive(false);
    }
}

}  // namespace content::world
