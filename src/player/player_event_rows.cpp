// The enter and leave rows of buildings, cars, the nightclub and the boards: each checks the
// tools, their levels on the tile and the player's level, then messages the building, starts
// the interaction or shows the HUD's tip for what is missing, said in words once per visit.
#include <cctype>
#include <string>

#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/anim/animator.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/game_manager.h"
#include "player/player_ctrl.h"
#include "player/player_event.h"
#include "player/player_messages.h"
#include "player/tool_gates.h"
#include "world/island_tile.h"

namespace {

using player_messages::TriggerArg;

// The player's level from which the tools board and the dressing board open. The test is `lv <
// rank`, so level 3 already opens the tools panel and level 2 gets the lock tip.
constexpr int kToolPanelRank = 3;
constexpr int kDressUpRank = 5;

GameConfig& Vars(const engine::World& world) {
    return GameConfigOf(world);
}

// Walks `levels` parents up: 0 gives the trigger's own object, 1 its parent. Null when the chain
// ends first, so callers must check the result.
engine::GameObject* Ancestor(const engine::GameObject& trigger, int levels) {
    const engine::Transform* at = &trigger.transform();
    // `at` is tested on each round, because a trigger nested less deep than `levels` runs out of
    // parents before the count does.
    for (int i = 0; i < levels && at; ++i)
        at = at->Parent();
    return at ? &at->gameObject() : nullptr;
}

engine::GameObject* ParentOf(const engine::GameObject& trigger) {
    return Ancestor(trigger, 1);
}

// A null receiver drops the message without a word, so the rows can pass what ParentOf or HouseOf
// found without checking it first.
void Send(engine::GameObject* receiver, std::string_view message,
          const engine::MessageArg& arg = {}) {
    if (receiver) receiver->SendMessage(message, arg);
}

// The building of a house with furniture or of the store: the parent's child "House".
engine::GameObject* HouseOf(const engine::GameObject& trigger) {
    engine::GameObject* root = ParentOf(trigger);
    engine::Transform* house = root ? root->transform().Find("House") : nullptr;
    // Logged here because Send stays silent on the null returned below; this line is the trace a
    // misnamed child leaves.
    if (!house) engine::Log::Error("trigger '" + trigger.Name() + "' has no building \"House\"");
    return house ? &house->gameObject() : nullptr;
}

// The tip beside the bottom icon, in the world of the trigger the player stands in.
void Tip(const engine::GameObject& trigger, const std::string& icon, std::string text) {
    if (GameEvents* events = GameService<GameEvents>(trigger.world()))
        events->downIconTips.Broadcast(true, Icon{icon}, std::move(text));
}

// The tip of a missing tool: its icon, and "Needs the crowbar" at the bottom of the screen.
void NeedsTool(const engine::GameObject& trigger, const std::string& icon, const ToolInfo& tool) {
    // The icon goes out with empty text, since the words for a missing tool travel separately
    // through downTips.
    Tip(trigger, icon, "");
    std::string name = tool.english;
    // Lowers the first letter so the name fits inside the sentence: "Crowbar" gives "Needs the
    // crowbar". The name must not be empty, as front() needs a character, and the unsigned cast
    // keeps tolower within the range it accepts.
    name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    if (GameEvents* events = GameService<GameEvents>(trigger.world()))
        events->downTips.Broadcast(Vars(trigger.world()).isChinese
                                       ? std::string("需要") + tool.chinese
                                       : "Needs the " + name);
}

// The tip of a board below its level: the lock with the level, and what to do.
void NeedsLevel(const engine::GameObject& trigger, int level) {
    // One number feeds both tips: for level 3 the lock reads "Level 3" and the bottom line "Reach
    // level 3".
    const std::string number = std::to_string(level);
    const bool chinese = Vars(trigger.world()).isChinese;
    Tip(trigger, "panel_lock", (chinese ? "等级 " : "Level ") + number);
    if (GameEvents* events = GameService<GameEvents>(trigger.world()))
        events->downTips.Broadcast((chinese ? "达到等级 " : "Reach level ") + number);
}

// Whether the tool opens the target on the tile `levels` above the trigger; when it does not,
// the tip says what is missing: the tool itself, or the level the tile asks for.
bool ToolOpens(const engine::GameObject& trigger, int levels, Tool tool) {
    // Owning the tool is tested before its level, so a player without it is told to get it and not
    // to raise it. Each refusal shows a tip or logs an error as a side effect, so call this only
    // for the trigger that is really meant.
    const ToolInfo& check = InfoOf(tool);
    const GameState& state = ReadStateOf(trigger.world());
    // `check.icon` is a pointer to member: the tool's table row picks which sprite name to read
    // from the config.
    const std::string& icon = Vars(trigger.world()).publicResSprite.*check.icon;
    if (!state.Owns(tool)) {
        NeedsTool(trigger, icon, check);
        return false;
    }
    // `levels` must match how deep the trigger sits below its tile: the car rows pass 3, the
    // furnished house 2. A wrong count finds no IslandTile and refuses the tool with a logged
    // error.
    const engine::GameObject* tile = Ancestor(trigger, levels);
    const IslandTile* ctrl = tile ? tile->GetComponent<IslandTile>() : nullptr;
    if (!ctrl) {
        engine::Log::Error("trigger '" + trigger.Name() + "' stands on no island tile");
        return false;
    }
    // A tip comes back only when the level is too low, so an empty result means the tool opens the
    // target. On tile 12, for example, the second band applies: the tool's level is compared with
    // entry 1 of its gateLevels, and reaching it is enough. Tiles up to 5 never give a tip.
    const std::optional<std::string> tip =
        ToolGateTip(tool, state.LevelOf(tool), ctrl->islandID, Vars(trigger.world()).isChinese);
    if (tip) Tip(trigger, icon, *tip);
    return !tip;
}

// Clears the icon and the text beside it, which are switched off through separate events.
void HideTips(GameEvents* events) {
    if (!events) return;
    events->HideDownIcon();
    events->downIconTips.Broadcast(false, Icon{}, "");
}

// Asks the HUD to open one of its panels, which holds the game while it is open.
void AskForPanel(GameEvents* events, BoardPanel panel) {
    if (!events) return;
    // Without a listener the broadcast would pass unnoticed and the board would seem dead, so the
    // absence is logged instead.
    if (events->boardPanelAsked.ListenerCount() == 0) {
        engine::Log::Error(std::string("no HUD to open the ") + BoardPanelName(panel));
        return;
    }
    events->boardPanelAsked.Broadcast(panel);
}

}  // namespace

