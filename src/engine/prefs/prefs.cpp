/*
 * Keeps one process-wide store in memory and mirrors it to a JSON file. Open must come first: it
 * checks the folder, loads the file and marks the store open, and until then Save writes nothing.
 * The setters change only the map and raise the dirty flag; Save turns the whole map into JSON and
 * swaps it in through a temporary file. Tick calls Save at a limited pace and backs off after
 * failures, while a direct Save ignores that pace.
 */
#include "engine/prefs/prefs.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr double kWriteInterval = 1.0;
constexpr double kLongestRetryDelay = 60.0;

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

std::string Reason() {
    return std::strerror(errno);
}

// The file's bytes; false (with errno's reason) when it cannot be read at all, which is not
// damage: the file may be perfectly good and only out of reach for now.
bool ReadBytes(const fs::path& file, std::string& text, std::string& problem) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // Opening a directory for reading succeeds, so the kind is checked on the open descriptor.
    // errno is set after close, which could overwrite it, and Reason reads it just below.
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        fd = -1;
        errno = EISDIR;
    }
    if (fd < 0) {
        problem = Reason();
        return false;
    }
    char buffer[65536];
    ssize_t n = 0;
    // A read cut short by a signal is tried again; the loop ends on 0 (end of file) or a real
    // error, and only the first counts as success.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    }
    if (n < 0) problem = Reason();
    ::close(fd);
    return n == 0;
}

// Parses the text as a JSON object of texts; false when it is anything else.
bool ParseStore(const std::string& text, std::map<std::string, std::string, std::less<>>& out,
                std::string& problem) {
    // With exceptions turned off, bad syntax yields a discarded value instead of a throw. An empty
    // file ends up here too and counts as damaged.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem = "is not a JSON object";
        return false;
    }
    for (auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            problem = "holds a value that is not text under \"" + Printable(key) + "\"";
            return false;
        }
        out[key] = value.get<std::string>();
    }
    return true;
}

// A name no earlier damaged copy holds: two damaged loads within one second keep both.
fs::path FreeAsideName(const fs::path& file) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    fs::path aside = file;
    aside += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link makes a name taken. With stamp
    // 1700000000 the names tried end in .damaged-1700000000, then -1700000000-2, then -3.
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) {
        aside = file;
        aside += ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    return aside;
}

void MoveAside(const fs::path& file, const std::string& problem) {
    const fs::path aside = FreeAsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    Log::Warning("save file " + file.string() + " " + problem +
                 (ec ? "; it could not be moved aside (" + ec.message() + ")"
                     : "; kept as " + aside.string()) +
                 "; starting with an empty store");
}

// write may take only part of the text, so the loop moves on by what was accepted. A result of 0
// sets no errno, so one is supplied for the log.
bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// rename() replaces the old file in one step: a reader sees the old or the new store, and a
// write that fails half-way (a full disk) leaves no piece of itself behind.
bool WriteAtomically(const fs::path& file, const std::string& text) {
    fs::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on an incomplete file.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved because close and unlink may change errno, which Save reports after this returns.
    int saved = errno;
    // close stands first in the condition so that the descriptor is released even when the write
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), file.c_str()) == 0) return true;
    if (ok) saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return false;
}

// A folder the game cannot write to would lose the whole session; say so before play starts.
std::string PrepareFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create the save folder " + folder.string() + " (" + ec.message() + ")";
    // Creating and renaming files in a folder takes write permission on it, and reaching names
    // inside it takes search permission (X_OK).
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write to the save folder " + folder.string() + " (" + Reason() + ")";
    return {};
}

}  // namespace

std::string Prefs::Open(const fs::path& folder) {
    Store& s = TheStore();
    // Opening again starts from nothing: unsaved changes and the retry state of the earlier folder
    // are dropped.
    s = Store{};
    s.folder = folder;
    if (std::string problem = PrepareFolder(folder); !problem.empty()) return problem;
    const fs::path file = FilePath();
    std::error_code ec;
    // A missing file is a normal first start. A dangling link counts as present, so reading it
    // fails and the store stays closed.
    if (!fs::exists(fs::symlink_status(file, ec))) {
        s.open = true;
        return {};
    }
    std::string text, problem;
    if (!ReadBytes(file, text, problem)) {
        return "cannot read the save file " + file.string() + " (" + problem +
               "); it is left as it is";
    }
    s.open = true;
    // Parsed into a local map because ParseStore may have filled in some entries before it meets a
    // bad one; a damaged file then contributes none.
    std::map<std::string, std::string, std::less<>> values;
    if (ParseStore(text, values, problem)) {
        s.values = std::move(values);
    } else {
        MoveAside(file, problem);
    }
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

// Refers to the live map, so later sets and deletes show through it, and Open or Close replaces
// its contents.
const std::map<std::string, std::string, std::less<>>& Prefs::All() {
    return TheStore().values;
}

bool Prefs::Save() {
    Store& s = TheStore();
    // Nothing to write counts as success, and so does a closed store.
    if (!s.open || !s.dirty) return true;
    nlohmann::json doc(s.values);
    if (!WriteAtomically(FilePath(), doc.dump(1))) {
        // Once per run of failures: a full disk must not fill the log as well.
        if (!s.failing) {
            Log::Error("could not write the save file " + FilePath().string() + " (" + Reason() +
                       "); the last saved file is kept and the game keeps trying");
        }
        s.failing = true;
        return false;
    }
    if (s.failing) Log::Info("the save file " + FilePath().string() + " is written again");
    s.failing = false;
    // Cleared only after a successful write, so a failed one leaves the changes pending for the
    // next try.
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
