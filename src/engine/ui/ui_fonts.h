// Which font files draw the UI's texts, in order of preference (the first that has a character
// draws it). Whoever owns the look sets them before the renderer starts; until then a plain
// system sans serif with a CJK fallback is used.
#pragma once

#include <string>
#include <vector>

namespace engine {

class UiFonts {
public:
    static void SetPaths(std::vector<std::string> paths);
    static const std::vector<std::string>& Paths();
};

}  // namespace engine
