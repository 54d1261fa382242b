// Steering: the flat direction to the goal, expressed in the stick's axes relative to the camera,
// eased near the goal so that one frame's step never carries the player past it.
#include "app/walk_command.h"

#include <algorithm>
#include <cstdio>

#include "content/player/stick_steering.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_script.h"
#include "game/game_manager.h"
#include "player/player_ctrl.h"

namespace app {
namespace {

// Long enough to cover exactly the next frame's input step.
constexpr float kHoldForOneFrame = 1e-3f;

// Leaves out the height, which plays no part in arriving: x 1.5 and z -3 give "(1.50, -3.00)".
std::string Point(engine::Vector3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x),
                  static_cast<double>(p.z));
    return text;
}

// The player's movement component, or nullptr when no player walks.
PlayerCtrl* WalkingPlayer() {
    // The world the game runs in: the app runs one at a time.
    const engine::World& world = engine::World::Current();
    const GameManager* manager = FindGameService<GameManager>(world);
    engine::GameObject* player = manager ? manager->player.get() : nullptr;
    return player ? player->GetComponent<PlayerCtrl>() : nullptr;
}

}  // namespace

WalkStep StepPlayerTowards(engine::World& world, engine::Vector3 goal) {
    PlayerCtrl* ctrl = WalkingPlayer();
    if (!ctrl) return WalkStep::NoPlayer;
    const engine::Vector3 at = ctrl->transform().Position();
    const engine::Vector3 flat{goal.x - at.x, 0, goal.z - at.z};
    const float distance = flat.Magnitude();
    // Returning here also protects the division by `distance` below, which is then at least
    // kArrival and never zero.
    if (distance < WalkCommand::kArrival) return WalkStep::Arrived;
    const float step = ctrl->speed * world.clock().deltaTime;
    // At speed 10 and a frame of 0.05 s the step is 0.5: from 0.4 away the stick goes to 0.8, from
    // 2 away to full. A frame time of zero gives full deflection instead of a division by zero.
    const float deflection = step > 0 ? std::min(1.0f, distance / step) : 1.0f;
    const engine::Vector2 stick = content::StickToward(*ctrl, flat / distance);
    engine::HoldStick(world, stick * deflection, kHoldForOneFrame);
    return WalkStep::Walking;
}

CommandStatus WalkCommand::Run(engine::World& world, std::string& error) {
    // An empty startedAt_ marks the first frame, so the target is resolved once.
    if (!startedAt_ && !Begin(world, error)) return CommandStatus::Failed;
    // Asked anew each frame, so a target that moves is followed.
    const std::optional<engine::Vector3> goal = Goal(error);
    if (!goal) return CommandStatus::Failed;
    const WalkStep step = StepPlayerTowards(world, *goal);
    if (step == WalkStep::NoPlayer) {
        error = "no player is walking";
        return CommandStatus::Failed;
    }
    if (step == WalkStep::Arrived) return CommandStatus::Done;
    // Arrival was tested above, so reaching the goal in a late frame still counts as Done.
    if (world.clock().time - *startedAt_ > static_cast<double>(timeout_)) {
        // WalkingPlayer() is used without a null test because the NoPlayer case has already
        // returned.
        error = "the player at " + Point(WalkingPlayer()->transform().Position()) +
                " did not reach " + Point(*goal) + " within " + std::to_string(timeout_) + " s";
        return CommandStatus::Failed;
    }
    return CommandStatus::Running;
}

// Starts the clock before resolving. When the resolver yields no object, the result is false and
// the resolver is the one that has filled `error`.
bool WalkCommand::Begin(engine::World& world, std::string& error) {
    startedAt_ = world.clock().time;
    if (!resolve_) return true;
    target_ = resolve_(world, error);
    return static_cast<bool>(target_);
}

std::optional<engine::Vector3> WalkCommand::Goal(std::string& error) const {
    // No resolver means the command was built with a fixed point.
    if (!resolve_) return point_;
    if (!target_) {
        error = "the object walked to is gone";
        return std::nullopt;
    }
    return target_->transform().Position();
}

}  // namespace app
