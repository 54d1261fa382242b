// The player's texts come in fixed English and Chinese pairs; the language is chosen when a
// text is written.
#pragma once

#include "core/manger_vars.h"

inline const char* Say(const char* english, const char* chinese) {
    return MangerVars::GetMangerVars().isChinese ? chinese : english;
}
