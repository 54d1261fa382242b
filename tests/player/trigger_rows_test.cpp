// The trigger hub's enter and leave rows, seen from outside: the message each building gets,
// whether the game pauses, and what the HUD is told, for every tool, level and tile number.
#include <gtest/gtest.h>

#include <functional>

#include "game/other_hold.h"
#include "player/hub_fixture.h"
#include "support/log_watch.h"
#include "world/island_tile.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Builds triggers by tag and name, hands them straight to the hub's enter, exit and stay
// callbacks, and compares three logs with what is expected: the messages buildings got, the HUD
// calls and the spoken lines. Beside the logs, the tests read the manager's holds to see whether
// the game pauses, and the interaction point and animator to see whether an action began. Tables
// of cases share one world, so their loops end the last interaction and clear the logs before the
// next trigger is entered.
struct Bag {
    bool owned = true;
    int level = 1;
};

// BuildTile points the three colliders at the tile it has just built. Earlier tiles stay in the
// world with objects of the same names, so a test must go through these pointers and not look the
// parts up by name.
class TriggerRowsTest : public HubFixture {
protected:
    // A tile numbered `islandID` holding a car (tile, group, car, trigger) and a house with
    // furniture (tile, building root, trigger, with the building "House" beside it).
    void BuildTile(int islandID) {
        engine::GameObject* tile = world.CreateObject("Tile");
        auto* tileCtrl = tile->AddComponent<IslandTile>();
        // The gates need just the tile's number, which they read even though the component is
        // switched off.
        tileCtrl->SetEnabled(false);
        tileCtrl->islandID = islandID;
        engine::GameObject* group = world.CreateObject("Islands_2", &tile->transform());
        engine::GameObject* car = Building("Car", group);
        trunk = &Trigger(car, "Pop", "CarBehindBox");
        door = &Trigger(car, "Pop", "CarDrive");
        engine::GameObject* houseRoot = world.CreateObject("IsLands_01", &tile->transform());
        // The house is a sibling of its trigger, whereas the car is the parent of its two. The
        // message must therefore reach "House" and not the root the trigger hangs under.
        Building("House", houseRoot);
        housePos = &Trigger(houseRoot, "PopHouse", "HosePos");
    }

    engine::Collider* trunk = nullptr;
    engine::Collider* door = nullptr;
    engine::Collider* housePos = nullptr;
};

