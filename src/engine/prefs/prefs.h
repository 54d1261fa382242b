// The key-value store that holds the player's progress: text values by key, kept in memory and
// written to <folder>/prefs.json atomically (temporary file, flush, rename) at most once a
// second while it has changes, and at exit. A damaged file is moved aside and reported; the game
// then starts with an empty store instead of failing.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // Opens (and creates when missing) the folder and reads its prefs.json.
    static void Open(const std::filesystem::path& folder);
    // The folder used when none is given: $XDG_DATA_HOME/isleheist, else ~/.local/share/isleheist.
    static std::filesystem::path DefaultFolder();
    static bool IsOpen();

    static bool HasKey(std::string_view key);
    // "" for a missing key.
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static const std::map<std::string, std::string, std::less<>>& All();

    // Writes now if anything changed; returns false (and logs) when the write failed.
    static bool Save();
    // Writes if something changed and a second has passed since the last write.
    static void Tick(double nowSeconds);
    // Forgets everything in memory and closes the folder (tests).
    static void Close();
};

}  // namespace engine
