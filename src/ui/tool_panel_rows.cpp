#include "ui/tool_panel_rows.h"

#include <array>

#include "core/level_effects.h"
#include "engine/math/float_text.h"

namespace tool_rows {
namespace {

std::string Say(bool chinese, const char* english, const char* inChinese,
                const std::string& value) {
    return (chinese ? inChinese : english) + value;
}

std::string FartherTargets(std::int32_t, bool chinese) {
    return Say(chinese, "Next: richer targets", "下一级：更好的目标", "");
}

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

const std::array<Row, 7> kRows{{
    {"crowbar", &PlayerBag::crowbar,
     [](GameConfig& v) -> std::int32_t& { return v.playerBag.crowbarLV; }, "CrowBar", "撬棍", 400,
     FartherTargets},
    {"boxingGlove", &PlayerBag::boxingGlove,
     [](GameConfig& v) -> std::int32_t& { return v.playerBag.boxingGloveLV; }, "LockPock", "开锁器",
     500, FartherTargets},
    {"cudgel", &PlayerBag::cudgel,
     [](GameConfig& v) -> std::int32_t& { return v.playerBag.cudgelLV; }, "Mellee", "魄力", 600,
     CoinsPerHit},
    {"carKey", &PlayerBag::carKey,
     [](GameConfig& v) -> std::int32_t& { return v.playerBag.carKeyLV; }, "CarKey", "开车锁能力",
     600, FartherTargets},
    {"hun", &PlayerBag::pistol, [](GameConfig& v) -> std::int32_t& { return v.playerBag.pistolLV; },
     "Gun", "枪", 600, LockSeconds},
    {"speed", nullptr, [](GameConfig& v) -> std::int32_t& { return v.playerAttributes.speedLV; },
     "Speed", "速度", 400, Walk},
    {"power", nullptr, [](GameConfig& v) -> std::int32_t& { return v.playerAttributes.powerLV; },
     "Power", "力量", 400, Force},
}};

}  // namespace

const Row& At(std::size_t row) {
    return kRows.at(row);
}

}  // namespace tool_rows
