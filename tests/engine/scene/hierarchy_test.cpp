// Transforms, paths, sibling order and global lookups.
#include <gtest/gtest.h>

#include "engine/scene/world.h"

using namespace engine;

namespace {

// Checks how a scene tree turns local poses into world poses and how objects are found by path,
// tag and sibling index. The fixture builds the same tree anew for each test: Map holds Sea and
// then Islands_1, and Islands_1 holds Down. Tests change that tree and read the result back at
// once, without stepping the world.
class HierarchyTest : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers below run in declaration order and create their
    // objects in it.
    World world;
    GameObject* map = world.CreateObject("Map");
    GameObject* sea = world.CreateObject("Sea", &map->transform());
    GameObject* tile = world.CreateObject("Islands_1", &map->transform());
    GameObject* sign = world.CreateObject("Down", &tile->transform());
};

TEST_F(HierarchyTest, WorldPoseComposesParentRotationScaleAndPosition) {
    tile->transform().SetLocalPosition({20, 0, 0});
    tile->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    tile->transform().SetLocalScale({2, 2, 2});
    // The yaw of 90 degrees turns local +Z into world +X, so (0,0,1) is scaled to (0,0,2), turned
    // to (2,0,0) and added to (20,0,0).
    sign->transform().SetLocalPosition({0, 0, 1});
    EXPECT_EQ(sign->transform().Position(), Vector3(22, 0, 0));
    // The way back: the offset (0,0,-4) from the parent is turned back to (4,0,0) and divided by
    // the scale 2.
    sign->transform().SetPosition({20, 0, -4});
    EXPECT_EQ(sign->transform().LocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(sign->transform().LossyScale(), Vector3(2, 2, 2));
}

TEST_F(HierarchyTest, ReparentingKeepsWorldPoseByDefault) {
    tile->transform().SetLocalPosition({0, 0, -20});
    sign->transform().SetLocalPosition({1, 0, 0});
    // If the local position were kept instead, the sign would lose the tile's -20 in z.
    sign->transform().SetParent(&sea->transform());
    EXPECT_EQ(sign->transform().Position(), Vector3(1, 0, -20));
    EXPECT_EQ(sea->transform().ChildCount(), 1);
}

TEST_F(HierarchyTest, FindWalksPathsOverInactiveChildrenButGlobalFindSeesActiveOnly) {
    world.CreateObject("NewIslandCost",
                       &world.CreateObject("Canvas", &sign->transform())->transform());
    sign->SetActive(false);
    EXPECT_NE(tile->transform().Find("Down/Canvas/NewIslandCost"), nullptr);
    EXPECT_EQ(tile->transform().Find("Down/Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("Down"), nullptr);
    sign->SetActive(true);
    EXPECT_EQ(GameObject::Find("Map/Islands_1/Down"), sign);
    // Without a leading slash a path may begin below the root.
    EXPECT_EQ(GameObject::Find("Islands_1/Down"), sign);
    EXPECT_EQ(GameObject::Find("/Islands_1/Down"), nullptr);  // anchored at a root
    EXPECT_EQ(GameObject::Find("/Map/Islands_1"), tile);
}

TEST_F(HierarchyTest, SiblingIndexOrdersChildren) {
    EXPECT_EQ(tile->transform().SiblingIndex(), 1);
    // Sea was created first and holds index 0, so this move pushes it to 1.
    tile->transform().SetSiblingIndex(0);
    EXPECT_EQ(map->transform().GetChild(0), &tile->transform());
    EXPECT_EQ(sea->transform().SiblingIndex(), 1);
    EXPECT_EQ(map->transform().GetChild(5), nullptr);
}

TEST_F(HierarchyTest, TagsFindActiveObjectsInHierarchyOrder) {
    sea->SetTag("IsLand");
    sign->SetTag("IsLand");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("IsLand"), (std::vector<GameObject*>{sea, sign}));
    sea->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("IsLand"), sign);
}

TEST_F(HierarchyTest, LookAtTurnsForwardTowardsTarget) {
    tile->transform().LookAt({10, 0, 0});
    EXPECT_EQ(tile->transform().Forward(), Vector3(1, 0, 0));
    EXPECT_EQ(tile->transform().EulerAngles(), Vector3(0, 90, 0));
}

}  // namespace
