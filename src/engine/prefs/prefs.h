// The key-value store that holds the player's progress: text values by key, kept in memory and
// written to <folder>/prefs.json atomically (temporary file, flush, rename) at most once a
// second while it has changes, and at exit. Damage costs only what it touches: a value that is
// not text is kept as "<key>.damaged", a value above 64 kB goes to a file of its own, and a file
// that is not one JSON object is moved aside after every "key": "text" pair found in it is
// loaded (the first of each key); only a file with nothing readable starts an empty store. A
// write that fails (a full disk) leaves the last good file as it was and is retried less and
// less often.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // Opens (and creates when missing) the folder and reads its prefs.json. Returns "" when the
    // store can be used, else one line saying why not: the folder cannot be made or written, or
    // the file exists but cannot be read (it is then left alone and the store stays closed).
    static std::string Open(const std::filesystem::path& folder);
    // The folder used when none is given: $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
    static std::filesystem::path DefaultFolder(std::string_view app);
    static bool IsOpen();

    static bool HasKey(std::string_view key);
    // "" for a missing key.
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    // Keeps a damaged text of `key` under "<key>.damaged", or ".damaged.2" and ".damaged.3" when
    // other texts are kept there, so no damage hides another; returns the key used, "" when
    // three different texts are kept already (this one is then dropped).
    static std::string KeepDamaged(std::string_view key, std::string_view text);
    static const std::map<std::string, std::string, std::less<>>& All();

    // Writes now if anything changed; returns false (and logs) when the write failed.
    static bool Save();
    // Writes if something changed and a second has passed since the last write; after a failed
    // write the next try waits longer each time (up to a minute).
    static void Tick(double nowSeconds);
    // Forgets everything in memory and closes the folder (tests).
    static void Close();
};

}  // namespace engine
