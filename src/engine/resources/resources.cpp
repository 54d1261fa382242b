/*
 * Resolves names against one process-wide assets folder and reads whole files from it. The folder
 * is searched for on first use and then kept until SetFolder replaces it, which affects later
 * loads only.
 */
#include "engine/resources/resources.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path FindFolder() {
    if (const char* env = std::getenv("ISLEHEIST_ASSETS"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && fs::is_directory(exe.parent_path() / "assets", ec))
        return exe.parent_path() / "assets";
    return ISLEHEIST_ASSETS_DIR;
}

fs::path& TheFolder() {
    static fs::path folder = FindFolder();
    return folder;
}

}  // namespace

void Resources::SetFolder(fs::path folder) {
    TheFolder() = std::move(folder);
}

const fs::path& Resources::Folder() {
    return TheFolder();
}

std::optional<std::string> Resources::LoadText(std::string_view name, std::string* error) {
    fs::path file = TheFolder() / fs::path(name);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = file.string() + ": cannot be opened (missing or unreadable)";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // An empty file sets failbit on `text`, not on `in`, so it comes back as an empty string and
    // not as an error.
    if (in.bad()) {
        if (error) *error = file.string() + ": read error";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine
