// The store's file, prefs.json, read when the store opens its folder. Whatever the file holds,
// opening never crashes; what is read is written back and read again to the same values, and a
// file that is not one JSON object is moved aside, keeping what could not be read.
#include <filesystem>
#include <map>
#include <string>

#include "fuzz_game.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteStoreFile(data, size);
    engine::Log::Clear();
    engine::Prefs::Open(fuzz::StoreFolder());
    const std::map<std::string, std::string, std::less<>> read = engine::Prefs::All();
    // A change makes the store write its file.
    engine::Prefs::SetString("fuzz.written", "1");
    if (!engine::Prefs::Save()) fuzz::Fail("the store could not write its file");
    engine::Prefs::Open(fuzz::StoreFolder());
    std::map<std::string, std::string, std::less<>> expected = read;
    expected["fuzz.written"] = "1";
    if (engine::Prefs::All() != expected) fuzz::Fail("the written store read back differently");
    engine::Prefs::Close();
    fs::remove_all(fuzz::StoreFolder());
    return 0;
}
