// A tile's own start-up and upkeep: numbering and registration, a second tile on an occupied
// cell, the bounds a purchase widens, the pickups shown by tile number, the neighbour check,
// and the people kept around the player.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/scene_item_manager.h"
#include "engine/physics/collider.h"
#include "npc/npc_move.h"
#include "player/player_event.h"
#include "world/world_fixture.h"

namespace {

using world_test::WorldFixture;

// Adds tiles to a map that already holds the starting tile, number 1. A tile gets its number and
// its place in the record when it starts, during a world step and not on creation, so tests add
// tiles, run a moment and then address them by number.
class IsLandCtrlTest : public WorldFixture {
protected:
    // A restored tile at the position (it runs no plan).
    engine::GameObject& AddTile(engine::Vector3 position, const char* templateName = "WorldTile0") {
        engine::GameObject* tile = world.Instantiate(templateName, &MapRoot());
        // The flag and the position must be set before the next step: the tile starts there and
        // takes its cell from where it stands.
        tile->GetComponent<IsLandCtrl>()->isInitIsLand = true;
        tile->transform().SetPosition(position);
        return *tile;
    }
    // Looks at the child's own flag, whatever its parents' state. The child must exist, since the
    // result of Find is used unchecked.
    bool Shown(int islandID, const char* child) {
        return Tile(islandID).transform().Find(child)->gameObject().ActiveSelf();
    }
};

// mapPos keeps the order of registration: the starting tile first, then the two added ones in the
// order they were created.
TEST_F(IsLandCtrlTest, TilesTakeTheirNumberAndRegisterInTheOrderTheyStart) {
    Load();
    engine::GameObject& second = AddTile({0, 0, -20});
    engine::GameObject& third = AddTile({20, 0, 0});
    Run(0.1f);
    EXPECT_EQ(second.GetComponent<IsLandCtrl>()->islandID, 2);
    EXPECT_EQ(third.GetComponent<IsLandCtrl>()->islandID, 3);
    // The content group takes the tile's name.
    EXPECT_EQ(third.transform().GetChild(0)->gameObject().Name(), third.Name());
    const auto& mapPos = Vars().gameMapEditor.mapPos;
    ASSERT_EQ(mapPos.Count(), 3u);
    EXPECT_EQ((mapPos.begin() + 1)->second.get(), &second);
    EXPECT_EQ((mapPos.begin() + 2)->second.get(), &third);
}

TEST_F(IsLandCtrlTest, ASecondTileOnAnOccupiedCellIsNotPlacedAndRecordsNothing) {
    Load();
    AddTile({0, 0, -20});
    engine::GameObject& twin = AddTile({0, 0, -20});
    Run(0.5f);
    EXPECT_EQ(Vars().gameMapEditor.mapPos.Count(), 2u);
    // The number stays 0 because the twin is turned away before it takes one; the count of 2 is
    // the starting tile and the first of the pair.
    EXPECT_EQ(twin.GetComponent<IsLandCtrl>()->islandID, 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "already stands"));
}

// The bounds follow the side that was bought, not the new tile's position. Buying left of (0, 0,
// -20) places a tile at x = -20, where the map already reaches, and still moves the lower x bound
// from -20 to -40.
TEST_F(IsLandCtrlTest, EveryPurchaseWidensItsSideOfTheBoundsEvenInsideThem) {
    Load();
    AddTile({-20, 0, 0});
    AddTile({0, 0, -20});
    Run(0.5f);
    GameMapEditor& editor = Vars().gameMapEditor;
    ASSERT_TRUE(editor.mapWeidth == engine::Vector2(-20, 0));
    // Left of (0, 0, -20), which is not the leftmost tile.
    engine::GameObject& left = Sign(3, "Left");
    Ctrl(3).InstateNewIsLand(left);
    EXPECT_TRUE(editor.mapWeidth == engine::Vector2(-40, 0));
    EXPECT_TRUE(Tile(4).transform().Position() == engine::Vector3(-20, 0, -20));
    // The cell above tile 3 is that of the starting tile, yet the upper height bound still moves
    // to 20. No step runs between these calls, so the bounds change within the purchase itself.
    Ctrl(3).InstateNewIsLand(Sign(3, "Up"));
    Ctrl(3).InstateNewIsLand(Sign(3, "Right"));
    Ctrl(3).InstateNewIsLand(Sign(3, "Down"));
    EXPECT_TRUE(editor.mapWeidth == engine::Vector2(-40, 20));
    EXPECT_TRUE(editor.mapHeight == engine::Vector2(-40, 20));
}

