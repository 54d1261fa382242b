// The island world's side of the content contract: every tile template and the game scene's
// map carry the tags, names and child paths the world code looks up, and every tile keeps the
// layout rule: solid props stay off the roads, and each sign stands on island ground at the end
// of its road with nothing solid in the way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/content_fixture.h"
#include "content/game_services_content.h"
#include "content/player/player_object.h"
#include "content/scene_main.h"
#include "content/world/tiles.h"
#include "core/game_config.h"
#include "core/game_services.h"
#include "engine/physics/collider.h"
#include "engine/physics/separation.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "props/base_prop.h"
#include "world/expansion_sign.h"
#include "world/island_tile.h"
#include "world/map_init.h"
#include "world/sign_parts.h"

namespace {

using engine::GameObject;
using engine::geom::Aabb;
using SignTypeSpace::SignType;

// Builds tiles from their templates and measures them against the names, tags and layout that the
// world code relies on. SetUp lists the templates with their type numbers, Make places a copy
// under the map object, and CollectColliders flattens that copy into world bounds for the road,
// edge and ground predicates. Those predicates take the tile's centre as the world origin, so they
// hold only for tiles left where Make puts them. One test compares the sign pad's drawn triangles
// with its trigger point by point, and the last loads the whole game scene in a world of its own.
constexpr float kHalfTile = 10;
// The roads cross at the tile's centre, each a strip from -2 to 2 across its width.
constexpr float kHalfRoad = 2;
constexpr SignType kSides[] = {SignType::Left, SignType::Right, SignType::Up, SignType::Down};

struct TileTemplate {
    std::string name;
    // The number expected in IslandTile::islandType: the index in tileTemplates, or 8 for the
    // garage.
    std::int32_t type;
};

// Every collider of the hierarchy, with its world bounds.
struct Placed {
    // Both pointers are borrowed from the world, so an entry is valid only while its tile exists.
    const GameObject* object;
    const engine::Collider* collider;
    Aabb bounds;
};

// Walks the hierarchy depth first, parent before children, and does not look at the active flag. A
// single object may add several entries, one for each collider it carries.
void CollectColliders(const GameObject& object, std::vector<Placed>& out) {
    for (const auto& component : object.Components()) {
        if (auto* collider = dynamic_cast<const engine::Collider*>(component.get()))
            out.push_back({&object, collider, collider->WorldShape().Bounds()});
    }
    for (const engine::Transform* child : object.transform().Children())
        CollectColliders(child->gameObject(), out);
}

// Tests the box against two endless strips and ignores height. The comparisons are strict, so
// touching the kerb is allowed: a box with x from 2 to 4 and z from 3 to 5 is off the road, while
// one with x from 1.5 to 4 is on it, as 1.5 < 2 and 4 > -2.
bool OnRoad(const Aabb& b) {
    const bool acrossUpDownRoad = b.min.x < kHalfRoad && b.max.x > -kHalfRoad;
    const bool acrossLeftRightRoad = b.min.z < kHalfRoad && b.max.z > -kHalfRoad;
    return acrossUpDownRoad || acrossLeftRightRoad;
}

// The limits are inclusive, so a prop whose bounds end exactly at 10 still counts as inside.
bool InsideTile(const Aabb& b) {
    return b.min.x >= -kHalfTile && b.max.x <= kHalfTile && b.min.z >= -kHalfTile &&
           b.max.z <= kHalfTile;
}

// The tag alone is not enough: a trigger that carries it is not ground to stand on.
bool IsGround(const Placed& p) {
    return p.object->CompareTag("IsLand") && !p.collider->isTrigger();
}

class WorldContractTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        const GameMapEditor& editor = asset->gameMapEditor;
        // The position in the list is the type number, which is why tests can index templates with
        // kStartType. The garage is appended after the loop because its type, 8, does not match
        // its position, 6.
        for (std::size_t i = 0; i < editor.tileTemplates.size(); ++i)
            templates.push_back({editor.tileTemplates[i], static_cast<std::int32_t>(i)});
        templates.push_back({editor.garageTileTemplate, 8});
        content::PutWorldServices(world);
        map = world.CreateObject("Map");
    }
    // Undoes SetUp in reverse: the world goes down before the fixture it was set up on.
    void TearDown() override {
        world.Shutdown();
        ContentFixture::TearDown();
    }

    // Each call adds another copy under the same parent and leaves the earlier ones in place, so
    // within a test the tiles pile up on one spot. The checks therefore look only at the tile just
    // returned, not at what the world holds there.
    GameObject& Make(const TileTemplate& t) {
        return *world.Instantiate(t.name, &map->transform());
    }

    engine::World world;
    GameObject* map = nullptr;
    std::vector<TileTemplate> templates;
};