void PlayerEvent::EnterCar(engine::GameObject& trigger) {
    // A driver passing another car takes nothing from it: that car would refuse and never
    // lift the pause its row sets.
    if (Driving()) return;
    // The name is tested first, and && then skips ToolOpens for other triggers; the other way
    // round, each car trigger would show the crowbar's tip. The CarDrive row relies on the same
    // order.
    if (trigger.Name() == "CarBehindBox" && ToolOpens(trigger, 3, Tool::Crowbar)) {
        Send(ParentOf(trigger), "PlayerArrive", TriggerArg(&trigger));
        SnapAndFace(trigger);
        // Takes the hold, remembers the trigger and sets the animator's number in one step;
        // EndInteraction gives the hold back.
        BeginInteraction(trigger, 2);
    }
    if (trigger.Name() == "CarDrive" && ToolOpens(trigger, 3, Tool::CarKey)) {
        Send(ParentOf(trigger), "PlayerDrive", TriggerArg(&trigger));
        SnapAndFace(trigger);
        BeginInteraction(trigger, 3);
    }
}

// The names exclude one another, so one call sends at most one message to the trigger's parent.
// CarEnterBox counts only while the player drives; the two door triggers answer on foot as well.
void PlayerEvent::EnterGarage(engine::GameObject& trigger) {
    const std::string& name = trigger.Name();
    if (name == "CarEnterBox" && Driving()) Send(ParentOf(trigger), "PlayerArrive");
    if (name == "CarExcitrBox") Send(ParentOf(trigger), "PlayerExcitDoor");
    if (name == "CarEnter") Send(ParentOf(trigger), "PlayerEnterDoor");
}

