// The seven rows of the tool panel as data, one per tool of the tool table and then the robber's
// two attributes: what each row sells levels of, its names in both languages, its price factor
// and what its next level gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/game_state.h"

namespace tool_rows {

struct Row {
    const char* key;  // the row's name in the state dump
    Upgradable upgrade;
    const char* english;
    const char* chinese;
    std::int32_t k;
    // What level `next` gives, in the language chosen.
    std::string (*gives)(std::int32_t next, bool chinese);

    // A tool row is locked until the tool is owned; the robber's attributes never are.
    bool IsTool() const { return std::holds_alternative<Tool>(upgrade); }
    bool Unlocked(const GameState& state) const {
        return !IsTool() || state.Owns(std::get<Tool>(upgrade));
    }
};

const Row& At(std::size_t row);

}  // namespace tool_rows
