// The font list, with the platform's default until one is set.
#include "engine/ui/ui_fonts.h"

namespace engine {
namespace {

std::vector<std::string>& Current() {
    static std::vector<std::string> paths = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                             "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
    return paths;
}

}  // namespace

void UiFonts::SetPaths(std::vector<std::string> paths) {
    Current() = std::move(paths);
}

const std::vector<std::string>& UiFonts::Paths() {
    return Current();
}

}  // namespace engine