TEST_F(WorldContractTest, EveryTileTypeHasATemplateFromTypeZeroToFiveAndTheGarage) {
    // Six indexed types and the garage; adding a tile type means changing this number.
    ASSERT_EQ(templates.size(), 7u);
    for (const TileTemplate& t : templates) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(engine::World::HasTemplate(t.name));
        const IslandTile* ctrl = Make(t).GetComponent<IslandTile>();
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(ctrl->islandType, t.type);
        EXPECT_FALSE(ctrl->restoredFromLayout);
    }
}

TEST_F(WorldContractTest, SignsCarryTheirTagSideTriggerPriceTextAndFillImage) {
    for (const TileTemplate& t : templates) {
        GameObject& tile = Make(t);
        const IslandTile& ctrl = *tile.GetComponent<IslandTile>();
        for (SignType side : kSides) {
            SCOPED_TRACE(t.name + " " + std::string(NameOf(side)));
            engine::Transform* found = tile.transform().Find(NameOf(side));
            ASSERT_NE(found, nullptr);
            GameObject& sign = found->gameObject();
            // The tile's own reference and the child found by name must be the same object, or
            // code using one would act on a different sign than code using the other.
            EXPECT_EQ(ctrl.SignOf(side).get(), &sign);
            EXPECT_TRUE(sign.CompareTag("SignArea"));
            EXPECT_FALSE(sign.ActiveSelf());
            ASSERT_NE(sign.GetComponent<ExpansionSign>(), nullptr);
            EXPECT_EQ(sign.GetComponent<ExpansionSign>()->signType, side);
            auto* trigger = sign.GetComponent<engine::Collider>();
            ASSERT_NE(trigger, nullptr);
            EXPECT_TRUE(trigger->isTrigger());
            ASSERT_NE(sign.transform().Find("Canvas/NewIslandCost"), nullptr);
            ASSERT_NE(sign.transform().Find("Canvas/File"), nullptr);
            EXPECT_NE(
                sign.transform().Find("Canvas/File")->gameObject().GetComponent<engine::Image>(),
                nullptr);
            // Until the plan gives it a price, a shown sign takes no payment.
            EXPECT_FALSE(sign_parts::ReadPrice(sign).has_value());
            // A round trip through both helpers: after writing 300 the read must give 300, and an
            // empty result would fail the comparison too.
            sign_parts::WritePrice(sign, 300);
            EXPECT_EQ(sign_parts::ReadPrice(sign), 300);
        }
    }
}

