#include "app/autoplay/eyes.h"

#include <charconv>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"

namespace app::autoplay {
namespace {

std::optional<int> PriceOn(engine::GameObject& sign) {
    engine::Transform* label = sign.transform().Find("Canvas/NewIslandCost");
    const auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!text) return std::nullopt;
    const std::string& shown = text->text();
    int price = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), price);
    if (error != std::errc() || end != shown.data() + shown.size()) return std::nullopt;
    return price;
}

}  // namespace

std::vector<SignSeen> ShownSigns() {
    std::vector<SignSeen> signs;
    for (engine::GameObject* sign : engine::GameObject::FindGameObjectsWithTag("SignArea")) {
        if (const auto price = PriceOn(*sign))
            signs.push_back({sign->transform().Position(), *price});
    }
    return signs;
}

std::vector<engine::Vector3> ToolPickups() {
    std::vector<engine::Vector3> tools;
    for (const char* name : {"EquireMentShow", "Crowbar", "BoxingGlove", "CarKey", "Hun"}) {
        if (const engine::GameObject* pickup = engine::GameObject::Find(name))
            tools.push_back(pickup->transform().Position());
    }
    return tools;
}

std::vector<engine::Vector3> People() {
    std::vector<engine::Vector3> people;
    for (engine::GameObject* person : engine::GameObject::FindGameObjectsWithTag("Npc"))
        people.push_back(person->transform().Position());
    return people;
}

std::vector<engine::Vector3> Tiles() {
    std::vector<engine::Vector3> tiles;
    if (const GameManager* manager = GameManager::ExistingInstance(); manager && manager->vars) {
        for (const auto& [at, tile] : manager->vars->gameMapEditor.mapPos)
            tiles.push_back(at);
    }
    return tiles;
}

std::optional<engine::Vector3> PlayerAt() {
    const GameManager* manager = GameManager::ExistingInstance();
    if (!manager || !manager->player) return std::nullopt;
    return manager->player->transform().Position();
}

std::optional<Counters> ReadCounters() {
    const GameManager* manager = GameManager::ExistingInstance();
    if (!manager || !manager->vars) return std::nullopt;
    return Counters{manager->GetCoin(), manager->vars->playerAttributes.lv,
                    manager->vars->gameMapEditor.mapPos.Count()};
}

}  // namespace app::autoplay
