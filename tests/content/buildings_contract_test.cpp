// The buildings' side of the content contract: every building of every tile type carries the
// tags, names, child paths and animators its code looks up; a player coming from the road meets
// a building's exit area before its entry and its entry before what is inside, so a door only
// closes behind a player who walks out; the furniture templates are loot pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/furniture_store.h"
#include "buildings/garage.h"
#include "buildings/house.h"
#include "buildings/nightclub.h"
#include "buildings/nightclub_panel.h"
#include "buildings/rob_house.h"
#include "buildings/vehicle.h"
#include "content/buildings/buildings.h"
#include "content/content_fixture.h"
#include "content/game_services_content.h"
#include "core/add_game_service.h"
#include "core/game_config.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "player/furniture.h"
#include "props/tip_props.h"
#include "world/island_tile.h"

namespace {

using engine::GameObject;

// Puts tile templates into a world that already holds the game scene's services and inspects the
// objects that come out. SetUp builds that world and an empty Map object, Tile clones one tile
// type under it, and All collects the components of one kind from the clone. The free helpers
// below check one recurring shape each, such as a trigger area, a door animator, a lock sign or
// the order of areas along the way in. Most checks read the tile as it was created, while the door
// test also steps the world.
class BuildingsContractTest : public ContentFixture {
protected:
    void SetUp() override {
        // Has to run first: it registers the templates and loads the asset from which Tile takes
        // its names.
        ContentFixture::SetUp();
        // The tiles' buildings take their coins, sounds and HUD from the game scene's services.
        content::PutWorldServices(world);
        AddGameService<GameManager>(world, "GameManager");
        content::AddGameSceneManagers(world);
        map = world.CreateObject("Map");
    }
    void TearDown() override {
        // Shut down while the fixture's members, the asset among them, still exist; they are
        // destroyed only after TearDown returns.
        world.Shutdown();
        ContentFixture::TearDown();
    }

    // Types other than 8 index tileTemplates directly, so type 5 is the sixth entry and the type
    // must lie within the list. The garage is type 8 and its template has a field of its own. A
    // call adds a new clone under Map and leaves earlier clones there, so two calls with one type
    // give two separate tiles.
    GameObject& Tile(std::int32_t type) {
        const GameMapEditor& editor = asset->gameMapEditor;
        const std::string& name = type == 8 ? editor.garageTileTemplate
                                            : editor.tileTemplates[static_cast<std::size_t>(type)];
        return *world.Instantiate(name, &map->transform());
    }

    template <class T>
    std::vector<T*> All(GameObject& tile) {
        return tile.GetComponentsInChildren<T>(true);
    }

    engine::World world;
    GameObject* map = nullptr;
};

// Throws instead of returning null, so a missing child fails the test with the path and the
// parent's name in the message, and callers can use the reference without a check.
GameObject& At(const GameObject& from, std::string_view path) {
    engine::Transform* found = from.transform().Find(path);
    if (!found) throw std::runtime_error("no " + std::string(path) + " under " + from.Name());
    return found->gameObject();
}

// Checks that the named child has the expected tag and a trigger collider. The trace adds the
// child's name to a failure, which matters because callers run this in loops.
void ExpectArea(const GameObject& holder, std::string_view name, std::string_view tag) {
    SCOPED_TRACE(std::string(name));
    const GameObject& area = At(holder, name);
    EXPECT_EQ(area.Tag(), tag);
    const auto* collider = area.GetComponent<engine::Collider>();
    // Leaves only this helper when it fails; the calling test goes on to its next area.
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());
}

// The animator has to sit on the holder itself, with the door closed at the start. Cars pass
// withSpeed because their door animator is also expected to begin with a Speed of 0.
void ExpectDoor(const GameObject& holder, bool withSpeed = false) {
    const auto* animator = holder.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr) << holder.Name();
    EXPECT_FALSE(animator->GetBool("Open"));
    if (withSpeed) {
        EXPECT_EQ(animator->GetFloat("Speed"), 0);
    }
}

// The sign starts inactive, so its image and text are looked up by path from the sign and not by
// being visible.
void ExpectLockSign(const GameObject& building) {
    const GameObject& sign = At(building, "FengSuo");
    EXPECT_FALSE(sign.ActiveSelf());
    EXPECT_NE(At(sign, "Canvas/File").GetComponent<engine::Image>(), nullptr);
    EXPECT_NE(At(sign, "Canvas/NewIslandCost").GetComponent<engine::Text>(), nullptr);
}

float Distance(const GameObject& a, const GameObject& b) {
    return engine::Vector3::Distance(a.transform().Position(), b.transform().Position());
}

// From the road: the exit, then the entry, then the spot inside, each nearer the building.
void ExpectWalkOrder(const GameObject& building, const GameObject& exit, const GameObject& entry,
                     const GameObject& inside) {
    // Both comparisons are strict and measure to the building's own position. Distances of 6, 4
    // and 2 for exit, entry and inside pass; 6, 4 and 4 fail the second check, since entry and
    // inside would be equally near.
    EXPECT_GT(Distance(exit, building), Distance(entry, building)) << building.Name();
    EXPECT_GT(Distance(entry, building), Distance(inside, building)) << building.Name();
}

TEST_F(BuildingsContractTest, RobbableHousesCarryTheirDoorAreasAndLockSign) {
    for (std::int32_t type : {0, 5}) {
        const std::vector<RobHouse*> houses = All<RobHouse>(Tile(type));
        // The count must be exact, as the next line takes the first house as the one to inspect.
        ASSERT_EQ(houses.size(), 1u) << type;
        const GameObject& house = houses[0]->gameObject();
        ExpectDoor(house);
        for (const char* name : {"HosePosEnter", "RobArea", "ExcitDoor"})
            ExpectArea(house, name, "RobHouse");
        ExpectLockSign(house);
        ExpectWalkOrder(house, At(house, "ExcitDoor"), At(house, "HosePosEnter"),
                        At(house, "RobArea"));
    }
}

TEST_F(BuildingsContractTest, TheHouseWithFurnitureIsTheTilesSecondChildWithItsPieces) {
    GameObject& tile = Tile(3);
    // Taken by index because the tile's first child bears the same name, IsLands_01, until it is
    // renamed, so the name alone doesn't tell the two apart.
    const GameObject& root = tile.transform().GetChild(1)->gameObject();
    EXPECT_EQ(root.Name(), "IsLands_01");
    ExpectArea(root, "HosePos", "PopHouse");
    ExpectArea(root, "ExcitDoor", "PopHouse");
    const GameObject& building = At(root, "House");
    const House* house = building.GetComponent<House>();
    ASSERT_NE(house, nullptr);
    ASSERT_GE(house->interactivityTrans.size(), 2u);
    EXPECT_TRUE(house->interactivityTrans[1]);
    ExpectDoor(building);
    ExpectLockSign(building);
    const engine::Transform& wall = *building.transform().Find("Wall");
    // Fatal, because the pieces are counted on below: the first one serves as the spot inside for
    // the walk order.
    ASSERT_GE(wall.ChildCount(), 5);
    // Covers every child of Wall, so an extra child without a Furniture component fails here. The
    // pieces start hidden.
    for (const engine::Transform* piece : wall.Children()) {
        EXPECT_NE(piece->gameObject().GetComponent<Furniture>(), nullptr);
        EXPECT_FALSE(piece->gameObject().ActiveSelf());
    }
    // The areas are children of the root, beside House, yet the distances are measured to House
    // itself.
    ExpectWalkOrder(building, At(root, "ExcitDoor"), At(root, "HosePos"),
                    wall.GetChild(0)->gameObject());
    // The glove's guide path once the content group has taken the tile's name.
    tile.transform().GetChild(0)->gameObject().SetName("Islands_4");
    // With the first child renamed, the path has to lead to the second one, which is where HosePos
    // lies.
    EXPECT_NE(tile.transform().Find("IsLands_01/HosePos"), nullptr);
}

