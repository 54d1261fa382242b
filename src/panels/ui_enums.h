// The interface's shared vocabulary: which scene a panel belongs to, which panel it is, and the
// press effects a button can play. Scene data names the members, so they keep their order.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/enums.h"

enum class SceneType : std::int32_t { MENU, GAME };

enum class PanelType : std::int32_t {
    MAIN,
    SIGIN,
    QUEST,
    SET,
    LEVEL,
    GAMEOVER,
    LOAD,
    PAUSE,
    WIN,
    SHOP
};

enum class TweenEffectTypeButton : std::int32_t {
    BIG,
    SMALL,
    SHAKE,
    CENTERMOVE,
    LEFTMOVE,
    RIGHTMOVE,
    ROTATEBIG,
    ROTATESMALL,
    ROTATEAROUNDONCE
};

template <>
std::span<const std::string_view> MemberNames<SceneType>();
template <>
std::span<const std::string_view> MemberNames<PanelType>();
template <>
std::span<const std::string_view> MemberNames<TweenEffectTypeButton>();
