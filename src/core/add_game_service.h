// How content (and a test's fixture) places a manager in a scene: a new object named after it
// with the component, put in as the world's service before it wakes, so that whatever wakes
// with it, and the manager's own Awake, already find it.
#pragma once

#include <string>

#include "core/game_services.h"
#include "engine/scene/world.h"

template <class T>
T* AddGameService(engine::World& world, std::string objectName) {
    engine::GameObject* object = world.CreateObject(std::move(objectName));
    object->SetActive(false);
    T* service = object->AddComponent<T>();
    PutGameService(world, *service);
    object->SetActive(true);
    return service;
}
