// The player's texts come in fixed English and Chinese pairs; the language is chosen when a
// text is written.
#pragma once

#include "core/game_config.h"

inline const char* Say(const char* english, const char* chinese) {
    return GameConfig::Get().isChinese ? chinese : english;
}
