// The robber's tools, each described once: where its owned flag, level and icon live, the keys
// the configuration asset and the state dump spell them with, its place in the progress record,
// the levels island tiles ask of it, its tool panel row and what its next level gives. The asset
// reader, the archive, the dump, the gates and the tool panel all walk this table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/game_config.h"

enum class Tool : std::uint8_t { Crowbar, BoxingGlove, Cudgel, CarKey, Pistol };
inline constexpr std::size_t kToolCount = 5;

// What a tool's next level gives, as the tool panel words it.
enum class ToolEffect : std::uint8_t { FartherTargets, CoinsPerHit, LockSeconds };

struct ToolInfo {
    Tool tool;
    const char* key;       // the owned flag in the asset and the dump
    const char* levelKey;  // the level in the asset and the dump
    const char* iconKey;   // the icon's sprite in the asset's publicResSprite
    bool PlayerBag::*owned;
    std::int32_t PlayerBag::*level;
    std::string PublicResSprite::*icon;
    // The tool's place among the progress record's tools: places 0-2 were in the first record,
    // before the attributes; later tools were appended after them.
    std::size_t recordPlace;
    // The level tip's English words before the level (the Chinese tip is the Chinese name and
    // "等级 "), and the levels tiles 6-11, 12-15 and 16 onwards ask for; no tip for a tool that
    // no tile asks a level of.
    const char* gateTip;
    std::array<std::int32_t, 3> gateLevels;
    // The tool panel row: the tool's names and its price factor.
    const char* english;
    const char* chinese;
    std::int32_t priceFactor;
    ToolEffect effect;
};

// In the order of the tool panel's rows and of the dump.
std::span<const ToolInfo> Tools();
const ToolInfo& InfoOf(Tool tool);
// How many of the progress record's tools were in its first version.
inline constexpr std::size_t kFirstRecordTools = 3;
