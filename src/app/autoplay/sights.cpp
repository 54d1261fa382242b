#include "app/autoplay/sights.h"

#include <charconv>
#include <string_view>

#include "app/autoplay/route.h"
#include "core/saturating.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace app::autoplay {
namespace {

using engine::GameObject;
using engine::Vector3;

// Seconds the click circle takes under the bot's taps, with some margin.
constexpr double kForcing = 2;
// Standing where coins burst or a piece flies out, long enough for them to reach the player.
constexpr double kCollect = 1.2;
// A sold piece leaves every 0.3 s and pays 10 to 39 coins.
constexpr double kPerPiece = 0.3;
constexpr int kPieceCoins = 25;
// A nightclub's collection coin leaves every 0.2 s and takes 9 to 29 coins of the store.
constexpr double kPerClubCoin = 0.2;
constexpr int kClubCoin = 19;
// How far beside a car's door the walk to it keeps from the car's body.
constexpr float kBesideCar = 1;
// How far from the tool board's middle its area is surely entered.
constexpr float kBoardReach = 1;

constexpr int kBurst = kBurstPickups * kPickupCoins;

Vector3 At(const GameObject& object) {
    return object.transform().Position();
}

// The shown areas tagged `tag` and named `name`.
std::vector<GameObject*> Areas(std::string_view tag, std::string_view name) {
    std::vector<GameObject*> found;
    for (GameObject* area : GameObject::FindGameObjectsWithTag(tag)) {
        if (area->Name() == name) found.push_back(area);
    }
    return found;
}

// A shown sibling area of `area`.
const GameObject* Beside(const GameObject& area, std::string_view name) {
    const engine::Transform* parent = area.transform().Parent();
    const engine::Transform* found = parent ? parent->Find(name) : nullptr;
    if (!found || !found->gameObject().ActiveInHierarchy()) return nullptr;
    return &found->gameObject();
}

// The road point before `first`, then `steps`, then back onto the road from `last`.
Errand Walk(Job job, Vector3 key, std::vector<Step> steps, const std::vector<Vector3>& tiles) {
    const Vector3 last = steps.back().at;
    steps.insert(steps.begin(), Step{RoadPoint(steps.front().at, tiles)});
    steps.push_back(Step{RoadPoint(last, tiles)});
    return {job, key, std::move(steps)};
}

void AddTrunks(std::vector<Errand>& out, const std::vector<Vector3>& tiles) {
    for (const GameObject* trunk : Areas("Pop", "CarBehindBox")) {
        Errand e = Walk(Job::Trunk, At(*trunk), {{At(*trunk), kCollect}}, tiles);
        e.coins = kBurst;
        e.seconds = kForcing + kCollect;
        out.push_back(std::move(e));
    }
}

// The driver's door, from beside it: the walk in keeps off the car's body.
void AddCars(std::vector<Errand>& out, const std::vector<Vector3>& tiles) {
    for (const GameObject* door : Areas("Pop", "CarDrive")) {
        const engine::Transform* car = door->transform().Parent();
        if (!car) continue;
        const Vector3 out_ = At(*door) - car->Position();
        const Vector3 away = Vector3{out_.x, 0, out_.z}.Normalized();
        const Vector3 beside = At(*door) + away * kBesideCar;
        Errand e = Walk(Job::Drive, At(*door), {{beside}, {At(*door)}}, tiles);
        e.coins = kBurst;
        e.seconds = kForcing;
        out.push_back(std::move(e));
    }
}

void AddGarages(std::vector<Errand>& out, const std::vector<Vector3>& tiles) {
    for (const GameObject* drop : Areas("CarKu", "CarEnterBox")) {
        const GameObject* exit = Beside(*drop, "CarExcitrBox");
        const GameObject* door = Beside(*drop, "CarEnter");
        if (!exit || !door) continue;
        Errand e = Walk(Job::Deliver, At(*drop),
                        {{At(*exit)}, {At(*door)}, {At(*drop), kCollect}, {At(*exit)}}, tiles);
        e.coins = kBurst;
        e.seconds = kCollect;
        out.push_back(std::move(e));
    }
}

void AddRobHouses(std::vector<Errand>& out, const std::vector<Vector3>& tiles) {
    for (const GameObject* entry : Areas("RobHouse", "HosePosEnter")) {
        const GameObject* spot = Beside(*entry, "RobArea");
        const GameObject* exit = Beside(*entry, "ExcitDoor");
        if (!spot || !exit) continue;
        Errand e =
            Walk(Job::Rob, At(*spot), {{At(*entry)}, {At(*spot), kCollect}, {At(*exit)}}, tiles);
        e.coins = kBurst;
        e.seconds = kForcing + kCollect;
        out.push_back(std::move(e));
    }
}

void AddFurnitureHouses(std::vector<Errand>& out, const std::vector<Vector3>& tiles) {
    for (const GameObject* entry : Areas("PopHouse", "HosePos")) {
        const GameObject* exit = Beside(*entry, "ExcitDoor");
        if (!exit) continue;
        Errand e = Walk(Job::BreakIn, At(*entry), {{At(*entry), kCollect}, {At(*exit)}}, tiles);
        e.coins = kBurst + kPieceCoins;
        e.seconds = kForcing + kCollect;
        out.push_back(std::move(e));
    }
}

void AddStores(std::vector<Errand>& out, int pieces, const std::vector<Vector3>& tiles) {
    if (pieces <= 0) return;
    for (const GameObject* sell : Areas("PopStore", "SellArea")) {
        const GameObject* entry = Beside(*sell, "HosePos");
        const GameObject* exit = Beside(*sell, "ExcitDoor");
        if (!entry || !exit) continue;
        const double stay = kPerPiece * pieces + kCollect;
        Errand e =
            Walk(Job::Sell, At(*sell), {{At(*entry)}, {At(*sell), stay}, {At(*exit)}}, tiles);
        e.coins = SaturatingAdd(0, std::int64_t{kPieceCoins} * pieces);
        e.seconds = stay;
        out.push_back(std::move(e));
    }
}

// The store a nightclub's display shows, "stored/capacity".
std::optional<int> Stored(const GameObject& club) {
    const engine::Transform* label = club.transform().Find("Canvas/Image/Text");
    const auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!text) return std::nullopt;
    const std::string& shown = text->text();
    int stored = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), stored);
    if (error != std::errc() || end == shown.data() + shown.size() || *end != '/')
        return std::nullopt;
    return stored;
}

