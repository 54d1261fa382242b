// A whole save file: the test game scene starts on the input as its prefs.json and leaves,
// saving. Nothing the store could read is lost: a value the game does not own is written back
// unchanged, and every key read is still there (the game rewrites its own records, keeping a
// text it cannot use under "<key>.damaged").
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "fuzz_game.h"
#include "game/game_scene.h"

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The records the game itself writes from its state.
constexpr std::array<std::string_view, 7> kGameKeys = {
    "archiveSign", "mapInfo", "signPrices", "messions", "yeZongHui", "outfit", "audioOn"};

bool GameOwns(std::string_view key) {
    for (std::string_view own : kGameKeys) {
        if (key == own) return true;
    }
    return false;
}

void CheckNothingLost(const Values& read, const Values& written) {
    for (const auto& [key, value] : read) {
        auto it = written.find(key);
        if (it == written.end()) fuzz::Fail("the key \"" + key + "\" was lost");
        if (it->second != value && !GameOwns(key))
            fuzz::Fail("the value of \"" + key + "\" changed: \"" + value + "\" became \"" +
                       it->second + "\"");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshGame();
    fuzz::WriteStoreFile(data, size);
    if (!engine::Prefs::Open(fuzz::StoreFolder()).empty()) fuzz::Fail("the store did not open");
    const Values read = engine::Prefs::All();
    {
        engine::World world;
        fuzz::PutServices(world);
        if (!test_scene::Load(world)) fuzz::Fail("the game manager did not start");
        world.Shutdown();
    }
    if (!engine::Prefs::Save()) fuzz::Fail("the store could not write its file");
    engine::Prefs::Open(fuzz::StoreFolder());
    CheckNothingLost(read, engine::Prefs::All());
    engine::Prefs::Close();
    fs::remove_all(fuzz::StoreFolder());
    return 0;
}
