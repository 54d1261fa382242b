// The buildings in the real game scene with the real templates: the robber, the pooled coins
// that fly to the player and pay, tiles placed on the map as buying places them. The trigger
// handler's messages are sent here directly, and the HUD's click circle is tapped until it
// runs the action it was given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "buildings/house.h"
#include "buildings/nightclub.h"
#include "buildings/rob_house.h"
#include "buildings/vehicle.h"
#include "content/content_fixture.h"
#include "content/scene_main.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/game_manager.h"
#include "game/holds.h"
#include "player/player_ctrl.h"
#include "player/player_event.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class BuildingsPlayTest : public ContentFixture {
protected:
    struct Circle {
        HudAction action;
        void Click(HudAction a) { action = std::move(a); }
    };

    void SetUp() override {
        ContentFixture::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("isleheist-buildings-" + std::to_string(::getpid()));
        engine::Prefs::Open(dir);
        Load();
    }
    void TearDown() override {
        world->Shutdown();
        world.reset();
        engine::Prefs::Close();
        std::filesystem::remove_all(dir);
        ContentFixture::TearDown();
    }

    void Load() {
        if (world) world->Shutdown();
        world.reset();
        world = std::make_unique<engine::World>();
        world->LoadScene(content::kGameScene);
        circleConnection =
            GameService<GameEvents>(*world)->clickProp.Connect(&circle, &Circle::Click);
        manager = GameService<GameManager>(*world);
        Run(0.5f);
    }

    // A tile of the type on the map at `at`, as a bought tile is placed.
    GameObject& PlaceTile(const char* name, Vector3 at) {
        GameObject* map = GameObject::Find("/Map");
        GameObject* tile = world->Instantiate(name, &map->transform());
        tile->transform().SetPosition(at);
        Run(0.5f);
        return *tile;
    }

    void Run(float seconds) {
        // The small margin absorbs rounding in the sum of steps: Run(0.04f) makes two steps, not a
        // third because the sum came out a hair short.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            world->Step(0.02f);
    }

    // The HUD's click circle, tapped every step until it runs the action it was given.
    void FillCircle() {
        ASSERT_TRUE(circle.action);
        GameObject* ring = GameObject::Find("HUD/ClickProp");
        ASSERT_NE(ring, nullptr);
        auto* button = ring->GetComponent<engine::Button>();
        // The ring hides itself when it is full. A hundred taps of 0.06 s bound the wait at about
        // six seconds, so a circle that does not fill fails below instead of hanging.
        for (int tap = 0; tap < 100 && ring->ActiveSelf(); ++tap) {
            button->Click();
            Run(0.06f);
        }
        EXPECT_FALSE(ring->ActiveSelf());
        // Emptied so that the next call fails unless a building has sent a new action since.
        circle.action = HudAction{};
    }

    // Runs until nothing holds the game (the start tile's bat shows itself with a camera
    // flight): a held player walks into nothing.
    void RunUntilFree() {
        for (int step = 0; step < 500 && GameHeld(*world); ++step)
            world->Step(0.02f);
        ASSERT_FALSE(GameHeld(*world));
    }

    void PutPlayer(const GameObject& at) {
        manager->player->transform().SetPosition(at.transform().Position());
    }

    template <class T>
    T& Only(GameObject& tile) {
        return *tile.GetComponentInChildren<T>(true);
    }

    static GameObject& At(const GameObject& from, std::string_view path) {
        return from.transform().Find(path)->gameObject();
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::World> world;
    GameManager* manager = nullptr;
    Circle circle;
    Connection circleConnection;
};

TEST_F(BuildingsPlayTest, RobbingAHousePaysFifteenPickupsAndLocksItForFiftySeconds) {
    GameObject& tile = PlaceTile("IsLand0", {0, 0, -20});
    RobHouse& house = Only<RobHouse>(tile);
    GameObject& building = house.gameObject();
    const int before = manager->State().Coins();
    PutPlayer(At(building, "HosePosEnter"));
    building.SendMessage("PlayerEnterDoor");
    RunUntilFree();
    PutPlayer(At(building, "RobArea"));
    const float standing = 0.08f;  // where the robber's controller stands him on a floor
    engine::Transform& robber = manager->player->transform();
    robber.SetPosition(robber.Position() + Vector3{0, standing, 0});
    Run(0.04f);  // the player's trigger handler sends "PlayerArrive" from the area
    FillCircle();
    Run(0.3f);
    // The bursts hold him on the spot, on his feet, not sunk into the floor where the coins
    // landing on him would push him under it.
    EXPECT_FLOAT_EQ(robber.Position().y, standing);
    Run(12);
    const int gained = manager->State().Coins() - before;
    EXPECT_GE(gained, 15 * 11);
    EXPECT_LE(gained, 15 * 29);
    PutPlayer(At(building, "ExcitDoor"));
    building.SendMessage("PlayerExcitDoor");
    Run(0.5f);
    EXPECT_EQ(house.StateName(), "locked");
    EXPECT_EQ(house.LockSecondsLeft(), 49);
    EXPECT_TRUE(At(building, "FengSuo").ActiveSelf());
    Run(50);
    EXPECT_EQ(house.StateName(), "idle");
    EXPECT_TRUE(At(building, "RobArea").ActiveSelf());
}

