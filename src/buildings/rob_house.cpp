// The robbable house's messages and its payment.
#include "buildings/rob_house.h"

#include "core/audio_manager.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "core/level_effects.h"
#include "engine/scene/game_object.h"
#include "game/game_manager.h"
#include "player/player_event.h"

// Runs a robbery as a chain of messages. Entering opens the door, arriving at the spot offers Rob
// through clickProp, and Rob starts the payment and hides the two spots. Leaving starts InitBorn,
// and AfterLock shows the spots again. The flag isEnter ties an exit to an earlier entry, while
// forcing marks the time between arrival and Rob.
void RobHouse::DeclareMessages(engine::MessageTable& t) {
    BaseBuilding::DeclareMessages(t);
    t.Add("PlayerEnterDoor", &RobHouse::PlayerEnterDoor);
    t.Add("PlayerArrive", &RobHouse::PlayerArrive);
    t.Add("PlayerExcitDoor", &RobHouse::PlayerExitDoor);
}

void RobHouse::PlayerEnterDoor() {
    SetOpen(gameObject(), true);
    isEnter = true;
}

void RobHouse::PlayerArrive() {
    AudioManager::Effect(world(), AudioManager::SoundType::PryHouse);
    forcing = true;
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->clickProp.Broadcast(hud::SafeAction(this, &RobHouse::Rob));
}

void RobHouse::PlayerExitDoor() {
    // An exit counts once per entry; a repeated message would start a second InitBorn.
    if (!isEnter) return;
    isEnter = false;
    StartCoroutine(InitBorn());
}

void RobHouse::Rob() {
    forcing = false;
    StartCoroutine(MoneyCostAction());
    SetPlayerAnimateEvent(0);
    PlayerEvent::EndRunningInteraction(world());
    ShowChild("RobArea", false);
    ShowChild("HosePosEnter", false);
}

engine::Routine RobHouse::MoneyCostAction() {
    return BurstBatches(world(), Child("RobArea"), true, CoinSource::Houses);
}

std::string_view RobHouse::StateName() const {
    const std::string_view state = BaseBuilding::StateName();
    // Being inside replaces just the base's "idle"; any other state it reports takes precedence.
    return state == "idle" && isEnter ? "open" : state;
}

int RobHouse::LockSeconds() const {
    return level_effects::RobLockSeconds(ReadStateOf(world()).LevelOf(Tool::Pistol));
}

// Undoes the hiding done in Rob, so the house can be robbed again.
void RobHouse::AfterLock() {
    ShowChild("RobArea", true);
    ShowChild("HosePosEnter", true);
}
