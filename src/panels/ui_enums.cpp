// Member-name tables of the interface's enumerations (kept in step with ui_enums.h).
#include "panels/ui_enums.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 2> kSceneNames = {"MANUE", "GAME"};
// A name's position is its member's value, counted from 0 without gaps: PAUSE is 7. A member
// inserted in the enumeration needs its name inserted at the same place here.
constexpr std::array<std::string_view, 10> kPanelNames = {
    "MAIN", "SIGIN", "QUEST", "SET", "LEVEL", "GAMEOVER", "LOAD", "PAUSE", "WIN", "SHOP"};
constexpr std::array<std::string_view, 9> kEffectNames = {
    "BIG",       "SMALL",     "SHAKE",       "CENTERMOVE",      "LEFTMOVE",
    "RIGHTMOVE", "ROTATEBIG", "ROTATESMALL", "ROTATEAROUNDONCE"};

}  // namespace

// The spans view arrays with static storage, so callers may keep them.
template <>
std::span<const std::string_view> MemberNames<SceneType>() {
    return kSceneNames;
}
template <>
std::span<const std::string_view> MemberNames<PanelType>() {
    return kPanelNames;
}
template <>
std::span<const std::string_view> MemberNames<TweenEffectTypeButton>() {
    return kEffectNames;
}