TEST_F(WorldContractTest, TilesHoldTheContentGroupTheirTriggerSpawnPointsAndHiddenPickups) {
    for (const TileTemplate& t : templates) {
        SCOPED_TRACE(t.name);
        GameObject& tile = Make(t);
        // Checked by index, so inserting another child ahead of the content group breaks this even
        // if the group is still there.
        EXPECT_EQ(tile.transform().GetChild(0)->gameObject().Name(), "IsLands_01");
        auto* trigger = tile.GetComponent<engine::Collider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        // The trigger has to span at least the full 20 by 20 tile; reaching past the edges is
        // accepted.
        const Aabb area = trigger->WorldShape().Bounds();
        EXPECT_TRUE(area.min.x <= -kHalfTile && area.max.x >= kHalfTile &&
                    area.min.z <= -kHalfTile && area.max.z >= kHalfTile);
        const IslandTile& ctrl = *tile.GetComponent<IslandTile>();
        ASSERT_FALSE(ctrl.personSpawnPoints.empty());
        for (const auto& spot : ctrl.personSpawnPoints) {
            ASSERT_TRUE(spot);
            const engine::Vector3 p = spot->transform().Position();
            // One coordinate within the strip is enough: (1.5, 7) lies on a road because |x| < 2,
            // whereas (5, 5) lies on neither.
            EXPECT_TRUE(std::abs(p.x) < kHalfRoad || std::abs(p.z) < kHalfRoad) << "on a road";
        }
        for (std::string_view name : content::kPickupNames) {
            engine::Transform* pickup = tile.transform().Find(name);
            ASSERT_NE(pickup, nullptr) << name;
            EXPECT_FALSE(pickup->gameObject().ActiveSelf()) << name;
            auto* collider = pickup->gameObject().GetComponent<engine::Collider>();
            ASSERT_NE(collider, nullptr) << name;
            EXPECT_TRUE(collider->isTrigger()) << name;
            EXPECT_NE(pickup->Find("Sphere"), nullptr) << name;
            EXPECT_NE(pickup->gameObject().GetComponent<BaseProp>(), nullptr) << name;
        }
    }
}

TEST_F(WorldContractTest, TheWholeTileIsIslandGroundWithSolidPropsOffTheRoads) {
    for (const TileTemplate& t : templates) {
        SCOPED_TRACE(t.name);
        std::vector<Placed> colliders;
        CollectColliders(Make(t), colliders);
        int grounds = 0;
        for (const Placed& p : colliders) {
            if (IsGround(p)) {
                ++grounds;
                EXPECT_TRUE(p.bounds.min.x <= -kHalfTile && p.bounds.max.x >= kHalfTile &&
                            p.bounds.min.z <= -kHalfTile && p.bounds.max.z >= kHalfTile);
                EXPECT_NEAR(p.bounds.max.y, 0, 1e-4f) << "the ground's top is at y = 0";
                // Ground spans the whole tile and so crosses both roads; without this skip it
                // would fail the prop rule below.
                continue;
            }
            // Triggers do not block walking, so signs and pickups may lie on a road.
            if (p.collider->isTrigger()) continue;
            EXPECT_FALSE(OnRoad(p.bounds)) << p.object->Name() << " stands on a road";
            EXPECT_TRUE(InsideTile(p.bounds)) << p.object->Name() << " leaves the tile";
        }
        // A second ground collider would pass the size checks above, so the count is what rules it
        // out.
        EXPECT_EQ(grounds, 1);
    }
}

TEST_F(WorldContractTest, EachSignStandsOnGroundAtItsRoadsEndWithNothingSolidInTheWay) {
    for (const TileTemplate& t : templates) {
        GameObject& tile = Make(t);
        std::vector<Placed> colliders;
        CollectColliders(tile, colliders);
        for (SignType side : kSides) {
            SCOPED_TRACE(t.name + " " + std::string(NameOf(side)));
            GameObject& sign = tile.transform().Find(NameOf(side))->gameObject();
            const Aabb area = sign.GetComponent<engine::Collider>()->WorldShape().Bounds();
            EXPECT_TRUE(InsideTile(area));
            // The trigger's far side reaches within 1.5 units of the edge it sells across, so the
            // player steps in before the probe ahead of them sees the sea.
            const engine::Vector3 out = sign_parts::SideDirection(side);
            // The corner farther out depends on the sign of the direction, hence the larger of two
            // dot products. With an outward direction of -x and an area from x = -9.5 to -7, the
            // max corner gives 7 and the min corner 9.5, so the reach is 9.5 and passes the limit
            // of 8.5.
            const float reach =
                std::max(engine::Vector3::Dot(area.max, out), engine::Vector3::Dot(area.min, out));
            EXPECT_GE(reach, kHalfTile - 1.5f);
            // The corridor from the centre to the sign along the road is free of solid parts.
            Aabb corridor = area;
            // Growing the sign's box to take in a 2 by 2 column at the centre, 2 units high,
            // yields one box along the road. An area with x from 7 to 9.5 and z from -1.5 to 1.5
            // becomes x from -1 to 9.5 with z unchanged.
            corridor.min = engine::Vector3::Min(corridor.min, {-1, 0, -1});
            corridor.max = engine::Vector3::Max(corridor.max, {1, 2, 1});
            for (const Placed& p : colliders) {
                if (p.collider->isTrigger() || IsGround(p)) continue;
                EXPECT_FALSE(p.bounds.Overlaps(corridor)) << p.object->Name();
            }
        }
    }
}

