// The desktop's asset folder: an explicit choice first, then the installed layout, then the
// source tree the build came from.
#include "app/desktop/host_paths.h"

#include <cstdlib>

namespace app {

std::filesystem::path DesktopAssetsFolder() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("ISLEHEIST_ASSETS"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && fs::is_directory(exe.parent_path() / "assets", ec))
        return exe.parent_path() / "assets";
    return ISLEHEIST_ASSETS_DIR;
}

}  // namespace app
