// How a long autoplay run keeps: the process's resident memory and the number of pooled objects
// ever made, logged at fixed marks of game time so a soak can compare them.
#pragma once

namespace engine {
class World;
}

namespace app::autoplay {

// Logs "autoplay: health at M min: rss K kB, pool N objects, people P".
void LogHealth(engine::World& world);

}  // namespace app::autoplay
