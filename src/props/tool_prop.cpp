// The five tools' table and what taking one does.
#include "props/tool_prop.h"

#include "core/audio_manager.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/game_manager.h"
#include "player/player_event.h"

namespace {

// Five constant rows hold what differs between the tools, and ToolProp runs the same steps for
// each of them from its row. Start plays the reveal; Pickup announces the tool, hides and marks
// the pickup, unlocks the tool in the game state and then updates the player's hand and the desk.
// The player, the desk and the guide target are looked up at the moment of the pickup, and a
// lookup that fails skips only its own step.
constexpr PropText kUseful{"This will come in handy!", "这个太有用了"};

const ToolPropInfo kCrowbar{2,
                            kUseful,
                            {"Now you can force car trunks", "现在你能搜索废车了"},
                            Tool::Crowbar,
                            "SM_Wep_Crowbar_Desk",
                            "Islands_2/Car/CarBehindBox",
                            false};
const ToolPropInfo kBoxingGlove{
    2,
    {"Look what I found!", "看看我发现了什么"},
    {"Now you can take furniture from houses", "现在你能进入废墟探索了"},
    Tool::BoxingGlove,
    "SM_Item_Wirecutter_Desk",
    "IsLands_01/HosePos",
    false};
const ToolPropInfo kBat{3,
                        kUseful,
                        {"Knock people down for coins", "打趴敌人来获得资源吧"},
                        Tool::Cudgel,
                        "SM_Wep_Bat_Wood_Desk",
                        nullptr,
                        true};
const ToolPropInfo kCarKey{3,
                           kUseful,
                           {"Now you can drive cars to the garage", "帮助丢车人"},
                           Tool::CarKey,
                           "SM_Prop_Drill_01",
                           nullptr,
                           false};
const ToolPropInfo kPistol{
    3,       kUseful, {"Now you can rob houses", "捐款"}, Tool::Pistol, "SM_Wep_Pistol_01",
    nullptr, false};

// Null at any link (no manager, no player, no PlayerEvent on the player), so callers test one
// pointer.
PlayerEvent* PlayerEvents(const engine::World& world) {
    const GameManager* manager = GameService<GameManager>(world);
    engine::GameObject* player = manager ? manager->player.get() : nullptr;
    return player ? player->GetComponent<PlayerEvent>() : nullptr;
}

}  // namespace

// The base keeps a reference to the row, not a copy, so a row must outlive its pickup; these have
// static storage.
Crowbar::Crowbar() : ToolProp(kCrowbar) {
    propType = ThingSpace::PropType::Crowbar;
}
BoxingGlove::BoxingGlove() : ToolProp(kBoxingGlove) {
    propType = ThingSpace::PropType::BoxingGlove;
}
BatProp::BatProp() : ToolProp(kBat) {
    propType = ThingSpace::PropType::Bat;
}
// The key and the pistol leave propType at NONE; their row alone tells them apart.
CarKey::CarKey() : ToolProp(kCarKey) {}
PistolProp::PistolProp() : ToolProp(kPistol) {}

void ToolProp::Start() {
    BaseProp::Start();
    FlyCamera(info_.flight, [this] { TipThenInter(info_.revealTip); });
}

void ToolProp::Pickup() {
    // The table's icon is a pointer to member, so `.*` picks this tool's sprite out of
    // publicResSprite.
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->propTips.Broadcast(
            kUnlockTitle.Now(world()),
            Icon{GameConfigOf(world()).publicResSprite.*InfoOf(info_.tool).icon},
            info_.unlockLine.Now(world()));
    if (info_.guidePath) GuideToTarget();
    AudioManager::Cue(world(), AudioManager::SoundType::ToolFound);
    gameObject().SetActive(false);
    MarkTaken();
    if (GameState* state = GameStateOf(world())) state->GiveTool(info_.tool);
    PlayerEvent* events = PlayerEvents(world());
    // Of the five rows only kBat sets showsInHand, so taking another tool leaves handBat as it
    // was.
    if (info_.showsInHand && events && events->handBat) {
        events->handBat->SetActive(true);
    }
    ShowDeskModel();
}

// Needs a non-null guidePath, which Pickup checks. The path starts at the pickup's parent, so the
// crowbar looks for "Islands_2/Car/CarBehindBox" below its own tile.
void ToolProp::GuideToTarget() const {
    const engine::Transform* tile = transform().Parent();
    engine::Transform* target = tile ? tile->Find(info_.guidePath) : nullptr;
    PlayerEvent* events = PlayerEvents(world());
    engine::GameObject* canvas = events ? events->ArrowCanvas() : nullptr;
    if (!target || !canvas) {
        // With both missing, the message names the guide target, since the arrow is blamed only
        // when the target was found.
        engine::Log::Error(std::string("no ") + (target ? "arrow on the player" : "guide target") +
                           " for '" + info_.guidePath + "'");
        return;
    }
    events->playerDirLookTarget = &target->gameObject();
    canvas->SetActive(true);
    events->PlayerDirLook();
}

void ToolProp::ShowDeskModel() const {
    engine::GameObject* desk = engine::GameObject::Find("EquirementDesk");
    engine::Transform* model = desk ? desk->transform().Find(info_.deskModel) : nullptr;
    if (!model) {
        engine::Log::Error(std::string("no desk model '") + info_.deskModel +
                           "' on \"EquirementDesk\"");
        return;
    }
    model->gameObject().SetActive(true);
}
