// Reading asset files from the folder the host named.
#include "engine/resources/resources.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A function-local static is built on first use, so the folder can be set even while other globals
// are still being initialised.
fs::path& TheFolder() {
    static fs::path folder;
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
    // Without this check an empty folder would leave a relative name to resolve against the
    // working directory.
    if (TheFolder().empty()) {
        if (error) *error = std::string(name) + ": no assets folder (the host has not named one)";
        return std::nullopt;
    }
    fs::path file = TheFolder() / fs::path(name);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = file.string() + ": cannot be opened (missing or unreadable)";
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file sets the fail bit on `text`, not on `in`, so it loads as an empty string, not
    // as nullopt.
    text << in.rdbuf();
    if (in.bad()) {
        if (error) *error = file.string() + ": read error";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine
