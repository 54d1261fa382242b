// A tile's own start-up and upkeep: numbering and registration, a second tile on an occupied
// cell, the bounds a purchase widens, the pickups shown by tile number, the neighbour check,
// and the people kept around the player.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/physics/collider.h"
#include "npc/npc_move.h"
#include "player/player_event.h"
#include "world/world_fixture.h"

namespace {

using world_test::WorldFixture;

// Tests here place tiles by hand next to the one that Load brings, then run the world so that the
// tiles start, number themselves and register by position.
class IslandTileTest : public WorldFixture {
protected:
    // A restored tile at the position (it runs no plan).
    engine::GameObject& AddTile(engine::Vector3 position, const char* templateName = "WorldTile0") {
        engine::GameObject* tile = world.Instantiate(templateName, &MapRoot());
        // The flag and the position must both be set before the world runs again, since the tile
        // reads them when it starts.
        tile->GetComponent<IslandTile>()->restoredFromLayout = true;
        tile->transform().SetPosition(position);
        return *tile;
    }
    bool Shown(int islandID, const char* child) {
        return Tile(islandID).transform().Find(child)->gameObject().ActiveSelf();
    }
};

// The loaded tile has number 1, so the next two get 2 and 3 in the order they were added. The
// registry counts from zero, which puts tile 2 at index 1.
TEST_F(IslandTileTest, TilesTakeTheirNumberAndRegisterInTheOrderTheyStart) {
    Load();
    engine::GameObject& second = AddTile({0, 0, -20});
    engine::GameObject& third = AddTile({20, 0, 0});
    Run(0.1f);
    EXPECT_EQ(second.GetComponent<IslandTile>()->islandID, 2);
    EXPECT_EQ(third.GetComponent<IslandTile>()->islandID, 3);
    // The content group takes the tile's name.
    EXPECT_EQ(third.transform().GetChild(0)->gameObject().Name(), third.Name());
    const auto& mapPos = Vars().gameMapEditor.mapPos;
    ASSERT_EQ(mapPos.Count(), 3u);
    EXPECT_EQ(mapPos.At(1).second.get(), &second);
    EXPECT_EQ(mapPos.At(2).second.get(), &third);
}

TEST_F(IslandTileTest, ASecondTileOnAnOccupiedCellIsNotPlacedAndRecordsNothing) {
    Load();
    AddTile({0, 0, -20});
    engine::GameObject& twin = AddTile({0, 0, -20});
    Run(0.5f);
    EXPECT_EQ(Vars().gameMapEditor.mapPos.Count(), 2u);
    // A tile that is turned away keeps the number 0, and the count stays at 2, so later tiles are
    // not shifted by it.
    EXPECT_EQ(twin.GetComponent<IslandTile>()->islandID, 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "already stands"));
}

// Each purchase moves its own bound by 20, wherever the new tile lies. Left of tile 3 is x -20,
// already inside the bounds, yet the left bound goes from -20 to -40. Up leads to the first tile's
// cell and still raises the upper bound to 20.
TEST_F(IslandTileTest, EveryPurchaseWidensItsSideOfTheBoundsEvenInsideThem) {
    Load();
    AddTile({-20, 0, 0});
    AddTile({0, 0, -20});
    Run(0.5f);
    GameMapEditor& editor = Vars().gameMapEditor;
    ASSERT_TRUE(editor.mapWidth == engine::Vector2(-20, 0));
    // Left of (0, 0, -20), which is not the leftmost tile.
    engine::GameObject& left = Sign(3, "Left");
    Ctrl(3).PlaceNeighbour(left);
    EXPECT_TRUE(editor.mapWidth == engine::Vector2(-40, 0));
    EXPECT_TRUE(Tile(4).transform().Position() == engine::Vector3(-20, 0, -20));
    Ctrl(3).PlaceNeighbour(Sign(3, "Up"));
    Ctrl(3).PlaceNeighbour(Sign(3, "Right"));
    Ctrl(3).PlaceNeighbour(Sign(3, "Down"));
    EXPECT_TRUE(editor.mapWidth == engine::Vector2(-40, 20));
    EXPECT_TRUE(editor.mapHeight == engine::Vector2(-40, 20));
}

// Besides its own pickup, a tile must show none of the others in the list, so a pickup on the
// wrong tile fails too. The same table is checked with everything owned, when the pickups must be
// gone and the bat is in the hand.
TEST_F(IslandTileTest, EachToolWaitsOnItsTileUntilItIsOwned) {
    struct Case {
        int islandID;
        const char* pickup;
    };
    const Case cases[] = {
        {1, "EquireMentShow"}, {3, "Crowbar"}, {4, "BoxingGlove"}, {6, "Hun"}, {13, "CarKey"}};
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "not owned");
        authored.playerBag.cudgel = authored.playerBag.crowbar = owned;
        authored.playerBag.boxingGlove = authored.playerBag.pistol = owned;
        authored.playerBag.carKey = owned;
        // The world is rebuilt inside the test because the bag has to be in place before the scene
        // starts. The case is chosen first, then the scene is loaded from it.
        TearDown();
        SetUp();
        GameManager& gm = StartScene();
        engine::GameObject* player = world.CreateObject("Player");
        auto* events = player->AddComponent<PlayerEvent>();
        events->handBat = world.CreateObject("Bat", &player->transform());
        // Hidden at first, so that an active bat later can only mean that the owned cudgel was
        // noticed.
        events->handBat->SetActive(false);
        gm.player = player;
        // Twelve tiles join the first one, which makes 13, the highest number in the table. They
        // stand 20 apart at z 100, so no two share a cell and each gets its number.
        for (int i = 2; i <= 13; ++i)
            AddTile({20.0f * static_cast<float>(i), 0, 100});
        Run(1);
        for (const Case& c : cases) {
            EXPECT_EQ(Shown(c.islandID, c.pickup), !owned) << c.pickup;
            for (const char* other : world_test::kPickups) {
                // Compared as a string_view so that the text decides; two char pointers would
                // compare addresses.
                if (other == std::string_view(c.pickup)) continue;
                EXPECT_FALSE(Shown(c.islandID, other)) << other;
            }
        }
        EXPECT_FALSE(Shown(5, "ShoppingLogo"));
        EXPECT_EQ(events->handBat->ActiveSelf(), owned);
    }
}