TEST_F(BuildingsContractTest, TheFurnitureStoreHasItsThreeAreasAndTheDropPoint) {
    const std::vector<FurnitureStore*> stores = All<FurnitureStore>(Tile(1));
    ASSERT_EQ(stores.size(), 1u);
    const GameObject& building = stores[0]->gameObject();
    EXPECT_EQ(building.Name(), "House");
    ExpectDoor(building);
    // The store component sits on House, while its three areas are House's siblings, so the search
    // for them starts one level up.
    const GameObject& root = building.transform().Parent()->gameObject();
    for (const char* name : {"HosePos", "SellArea", "ExcitDoor"})
        ExpectArea(root, name, "PopStore");
    EXPECT_NE(root.transform().Find("House/Wall/Capsule"), nullptr);
    ExpectWalkOrder(building, At(root, "ExcitDoor"), At(root, "HosePos"), At(root, "SellArea"));
}

TEST_F(BuildingsContractTest, CarsStandThreeAncestorsBelowTheirTileWithTrunkAndDriverAreas) {
    for (std::int32_t type : {0, 4, 8}) {
        SCOPED_TRACE(type);
        GameObject& tile = Tile(type);
        const std::vector<Vehicle*> cars = All<Vehicle>(tile);
        ASSERT_EQ(cars.size(), 1u);
        const GameObject& car = cars[0]->gameObject();
        EXPECT_EQ(car.Name(), "Car");
        // The animator is not on the car's root but deeper, on Car/che.
        ExpectDoor(At(car, "Car/che"), true);
        for (const char* name : {"CarBehindBox", "CarDrive"}) {
            ExpectArea(car, name, "Pop");
            // Counts three parents up from the area. For Islands_2/Car/CarBehindBox these are Car,
            // Islands_2 and the tile, so an extra level in between would make the third parent
            // something other than the tile.
            const engine::Transform* third = At(car, name).transform().Parent()->Parent()->Parent();
            EXPECT_EQ(third, &tile.transform());
        }
    }
    EXPECT_NE(Tile(4).transform().Find("Islands_2/Car/CarBehindBox"), nullptr);
}

TEST_F(BuildingsContractTest, TheGarageHasItsAreasAndItsExitIsTheArrowsTarget) {
    const std::vector<Garage*> garages = All<Garage>(Tile(8));
    ASSERT_EQ(garages.size(), 1u);
    const GameObject& garage = garages[0]->gameObject();
    ExpectDoor(garage);
    for (const char* name : {"CarEnter", "CarEnterBox", "CarExcitrBox"})
        ExpectArea(garage, name, "CarKu");
    // The size is checked first so that slot 1 can be read on the next line.
    ASSERT_GE(garages[0]->interactivityTrans.size(), 2u);
    EXPECT_TRUE(garages[0]->interactivityTrans[1]);
    ExpectWalkOrder(garage, At(garage, "CarExcitrBox"), At(garage, "CarEnter"),
                    At(garage, "CarEnterBox"));
}

TEST_F(BuildingsContractTest, TheNightclubHasItsThreeAreasItsStoreDisplayAndViewpoint) {
    const std::vector<Nightclub*> clubs = All<Nightclub>(Tile(5));
    ASSERT_EQ(clubs.size(), 1u);
    const GameObject& club = clubs[0]->gameObject();
    for (const char* name : {"IsStartRe", "Cylinder", "GetMoneyBox"})
        ExpectArea(club, name, "PopYeZongHui");
    EXPECT_NE(At(club, "Canvas/Image/Text").GetComponent<engine::Text>(), nullptr);
    EXPECT_TRUE(clubs[0]->playerPosTrans);
    // The start line lies on the way from the road to the other two.
    EXPECT_GT(Distance(At(club, "IsStartRe"), club), Distance(At(club, "GetMoneyBox"), club));
}