void PlayerEvent::EnterRobHouse(engine::GameObject& trigger) {
    const std::string& name = trigger.Name();
    if (name == "HosePosEnter") {
        // Only owning the pistol counts here: no tile is looked up and no level compared, so
        // NeedsTool is called directly instead of through ToolOpens.
        if (ReadStateOf(world()).Owns(Tool::Pistol)) {
            Send(ParentOf(trigger), "PlayerEnterDoor");
            // Sets the animator's number alone. No hold is taken at the door, so the player can
            // walk on; the hold comes with RobArea.
            SetAnimateEvent(6);
        } else {
            NeedsTool(trigger, Vars(world()).publicResSprite.pistol, InfoOf(Tool::Pistol));
        }
    }
    if (name == "ExcitDoor") Send(ParentOf(trigger), "PlayerExcitDoor");
    if (name == "RobArea") {
        Send(ParentOf(trigger), "PlayerArrive");
        // Holds the player without setting interactionPoint_ or the animator's number, unlike the
        // rows that go through BeginInteraction.
        HoldForInteraction();
    }
}

void PlayerEvent::EnterPopHouse(engine::GameObject& trigger) {
    // The tile is two parents up from this trigger, while the message below goes to the "House"
    // child of its direct parent.
    if (trigger.Name() == "HosePos" && ToolOpens(trigger, 2, Tool::BoxingGlove)) {
        Send(HouseOf(trigger), "PlayerArrive", TriggerArg(&trigger));
        BeginInteraction(trigger, 3);
    }
    if (trigger.Name() == "ExcitDoor") Send(HouseOf(trigger), "PlayerExcitDoor");
}

void PlayerEvent::EnterStore(engine::GameObject& trigger) {
    const std::string& name = trigger.Name();
    // Needs no tool and starts no interaction from here; the store receives the trigger and the
    // player stays free.
    if (name == "HosePos") Send(HouseOf(trigger), "PlayerArrive", TriggerArg(&trigger));
    if (name == "SellArea") {
        // Set before the count is looked at, so it is true for as long as the player stands in the
        // area, even with nothing to sell. ExitRows clears it.
        sellingFurniture = true;
        if (ReadStateOf(world()).FurnitureCount() != 0) StartSelling(trigger);
    }
    if (name == "ExcitDoor") Send(HouseOf(trigger), "PlayerExcitDoor");
}

// The carried pieces fly into the store's "House/Wall/Capsule".
void PlayerEvent::StartSelling(const engine::GameObject& area) {
    const engine::GameObject* store = ParentOf(area);
    // The path is followed from the trigger's parent. If any step of it is missing, nothing is
    // sold and the carried pieces stay as they are.
    engine::Transform* drop = store ? store->transform().Find("House/Wall/Capsule") : nullptr;
    if (!drop) {
        engine::Log::Error("selling area '" + area.Name() + "' has no \"House/Wall/Capsule\"");
        return;
    }
    StartCoroutine(FurnitureSellAction(&drop->gameObject()));
}

// Both triggers pass themselves along to their parent without a tool or level check, and neither
// takes a hold.
void PlayerEvent::EnterNightclub(engine::GameObject& trigger) {
    const std::string& name = trigger.Name();
    if (name == "IsStartRe") Send(ParentOf(trigger), "YeZongHuiStart", TriggerArg(&trigger));
    if (name == "Cylinder") Send(ParentOf(trigger), "YeZongHuiUpload", TriggerArg(&trigger));
}

// Below its rank a board shows the lock tip and is remembered in boardBelowLevel_, which lets
// StayBoards try again; at or above it the panel is asked for at once.
void PlayerEvent::EnterBoards(engine::GameObject& trigger) {
    const std::int32_t lv = ReadStateOf(world()).Level();
    if (trigger.Name() == "ReinforcedBoard") {
        if (lv < kToolPanelRank) {
            NeedsLevel(trigger, kToolPanelRank);
            boardBelowLevel_ = &trigger;
        } else {
            AskForPanel(GameService<GameEvents>(world()), BoardPanel::Tools);
        }
    }
    if (trigger.Name() == "DressBoard") {
        if (lv < kDressUpRank) {
            NeedsLevel(trigger, kDressUpRank);
            boardBelowLevel_ = &trigger;
        } else {
            AskForPanel(GameService<GameEvents>(world()), BoardPanel::DressUp);
        }
    }
}

