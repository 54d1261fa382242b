#include "app/autoplay/health.h"

#include <cstdio>
#include <fstream>

#include <unistd.h>

#include "app/autoplay/eyes.h"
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

int PooledObjects() {
    // Pooled objects stay under the pool whether idle or in use.
    const SceneItemManager* pool = SceneItemManager::ExistingInstance();
    return pool ? pool->transform().ChildCount() : 0;
}

}  // namespace

void LogHealth(engine::World& world) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "autoplay: health at %.0f min: rss %ld kB, pool %d objects, people %zu",
                  world.clock().time / 60.0, ResidentKilobytes(), PooledObjects(), People().size());
    engine::Log::Info(line);
}

}  // namespace app::autoplay
