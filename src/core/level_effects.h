// What the paid levels of the robber and his tools do in play. Level 1 is the game as first
// played; every level bought on the tool panel changes one thing a player can see. Levels
// below 1 (an old or damaged save) count as level 1.
#pragma once

#include <cstdint>

namespace level_effects {

// How many times the base walking speed the robber walks at speed level `speedLV`.
float WalkSpeedFactor(std::int32_t speedLV);
// How many times as fast the click circle fills, by itself and per tap, at power level `powerLV`.
float ClickFillFactor(std::int32_t powerLV);
// Coin pickups a person drops per hit at bat level `cudgelLV`.
std::int32_t CoinsPerHit(std::int32_t cudgelLV);
// Seconds a robbed house stays locked at pistol level `pistolLV`.
std::int32_t RobLockSeconds(std::int32_t pistolLV);
// The experience that raises level `lv` to the next: 11·lv + 10 (in 64 bits, as a saved level
// may be anything up to the largest 32-bit number).
std::int64_t LevelUpExperience(std::int32_t lv);

}  // namespace level_effects