TEST_F(TriggerRowsTest, ToolsAndTheirLevelsByTileNumberGateTheCarAndTheHouse) {
    // The order matters: the value indexes kAnimateEvent and kNeeds below.
    enum class Target { Trunk, Door, House };
    struct Case {
        Target target;
        Bag bag;
        int tile;
        const char* message;  // nullptr: none
        const char* tip;      // nullptr: none
    };
    // The rows sit on both sides of each step in the needed level. For the crowbar, level 1 is
    // enough on tile 5, tiles 6 to 11 ask for 5, tiles 12 to 15 for 8, and tile 16 onwards for 10.
    // The glove differs in asking for 7 from tile 12. A tool that is not owned is refused before
    // its level counts: at level 10 the tip still shows the icon without a level text.
    const Case cases[] = {
        {Target::Trunk, {false, 10}, 3, nullptr, "tip(icon_crowbar,)"},
        {Target::Trunk, {true, 1}, 5, "Car:PlayerArrive(CarBehindBox)", nullptr},
        {Target::Trunk, {true, 4}, 6, nullptr, "tip(icon_crowbar,Crowbar level 5)"},
        {Target::Trunk, {true, 5}, 11, "Car:PlayerArrive(CarBehindBox)", nullptr},
        {Target::Trunk, {true, 5}, 12, nullptr, "tip(icon_crowbar,Crowbar level 8)"},
        {Target::Trunk, {true, 8}, 15, "Car:PlayerArrive(CarBehindBox)", nullptr},
        {Target::Trunk, {true, 9}, 16, nullptr, "tip(icon_crowbar,Crowbar level 10)"},
        {Target::Trunk, {true, 10}, 27, "Car:PlayerArrive(CarBehindBox)", nullptr},
        {Target::Door, {false, 10}, 1, nullptr, "tip(icon_carKey,)"},
        {Target::Door, {true, 1}, 5, "Car:PlayerDrive(CarDrive)", nullptr},
        {Target::Door, {true, 4}, 11, nullptr, "tip(icon_carKey,Car key level 5)"},
        {Target::Door, {true, 7}, 12, nullptr, "tip(icon_carKey,Car key level 8)"},
        {Target::Door, {true, 9}, 16, nullptr, "tip(icon_carKey,Car key level 10)"},
        {Target::Door, {true, 10}, 16, "Car:PlayerDrive(CarDrive)", nullptr},
        {Target::House, {false, 10}, 4, nullptr, "tip(icon_boxingGlove,)"},
        {Target::House, {true, 1}, 4, "House:PlayerArrive(HosePos)", nullptr},
        {Target::House, {true, 4}, 6, nullptr, "tip(icon_boxingGlove,Glove level 5)"},
        {Target::House, {true, 6}, 12, nullptr, "tip(icon_boxingGlove,Glove level 7)"},
        {Target::House, {true, 7}, 15, "House:PlayerArrive(HosePos)", nullptr},
        {Target::House, {true, 7}, 16, nullptr, "tip(icon_boxingGlove,Glove level 10)"},
    };
    const int kAnimateEvent[] = {2, 3, 3};
    const char* const kNeeds[] = {"Needs the crowbar", "Needs the car key", "Needs the glove"};
    for (const Case& c : cases) {
        BuildTile(c.tile);
        // The three tools get the same state, so a gate that checked the wrong tool shows up in
        // the icon and text of the tip.
        SetProgress([&](Progress& p) {
            p.bag.crowbar = p.bag.carKey = p.bag.boxingGlove = c.bag.owned;
            p.bag.crowbarLV = p.bag.carKeyLV = p.bag.boxingGloveLV = c.bag.level;
        });
        Vars().publicResSprite = {"icon_crowbar", "icon_boxingGlove", "", "icon_carKey", "", ""};
        // An accepted row leaves the game paused. Without this, the refused row after it would
        // find that hold and fail its check that nothing pauses.
        events->EndInteraction();
        // Read after EndInteraction, because a refused trigger has to leave the point exactly as
        // it stood just before the entry.
        const GameObject* pointBefore = events->InteractionPoint();
        // Zero is what a refused row expects, so the pose of the row before must not linger.
        animator->SetInteger("AnimateEvent", 0);
        records.clear();
        hud.clear();
        said.clear();
        engine::Collider& trigger = *(c.target == Target::Trunk  ? trunk
                                      : c.target == Target::Door ? door
                                                                 : housePos);
        events->OnTriggerEnter(trigger);

        const std::string where = trigger.gameObject().Name() + " on tile " +
                                  std::to_string(c.tile) + " at level " +
                                  std::to_string(c.bag.level);
        EXPECT_EQ(records, c.message ? Records{c.message} : Records{}) << where;
        EXPECT_EQ(hud, c.tip ? Records{c.tip} : Records{}) << where;
        // The spoken line belongs to a missing tool alone; a tool of too low a level gets the tip
        // and no words.
        EXPECT_EQ(said, c.bag.owned ? Records{} : Records{kNeeds[static_cast<int>(c.target)]})
            << where;
        EXPECT_EQ(manager->holds.Any(), c.message != nullptr) << where;
        EXPECT_EQ(events->InteractionPoint(), c.message ? &trigger.gameObject() : pointBefore)
            << where;
        EXPECT_EQ(animator->GetInteger("AnimateEvent"),
                  c.message ? kAnimateEvent[static_cast<int>(c.target)] : 0)
            << where;
    }
}

