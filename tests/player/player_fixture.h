// A game manager in a fresh world for the player's tests, with the pool's coin template
// "TestCoin" built as the game's coin (two looks, a box collider, a body and Money).
#pragma once

#include "core/core_fixture.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/game_manager.h"
#include "game/progress_edit.h"
#include "player/money.h"

class PlayerFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        engine::World::RegisterTemplate("TestCoin", [](engine::GameObject& root) {
            root.world().CreateObject("Look", &root.transform());
            root.world().CreateObject("DoubleLook", &root.transform());
            root.AddComponent<engine::BoxCollider>();
            root.AddComponent<engine::Rigidbody>()->useGravity = false;
            root.AddComponent<Money>();
        });
        manager = AddGameService<GameManager>(world, "GameManager");
        player = world.CreateObject("Player");
        player->SetTag("Player");
        manager->player = player;
    }

    // Runs whole frames of `dt` for `seconds`.
    void Run(float seconds, float dt = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            world.Step(dt);
    }

    engine::GameObject* TakeCoin(SceneItemManager::GOType kind, engine::Vector3 at) {
        engine::GameObject* coin = GameService<SceneItemManager>(world)->GetPoolSceneItem(kind);
        coin->transform().SetPosition(at);
        coin->SetActive(true);
        return coin;
    }

    GameState& State() { return manager->State(); }
    const PlayerBag& Carried() { return State().Current().bag; }
    // The progress a test starts from, set as a save read back would.
    template <class Edit>
    void SetProgress(Edit edit) {
        EditProgress(State(), edit);
    }

    GameManager* manager = nullptr;
    engine::GameObject* player = nullptr;
};
