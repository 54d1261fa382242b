// "collect-coins [TIMEOUT]": the player walks to the nearest coin lying within a tile's width,
// then the next, until none is left; a coin that flies to the player on the way counts as
// reached.
#pragma once

#include <memory>
#include <optional>

#include "app/walk_command.h"

namespace app {

class CollectCoinsCommand : public ScriptCommand {
public:
    explicit CollectCoinsCommand(float timeout) : timeout_(timeout) {}
    CommandStatus Run(engine::World& world, std::string& error) override;

private:
    engine::Ref<engine::GameObject> coin_;
    std::unique_ptr<WalkCommand> leg_;
    float timeout_;
    std::optional<double> startedAt_;
};

}  // namespace app
