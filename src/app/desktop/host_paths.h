// Where the desktop build finds its data files, told to the engine at start-up.
#pragma once

#include <filesystem>

namespace app {

// The folder named by ISLEHEIST_ASSETS, else assets/ beside the executable (an installed game),
// else the source tree's assets/ (a development build).
std::filesystem::path DesktopAssetsFolder();

}  // namespace app
