// One row per tool: the level needed on tiles 6-11, 12-15 and 16 onwards.
#include "player/tool_gates.h"

#include <array>

#include "core/game_config.h"

namespace {

struct Gate {
    const char* english;
    const char* chinese;
    std::array<std::int32_t, 3> levels;
};

constexpr Gate GateOf(GatedTool tool) {
    switch (tool) {
        case GatedTool::Crowbar:
            return {"Crowbar level ", "撬棍等级 ", {5, 8, 10}};
        case GatedTool::CarKey:
            return {"Car key level ", "开车锁能力等级 ", {5, 8, 10}};
        case GatedTool::BoxingGlove:
            return {"Glove level ", "开锁器等级 ", {5, 7, 10}};
    }
    return {"", "", {0, 0, 0}};
}

// Which of the three bands the tile falls in; nullopt for the tiles near the start.
std::optional<std::size_t> BandOf(std::int32_t tileNumber) {
    if (tileNumber <= 5) return std::nullopt;
    if (tileNumber <= 11) return 0;
    if (tileNumber <= 15) return 1;
    return 2;
}

}  // namespace

std::string ToolGateTipName(GatedTool tool, bool chinese) {
    const Gate gate = GateOf(tool);
    return chinese ? gate.chinese : gate.english;
}

std::optional<std::string> ToolGateTip(GatedTool tool, std::int32_t toolLevel,
                                       std::int32_t tileNumber) {
    const std::optional<std::size_t> band = BandOf(tileNumber);
    if (!band) return std::nullopt;
    const Gate gate = GateOf(tool);
    const std::int32_t needed = gate.levels[*band];
    if (toolLevel >= needed) return std::nullopt;
    return ToolGateTipName(tool, GameConfig::Get().isChinese) + std::to_string(needed);
}
