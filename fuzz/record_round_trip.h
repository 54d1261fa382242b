// Loads the test game scene on a store that holds one stored text, and checks that what the game
// writes back is stable: loading its own records again writes them unchanged and makes the same
// tiles. Whatever the stored text, the game must never crash or lose what it wrote itself.
#pragma once

#include <string>

#include "engine/scene/world.h"
#include "fuzz_game.h"
#include "game/game_scene.h"

namespace fuzz {

struct Records {
    std::string archive;
    std::string layout;
    int tiles = 0;
    bool operator==(const Records&) const = default;
};

// A game started on a store holding `archive` and `layout` (each only when not null), and the
// records it writes back once loaded.
inline Records LoadAndSave(const std::string* archive, const std::string* layout) {
    FreshGame();
    if (archive) engine::Prefs::SetString("archiveSign", *archive);
    if (layout) engine::Prefs::SetString("mapInfo", *layout);
    engine::World world;
    PutServices(world);
    GameManager* gm = test_scene::Load(world);
    if (!gm) Fail("the game manager did not start");
    if (gm->mapInit) gm->mapInit->ApplyTileChange();
    gm->SetArchive();
    Records records{engine::Prefs::GetString("archiveSign"), engine::Prefs::GetString("mapInfo"),
                    test_scene::MapRoot().ChildCount() - 1};
    world.Shutdown();
    return records;
}

inline void CheckRoundTrip(const std::string* archive, const std::string* layout) {
    const Records first = LoadAndSave(archive, layout);
    const Records again = LoadAndSave(&first.archive, &first.layout);
    if (!(again == first)) {
        Fail("the game's own records changed on a reload: \"" + first.archive + "\" \"" +
             first.layout + "\" became \"" + again.archive + "\" \"" + again.layout + "\"");
    }
}

}  // namespace fuzz
