// Data files loaded by name from the game's assets folder. The host names the folder at start-up
// (the desktop finds it beside the executable, the web page in its own file system): the engine
// never guesses where it runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static void SetFolder(std::filesystem::path folder);
    // Empty until the host has named one.
    static const std::filesystem::path& Folder();
    // The whole file's text; nullopt (and `error` filled) when it is missing or unreadable.
    static std::optional<std::string> LoadText(std::string_view name, std::string* error = nullptr);
};

}  // namespace engine