void AddClubs(std::vector<Errand>& out, const std::vector<Vector3>& tiles) {
    for (const GameObject* pad : Areas("PopYeZongHui", "GetMoneyBox")) {
        const GameObject* start = Beside(*pad, "IsStartRe");
        const engine::Transform* club = pad->transform().Parent();
        const std::optional<int> stored = club ? Stored(club->gameObject()) : std::nullopt;
        if (!start || !stored) continue;
        const int batches = *stored / kClubCoin + 1;  // whole batches, as the club pays them
        const double stay = kPerClubCoin * batches + kCollect;
        Errand e = Walk(Job::Club, At(*pad), {{At(*start)}, {At(*pad), stay}}, tiles);
        e.coins = *stored;
        e.seconds = stay;
        out.push_back(std::move(e));
    }
}

}  // namespace

std::vector<Errand> SeenErrands(const Carried& carried, const std::vector<Vector3>& tiles) {
    std::vector<Errand> seen;
    if (carried.driving) {
        AddGarages(seen, tiles);
        return seen;
    }
    if (carried.crowbar) AddTrunks(seen, tiles);
    if (carried.carKey) AddCars(seen, tiles);
    if (carried.pistol) AddRobHouses(seen, tiles);
    if (carried.boxingGlove) AddFurnitureHouses(seen, tiles);
    AddStores(seen, carried.furniture, tiles);
    AddClubs(seen, tiles);
    return seen;
}

std::optional<Errand> ToolBoardErrand(const std::vector<Vector3>& tiles) {
    const GameObject* board = GameObject::Find("ReinforcedBoard");
    if (!board || !board->ActiveInHierarchy()) return std::nullopt;
    // The board's area reaches over the road beside it; its solid stands further in.
    const Vector3 road = RoadPoint(At(*board), tiles);
    const Vector3 in = At(*board) - road;
    const Vector3 edge = road + in.Normalized() * (in.Magnitude() - kBoardReach);
    return Walk(Job::Upgrade, At(*board), {{edge}}, tiles);
}

}  // namespace app::autoplay