TEST_F(TriggerRowsTest, GarageHousesStoreAndNightclubGetTheirMessages) {
    struct Case {
        const char* tag;
        const char* name;
        std::function<void()> setUp;
        Records expected;
        bool pauses = false;
    };
    // The loop does not put back what a setUp changes, so a row should ask for the state it needs,
    // as the first one does by stopping any driving. The two "CarEnterBox" rows differ in nothing
    // but driving: on foot the garage hears nothing, at the wheel it gets PlayerArrive.
    const Case cases[] = {
        {"CarKu", "CarEnterBox", [this] { ctrl->StopDriving(); }, {}},
        {"CarKu",
         "CarEnterBox",
         [this] { ctrl->StartDriving(*player); },
         {"Building:PlayerArrive()"}},
        {"CarKu", "CarExcitrBox", [] {}, {"Building:PlayerExcitDoor()"}},
        {"CarKu", "CarEnter", [] {}, {"Building:PlayerEnterDoor()"}},
        {"RobHouse",
         "HosePosEnter",
         [this] { SetProgress([](Progress& p) { p.bag.pistol = true; }); },
         {"Building:PlayerEnterDoor()"}},
        {"RobHouse", "ExcitDoor", [] {}, {"Building:PlayerExcitDoor()"}},
        {"RobHouse", "RobArea", [] {}, {"Building:PlayerArrive()"}, true},
        {"PopHouse", "ExcitDoor", [] {}, {"House:PlayerExcitDoor()"}},
        {"PopStore", "HosePos", [] {}, {"House:PlayerArrive(HosePos)"}},
        {"PopStore", "ExcitDoor", [] {}, {"House:PlayerExcitDoor()"}},
        {"PopYeZongHui", "IsStartRe", [] {}, {"Building:YeZongHuiStart(IsStartRe)"}},
        {"PopYeZongHui", "Cylinder", [] {}, {"Building:YeZongHuiUpload(Cylinder)"}},
    };
    for (const Case& c : cases) {
        engine::GameObject* building = Building("Building");
        // With a "House" beside the trigger, the name in the record tells who was addressed: the
        // PopHouse and PopStore rows go to the child, the others to the building itself.
        Building("House", building);
        engine::Collider& trigger = Trigger(building, c.tag, c.name);
        c.setUp();
        events->EndInteraction();
        // Comes after setUp, so a message caused by the preparation does not count as the
        // trigger's.
        records.clear();
        events->OnTriggerEnter(trigger);
        EXPECT_EQ(records, c.expected) << c.tag << " " << c.name;
        EXPECT_EQ(manager->holds.Any(), c.pauses) << c.tag << " " << c.name;
    }
}

TEST_F(TriggerRowsTest, ThePistolDoorSetsTheBreakInPoseOrShowsThePistolsIcon) {
    Vars().publicResSprite.pistol = "icon_hut";
    engine::Collider& trigger = Trigger(Building("RobHouse"), "RobHouse", "HosePosEnter");
    events->OnTriggerEnter(trigger);
    EXPECT_EQ(hud, Records{"tip(icon_hut,)"});
    EXPECT_EQ(said, Records{"Needs the pistol"});
    EXPECT_TRUE(records.empty());
    // Leaving the door takes its tip away, so the icon cannot stay on the screen.
    hud.clear();
    events->OnTriggerExit(trigger);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(hud, (Records{"hideIcon", "hideTip"}));

    SetProgress([&](Progress& p) { p.bag.pistol = true; });
    events->OnTriggerEnter(trigger);
    // With the pistol the same door sets a pose but takes no hold, so the game goes on.
    EXPECT_EQ(animator->GetInteger("AnimateEvent"), 6);
    EXPECT_FALSE(manager->holds.Any());
}

TEST_F(TriggerRowsTest, WhileDrivingOtherCarsAreLeftAloneAndNothingPauses) {
    // On tile 1 owning the tool is enough, as the next test shows for the trunk, so a level gate
    // cannot be what keeps the logs empty here.
    BuildTile(1);
    auto own = [this](bool owned) {
        SetProgress([owned](Progress& p) { p.bag.crowbar = p.bag.carKey = owned; });
    };
    own(false);
    // The car being driven is a new one, not the car on the tile.
    ctrl->StartDriving(*world.CreateObject("Car"));
    for (engine::Collider* trigger : {trunk, door}) {
        events->OnTriggerEnter(*trigger);
        own(true);
        events->OnTriggerEnter(*trigger);
    }
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(hud.empty()) << "not even the tip of a missing tool";
    EXPECT_FALSE(manager->holds.Any());
    EXPECT_EQ(events->InteractionPoint(), nullptr);
}

TEST_F(TriggerRowsTest, OpeningTheCarStandsOnTheTriggerFacingTheCarHeadingOnly) {
    BuildTile(1);
    SetProgress([&](Progress& p) { p.bag.crowbar = true; });
    engine::Transform& car = *trunk->transform().Parent();
    car.SetPosition({13, 0, 7});
    // Puts the trigger at (10, 0.5, 7) in the world, 3 to the side of the car and half a unit
    // above its origin.
    trunk->transform().SetLocalPosition({-3, 0.5f, 0});
    player->transform().SetPosition({0, 0.2f, 0});
    player->transform().SetEulerAngles({0, 200, 0});
    events->OnTriggerEnter(*trunk);
    // x and z come from the trigger, while the height stays the player's own 0.2 and not the
    // trigger's 0.5.
    EXPECT_EQ(player->transform().Position(), Vector3(10, 0.2f, 7));
    // From the trigger the car lies along +x, which is a heading of 90. The height difference adds
    // no pitch.
    EXPECT_EQ(player->transform().EulerAngles(), Vector3(0, 90, 0));
}