// Tile 2 lies 20 below tile 1 in z, so the Down sign of tile 1 and the Up sign of tile 2 face each
// other, and both have to go.
TEST_F(IslandTileTest, TheNeighbourCheckRemovesFacingSignsOnBothSides) {
    Load();
    AddTile({0, 0, -20});
    Run(0.5f);
    for (int id : {1, 2}) {
        for (const char* side : {"Left", "Right", "Up", "Down"})
            Sign(id, side).SetActive(true);
    }
    // References are taken before the check because they turn false once their object is
    // destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> down = &Sign(1, "Down");
    engine::Ref<engine::GameObject> up = &Sign(2, "Up");
    Ctrl(1).JudgeAreaAround();
    // The tile's own sign goes first and the neighbour's a little later, so the two runs catch the
    // moment in between.
    Run(0.05f);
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
    GameService<GameManager>(world)->mapInit->ApplyTileChange();
    EXPECT_TRUE(Vars().gameMapEditor.mapInfo.starts_with("2|0_0_0|True|True|True|False/"))
        << Vars().gameMapEditor.mapInfo;
}

// Calls the trigger handlers of tile 1 directly with one of two colliders. They differ in the tag
// of their object, and only the one tagged Player brings people.
class TilePeopleTest : public IslandTileTest {
protected:
    void SetUp() override {
        IslandTileTest::SetUp();
        // The person is a bare object with an NPCMove, registered before the scene is loaded.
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
    int ActivePeople() {
        int n = 0;
        // An empty reference is skipped before its object is asked for, and a person who is
        // switched off does not count.
        for (const auto& person : Ctrl(1).spawnedPeople)
            n += person && person->ActiveSelf();
        return n;
    }
    // A fall: the person leaves the tile's list and goes back to the pool.
    void Fall() {
        // The pointer is taken out before the erase, which destroys the list's own reference. The
        // list must not be empty when this is called.
        engine::GameObject* person = Ctrl(1).spawnedPeople.front().get();
        Ctrl(1).spawnedPeople.erase(Ctrl(1).spawnedPeople.begin());
        GameService<SceneItemManager>(world)->AddPool(person);
    }

    engine::Collider* playerCollider = nullptr;
    engine::Collider* otherCollider = nullptr;
};

TEST_F(TilePeopleTest, ThePlayerArrivingBringsFourPeopleToTheSpawnPoints) {
    Ctrl(1).OnTriggerEnter(*otherCollider);
    EXPECT_TRUE(Ctrl(1).spawnedPeople.empty());
    Ctrl(1).OnTriggerEnter(*playerCollider);
    ASSERT_EQ(ActivePeople(), 4);
    for (const auto& person : Ctrl(1).spawnedPeople) {
        EXPECT_EQ(person->GetComponent<TileResident>()->landCtrl.get(), &Ctrl(1));
        // No step runs between the arrival and this check, so the people have not moved and their
        // positions can be compared exactly.
        const engine::Vector3 at = person->transform().Position();
        EXPECT_TRUE(
            std::any_of(Ctrl(1).personSpawnPoints.begin(), Ctrl(1).personSpawnPoints.end(),
                        [&](const auto& spot) { return spot->transform().Position() == at; }));
    }
}

// Two falls leave two people, and a single wait just over five seconds must bring back both.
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
    // Copied, because leaving empties the tile's own list and the test still needs the people to
    // see that they were switched off.
    const std::vector<engine::Ref<engine::GameObject>> first = Ctrl(1).spawnedPeople;
    Ctrl(1).OnTriggerExit(*playerCollider);
    EXPECT_TRUE(Ctrl(1).spawnedPeople.empty());
    for (const auto& person : first)
        EXPECT_FALSE(person->ActiveSelf());
    // One second is less than the five-second wait, so the routine from the first visit is still
    // there when the player returns.
    Run(1);
    // Two top-up routines now run; neither takes the count past four.
    Ctrl(1).OnTriggerEnter(*playerCollider);
    for (int i = 0; i < 3; ++i) {
        Fall();
        Run(5.1f);
        EXPECT_EQ(ActivePeople(), 4);
        // The list size is checked besides the active count, since an extra entry that is empty or
        // switched off would not show in ActivePeople.
        EXPECT_EQ(Ctrl(1).spawnedPeople.size(), 4u);
    }
}

}  // namespace
