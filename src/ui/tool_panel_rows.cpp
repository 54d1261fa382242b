/*
 * Builds the row table once, on the first call of At, and hands out references into it. MakeRows
 * copies the tool rows in the order of Tools() and puts speed and power after them. Each row
 * carries a plain function, picked by GivesOf for tools, that takes the level on offer and asks
 * level_effects for any figure it prints.
 */
#include "ui/tool_panel_rows.h"

#include <array>

#include "core/level_effects.h"
#include "core/tools.h"
#include "engine/math/float_text.h"

namespace tool_rows {
namespace {

std::string Say(bool chinese, const char* english, const char* inChinese,
                const std::string& value) {
    return (chinese ? inChinese : english) + value;
}

// The level goes unnamed because the text is the same at each one; the parameter stays so that the
// function fits Gives.
std::string FartherTargets(std::int32_t, bool chinese) {
    return Say(chinese, "Next: richer targets", "下一级：更好的目标", "");
}

// Skips Say, which can only append the value: here the number stands mid-sentence in both
// languages.
std::string CoinsPerHit(std::int32_t next, bool chinese) {
    const std::string coins = std::to_string(level_effects::CoinsPerHit(next));
    return chinese ? "下一级：每击 " + coins + " 枚金币" : "Next: " + coins + " coins per hit";
}

std::string LockSeconds(std::int32_t next, bool chinese) {
    return Say(chinese, "Next: houses lock for ", "下一级：房屋封锁 ",
               std::to_string(level_effects::RobLockSeconds(next)) + " s");
}

std::string Walk(std::int32_t next, bool chinese) {
    return Say(chinese, "Next: walk speed x", "下一级：速度 x",
               engine::FormatFloat(level_effects::WalkSpeedFactor(next)));
}

std::string Force(std::int32_t next, bool chinese) {
    return Say(chinese, "Next: forcing speed x", "下一级：撬开速度 x",
               engine::FormatFloat(level_effects::ClickFillFactor(next)));
}

using Gives = std::string (*)(std::int32_t next, bool chinese);

Gives GivesOf(ToolEffect effect) {
    switch (effect) {
        case ToolEffect::FartherTargets:
            return FartherTargets;
        case ToolEffect::CoinsPerHit:
            return CoinsPerHit;
        case ToolEffect::LockSeconds:
            return LockSeconds;
    }
    // Reached only by a value without a case above, so `gives` is never null in a tool row.
    return FartherTargets;
}

std::array<Row, kToolCount + 2> MakeRows() {
    std::array<Row, kToolCount + 2> rows{};
    std::size_t at = 0;
    for (const ToolInfo& tool : Tools()) {
        rows.at(at++) = {tool.key,     tool.tool,        tool.english,
                         tool.chinese, tool.priceFactor, GivesOf(tool.effect)};
    }
    rows.at(at++) = {"speed", Attribute::Speed, "Speed", "速度", 400, Walk};
    rows.at(at) = {"power", Attribute::Power, "Power", "力量", 400, Force};
    return rows;
}

}  // namespace

const Row& At(std::size_t row) {
    // Lives until the program ends, so callers may keep the reference; a row past the end throws
    // std::out_of_range.
    static const std::array<Row, kToolCount + 2> rows = MakeRows();
    return rows.at(row);
}

}  // namespace tool_rows