// Where the robber stands (his feet on the ground, x and z): inside the yellow drawn by the
// pad's mesh, or not.
bool OnYellow(const GameObject& sign, float x, float z) {
    const engine::Mesh& pad = *sign.GetComponent<engine::MeshRenderer>()->mesh;
    const engine::Vector3 at = sign.transform().Position();
    // Adds the position and nothing else, so the test holds for pads that are neither rotated nor
    // scaled.
    auto corner = [&](std::uint32_t i) { return pad.vertices[i].position + at; };
    // Three indices make a triangle; the bound stops before an incomplete last group.
    for (std::size_t i = 0; i + 2 < pad.indices.size(); i += 3) {
        const engine::Vector3 a = corner(pad.indices[i]), b = corner(pad.indices[i + 1]),
                              c = corner(pad.indices[i + 2]);
        // The sign of this cross product tells on which side of the line from p to q the point
        // lies; zero means on the line.
        auto side = [x, z](engine::Vector3 p, engine::Vector3 q) {
            return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
        };
        const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
        // A little slack: the fan's centre is a corner of every triangle.
        constexpr float e = 1e-4f;
        // Inside means the same side of all three edges, and accepting both signs makes the
        // winding irrelevant. For corners (0,0), (1,0), (0,1) the point (0.25, 0.25) gives 0.25,
        // 0.5 and 0.25, so it is inside; (1, 1) gives 1, -1 and 1, so it is not.
        if ((ab >= -e && bc >= -e && ca >= -e) || (ab <= e && bc <= e && ca <= e)) return true;
    }
    return false;
}

TEST_F(WorldContractTest, ThePadPaysWhereverItIsYellowAndNowhereElse) {
    GameObject& tile = Make(templates[content::kStartType]);
    for (SignType side : kSides) {
        SCOPED_TRACE(std::string(NameOf(side)));
        GameObject& sign = tile.transform().Find(NameOf(side))->gameObject();
        const engine::geom::Shape trigger = sign.GetComponent<engine::Collider>()->WorldShape();
        const engine::Vector3 centre = sign.transform().Position();
        int yellow = 0;
        // A grid of 5 cm over the pad and around it; the arcs of the drawn corners are chords,
        // so robbers within a centimetre of one may go either way.
        for (float dx = -2.5f; dx <= 2.5f; dx += 0.05f) {
            for (float dz = -2.5f; dz <= 2.5f; dz += 0.05f) {
                const float x = centre.x + dx, z = centre.z + dz;
                const bool drawn = OnYellow(sign, x, z);
                // The same body radius as the robber's content is used, because the trigger is met
                // by his whole capsule while the yellow is judged at the point under his feet.
                // Changing the radius shifts where he starts to pay.
                const auto robber = engine::geom::Shape::Of(engine::geom::Capsule::Upright(
                    {x, 0.98f, z}, engine::Vector3::Up(), content::kRobberRadius, 1.8f));
                const bool pays = engine::geom::Overlap(robber, trigger);
                yellow += drawn;
                if (drawn == pays) continue;
                // A mismatch is excused only where the drawn answer flips between 1 cm on one side
                // and 1 cm on the other, along x or z. With an edge 4 mm away the two probes
                // differ and the point passes; with a straight edge 3 cm away they agree and the
                // test fails.
                const bool nearEdge =
                    OnYellow(sign, x + 0.01f, z) != OnYellow(sign, x - 0.01f, z) ||
                    OnYellow(sign, x, z + 0.01f) != OnYellow(sign, x, z - 0.01f);
                EXPECT_TRUE(nearEdge) << "at " << dx << ", " << dz << (drawn ? " yellow" : " grey");
            }
        }
        // Without this, a pad that draws nothing and a trigger that is never met would agree at
        // every point and pass.
        EXPECT_GT(yellow, 0);
    }
}

