// The game's services in the world it runs in: the managers content places in a scene (put in
// before they wake, core/add_game_service.h) and what the world owns for the whole run (the
// configuration, the events, the save store, the random source). A component finds them through
// its own world, GameService<T>(world()); nothing is ever made by a lookup, and a missing
// service is a failed check (a named error in a release build).
#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/type_name.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game_services {

// `life` is the component whose destruction takes the service out; nullptr for one the world
// owns (`owned` then keeps it alive).
void Put(engine::World& world, std::type_index type, void* service, const engine::Object* life,
         std::shared_ptr<void> owned, const std::string& name);
// The service, or nullptr; `name` is only read for the failed check when `required`.
void* Find(const engine::World& world, std::type_index type, std::string (*name)(), bool required);

template <class T>
std::string NameOf() {
    return engine::ShortTypeName(engine::TypeNameOf<T>());
}

}  // namespace game_services

// Puts a component in as the world's T for as long as its object lives. A second live T in
// the same world is a failed check (release builds keep the first).
template <class T>
void PutGameService(engine::World& world, T& component) {
    game_services::Put(world, typeid(T), &component, &component, nullptr,
                       game_services::NameOf<T>());
}

// Gives the world `service` to keep for its whole life, as the world's T.
template <class T>
T& OwnGameService(engine::World& world, std::unique_ptr<T> service) {
    T& kept = *service;
    game_services::Put(world, typeid(T), &kept, nullptr, std::shared_ptr<T>(std::move(service)),
                       game_services::NameOf<T>());
    return kept;
}

// The world's T. One never put in is a failed check: fatal in debug builds and tests, a logged
// error naming T and nullptr in a release build. One that has gone with its object gives nullptr
// quietly: as a scene is torn down its components outlive its managers by a moment.
template <class T>
T* GameService(const engine::World& world) {
    return static_cast<T*>(game_services::Find(world, typeid(T), &game_services::NameOf<T>, true));
}

// The world's T or nullptr, quietly: where having none is a state and not a fault, as for code
// outside the game that asks whether a game runs at all (the state dump, the script commands,
// the bot) and for the mission panel before its first frame.
template <class T>
T* FindGameService(const engine::World& world) {
    return static_cast<T*>(game_services::Find(world, typeid(T), &game_services::NameOf<T>, false));
}
