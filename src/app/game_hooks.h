// Script commands and --dump-state fields of the game's state: currencies, experience, tools,
// levels and the layout record.
#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

void RegisterGameCoreHooks();
// --lang for this run: "zh" shows the Chinese texts, "en" the English ones, "" keeps the
// configured language. Call after the content has read the configuration.
void ApplyLanguageOption(engine::World& world, const std::string& lang);

}  // namespace app
