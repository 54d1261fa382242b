// The sign prices under "signPrices", put back on the shown signs at start. One tile at the
// origin shows its four signs; whatever the saved text, each sign ends with a price, and the
// prices the game saves read back unchanged.
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "fuzz_game.h"
#include "world/island_tile.h"
#include "world/map_init.h"
#include "world/sign_prices.h"

namespace {

struct OneTile {
    engine::World world;
    TileMap mapPos;

    OneTile() {
        fuzz::PutServices(world);
        engine::GameObject* tile = world.CreateObject("Islands_1");
        for (std::string_view side : MapInit::kSignNames) {
            engine::GameObject* sign = world.CreateObject(std::string(side), &tile->transform());
            engine::GameObject* canvas = world.CreateObject("Canvas", &sign->transform());
            world.CreateObject("NewIslandCost", &canvas->transform())->AddComponent<engine::Text>();
        }
        tile->AddComponent<IslandTile>();
        mapPos.Add({0, 0, 0}, engine::Ref<engine::GameObject>(tile));
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::FreshGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static OneTile scene;
    engine::Log::Clear();
    engine::Prefs::SetString(kSignPricesKey, fuzz::Text(data, size));
    RestoreSignPrices(scene.world, scene.mapPos);
    const std::string saved = SignPricesText(scene.mapPos);
    engine::Prefs::SetString(kSignPricesKey, saved);
    RestoreSignPrices(scene.world, scene.mapPos);
    if (SignPricesText(scene.mapPos) != saved) fuzz::Fail("saved prices changed: " + saved);
    return 0;
}
