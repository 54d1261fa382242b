// The tile's start-up, its delayed set-up and the payments at its signs.
#include "world/island_tile.h"

#include <array>
#include <string>

#include "core/audio_manager.h"
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "core/saturating.h"
#include "engine/log/log.h"
#include "game/game_manager.h"
#include "world/expansion_plan.h"
#include "world/map_init.h"
#include "world/sign_parts.h"
#include "world/sign_prices.h"

using SignTypeSpace::SignType;

namespace {

// The sign fields in the order of SignType.
constexpr std::array<engine::Ref<engine::GameObject> IslandTile::*, 4> kSignFields = {
    &IslandTile::leftSign, &IslandTile::rightSign, &IslandTile::upSign, &IslandTile::downSign};

GameMapEditor& Editor(const engine::World& world) {
    return GameConfigOf(world).gameMapEditor;
}

// Mission 1 counts the tiles bought.
constexpr std::int32_t kBuyTileMission = 1;

}  // namespace

void IslandTile::DeclareMessages(engine::MessageTable& t) {
    t.Add("InitIsland", &IslandTile::InitIsland);
    t.Add("Iem", &IslandTile::ShowBatPickup);
    t.Add("JudgeAreaAround", &IslandTile::JudgeAreaAround);
    t.Add("EventIsLand", &IslandTile::ShowPickupsByNumber);
}

void IslandTile::Awake() {
    for (std::size_t i = 0; i < kSignFields.size(); ++i) {
        engine::Ref<engine::GameObject>& field = this->*kSignFields[i];
        engine::Transform* child = transform().Find(NameOf(static_cast<SignType>(i)));
        if (!field && child) field = &child->gameObject();
    }
}

void IslandTile::Start() {
    if (engine::Transform* group = transform().Find("IsLands_01")) {
        group->gameObject().SetName(gameObject().Name());
    }
    const engine::Vector3 position = transform().Position();
    // Loading and buying never place a tile on a taken cell; should one appear, it stays inert.
    if (!Editor(world()).mapPos.Add(position, engine::Ref<engine::GameObject>(&gameObject()))) {
        const engine::Ref<engine::GameObject>* first = Editor(world()).mapPos.Find(position);
        engine::Log::Warning("tile " + gameObject().Name() + " stands where tile " +
                             (first && *first ? (*first)->Name() : std::string("?")) +
                             " already stands; it is not placed on the map");
        return;
    }
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->tilePlaced.Broadcast(Editor(world()).mapPos.Count());
    islandID = transform().SiblingIndex();
    Invoke("InitIsland", 0.2f);
}

void IslandTile::InitIsland() {
    engine::Transform* root = transform().Parent();
    if (MapInit* mapInit = root ? root->gameObject().GetComponent<MapInit>() : nullptr) {
        mapInit->RequestTileChange();
    }
    WidenBounds();
    ShowToolPickups();
    // Only the run at game start comes from the starting tile: every other tile that runs the
    // plan was bought during this session.
    if (!restoredFromLayout) StartExpansionPlan(world(), islandID == 1);
}

void IslandTile::WidenBounds() {
    GameMapEditor& editor = Editor(world());
    const engine::Vector3 p = transform().Position();
    if (p.x < editor.mapWidth.x) editor.mapWidth.x = p.x;
    if (p.x > editor.mapWidth.y) editor.mapWidth.y = p.x;
    if (p.z < editor.mapHeight.x) editor.mapHeight.x = p.z;
    if (p.z > editor.mapHeight.y) editor.mapHeight.y = p.z;
}

void IslandTile::ShowSign(const engine::Ref<engine::GameObject>& trans, int money) {
    if (!trans) return;
    trans->SetActive(true);
    SetSignPrice(*trans, money);
}

void IslandTile::SetSignPrice(engine::GameObject& trans, int moneyCost) {
    sign_parts::WritePrice(trans, moneyCost);
}

void IslandTile::OnEnterSign(engine::GameObject& sign) {
    const std::optional<int> price = sign_parts::ReadPrice(sign);
    signPriced_ = price.has_value() && !SellsPlacedCell(sign);
    if (!signPriced_) return;
    signRemainder = *price;
    signPrice = *price;
}

void IslandTile::OnEnterStay(engine::GameObject& sign) {
    if (!signPriced_) return;
    const GameState* state = GameStateOf(world());
    const std::int32_t coins = state ? state->Coins() : 0;
    if (coins <= 0) return;
    if (paymentStep >= signRemainder) paymentStep = signRemainder;
    std::int32_t payment = paymentStep;
    if (paymentStep >= coins) {
        payment = coins;
        paymentStep = coins;
    }
    signRemainder -= payment;
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->coinChangeAsked.Broadcast(int{-payment});
    AudioManager::Cue(world(), AudioManager::SoundType::SignPayment);
    SetSignPrice(sign, signRemainder);
    if (signRemainder <= 0) {
        // Bought: later stays of this visit must not buy the cell a second time.
        signPriced_ = false;
        AudioManager::Cue(world(), AudioManager::SoundType::TileBought);
        sign.SetActive(false);
        PlaceNeighbour(sign);
        if (GameEvents* events = GameService<GameEvents>(world()))
            events->missionProgress.Broadcast(kBuyTileMission, 1);
    }
    paymentStep = SaturatingAdd(paymentStep, signPrice > 1000 ? 5 : 1);
    SaveSignPrices(world(), Editor(world()).mapPos);
}

void IslandTile::OnExitSign(engine::GameObject&) {
    signPriced_ = false;
    signRemainder = 1;
}

// A sign shown towards a tile already placed (only a hand-edited layout can show one) takes no
// payment: buying it would put a second tile on that cell and spoil the layout record.
bool IslandTile::SellsPlacedCell(const engine::GameObject& sign) const {
    const std::optional<SignType> side = SideOf(sign);
    return side &&
           Editor(world()).mapPos.Contains(sign_parts::CellSold(transform().Position(), *side));
}

std::optional<SignType> IslandTile::SideOf(const engine::GameObject& sign) const {
    for (std::size_t i = 0; i < kSignFields.size(); ++i) {
        if ((this->*kSignFields[i]).get() == &sign) return static_cast<SignType>(i);
    }
    return std::nullopt;
}

const engine::Ref<engine::GameObject>& IslandTile::SignOf(SignType side) const {
    return this->*kSignFields[static_cast<std::size_t>(side) % kSignFields.size()];
}
