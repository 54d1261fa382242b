#include "engine/prefs/prefs.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    fs::path folder;
    bool open = false;
    bool dirty = false;
    double lastWrite = -1e9;
    std::map<std::string, std::string, std::less<>> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

fs::path FilePath() {
    return TheStore().folder / "prefs.json";
}

// Reads the whole file as a JSON object of texts; false when it is anything else.
bool ReadStore(const fs::path& file, std::map<std::string, std::string, std::less<>>& out,
               std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem = "is not a JSON object";
        return false;
    }
    for (auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            problem = "holds a value that is not text under \"" + key + "\"";
            return false;
        }
        out[key] = value.get<std::string>();
    }
    return true;
}

void MoveAside(const fs::path& file, const std::string& problem) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    fs::path aside = file;
    aside += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(file, aside, ec);
    Log::Warning("save file " + file.string() + " " + problem +
                 (ec ? "; it could not be moved aside (" + ec.message() + ")"
                     : "; kept as " + aside.string()) +
                 "; starting with an empty store");
}

bool WriteAtomically(const fs::path& file, const std::string& text) {
    fs::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // rename() replaces the old file in one step: a reader sees the old or the new store.
    return ok && std::rename(tmp.c_str(), file.c_str()) == 0;
}

}  // namespace

void Prefs::Open(const fs::path& folder) {
    Store& s = TheStore();
    s = Store{};
    s.folder = folder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("cannot create save folder " + folder.string() + ": " + ec.message());
    s.open = true;
    const fs::path file = FilePath();
    if (!fs::exists(file, ec)) return;
    std::string problem;
    std::map<std::string, std::string, std::less<>> values;
    if (ReadStore(file, values, problem)) {
        s.values = std::move(values);
    } else {
        MoveAside(file, problem);
    }
}

fs::path Prefs::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "isleheist";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "isleheist";
    }
    return fs::current_path() / "isleheist-save";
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

const std::map<std::string, std::string, std::less<>>& Prefs::All() {
    return TheStore().values;
}

bool Prefs::Save() {
    Store& s = TheStore();
    if (!s.open || !s.dirty) return true;
    nlohmann::json doc(s.values);
    if (!WriteAtomically(FilePath(), doc.dump(1))) {
        Log::Error("could not write the save file " + FilePath().string());
        return false;
    }
    s.dirty = false;
    return true;
}

void Prefs::Tick(double nowSeconds) {
    Store& s = TheStore();
    if (!s.dirty || nowSeconds - s.lastWrite < 1.0) return;
    s.lastWrite = nowSeconds;
    Save();
}

void Prefs::Close() {
    TheStore() = Store{};
}

}  // namespace engine
