// The by-name messages the player's trigger handler sends to buildings, cars and people, with
// the argument types their receivers take. A receiver declared with another argument type
// fails with a logged error, so senders and receivers both use these.
#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace player_messages {

// "PlayerArrive" at a car, a house with furniture or the store, "PlayerDrive",
// "YeZongHuiStart" and "YeZongHuiUpload" carry the trigger the player walked into.
using TriggerArg = engine::Ref<engine::GameObject>;
// "BeAttack" carries the damage of one hit.
using DamageArg = std::int32_t;
inline constexpr DamageArg kHitDamage = 10;

}  // namespace player_messages
