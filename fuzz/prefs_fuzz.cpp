// The store's file, prefs.json, read when the store opens its folder. Whatever the file holds,
// opening never crashes; a file that is read is written back and read again to the same values,
// and one that is not is moved aside, leaving an empty store.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "fuzz_game.h"

namespace {

namespace fs = std::filesystem;

// In memory when the system has a memory file system: the store syncs every write to disk.
const fs::path& Folder() {
    static const fs::path folder =
        (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("isleheist-prefs-fuzz-" + std::to_string(::getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fs::create_directories(Folder());
    std::ofstream(Folder() / "prefs.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Log::Clear();
    engine::Prefs::Open(Folder());
    const std::map<std::string, std::string, std::less<>> read = engine::Prefs::All();
    const bool keptAside = !fs::exists(Folder() / "prefs.json");
    if (keptAside && !read.empty()) fuzz::Fail("a file moved aside left values in the store");
    // A change makes the store write its file.
    engine::Prefs::SetString("fuzz.written", "1");
    if (!engine::Prefs::Save()) fuzz::Fail("the store could not write its file");
    engine::Prefs::Open(Folder());
    std::map<std::string, std::string, std::less<>> expected = read;
    expected["fuzz.written"] = "1";
    if (engine::Prefs::All() != expected) fuzz::Fail("the written store read back differently");
    engine::Prefs::Close();
    fs::remove_all(Folder());
    return 0;
}