TEST_F(TriggerRowsTest, AGateWithoutATileBelowLogsAndOpensNothing) {
    // With the crowbar owned, a missing tool cannot be the reason why nothing opens.
    SetProgress([&](Progress& p) { p.bag.crowbar = true; });
    engine::Collider& loose = Trigger(Building("Car"), "Pop", "CarBehindBox");
    test_log::ExpectError("trigger 'CarBehindBox' stands on no island tile");
    events->OnTriggerEnter(loose);
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(manager->holds.Any());
}

TEST_F(TriggerRowsTest, LeavingHidesTheTipsOfTheAreasThatShowThem) {
    struct Case {
        const char* tag;
        const char* name;
        int lv;
        Records expected;
    };
    const Records hidden{"hideIcon", "hideTip"};
    // The two boards are told apart by name and depend on the player's level: ReinforcedBoard
    // hides its tip at 3 but not at 4, DressBoard at 5 but not at 6. They hide the tip alone,
    // without the icon.
    const Case cases[] = {
        {"Pop", "CarBehindBox", 1, hidden},      {"Pop", "CarDrive", 1, hidden},
        {"PopHouse", "HosePos", 1, hidden},      {"PopStore", "HosePos", 1, hidden},
        {"RobHouse", "HosePosEnter", 1, hidden}, {"PopHouse", "ExcitDoor", 1, {}},
        {"RobHouse", "RobArea", 1, {}},          {"Untagged", "ReinforcedBoard", 3, {"hideTip"}},
        {"Untagged", "ReinforcedBoard", 4, {}},  {"Untagged", "DressBoard", 5, {"hideTip"}},
        {"Untagged", "DressBoard", 6, {}},
    };
    for (const Case& c : cases) {
        SetProgress([&](Progress& p) { p.attributes.lv = c.lv; });
        hud.clear();
        // No entry comes first: the leave row acts on tag, name and level, and needs no building
        // above the trigger.
        events->OnTriggerExit(Trigger(nullptr, c.tag, c.name));
        EXPECT_EQ(hud, c.expected) << c.tag << " " << c.name << " " << c.lv;
    }
}

TEST_F(TriggerRowsTest, TheSellingAreaSellsWhatIsCarriedIntoTheStoresDropPoint) {
    engine::World::RegisterTemplate("TestSofa", [](GameObject&) {});
    Vars().gameMapEditor.furniture = {"TestSofa"};
    engine::GameObject* store = Building("Store");
    engine::GameObject* house = world.CreateObject("House", &store->transform());
    engine::GameObject* wall = world.CreateObject("Wall", &house->transform());
    engine::Collider& area = Trigger(store, "PopStore", "SellArea");

    events->OnTriggerEnter(area);  // nothing carried: nothing to sell
    EXPECT_TRUE(events->sellingFurniture);
    events->OnTriggerExit(area);
    EXPECT_FALSE(events->sellingFurniture);

    SetProgress([&](Progress& p) { p.bag.furnitureCount = 2; });
    // The path starts at the store, the parent of the area, so House and Wall exist here and just
    // the last part is missing.
    test_log::ExpectError("selling area 'SellArea' has no \"House/Wall/Capsule\"");
    events->OnTriggerEnter(area);  // no drop point: logged, nothing sold
    EXPECT_EQ(Carried().furnitureCount, 2);
    events->OnTriggerExit(area);

    // Added after the failed entry: the drop point is looked up anew on entering, so the area need
    // not be rebuilt.
    world.CreateObject("Capsule", &wall->transform());
    events->OnTriggerEnter(area);
    // No frame is stepped between entry and check, so the drop from 2 to 1 happens inside the
    // enter call.
    EXPECT_EQ(Carried().furnitureCount, 1) << "the first piece leaves at once";
}

TEST_F(TriggerRowsTest, StandingAtTheNightclubsCounterCollectsOnlyWhileNotPaused) {
    engine::Collider& counter = Trigger(Building("Club"), "PopYeZongHui", "GetMoneyBox");
    events->OnTriggerStay(counter);
    // Placed between the two stays, so the single record expected below is the one from the first.
    OtherHold other(*manager);
    events->OnTriggerStay(counter);
    EXPECT_EQ(records, Records{"Club:GetMoneyStay()"});
}

}  // namespace
