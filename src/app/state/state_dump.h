// --dump-state: one JSON object describing the game at exit. Each layer adds its fields.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

using StateField = std::function<nlohmann::ordered_json(engine::World&)>;

// Fields appear in the order they were registered.
void RegisterStateField(std::string name, StateField field);
nlohmann::ordered_json DumpState(engine::World& world);

}  // namespace app
