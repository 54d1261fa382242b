// Buildings in a fresh world with the game manager, the player and the pooled coins: small
// hand-made hierarchies with the children the buildings look up, a door animator with "Open"
// and "Speed", and a stand-in HUD that keeps the last click-circle action.
#pragma once

#include <memory>
#include <string>

#include "core/add_game_service.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "panels/ui_manager.h"
#include "player/player_ctrl.h"
#include "player/player_event.h"
#include "player/player_fixture.h"

class BuildingFixture : public PlayerFixture {
protected:
    struct Hud {
        HudAction action;
        int circles = 0;
        void Click(HudAction a) {
            action = std::move(a);
            ++circles;
        }
    };

    void SetUp() override {
        PlayerFixture::SetUp();
        AddGameService<UIManager>(world, "UIManager");
        // The player's movement keeps the driving state; the tests move the player themselves.
        player->AddComponent<PlayerCtrl>()->SetEnabled(false);
        listening.push_back(Events().clickProp.Connect(&hud, &Hud::Click));
        manager->vars = &Vars();
    }

    // The HUD's click circle has filled: it ends the player's interaction and runs the action.
    void FillCircle() {
        ASSERT_TRUE(hud.action);
        PlayerEvent::EndRunningInteraction(world);
        hud.action();
        hud.action = HudAction{};
    }

    engine::GameObject& Child(engine::GameObject& parent, const std::string& name,
                              engine::Vector3 at = {}) {
        engine::GameObject* child = world.CreateObject(name, &parent.transform());
        child->transform().SetLocalPosition(at);
        return *child;
    }

    engine::GameObject& Trigger(engine::GameObject& parent, const std::string& name,
                                engine::Vector3 at = {}) {
        engine::GameObject& trigger = Child(parent, name, at);
        trigger.AddComponent<engine::BoxCollider>()->SetTrigger(true);
        return trigger;
    }

    static void AddDoor(engine::GameObject& object) {
        static const auto controller = std::make_shared<engine::AnimatorController>(
            engine::AnimatorController{{{"Open", engine::AnimatorParameterType::Bool},
                                        {"Speed", engine::AnimatorParameterType::Float}},
                                       {engine::AnimatorLayer{.states = {{.name = "Idle"}}}}});
        object.AddComponent<engine::Animator>(controller)->SetEnabled(false);
    }

    static bool Open(const engine::GameObject& object) {
        return object.GetComponent<engine::Animator>()->GetBool("Open");
    }

    // The lock sign: "FengSuo" with its fill and its text, hidden.
    void AddLockSign(engine::GameObject& building) {
        engine::GameObject& sign = Child(building, "FengSuo");
        engine::GameObject& canvas = Child(sign, "Canvas");
        Child(canvas, "File").AddComponent<engine::Image>();
        Child(canvas, "NewIslandCost").AddComponent<engine::Text>();
        sign.SetActive(false);
    }

    static std::string LockText(engine::GameObject& building) {
        return building.transform()
            .Find("FengSuo/Canvas/NewIslandCost")
            ->gameObject()
            .GetComponent<engine::Text>()
            ->text();
    }

    static bool Shown(engine::GameObject& building, std::string_view path) {
        return building.transform().Find(path)->gameObject().ActiveSelf();
    }

    // Coins taken from the pool and not yet handed back.
    int CoinsOut() const {
        const engine::Transform& pool = GameService<SceneItemManager>(world)->transform();
        int out = 0;
        for (const engine::Transform* coin : pool.Children())
            out += coin->gameObject().ActiveSelf() ? 1 : 0;
        return out;
    }

    // The player stays far from everything unless a test walks it.
    void ParkPlayer() { player->transform().SetPosition({100, 0, 100}); }

    Hud hud;
};
