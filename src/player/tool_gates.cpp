// The three bands of tiles and the tip that names the level a band asks for.
#include "player/tool_gates.h"

namespace {

// Which of the three bands the tile falls in; nullopt for the tiles near the start.
std::optional<std::size_t> BandOf(std::int32_t tileNumber) {
    if (tileNumber <= 5) return std::nullopt;
    if (tileNumber <= 11) return 0;
    if (tileNumber <= 15) return 1;
    return 2;
}

}  // namespace

std::string ToolGateTipName(Tool tool, bool chinese) {
    const ToolInfo& info = InfoOf(tool);
    if (!info.gateTip) return "";
    return chinese ? std::string(info.chinese) + "等级 " : info.gateTip;
}

std::optional<std::string> ToolGateTip(Tool tool, std::int32_t toolLevel, std::int32_t tileNumber,
                                       bool chinese) {
    const ToolInfo& info = InfoOf(tool);
    const std::optional<std::size_t> band = BandOf(tileNumber);
    if (!band || !info.gateTip) return std::nullopt;
    const std::int32_t needed = info.gateLevels.at(*band);
    if (toolLevel >= needed) return std::nullopt;
    return ToolGateTipName(tool, chinese) + std::to_string(needed);
}