TEST_F(BuildingsPlayTest, ATrunkPaysFifteenPickupsAndADeliveredCarIsBackTenSecondsLater) {
    GameObject& garageTile = PlaceTile("IsLandCarKu", {0, 0, -20});
    Vehicle& car = Only<Vehicle>(garageTile);
    GameObject& trunk = At(car.gameObject(), "CarBehindBox");
    const int before = manager->State().Coins();
    PutPlayer(trunk);
    car.gameObject().SendMessage("PlayerArrive", engine::Ref<engine::GameObject>(&trunk));
    FillCircle();
    EXPECT_TRUE(car.TrunkOpen());
    // The coins lie around the car; the player picks them up beside it.
    PutPlayer(car.gameObject());
    Run(12);
    EXPECT_GE(manager->State().Coins() - before, 15 * 11);
    EXPECT_TRUE(trunk.ActiveSelf());
    EXPECT_FALSE(car.TrunkOpen());

    const Vector3 parked = At(car.gameObject(), "Car").transform().Position();
    GameObject& door = At(car.gameObject(), "CarDrive");
    car.gameObject().SendMessage("PlayerDrive", engine::Ref<engine::GameObject>(&door));
    FillCircle();
    ASSERT_TRUE(PlayerCtrl::OfRunningPlayer(*world)->Driving());
    GameObject& garage = GameObject::Find("CarExcitrBox")->transform().Parent()->gameObject();
    // The car rides with the player onto the drop-off spot.
    PutPlayer(At(garage, "CarEnterBox"));
    Run(0.1f);
    const int beforeDelivery = manager->State().Coins();
    garage.SendMessage("PlayerArrive");
    EXPECT_FALSE(PlayerCtrl::OfRunningPlayer(*world)->Driving());
    EXPECT_FALSE(PlayerCtrl::OfRunningPlayer(*world)->DrivenCar());
    Run(9.5f);
    EXPECT_GE(manager->State().Coins() - beforeDelivery, 15 * 11);
    EXPECT_FALSE(At(car.gameObject(), "Car").ActiveSelf());
    Run(1);
    EXPECT_TRUE(At(car.gameObject(), "Car").ActiveSelf());
    EXPECT_TRUE(At(car.gameObject(), "Car").transform().Position() == parked);
    EXPECT_TRUE(At(car.gameObject(), "CarDrive").ActiveSelf());
}

TEST_F(BuildingsPlayTest, BreakInsYieldAPieceEachAndThreePiecesSellForThirtyToAHundredSeventeen) {
    GameObject& houseTile = PlaceTile("IsLand3", {0, 0, -20});
    GameObject& storeTile = PlaceTile("IsLand1", {20, 0, 0});
    GameObject& root = At(houseTile, "IsLands_01");
    GameObject& building = At(root, "House");
    GameObject& entry = At(root, "HosePos");
    for (int i = 0; i < 3; ++i) {
        PutPlayer(entry);
        building.SendMessage("PlayerArrive", engine::Ref<engine::GameObject>(&entry));
        FillCircle();
        Run(3);
        EXPECT_EQ(manager->State().FurnitureCount(), i + 1) << "the piece flew to the player";
        PutPlayer(At(root, "ExcitDoor"));
        building.SendMessage("PlayerExcitDoor");
        Run(50.5f);
    }
    EXPECT_EQ(Only<House>(houseTile).pieceIndex, 3);

    GameObject& store = At(storeTile, "IsLand1(Clone)/FurnitureStore");
    PutPlayer(At(store, "SellArea"));
    auto* events = manager->player->GetComponent<PlayerEvent>();
    const int before = manager->State().Coins();
    events->sellingFurniture = true;
    events->StartCoroutine(events->FurnitureSellAction(&At(store, "House/Wall/Capsule")));
    Run(1.5f);
    EXPECT_EQ(manager->State().FurnitureCount(), 0);
    const int gained = manager->State().Coins() - before;
    EXPECT_GE(gained, 30);
    EXPECT_LE(gained, 117 + 3 * 29) << "coins of the break-ins may still arrive";
}

TEST_F(BuildingsPlayTest, ANightclubFillsItsStoreEmptiesItIntoCoinsAndKeepsItsUpgrades) {
    GameObject& tile = PlaceTile("IsLand5", {0, 0, 20});
    Nightclub& club = Only<Nightclub>(tile);
    club.gameObject().SendMessage("YeZongHuiStart", &At(club.gameObject(), "IsStartRe"));
    Run(8.95f);
    EXPECT_EQ(club.moneyAdd, 10);
    const int before = manager->State().Coins();
    PutPlayer(At(club.gameObject(), "GetMoneyBox"));
    for (int i = 0; i < 100; ++i) {
        club.gameObject().SendMessage("GetMoneyStay");
        world->Step(0.02f);
    }
    EXPECT_GE(manager->State().Coins() - before, 10);
    EXPECT_LT(club.moneyAdd, 10);
    const std::int32_t islandID = club.IslandID();
    club.RaiseCapacity();
    club.RaiseSpeed();
    club.RaiseSpeed();

    // The tile comes back from the saved layout, its nightclub with the levels bought.
    Load();
    auto* again = GameObject::Find("/Map")->GetComponentInChildren<Nightclub>(true);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->IslandID(), islandID);
    EXPECT_EQ(again->getMoneyLv, 2);
    EXPECT_EQ(again->getSpeedLv, 3);
}

}  // namespace