// The number is the tile on which the pickup waits. Thirteen tiles are needed to reach the last
// one, the car key.
TEST_F(IsLandCtrlTest, EachToolWaitsOnItsTileUntilItIsOwned) {
    struct Case {
        int islandID;
        const char* pickup;
    };
    const Case cases[] = {
        {1, "EquireMentShow"}, {3, "Crowbar"}, {4, "BoxingGlove"}, {6, "Hun"}, {13, "CarKey"}};
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "not owned");
        authored.playerBag.cudgel = authored.playerBag.crowbar = owned;
        authored.playerBag.boxingGlove = authored.playerBag.hun = owned;
        authored.playerBag.carKey = owned;
        // The fixture is rebuilt inside the loop so that the new world starts with the owned flags
        // just set; the world made before the test body does not have them.
        TearDown();
        SetUp();
        GameManager& gm = StartScene();
        engine::GameObject* player = world.CreateObject("Player");
        auto* events = player->AddComponent<PlayerEvent>();
        events->handsEquirement = world.CreateObject("Bat", &player->transform());
        // Off at first, so that the last check shows the bat being put in the player's hand when
        // it is owned.
        events->handsEquirement->SetActive(false);
        gm.player = player;
        // Twelve more tiles, at x = 40 to 260 in steps of 20, on a row away from the starting
        // tile, so that no two share a cell and the numbers run to 13.
        for (int i = 2; i <= 13; ++i)
            AddTile({20.0f * static_cast<float>(i), 0, 100});
        Run(1);
        for (const Case& c : cases) {
            EXPECT_EQ(Shown(c.islandID, c.pickup), !owned) << c.pickup;
            for (const char* other : world_test::kPickups) {
                // Compared as text, because two pointers to equal names need not be the same.
                if (other == std::string_view(c.pickup)) continue;
                EXPECT_FALSE(Shown(c.islandID, other)) << other;
            }
        }
        EXPECT_FALSE(Shown(5, "ShoppingLogo"));
        EXPECT_EQ(events->handsEquirement->ActiveSelf(), owned);
    }
}

// Tile 2 lies below tile 1, so Down of the first and Up of the second face each other. The signs
// are turned on beforehand, and the rest staying shows that just this pair goes.
TEST_F(IsLandCtrlTest, TheNeighbourCheckRemovesFacingSignsOnBothSides) {
    Load();
    AddTile({0, 0, -20});
    Run(0.5f);
    for (int id : {1, 2}) {
        for (const char* side : {"Left", "Right", "Up", "Down"})
            Sign(id, side).SetActive(true);
    }
    // Refs turn false once their object is destroyed, so they can be tested after the removal,
    // where a plain pointer would dangle.
    engine::Ref<engine::GameObject> down = &Sign(1, "Down");
    engine::Ref<engine::GameObject> up = &Sign(2, "Up");
    Ctrl(1).JudgeAreaAround();
    Run(0.05f);
    // The tile's own sign goes first and the neighbour's a little later: at 0.05 s one is gone, at
    // 0.15 s both.
    EXPECT_FALSE(down);
    EXPECT_TRUE(up);
    Run(0.1f);
    EXPECT_FALSE(up);
    // Signs that face open sea stay.
    for (const char* side : {"Left", "Right", "Up"})
        EXPECT_TRUE(Tile(1).transform().Find(side)) << side;
    for (const char* side : {"Left", "Right", "Down"})
        EXPECT_TRUE(Tile(2).transform().Find(side))
            << side;  // The layout is still recorded, the removed sign as hidden.
    GameManager::ExistingInstance()->mapInit->SetIsLandChange();
    EXPECT_TRUE(Vars().gameMapEditor.mapInfo.starts_with("2|0_0_0|True|True|True|False/"))
        << Vars().gameMapEditor.mapInfo;
}

