// Pool rules: batches of ten, first in first out, the kind read back from the object's name.
#include "core/scene_item_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "core/game_config.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"

using engine::GameObject;

// Objects circulate between one idle list per kind and the game: a request takes from the front,
// and AddPool matches a return to its list by name, switches it off and queues it at the back.
// Whoever takes an object must activate it and keep the kind at the start of its name, or it
// cannot come back.
GameObject* SceneItemManager::GetPoolSceneItem(GOType goType) {
    auto [it, created] = _poolList.try_emplace(goType);
    if (created) InitPool(goType, 10);
    IdleList& list = it->second;
    while (true) {
        // Tested again on each pass, since dropping destroyed objects can drain the list. A kind
        // without a template keeps its empty entry after the first throw, so later requests throw
        // from here.
        while (list.empty())
            InitPool(goType, 10);
        engine::Ref<GameObject> go = std::move(list.front());
        list.pop_front();
        // An idle object someone destroyed is dropped rather than handed out.
        if (go) return go.get();
    }
}

void SceneItemManager::AddPool(GameObject* go) {
    if (!go) {
        engine::Log::Warning("无效对象");
        return;
    }
    std::string_view name = go->Name();
    // Without an underscore, find gives npos and the whole name is parsed as the kind.
    auto kind = ParseMember<GOType>(name.substr(0, name.find('_')));
    auto it = kind ? _poolList.find(*kind) : _poolList.end();
    // Queuing an object twice would hand it to two users at once.
    if (it == _poolList.end() || IsIdle(it->second, go)) {
        engine::Log::Warning("无效对象");
        return;
    }
    engine::Tweens::Kill(*go);
    go->SetActive(false);
    go->transform().SetParent(&transform());
    it->second.emplace_back(go);
}

void SceneItemManager::InitPool(GOType goType, int defCount) {
    if (defCount <= 0) return;
    const std::string* item = GetSceneItem(goType);
    if (!item) {
        throw std::runtime_error("pool kind " + std::string(NameOf(goType)) +
                                 " has no template in goPoolInfos");
    }
    // InitPool may be called directly, so the list is made here if the kind has none yet.
    IdleList& list = _poolList[goType];
    for (int i = 0; i < defCount; ++i) {
        GameObject* clone = world().Instantiate(*item);
        // The number is a label only; it steps by two within a batch because each clone joins
        // the pool before the next is named.
        clone->SetName(std::string(NameOf(goType)) + "_" +
                       std::to_string(transform().ChildCount() + i));
        clone->SetActive(false);
        clone->transform().SetParent(&transform());
        list.emplace_back(clone);
    }
}

const std::string* SceneItemManager::GetSceneItem(GOType goType) const {
    for (const GoPoolInfo& info : GameConfigOf(world()).goPoolInfos) {
        if (info.goType == goType) return &info.go;
    }
    return nullptr;
}

void SceneItemManager::ReMoveObj() {
    // Objects in play under another parent survive, but AddPool refuses them until their kind is
    // requested or filled again.
    _poolList.clear();
    for (engine::Transform* child : transform().Children())
        world().Destroy(&child->gameObject());
}

// Destroyed objects count too until a request pops their empty references.
std::size_t SceneItemManager::IdleCount(GOType goType) const {
    auto it = _poolList.find(goType);
    return it == _poolList.end() ? 0 : it->second.size();
}

bool SceneItemManager::IsIdle(const IdleList& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(),
                       [go](const engine::Ref<GameObject>& idle) { return idle.get() == go; });
}
