// People are found through the tiles' lists, in tile order. Chasing walks the player at the
// nearest person still standing, whoever knocks them down; a person counts as fallen when it
// was seen standing during the chase and its health then ran out.
#include "app/people_hooks.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "app/script/script_command.h"
#include "app/state/state_dump.h"
#include "app/walk_command.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "npc/npc_move.h"
#include "world/island_tile.h"
#include "world/map_init.h"

namespace app {
namespace {

using nlohmann::ordered_json;

// Seconds on the world clock. The help text of chase-people also says 60, so the two must change
// together.
constexpr float kDefaultChaseTimeout = 60;

// A person's state as tools read it: the same words in every language of the game.
std::string_view StateWord(EnemyBehaviorType state) {
    // Without a default label the compiler can warn when a new enumerator has no word here.
    switch (state) {
        case EnemyBehaviorType::Move:
            return "walking";
        case EnemyBehaviorType::Hit:
            return "hit";
        case EnemyBehaviorType::Dead:
            return "down";
        case EnemyBehaviorType::Run:
            return "running";
        case EnemyBehaviorType::Idle:
            return "idle";
    }
    return "idle";
}

// Every active person on a tile's list, with its tile, in tile and list order.
void ForEachPerson(const std::function<void(const IslandTile&, NPCMove&)>& visit) {
    // The world the game runs in: the app runs one at a time.
    const engine::World& world = engine::World::Current();
    const GameManager* manager = FindGameService<GameManager>(world);
    // Without a manager or a map nobody is visited, so callers see no people rather than an error.
    if (!manager || !manager->mapInit) return;
    const engine::Transform& root = manager->mapInit->transform();
    for (const engine::Transform* tile : root.Children()) {
        const IslandTile* ctrl = tile->gameObject().GetComponent<IslandTile>();
        if (!ctrl) continue;
        for (const auto& person : ctrl->spawnedPeople) {
            NPCMove* move = person ? person->GetComponent<NPCMove>() : nullptr;
            // Entries may be empty or lack an NPCMove, and inactive people are passed over, so
            // neither the dump nor the chase sees them.
            if (move && person->ActiveInHierarchy()) visit(*ctrl, *move);
        }
    }
}

ordered_json People(engine::World& world) {
    // Null means no game is running; a game with nobody about gives an empty array.
    if (!FindGameService<GameManager>(world)) return nullptr;
    ordered_json people = ordered_json::array();
    ForEachPerson([&](const IslandTile& tile, NPCMove& person) {
        const engine::Vector3 p = person.transform().Position();
        people.push_back({{"tile", tile.islandID},
                          {"pos", {p.x, p.y, p.z}},
                          {"blood", person.blood},
                          {"state", StateWord(person.enemyBehaviorType)}});
    });
    return people;
}

// Holds the state of one chase between calls of Run, which carries on for as long as it returns
// Running. People already down when first seen never enter the tally.
class ChaseCommand : public ScriptCommand {
public:
    ChaseCommand(int count, float timeout) : count_(count), timeout_(timeout) {}

    CommandStatus Run(engine::World& world, std::string& error) override {
        // The time limit counts from the first Run, not from parsing, so commands that ran earlier
        // do not use it up.
        if (!startedAt_) startedAt_ = world.clock().time;
        // The tally comes before both checks, so a last fall noticed in the call where the time
        // runs out still gives Done.
        NPCMove* nearest = NoteFallsAndFindNearest(world);
        if (fallen_ >= count_) return CommandStatus::Done;
        // The limit itself is still allowed: started at 10 with a timeout of 60, a call at 70 goes
        // on and one at 70.5 fails.
        if (world.clock().time - *startedAt_ > static_cast<double>(timeout_)) {
            error = std::to_string(fallen_) + " of " + std::to_string(count_) +
                    " people fell within " + std::to_string(timeout_) + " s";
            return CommandStatus::Failed;
        }
        // With nobody standing no step is taken and the command keeps waiting, until someone
        // appears or the time runs out.
        if (nearest &&
            StepPlayerTowards(world, nearest->transform().Position()) == WalkStep::NoPlayer) {
            error = "no player is walking";
            return CommandStatus::Failed;
        }
        return CommandStatus::Running;
    }

private:
    NPCMove* NoteFallsAndFindNearest(const engine::World& world) {
        // References that have become empty are dropped without counting as falls.
        std::erase_if(standing_, [](const auto& person) { return !person; });
        const GameManager* manager = FindGameService<GameManager>(world);
        // Without a player each distance below is 0 and the first standing person is returned, so
        // Run still reaches the step that can report the missing player.
        const std::optional<engine::Vector3> from =
            manager && manager->player ? std::optional(manager->player->transform().Position())
                                       : std::nullopt;
        NPCMove* nearest = nullptr;
        float best = 0;
        ForEachPerson([&](const IslandTile&, NPCMove& person) {
            auto seen = std::find(standing_.begin(), standing_.end(), &person);
            if (person.blood <= 0) {
                // Counting and erasing go together: the same body is visited again in later calls,
                // but is no longer in standing_ and so is counted once.
                if (seen != standing_.end()) ++fallen_, standing_.erase(seen);
                return;
            }
            // Someone who fell and has blood again is added anew, and a second fall would count
            // too.
            if (seen == standing_.end()) standing_.emplace_back(&person);
            // Squared distances order people as real ones do: 3 and 4 away compare as 9 and 16. On
            // a tie the earlier person in tile order stays.
            const float d = from ? (person.transform().Position() - *from).SqrMagnitude() : 0;
            if (!nearest || d < best) nearest = &person, best = d;
        });
        return nearest;
    }

    int count_;
    float timeout_;
    int fallen_ = 0;
    std::optional<double> startedAt_;
    std::vector<engine::Ref<NPCMove>> standing_;
};

std::unique_ptr<ScriptCommand> ParseChase(const std::vector<std::string>& args,
                                          std::string& error) {
    int count = 0;
    float timeout = 0;
    // The count check must come first, as it guarantees that args[0] exists.
    if (!CheckArgCount(args, 1, 2, "N [TIMEOUT]", error) || !ParseIntArg(args[0], count, error) ||
        !ParseTimeoutArg(args, 1, kDefaultChaseTimeout, timeout, error)) {
        return nullptr;
    }
    // A count of 0 would be met on the first Run, before anyone had fallen.
    if (count <= 0) {
        error = "N must be a positive number of people";
        return nullptr;
    }
    return std::make_unique<ChaseCommand>(count, timeout);
}

}  // namespace

void RegisterPeopleHooks() {
    RegisterScriptCommand("chase-people", "N [TIMEOUT]",
                          "walks the player at the nearest standing people and waits until N "
                          "have fallen (fails after TIMEOUT, default 60)",
                          ParseChase);
    RegisterStateField("people", People);
}

}  // namespace app