// Calls the trigger methods directly, with one collider tagged Player and one tagged Npc, so
// arrival and departure need no physics. The person template is registered before the scene loads
// and thus before a tile can ask for people.
class TilePeopleTest : public IsLandCtrlTest {
protected:
    void SetUp() override {
        IsLandCtrlTest::SetUp();
        engine::World::RegisterTemplate(
            "TestPerson", [](engine::GameObject& root) { root.AddComponent<NPCMove>(); });
        Load();
        engine::GameObject* player = world.CreateObject("Player");
        player->SetTag("Player");
        playerCollider = player->AddComponent<engine::CapsuleCollider>();
        engine::GameObject* stranger = world.CreateObject("Stranger");
        stranger->SetTag("Npc");
        otherCollider = stranger->AddComponent<engine::CapsuleCollider>();
    }
    // Skips entries whose object was destroyed or switched off, so the count can be lower than the
    // list's size.
    int ActivePeople() {
        int n = 0;
        for (const auto& person : Ctrl(1).enemptyList)
            n += person && person->ActiveSelf();
        return n;
    }
    // A fall: the person leaves the tile's list and goes back to the pool.
    void Fall() {
        // The pointer is taken before the erase, which drops the list's own reference. The list
        // must not be empty here.
        engine::GameObject* person = Ctrl(1).enemptyList.front().get();
        Ctrl(1).enemptyList.erase(Ctrl(1).enemptyList.begin());
        SceneItemManager::Instance()->AddPool(person);
    }

    engine::Collider* playerCollider = nullptr;
    engine::Collider* otherCollider = nullptr;
};

// The stranger comes first to show that the tag decides. The four people appear within the
// player's call, without a step, and two of them may share a spawn point.
TEST_F(TilePeopleTest, ThePlayerArrivingBringsFourPeopleToTheSpawnPoints) {
    Ctrl(1).OnTriggerEnter(*otherCollider);
    EXPECT_TRUE(Ctrl(1).enemptyList.empty());
    Ctrl(1).OnTriggerEnter(*playerCollider);
    ASSERT_EQ(ActivePeople(), 4);
    for (const auto& person : Ctrl(1).enemptyList) {
        EXPECT_EQ(person->GetComponent<NPCMove>()->landCtrl.get(), &Ctrl(1));
        const engine::Vector3 at = person->transform().Position();
        EXPECT_TRUE(
            std::any_of(Ctrl(1).enemtyBornPos.begin(), Ctrl(1).enemtyBornPos.end(),
                        [&](const auto& spot) { return spot->transform().Position() == at; }));
    }
}

TEST_F(TilePeopleTest, AFallenPersonIsReplacedWithinFiveSeconds) {
    Ctrl(1).OnTriggerEnter(*playerCollider);
    Fall();
    Fall();
    EXPECT_EQ(ActivePeople(), 2);
    Run(5.1f);
    EXPECT_EQ(ActivePeople(), 4);
}

TEST_F(TilePeopleTest, LeavingHandsEveryoneBackAndReturningQuicklyStillKeepsFour) {
    Ctrl(1).OnTriggerEnter(*playerCollider);
    // A copy, because leaving empties the tile's list and the people could not be checked
    // afterwards.
    const std::vector<engine::Ref<engine::GameObject>> first = Ctrl(1).enemptyList;
    Ctrl(1).OnTriggerExit(*playerCollider);
    EXPECT_TRUE(Ctrl(1).enemptyList.empty());
    for (const auto& person : first)
        EXPECT_FALSE(person->ActiveSelf());
    // Shorter than the five-second wait, so the first routine is still alive when the player comes
    // back.
    Run(1);
    // Two top-up routines now run; neither takes the count past four.
    Ctrl(1).OnTriggerEnter(*playerCollider);
    for (int i = 0; i < 3; ++i) {
        Fall();
        Run(5.1f);
        EXPECT_EQ(ActivePeople(), 4);
        // The size is checked too, so that fallen people do not linger in the list as dead
        // entries.
        EXPECT_EQ(Ctrl(1).enemptyList.size(), 4u);
    }
}

}  // namespace
