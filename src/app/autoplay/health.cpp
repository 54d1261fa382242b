#include "app/autoplay/health.h"

#include <cstdio>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "app/autoplay/eyes.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace app::autoplay {
namespace {

// Resident pages times the page size, from the kernel's own count; 0 where there is none.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

struct PoolCount {
    int all = 0, inUse = 0;
};

// Pooled objects stay under the pool whether idle or in use; the ones in use are active. The
// pool grows to the most objects ever in use at once, so a pool that grows while few are in use
// would show objects lost rather than a larger burst of coins.
PoolCount PooledObjects() {
    // The world the game runs in: the app runs one at a time.
    const engine::World& world = engine::World::Current();
    PoolCount count;
    const SceneItemManager* pool = FindGameService<SceneItemManager>(world);
    if (!pool) return count;
    for (const engine::Transform* child : pool->transform().Children()) {
        ++count.all;
        if (child->gameObject().ActiveSelf()) ++count.inUse;
    }
    return count;
}

}  // namespace

void LogHealth(engine::World& world) {
    const PoolCount pool = PooledObjects();
    const std::optional<Counters> counters = ReadCounters();
    char line[160];
    std::snprintf(line, sizeof line,
                  "autoplay: health at %.0f min: level %d, rss %ld kB, pool %d objects (%d "
                  "in use), people %zu",
                  world.clock().time / 60.0, counters ? counters->level : 0, ResidentKilobytes(),
                  pool.all, pool.inUse, People().size());
    engine::Log::Info(line);
}

}  // namespace app::autoplay