// Opens a board whose level is reached while the player stands on it. Entering DressBoard at level
// 4 stores it; once the level reads 5, the tips go and EnterBoards asks for the panel. A board
// that opened on entry was never stored, so it is not asked for again on every stay.
void PlayerEvent::StayBoards(engine::GameObject& trigger) {
    if (boardBelowLevel_.get() != &trigger) return;
    const int rank = trigger.Name() == "ReinforcedBoard" ? kToolPanelRank : kDressUpRank;
    if (ReadStateOf(world()).Level() < rank) return;
    // Cleared before the panel is asked for, so the next stay call returns at its first line and
    // the panel opens once.
    boardBelowLevel_ = nullptr;
    HideTips(GameService<GameEvents>(world()));
    EnterBoards(trigger);
}

void PlayerEvent::ExitRows(engine::GameObject& trigger) {
    // A board left behind must not stay remembered, or a later stay could act on an old visit. The
    // comparison keeps the entry when some other trigger is the one being left.
    if (boardBelowLevel_.get() == &trigger) boardBelowLevel_ = nullptr;
    const std::string& name = trigger.Name();
    // The name alone is not enough: "HosePos" counts as a house door only under the PopHouse or
    // PopStore tag, and "HosePosEnter" only under RobHouse.
    const bool houseDoor =
        (name == "HosePos" && (trigger.CompareTag("PopHouse") || trigger.CompareTag("PopStore"))) ||
        (name == "HosePosEnter" && trigger.CompareTag("RobHouse"));
    GameEvents* events = GameService<GameEvents>(world());
    if (trigger.CompareTag("Pop") || houseDoor) HideTips(events);
    if (trigger.CompareTag("PopStore") && name == "SellArea") sellingFurniture = false;
    const std::int32_t lv = ReadStateOf(world()).Level();
    // The comparison includes the rank itself, unlike the one on entry: a player who met the tools
    // board's lock at level 2 and leaves at level 3 still gets its text cleared.
    const bool boardTip = (name == "ReinforcedBoard" && lv <= kToolPanelRank) ||
                          (name == "DressBoard" && lv <= kDressUpRank);
    if (boardTip && events) events->downIconTips.Broadcast(false, Icon{}, "");
}

// The trigger is kept in interactionPoint_ for as long as others need to know where the
// interaction takes place. The animator's number is the caller's choice.
void PlayerEvent::BeginInteraction(engine::GameObject& trigger, int animateEvent) {
    HoldForInteraction();
    interactionPoint_ = &trigger;
    SetAnimateEvent(animateEvent);
}

// The hold's id lives in interactionHold_, and EndInteraction releases through the same field, so
// the two must be used as a pair.
void PlayerEvent::HoldForInteraction() {
    TakeHold(*this, interactionHold_, "interaction");
}

void PlayerEvent::EndInteraction() {
    ReleaseHold(*this, interactionHold_);
}

// For callers that have only the world: the player is reached through the GameManager. If the
// manager, the player or its PlayerEvent is absent, nothing is released.
void PlayerEvent::EndRunningInteraction(const engine::World& world) {
    const GameManager* manager = GameService<GameManager>(world);
    engine::GameObject* player = manager ? manager->player.get() : nullptr;
    if (auto* events = player ? player->GetComponent<PlayerEvent>() : nullptr)
        events->EndInteraction();
}

// Moves the player onto the trigger at his own height, then turns him towards the trigger's
// parent. The move comes first because LookAt measures the direction from where he stands.
void PlayerEvent::SnapAndFace(const engine::GameObject& trigger) {
    engine::Transform& self = transform();
    const engine::Vector3 at = trigger.transform().Position();
    self.SetPosition({at.x, self.Position().y, at.z});
    // LookAt also tilts him when the car's origin is higher or lower than his. Only the new turn
    // about the vertical axis is kept, and these saved angles restore the other two.
    const engine::Vector3 before = self.EulerAngles();
    if (const engine::GameObject* car = ParentOf(trigger)) {
        self.LookAt(car->transform().Position());
    }
    self.SetEulerAngles({before.x, self.EulerAngles().y, before.z});
}

void PlayerEvent::SetAnimateEvent(int value) {
    PlayerCtrl* ctrl = Ctrl();
    if (ctrl && ctrl->m_Animator) ctrl->m_Animator->SetInteger("AnimateEvent", value);
}
