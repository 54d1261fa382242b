// The seven rows of the tool panel as data, one per tool of the tool table and then the robber's
// two attributes: where each row's owned flag and level live, its names in both languages, its
// price factor and what its next level gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_config.h"

namespace tool_rows {

struct Row {
    const char* key;         // the row's name in the state dump
    bool PlayerBag::*owned;  // nullptr for the robber's attributes, which are never locked
    std::int32_t PlayerBag::*toolLevel;              // the level of a tool row
    std::int32_t PlayerAttributes::*attributeLevel;  // the level of an attribute row
    const char* english;
    const char* chinese;
    std::int32_t k;
    // What level `next` gives, in the language chosen.
    std::string (*gives)(std::int32_t next, bool chinese);

    std::int32_t& Level(GameConfig& vars) const {
        return toolLevel ? vars.playerBag.*toolLevel : vars.playerAttributes.*attributeLevel;
    }
};

const Row& At(std::size_t row);

}  // namespace tool_rows
