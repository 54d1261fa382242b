// A small island world for tests: tile templates "WorldTile0".."WorldTile5" and
// "WorldTileGarage" (type 8), each with the content group, the four hidden signs with their
// price text and plate, the six hidden pickups and four spawn points; and a scene with
// the map root (sea, starting tile "Islands_1" of type 2) and the game manager.
#pragma once

#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/game_services.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "game/game_scene.h"
#include "world/island_tile.h"
#include "world/map_init.h"
#include "world/sign_parts.h"

namespace world_test {

inline constexpr const char* kPickups[] = {"Crowbar", "BoxingGlove",    "CarKey",
                                           "Hun",     "EquireMentShow", "ShoppingLogo"};

using test_scene::BuildSign;
using test_scene::Child;

inline void BuildTile(engine::GameObject& root, int islandType) {
    root.AddComponent<IslandTile>()->islandType = islandType;
    Child(root, "IsLands_01");
    for (std::string_view side : MapInit::kSignNames)
        BuildSign(Child(root, std::string(side)));
    for (const char* pickup : kPickups)
        Child(root, pickup).SetActive(false);
    auto* ctrl = root.GetComponent<IslandTile>();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& spot = Child(root, "Born" + std::to_string(i));
        spot.transform().SetLocalPosition({static_cast<float>(i) - 1.5f, 0, 2});
        ctrl->personSpawnPoints.emplace_back(&spot);
    }
}

inline void RegisterWorld() {
    test_scene::RegisterTileTemplates("WorldTile", BuildTile);
    test_scene::RegisterMapScene("WorldTestScene", BuildTile);
}

// Frame steps of a headless run.
inline constexpr float kFrame = 1.0f / 60;

class WorldFixture : public CoreFixture {
protected:
    WorldFixture() {
        authored.gameMapEditor.tileTemplates = {"WorldTile0", "WorldTile1", "WorldTile2",
                                                "WorldTile3", "WorldTile4", "WorldTile5"};
        authored.gameMapEditor.garageTileTemplate = "WorldTileGarage";
    }

    // Loads the scene; its first frame has not run yet.
    GameManager& StartScene() {
        RegisterWorld();
        world.LoadScene("WorldTestScene");
        return *GameService<GameManager>(world);
    }
    // Loads the scene and runs it until the start-up plan has shown its signs.
    GameManager& Load() {
        GameManager& gm = StartScene();
        Run(0.4f);
        return gm;
    }
    // A new process on the same save folder: the store is written and read back.
    GameManager& Restart() {
        world.Shutdown();
        engine::Prefs::Save();
        engine::Prefs::Close();
        engine::Prefs::Open(saveDir);
        ReloadConfig();
        return Load();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            world.Step(kFrame);
    }

    engine::Transform& MapRoot() { return engine::GameObject::Find("Map")->transform(); }
    int TileCount() { return MapRoot().ChildCount() - 1; }
    engine::GameObject& Tile(int islandID) { return MapRoot().GetChild(islandID)->gameObject(); }
    IslandTile& Ctrl(int islandID) { return *Tile(islandID).GetComponent<IslandTile>(); }
    engine::GameObject& Sign(int islandID, const char* side) {
        return Tile(islandID).transform().Find(side)->gameObject();
    }
    static std::string PriceText(engine::GameObject& sign) {
        return sign.transform()
            .Find("Canvas/NewIslandCost")
            ->gameObject()
            .GetComponent<engine::Text>()
            ->text();
    }
    static void SetPriceText(engine::GameObject& sign, std::string text) {
        sign.transform()
            .Find("Canvas/NewIslandCost")
            ->gameObject()
            .GetComponent<engine::Text>()
            ->SetText(std::move(text));
    }
    // Stands on the sign until it is bought or `maxSteps` payment steps have passed; returns
    // the coins each step took.
    std::vector<int> Pay(int islandID, const char* side, int maxSteps = 100000) {
        GameManager& gm = *GameService<GameManager>(world);
        engine::GameObject& sign = Sign(islandID, side);
        Ctrl(islandID).OnEnterSign(sign);
        std::vector<int> steps;
        for (int i = 0; i < maxSteps && sign.ActiveSelf(); ++i) {
            const int before = gm.State().Coins();
            Ctrl(islandID).OnEnterStay(sign);
            steps.push_back(before - gm.State().Coins());
        }
        return steps;
    }
};

}  // namespace world_test