TEST_F(WorldContractTest, TheStartingTileHoldsTheBoardsAndTheToolDesk) {
    GameObject& tile = Make(templates[content::kStartType]);
    for (const char* board : {"ReinforcedBoard", "DressBoard"}) {
        engine::Transform* found = tile.transform().Find(board);
        ASSERT_NE(found, nullptr) << board;
        auto* collider = found->gameObject().GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr) << board;
        EXPECT_TRUE(collider->isTrigger()) << board;
    }
    engine::Transform* desk = tile.transform().Find("EquirementDesk");
    ASSERT_NE(desk, nullptr);
    for (const char* model : {"SM_Wep_Crowbar_Desk", "SM_Item_Wirecutter_Desk",
                              "SM_Wep_Bat_Wood_Desk", "SM_Prop_Drill_01", "SM_Wep_Pistol_01"}) {
        ASSERT_NE(desk->Find(model), nullptr) << model;
        // The models must exist but start hidden, so a fresh tile shows an empty desk.
        EXPECT_FALSE(desk->Find(model)->gameObject().ActiveSelf()) << model;
    }
}

TEST_F(WorldContractTest, EveryTileTypeHasItsOwnGround) {
    // Compares mesh addresses, not shapes: two types sharing one mesh would leave six entries for
    // seven templates. The tiles stay in the world during the loop, so an address is not reused.
    std::set<const engine::Mesh*> grounds;
    for (const TileTemplate& t : templates) {
        engine::Transform* ground = Make(t).transform().Find("IsLands_01/Ground");
        ASSERT_NE(ground, nullptr) << t.name;
        auto* renderer = ground->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << t.name;
        grounds.insert(renderer->mesh.get());
    }
    EXPECT_EQ(grounds.size(), templates.size());
}

TEST_F(WorldContractTest, TheGameScenesMapHoldsTheSeaAndTheStartingTileAtTheOrigin) {
    // The process id keeps test processes running at the same time from sharing one preferences
    // folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("isleheist-world-" + std::to_string(::getpid()));
    engine::Prefs::Open(dir);
    {
        // The inner scope ends this world's life before the preferences are closed and their
        // folder is deleted.
        engine::World game;
        game.LoadScene(content::kGameScene);
        GameObject* root = GameObject::Find("/Map");
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->GetComponent<MapInit>(), nullptr);
        EXPECT_EQ(GameService<GameManager>(game)->mapInit.get(), root->GetComponent<MapInit>());
        // The sea and the starting tile are fixed at indices 0 and 1; further children may follow
        // them.
        ASSERT_GE(root->transform().ChildCount(), 2);
        GameObject& sea = root->transform().GetChild(0)->gameObject();
        EXPECT_EQ(sea.Name(), "Sea");
        ASSERT_NE(sea.GetComponent<engine::Collider>(), nullptr);
        EXPECT_FALSE(sea.GetComponent<engine::Collider>()->isTrigger());
        GameObject& start = root->transform().GetChild(1)->gameObject();
        EXPECT_EQ(start.Name(), "Islands_1");
        EXPECT_TRUE(start.transform().Position() == engine::Vector3::Zero());
        ASSERT_NE(start.GetComponent<IslandTile>(), nullptr);
        EXPECT_EQ(start.GetComponent<IslandTile>()->islandType, content::kStartType);
        // The starting tile is built like the type-2 template.
        std::vector<std::string> sceneChildren, templateChildren;
        for (const engine::Transform* child : start.transform().Children())
            sceneChildren.push_back(child->gameObject().Name());
        GameObject* made = game.Instantiate(templates[content::kStartType].name);
        for (const engine::Transform* child : made->transform().Children())
            templateChildren.push_back(child->gameObject().Name());
        // Compares the direct children's names and their order, not what lies beneath them, so
        // reordering either side fails as well.
        EXPECT_EQ(sceneChildren, templateChildren);
        game.Shutdown();
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(dir);
}

}  // namespace
