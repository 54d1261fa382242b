/*
 * Keeps named callbacks in a list and runs them one after another to build the JSON object, whose
 * keys follow the list.
 */
#include "app/state/state_dump.h"

#include <utility>
#include <vector>

namespace app {
namespace {

std::vector<std::pair<std::string, StateField>>& Fields() {
    static std::vector<std::pair<std::string, StateField>> fields;
    return fields;
}

}  // namespace

void RegisterStateField(std::string name, StateField field) {
    for (auto& [existing, f] : Fields()) {
        if (existing == name) {
            // Replaced in place, so a field registered again keeps its first position in the dump.
            f = std::move(field);
            return;
        }
    }
    Fields().emplace_back(std::move(name), std::move(field));
}

nlohmann::ordered_json DumpState(engine::World& world) {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [name, field] : Fields())
        state[name] = field(world);
    return state;
}

}  // namespace app