TEST_F(BuildingsContractTest, EveryDoorLeafBlocksUntilItsBuildingOpensIt) {
    for (std::int32_t type : {0, 1, 3, 5, 8}) {
        GameObject& tile = Tile(type);
        // Asks for the base type, so the loop handles different kinds of building in one tile
        // alike.
        for (BaseBuilding* building : All<BaseBuilding>(tile)) {
            engine::Transform* door = building->transform().Find("Door");
            // A building without a child named Door has no leaf to check and is passed over.
            if (!door) continue;
            auto* solid = door->gameObject().GetComponent<engine::BoxCollider>();
            ASSERT_NE(solid, nullptr) << building->gameObject().Name();
            // Unlike the areas, the leaf must be solid: a trigger would not stop the player.
            EXPECT_FALSE(solid->isTrigger());
            auto* animator = building->gameObject().GetComponent<engine::Animator>();
            animator->SetBool("Open", true);
            // One step of 0.02 is all the leaf gets, so its collider has to follow the Open flag
            // within that single step, here and again when closing.
            world.Step(0.02f);
            EXPECT_FALSE(solid->enabled()) << building->gameObject().Name();
            animator->SetBool("Open", false);
            world.Step(0.02f);
            EXPECT_TRUE(solid->enabled()) << building->gameObject().Name();
        }
    }
}

TEST_F(BuildingsContractTest, TheNightclubPanelHasItsRowsAndCloseButtonAndStartsHidden) {
    // The panel is added to a bare object with a canvas, so it is checked without loading the game
    // scene.
    GameObject* hud = world.CreateObject("MainPanel");
    hud->AddComponent<engine::Canvas>();
    content::buildings::AddNightclubPanel(*hud);
    const GameObject& object = At(*hud, "YeZongHuiPanel");
    EXPECT_FALSE(object.ActiveSelf());
    const auto* panel = object.GetComponent<NightclubPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->closeBtn);
    for (const engine::Ref<GameObject>& row : {panel->capacityTrans, panel->earning_Speed}) {
        // Stops before an unset row is dereferenced in the lines below.
        ASSERT_TRUE(row);
        EXPECT_NE(At(*row, "Lv").GetComponent<engine::Text>(), nullptr);
        EXPECT_NE(At(*row, "LvFile").GetComponent<engine::Image>(), nullptr);
        EXPECT_NE(At(*row, "BuyBtn").GetComponent<engine::Button>(), nullptr);
        EXPECT_NE(At(*row, "BuyBtn/Text").GetComponent<engine::Text>(), nullptr);
    }
}

TEST_F(BuildingsContractTest, TheConfiguredFurnitureTemplatesAreFiveLootPieces) {
    const std::vector<std::string>& names = asset->gameMapEditor.furniture;
    ASSERT_GE(names.size(), 5u);
    for (const std::string& name : names) {
        // Checked before instantiating, so an unknown name is reported by name. The list may hold
        // more than five entries, and each of them is tested.
        ASSERT_TRUE(engine::World::HasTemplate(name)) << name;
        EXPECT_NE(world.Instantiate(name)->GetComponent<Furniture>(), nullptr) << name;
    }
}

TEST_F(BuildingsContractTest, TheNightclubsPickupStandsBesideItReadyToShowItself) {
    const std::vector<NightclubProp*> pickups = All<NightclubProp>(Tile(5));
    ASSERT_EQ(pickups.size(), 1u);
    const GameObject& pickup = pickups[0]->gameObject();
    EXPECT_TRUE(pickup.ActiveSelf()) << "it shows itself when the club is built";
    // The pickup has to be in the club's hierarchy, as the club is looked up through its parents.
    EXPECT_NE(pickup.GetComponentInParent<Nightclub>(), nullptr);
    EXPECT_NE(pickup.transform().Find("Sphere"), nullptr);
    const auto* trigger = pickup.GetComponent<engine::Collider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
}

}  // namespace
