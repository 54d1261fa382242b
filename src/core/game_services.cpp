// The registry behind GameService<T>: one per world, made when the first service is put in. An
// entry stays once put in, so a service gone with its object is told from one never put in.
#include "core/game_services.h"

#include <unordered_map>

#include "engine/log/check.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game_services {
namespace {

struct Entry {
    void* service = nullptr;
    engine::Ref<const engine::Object> life;  // empty for a service the world owns
    std::shared_ptr<void> owned;

    bool Present() const { return owned || life; }
};

struct Registry : engine::WorldService {
    explicit Registry(engine::World&) {}
    std::unordered_map<std::type_index, Entry> entries;
};

}  // namespace

void Put(engine::World& world, std::type_index type, void* service, const engine::Object* life,
         std::shared_ptr<void> owned, const std::string& name) {
    Entry& entry = world.Service<Registry>().entries[type];
    if (entry.service == service && entry.Present()) return;
    if (!ISLEHEIST_CHECK(!entry.Present(), "a second " + name + " among the game's services"))
        return;
    entry = {service, life, std::move(owned)};
}

void* Find(const engine::World& world, std::type_index type, std::string (*name)(), bool required) {
    const Registry* registry = world.FindService<Registry>();
    if (registry) {
        auto it = registry->entries.find(type);
        if (it != registry->entries.end())
            return it->second.Present() ? it->second.service : nullptr;
    }
    if (required) ISLEHEIST_CHECK(false, "no " + name() + " among the game's services");
    return nullptr;
}

}  // namespace game_services
