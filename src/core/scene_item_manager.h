// The object pool: idle coins and people wait here, inactive, as children of the pool's object,
// instead of being created and destroyed all the time. A pooled object is named after its kind
// ("Npc_12"), which is how the pool knows where a returned object belongs.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "core/enums.h"
#include "engine/scene/component.h"

class SceneItemManager : public engine::Component {
public:
    using GOType = PoolSceneItemType::GOType;

    // An idle object of the kind, inactive and still under the pool; the first request of a kind
    // and every request that finds it empty add ten objects. Throws when the kind has no template.
    engine::GameObject* GetPoolSceneItem(GOType goType);
    // Takes an object back; an object of a kind never requested, or already idle, is refused
    // with the warning "无效对象".
    void AddPool(engine::GameObject* go);
    // Adds `defCount` new idle objects of the kind.
    void InitPool(GOType goType, int defCount);
    // The name of the template the kind clones, or nullptr.
    const std::string* GetSceneItem(GOType goType) const;
    // Forgets every list and destroys every idle object.
    void ReMoveObj();

    std::size_t IdleCount(GOType goType) const;

private:
    using IdleList = std::deque<engine::Ref<engine::GameObject>>;
    static bool IsIdle(const IdleList& list, const engine::GameObject* go);

    std::map<GOType, IdleList> _poolList;
};
