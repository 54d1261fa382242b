// Walking the player to a point by deflecting the virtual stick, frame by frame, as a finger
// would: the stick is turned into the camera's frame the way the player's movement reads it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/script/script_command.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace app {

enum class WalkStep { Walking, Arrived, NoPlayer };

// One frame of walking the player towards `goal` on the ground: the stick is held for the next
// frame, eased so the step never carries the player past the goal. Arrived (the stick left
// alone) once the player is within WalkCommand::kArrival in x and z.
WalkStep StepPlayerTowards(engine::World& world, engine::Vector3 goal);

class WalkCommand : public ScriptCommand {
public:
    // Finds the object to walk to when the command's turn comes; false (and `error`) when none.
    using Resolver = std::function<engine::GameObject*(engine::World&, std::string& error)>;

    WalkCommand(engine::Vector3 point, float timeout) : point_(point), timeout_(timeout) {}
    WalkCommand(Resolver resolve, float timeout)
        : resolve_(std::move(resolve)), timeout_(timeout) {}

    CommandStatus Run(engine::World& world, std::string& error) override;

    // The player is there when within this many units, in x and z.
    static constexpr float kArrival = 0.3f;
    static constexpr float kDefaultTimeout = 30;

private:
    bool Begin(engine::World& world, std::string& error);
    std::optional<engine::Vector3> Goal(std::string& error) const;

    engine::Vector3 point_;
    Resolver resolve_;
    engine::Ref<engine::GameObject> target_;
    float timeout_;
    std::optional<double> startedAt_;
};

}  // namespace app
