// Picking the guide's next target and pointing the arrow at it.
#include "player/new_player_guide.h"

#include <algorithm>
#include <limits>

#include "core/game_config.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "game/game_manager.h"
#include "game/holds.h"
#include "player/player_event.h"
#include "world/island_tile.h"
#include "world/tile_resident.h"

namespace {

constexpr float kLookPeriod = 0.5f;
// Where the arrow hands over to the marker (player_dir_look.cpp): nearer, it no longer follows.
constexpr float kHandOverDistance = 5;
// The tool pickups a tile may show.
constexpr const char* kToolPickups[] = {"EquireMentShow", "Crowbar", "BoxingGlove", "Hun",
                                        "CarKey"};

// Every tool pickup that shows itself, tile by tile.
template <class Visit>
void ForEachLyingTool(const engine::Transform& map, Visit&& visit) {
    for (const engine::Transform* tile : map.Children()) {
        for (const char* name : kToolPickups) {
            engine::Transform* pickup = tile->Find(name);
            if (pickup && pickup->gameObject().ActiveInHierarchy()) visit(pickup->gameObject());
        }
    }
}

engine::GameObject* NearestPerson(const engine::Transform& map, engine::Vector3 from) {
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::Transform* tile : map.Children()) {
        const auto* ctrl = tile->gameObject().GetComponent<IslandTile>();
        if (!ctrl) continue;
        for (const auto& person : ctrl->spawnedPeople) {
            const auto* resident = person ? person->GetComponent<TileResident>() : nullptr;
            if (!resident || !person->ActiveInHierarchy() || !resident->Standing()) continue;
            const float d = engine::Vector3::Distance(person->transform().Position(), from);
            if (d < best) {
                best = d;
                nearest = person.get();
            }
        }
    }
    return nearest;
}

}  // namespace

void NewPlayerGuide::Start() {
    StartCoroutine(Look());
}

engine::Routine NewPlayerGuide::Look() {
    while (true) {
        if (!GameHeld(world())) LeadTo(NextTarget());
        co_await engine::Wait(kLookPeriod);
    }
}

engine::GameObject* NewPlayerGuide::NextTarget() {
    const GameManager* manager = GameService<GameManager>(world());
    if (!manager || !manager->mapInit || !manager->vars) return nullptr;
    const engine::Transform& map = manager->mapInit->transform();
    if (engine::GameObject* tool = NewestTool(map)) return tool;
    if (manager->vars->gameMapEditor.mapPos.Count() > 1) return nullptr;
    // Once the first coins came in, the HUD's marker shows the first sign, where paying takes
    // the coins down again.
    // More than a new game's coins: the first person's coins came in.
    if (manager->State().Coins() > Progress::kStartingCoins) firstCoins_ = true;
    if (!manager->State().Owns(Tool::Cudgel) || firstCoins_) return nullptr;
    return NearestPerson(map, transform().Position());
}

engine::GameObject* NewPlayerGuide::NewestTool(const engine::Transform& map) {
    std::erase_if(toolsSeen_, [](const engine::Ref<engine::GameObject>& tool) {
        return !tool || !tool->ActiveInHierarchy();
    });
    ForEachLyingTool(map, [this](engine::GameObject& tool) {
        // Not std::ranges::find, which the web build's libc++ lacks.
        auto seen = [&tool](const engine::Ref<engine::GameObject>& t) { return t.get() == &tool; };
        if (std::find_if(toolsSeen_.begin(), toolsSeen_.end(), seen) == toolsSeen_.end())
            toolsSeen_.emplace_back(&tool);
    });
    return toolsSeen_.empty() ? nullptr : toolsSeen_.back().get();
}

void NewPlayerGuide::LeadTo(engine::GameObject* target) {
    auto* events = GetComponent<PlayerEvent>();
    engine::GameObject* arrow = events ? events->ArrowCanvas() : nullptr;
    if (!arrow) return;
    const bool ours = target_ && events->playerDirLookTarget.get() == target_.get();
    // Another lead (a tool's first target, the garage) keeps the arrow until it is done.
    if (events->playerDirLookTarget && !ours) return;
    if (!target) {
        if (ours) {
            events->playerDirLookTarget = nullptr;
            arrow->SetActive(false);
        }
        target_ = nullptr;
        return;
    }
    // The same target again once the arrow handed it to the marker and the player walked off.
    const float distance =
        engine::Vector3::Distance(target->transform().Position(), transform().Position());
    if (target == target_.get() && ((ours && arrow->ActiveSelf()) || distance < kHandOverDistance))
        return;
    target_ = target;
    events->playerDirLookTarget = target;
    arrow->SetActive(true);
    events->PlayerDirLook();
}
