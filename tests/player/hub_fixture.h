// The player with its trigger handler and an animator carrying "AnimateEvent", a log of what the
// HUD is sent, and buildings whose receivers write every by-name message they get into one
// shared list ("Car:PlayerArrive(CarBehindBox)", "Garage:PlayerEnterDoor()").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game_events.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "player/player_ctrl.h"
#include "player/player_event.h"
#include "player/player_fixture.h"
#include "player/player_messages.h"

using Records = std::vector<std::string>;

// Stands in for a building's real receivers. Many buildings can share one list, so a test can
// check which object got a message and also the order across objects.
class RecordingBuilding : public engine::Component {
public:
    explicit RecordingBuilding(Records& records) : records_(records) {}

    // The strings are the names messages are sent by and must match the sender's spelling exactly;
    // the method names may differ, as with "PlayerExcitDoor" and PlayerExitDoor.
    static void DeclareMessages(engine::MessageTable& t) {
        t.Add("PlayerArrive", &RecordingBuilding::PlayerArrive);
        t.Add("PlayerDrive", &RecordingBuilding::PlayerDrive);
        t.Add("PlayerEnterDoor", &RecordingBuilding::PlayerEnterDoor);
        t.Add("PlayerExcitDoor", &RecordingBuilding::PlayerExitDoor);
        t.Add("YeZongHuiStart", &RecordingBuilding::StartNightclub);
        t.Add("YeZongHuiUpload", &RecordingBuilding::ShowUpgradePanel);
        t.Add("GetMoneyStay", &RecordingBuilding::GetMoneyStay);
    }

    void PlayerArrive(const player_messages::TriggerArg& trigger) { Note("PlayerArrive", trigger); }
    void PlayerDrive(const player_messages::TriggerArg& trigger) { Note("PlayerDrive", trigger); }
    // A message without an argument passes a null trigger to Note, which leaves the brackets
    // empty.
    void PlayerEnterDoor() { Note("PlayerEnterDoor", nullptr); }
    void PlayerExitDoor() { Note("PlayerExcitDoor", nullptr); }
    void StartNightclub(const player_messages::TriggerArg& trigger) {
        Note("YeZongHuiStart", trigger);
    }
    void ShowUpgradePanel(const player_messages::TriggerArg& trigger) {
        Note("YeZongHuiUpload", trigger);
    }
    void GetMoneyStay() { Note("GetMoneyStay", nullptr); }

private:
    // Writes the message name, not the method name. A null trigger is never read and gives empty
    // brackets, so a message sent with a null trigger looks the same as one that takes none.
    void Note(const char* message, const player_messages::TriggerArg& trigger) {
        records_.push_back(gameObject().Name() + ":" + message + "(" +
                           (trigger ? trigger->Name() : "") + ")");
    }
    Records& records_;
};

class HubFixture : public PlayerFixture {
protected:
    // The animator is added first because the controller is then pointed at it. The listeners
    // capture this fixture, so they must not be called after it is gone.
    void SetUp() override {
        PlayerFixture::SetUp();
        animator = player->AddComponent<engine::Animator>(Controller());
        ctrl = player->AddComponent<PlayerCtrl>();
        ctrl->m_Animator = animator;
        ctrl->SetEnabled(false);  // no stick: the tests move the player themselves
        events = player->AddComponent<PlayerEvent>();
        listening.push_back(Events().downIconTips.Connect(
            [this](bool show, const Icon& icon, const std::string& t) {
                // Showing sprite "door" with the text "Open" is logged as "tip(door,Open)". Hiding
                // drops the icon and text and logs one fixed word.
                hud.push_back(show ? "tip(" + icon.sprite + "," + t + ")" : std::string("hideTip"));
            }));
        // Kept apart from the hud list, so the order between these tips and the icon signals is
        // not recorded.
        listening.push_back(
            Events().downTips.Connect([this](std::string t) { said.push_back(std::move(t)); }));
        listening.push_back(
            Events().downIcon.Connect([this](bool, bool, const Icon&, bool, const HudAction&) {
                hud.push_back("hideIcon");
            }));
    }

    // An object under `parent` (a root when null) that records the messages it receives.
    engine::GameObject* Building(const char* name, engine::GameObject* parent = nullptr) {
        // The building writes into the fixture's own records, the list that the people of the
        // attack tests also use.
        engine::GameObject* object =
            world.CreateObject(name, parent ? &parent->transform() : nullptr);
        object->AddComponent<RecordingBuilding>(records);
        return object;
    }

    // A trigger volume with the tag and name, under `parent`.
    engine::Collider& Trigger(engine::GameObject* parent, const char* tag, const char* name) {
        // Builds the volume but starts no contact. Tests usually hand the returned collider to the
        // player's handler themselves, and it is valid only while its object lives.
        engine::GameObject* object =
            world.CreateObject(name, parent ? &parent->transform() : nullptr);
        object->SetTag(tag);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetTrigger(true);
        return *box;
    }

    // Built once, on the first call, and shared by every later test in the process; being const,
    // it cannot carry one test's changes into the next. It has just the two parameters and one
    // state on each of its two layers, with no transitions.
    static std::shared_ptr<const engine::AnimatorController> Controller() {
        using engine::AnimatorParameterType;
        static const auto controller =
            std::make_shared<const engine::AnimatorController>(engine::AnimatorController{
                .parameters = {{.name = "AnimateEvent", .type = AnimatorParameterType::Int},
                               {.name = "Attack", .type = AnimatorParameterType::Trigger}},
                .layers = {{.states = {{.name = "Idle"}}}, {.states = {{.name = "Empty"}}}}});
        return controller;
    }

    // These point to components on the player object and are not owned by the fixture.
    engine::Animator* animator = nullptr;
    PlayerCtrl* ctrl = nullptr;
    PlayerEvent* events = nullptr;
    Records records;
    Records hud;
    // The bottom tips, in words.
    Records said;
};
