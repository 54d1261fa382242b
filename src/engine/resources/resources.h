// Data files loaded by name from the game's assets folder (assets/ next to the executable, or
// the folder named by ISLEHEIST_ASSETS, or the source tree's assets/ for development builds).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();
    // The whole file's text; nullopt (and `error` filled) when it is missing or unreadable.
    static std::optional<std::string> LoadText(std::string_view name, std::string* error = nullptr);
};

}  // namespace engine
