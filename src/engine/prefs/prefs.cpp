#include "engine/prefs/prefs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/prefs/store_file.h"
#include "engine/prefs/store_text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr double kWriteInterval = 1.0;
constexpr double kLongestRetryDelay = 60.0;
constexpr int kDamagedCopiesPerKey = 3;

struct Store {
    fs::path folder;
    bool open = false;
    bool dirty = false;
    bool failing = false;  // the last write failed (and that was logged)
    // Far in the past, so the first change is not held back on a clock that starts near zero.
    double lastWrite = -1e9;
    double retryDelay = kWriteInterval;
    double nextTry = -1e9;
    // The transparent comparator lets find and count take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

fs::path FilePath() {
    return TheStore().folder / "prefs.json";
}

std::string FileName() {
    return Printable(FilePath().string());
}

std::string Reason() {
    return std::strerror(errno);
}

// Moves the whole file aside under a name of its own; false (and logged) when it cannot be.
bool MoveAside(const std::string& problem) {
    const fs::path aside = FreeCopyName(FilePath(), "damaged");
    std::error_code ec;
    fs::rename(FilePath(), aside, ec);
    Log::Warning("save file " + FileName() + " " + problem +
                 (ec ? "; it could not be moved aside (" + ec.message() + ")"
                     : "; kept as " + Printable(aside.string())));
    return !ec;
}

// Values far above any save's size are kept in a file of their own: loading them would make
// every later write of the store that large.
void KeepOversize(const std::vector<StoreKeyText>& oversize) {
    std::string text = "{";
    std::string keys;
    for (const StoreKeyText& entry : oversize) {
        text += (text.size() > 1 ? ",\n " : "\n ") + nlohmann::json(entry.key).dump() + ": " +
                entry.text;
        keys += (keys.empty() ? "\"" : ", \"") + Printable(entry.key, 60) + "\"";
    }
    text += "\n}\n";
    const fs::path copy = FreeCopyName(FilePath(), "oversize");
    if (WriteNewFile(copy, text)) {
        Log::Warning("save file " + FileName() + ": the values of " + keys + " are larger than " +
                     std::to_string(kMaxStoredValue / 1024) + " kB; they are kept in " +
                     Printable(copy.string()) + " and not loaded");
    } else {
        MoveAside("holds values larger than " + std::to_string(kMaxStoredValue / 1024) +
                  " kB that could not be copied out (" + Reason() + ")");
    }
}

void KeepDamagedValues(const std::vector<StoreKeyText>& damaged) {
    for (const StoreKeyText& entry : damaged) {
        const std::string aside = Prefs::KeepDamaged(entry.key, entry.text);
        const std::string what = "save file " + FileName() + ": the value of \"" +
                                 Printable(entry.key, 60) + "\" cannot be used";
        if (aside.empty()) {
            Log::Warning(what + "; it is dropped, as " + std::to_string(kDamagedCopiesPerKey) +
                         " damaged copies of that key are kept already");
        } else {
            Log::Warning(what + "; its text is kept under \"" + Printable(aside, 80) + "\"");
        }
    }
}

// Loads what can be read; a file that was not one whole JSON object is moved aside, keeping what
// could not be read, and the store writes what could at once.
void Load(const std::string& text) {
    Store& s = TheStore();
    StoreText read = ReadStoreText(text);
    if (!read.wellFormed && read.values.empty()) {
        MoveAside("holds nothing that can be read; starting with an empty store");
        return;
    }
    if (!read.wellFormed && !MoveAside("is damaged; the " + std::to_string(read.values.size()) +
                                       " values that could be read are used")) {
        read.oversize.clear();  // still in the file, which stays until the first write
    }
    s.values = std::move(read.values);
    KeepDamagedValues(read.damaged);
    if (!read.oversize.empty()) KeepOversize(read.oversize);
    if (!read.wellFormed || !read.damaged.empty() || !read.oversize.empty()) {
        s.dirty = true;
        Prefs::Save();
    }
}

// A folder the game cannot write to would lose the whole session; say so before play starts,
// trying the very step every write begins with.
std::string PrepareFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create the save folder " + folder.string() + " (" + ec.message() + ")";
    RemoveStaleTemporaries(FilePath());
    if (std::string problem = TryStoreWrite(FilePath()); !problem.empty())
        return "cannot write to the save folder " + folder.string() + " (" + problem + ")";
    return {};
}

}  // namespace

std::string Prefs::Open(const fs::path& folder) {
    Store& s = TheStore();
    s = Store{};
    s.folder = folder;
    if (std::string problem = PrepareFolder(folder); !problem.empty()) return problem;
    const fs::path file = FilePath();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) {
        s.open = true;
        return {};
    }
    std::string text, problem;
    if (!ReadStoreFile(file, text, problem)) {
        return "cannot read the save file " + file.string() + " (" + problem +
               "); it is left as it is";
    }
    s.open = true;
    Load(text);
    return {};
}

fs::path Prefs::DefaultFolder(std::string_view app) {
    // A variable that is set but empty counts as unset. With neither variable usable, the folder
    // is <app>-save under the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / app;
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / app;
    }
    return fs::current_path() / (std::string(app) + "-save");
}

bool Prefs::IsOpen() {
    return TheStore().open;
}

bool Prefs::HasKey(std::string_view key) {
    return TheStore().values.count(key) > 0;
}

std::string Prefs::GetString(std::string_view key) {
    auto it = TheStore().values.find(key);
    return it == TheStore().values.end() ? std::string() : it->second;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    auto& values = TheStore().values;
    auto it = values.find(key);
    // Setting the same value again causes no write. A missing key set to "" is still a change,
    // since HasKey then turns true.
    if (it != values.end() && it->second == value) return;
    values[std::string(key)] = std::string(value);
    TheStore().dirty = true;
}

void Prefs::DeleteKey(std::string_view key) {
    auto& values = TheStore().values;
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    TheStore().dirty = true;
}

std::string Prefs::KeepDamaged(std::string_view key, std::string_view text) {
    std::string aside(key);
    aside += ".damaged";
    const std::size_t base = aside.size();
    for (int n = 1; n <= kDamagedCopiesPerKey; ++n) {
        if (n > 1) {
            aside.resize(base);
            aside += '.';
            aside += std::to_string(n);
        }
        if (!HasKey(aside) || GetString(aside) == text) {
            SetString(aside, text);
            return aside;
        }
    }
    return {};
}

// Refers to the live map, so later sets and deletes show through it, and Open or Close replaces
// its contents.
const std::map<std::string, std::string, std::less<>>& Prefs::All() {
    return TheStore().values;
}

bool Prefs::Save() {
    Store& s = TheStore();
    if (!s.open || !s.dirty) return true;
    // Text that is not UTF-8 cannot be JSON: it is written with replacement characters rather
    // than not at all.
    const std::string text =
        nlohmann::json(s.values).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!ReplaceStoreFile(FilePath(), text)) {
        // Once per run of failures: a full disk must not fill the log as well.
        if (!s.failing) {
            Log::Error("could not write the save file " + FileName() + " (" + Reason() +
                       "); the last saved file is kept and the game keeps trying");
        }
        s.failing = true;
        return false;
    }
    if (s.failing) Log::Info("the save file " + FileName() + " is written again");
    s.failing = false;
    s.dirty = false;
    return true;
}

void Prefs::Tick(double nowSeconds) {
    Store& s = TheStore();
    if (!s.dirty || nowSeconds - s.lastWrite < kWriteInterval || nowSeconds < s.nextTry) return;
    // Set before the outcome is known, so failed tries are also at least kWriteInterval apart.
    s.lastWrite = nowSeconds;
    if (Save()) {
        s.retryDelay = kWriteInterval;
        return;
    }
    s.nextTry = nowSeconds + s.retryDelay;
    // Failures in a row wait 1, 2, 4, 8, 16, 32 and then 60 seconds, as 64 is capped; one success
    // in Tick goes back to 1.
    s.retryDelay = std::min(s.retryDelay * 2, kLongestRetryDelay);
}

// Pending changes are not written; call Save first to keep them.
void Prefs::Close() {
    TheStore() = Store{};
}

}  // namespace engine
