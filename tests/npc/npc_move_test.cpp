// People on a tile: a fresh start from the pool, walking, the sea probe and the obstacle ray,
// the way around a parked car, standing still while paused, hits and the flinch window, the run,
// the fall and the hand-back to the pool, the coins per blow by bat level, and a person taken again
// soon after falling.
#include "npc/npc_move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/other_hold.h"
#include "game/progress_edit.h"
#include "missions/mission_system.h"
#include "player/player_event.h"
#include "world/car_footprint.h"
#include "world/world_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Behavior = EnemyBehaviorType;

// Against the 50 blood a person starts with, ten per hit means the fifth counted hit brings it to
// exactly 0.
constexpr int kDamage = 10;

// Knows every coin made, so a test can count those taken out of the pool and shown.
class CoinCounter : public engine::Component {
public:
    inline static std::vector<engine::Ref<GameObject>> made;
    void Awake() override { made.emplace_back(&gameObject()); }
    static int Shown() {
        int n = 0;
        for (const auto& coin : made)
            n += coin && coin->ActiveSelf();
        return n;
    }
    // Back to the pool, as a collected coin would go.
    static void Collect(const engine::World& world) {
        for (const auto& coin : made)
            if (coin && coin->ActiveSelf())
                GameService<SceneItemManager>(world)->AddPool(coin.get());
    }
};

// A cut-down controller: Walk loops until Die is true, which leads to Fall from any state.
// BeAttack is declared but drives no transition here, so a hit alone leaves the state name at
// Walk.
std::shared_ptr<const engine::AnimatorController> PersonController() {
    using engine::AnimatorParameterType;
    using engine::ConditionMode;
    engine::AnimatorController c;
    c.parameters = {{.name = "Speed", .defaultValue = 1},
                    {.name = "Die", .type = AnimatorParameterType::Bool},
                    {.name = "BeAttack", .type = AnimatorParameterType::Trigger}};
    c.layers = {{.states = {{.name = "Walk", .clip = {.loop = true}}, {.name = "Fall"}},
                 .anyStateTransitions = {{.to = "Fall", .conditions = {{"Die"}}}}}};
    return std::make_shared<const engine::AnimatorController>(std::move(c));
}

class NPCMoveTest : public world_test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        CoinCounter::made.clear();
        engine::World::RegisterTemplate("TestCoin",
                                        [](GameObject& root) { root.AddComponent<CoinCounter>(); });
        engine::World::RegisterTemplate("TestPerson", [](GameObject& root) {
            root.SetTag("Npc");
            root.world()
                .CreateObject("ForwardIsIsland", &root.transform())
                ->transform()
                .SetLocalPosition({0, 1, 1});
            root.AddComponent<engine::Animator>(PersonController());
            root.AddComponent<NPCMove>();
        });
        GameManager& gm = Load();
        // The sea's top lies below the island's ground, as in the game.
        GameObject::Find("Map/Sea")->AddComponent<engine::BoxCollider>(Vector3{0, -1, 0},
                                                                       Vector3{600, 1, 600});
        GameObject& ground = world_test::Child(Tile(1), "Ground");
        ground.SetTag("IsLand");
        ground.AddComponent<engine::BoxCollider>(Vector3{0, -0.5f, 0}, Vector3{20, 1, 20});
        player = world.CreateObject("Player");
        player->SetTag("Player");
        player->transform().SetPosition({0, 0, -50});
        events = player->AddComponent<PlayerEvent>();
        gm.player = player;
        GameObject* panel = world.CreateObject("MessionPanel");
        panel->AddComponent<MissionSystem>()->missionRows.push_back(
            fallen =
                world.CreateObject("Row", &panel->transform())->AddComponent<MissionConfigItem>());
        fallen->missionID = 5;
        Run(0.05f);
    }

    // A person from the pool, put on the starting tile as the tile would.
    NPCMove& TakePerson(Vector3 at = {}, float yaw = 0) {
        GameObject* go = GameService<SceneItemManager>(world)->GetPoolSceneItem(GOType::Npc);
        go->SetActive(true);
        go->transform().SetPosition(at);
        go->transform().SetEulerAngles({0, yaw, 0});
        auto* move = go->GetComponent<NPCMove>();
        move->landCtrl = &Ctrl(1);
        Ctrl(1).spawnedPeople.emplace_back(go);
        events->peopleInReach.emplace_back(go);
        return *move;
    }
    bool InTileList(const NPCMove& person) {
        for (const auto& p : Ctrl(1).spawnedPeople)
            if (p.get() == &person.gameObject()) return true;
        return false;
    }
    bool InReach(const NPCMove& person) {
        for (const auto& p : events->peopleInReach)
            if (p.get() == &person.gameObject()) return true;
        return false;
    }
    // A car's footprint, 1.8 by 3.8 as the game's, turned `yaw` about +y.
    void ParkCar(Vector3 at, float yaw) {
        GameObject* car = world.CreateObject("Car");
        car->transform().SetPosition(at);
        car->transform().SetEulerAngles({0, yaw, 0});
        car->AddComponent<CarFootprint>()->halfSize = {0.9f, 1.9f};
    }
    static float Yaw(const NPCMove& person) { return person.transform().EulerAngles().y; }
    static void Hit(NPCMove& person) { person.gameObject().SendMessage("BeAttack", kDamage); }

    using GOType = SceneItemManager::GOType;
    GameObject* player = nullptr;
    PlayerEvent* events = nullptr;
    MissionConfigItem* fallen = nullptr;
};

TEST_F(NPCMoveTest, APersonTakenFromThePoolStartsFreshWithAPopIn) {
    NPCMove& person = TakePerson();
    for (int i = 0; i < 5; ++i) {
        Hit(person);
        Run(0.6f);
    }
    ASSERT_EQ(person.blood, 0);
    Run(2);
    ASSERT_FALSE(person.gameObject().ActiveSelf());
    person.gameObject().SetActive(true);
    EXPECT_EQ(person.blood, 50);
    EXPECT_EQ(person.enemyBehaviorType, Behavior::Move);
    EXPECT_FALSE(person.beAt);
    auto* animator = person.GetComponent<engine::Animator>();
    EXPECT_FALSE(animator->GetBool("Die"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), person.moveSpeed);
    Run(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_GT(person.transform().LocalScale().x, 1.05f);
    Run(0.35f);
    EXPECT_EQ(person.transform().LocalScale(), Vector3::One());
}

TEST_F(NPCMoveTest, EachFrameStepsTheSameDistanceAheadWhateverTheFrameTime) {
    NPCMove& person = TakePerson();
    for (float dt : {1 / 60.f, 1 / 20.f}) {
        SCOPED_TRACE(dt);
        const Vector3 before = person.transform().Position();
        world.Step(dt);
        // The expected step has no frame time in it: with a moveSpeed of 1 it is 0.005 units, both
        // at 1/60 s and at 1/20 s.
        EXPECT_NEAR((person.transform().Position() - before).Magnitude(), person.moveSpeed * 0.005f,
                    1e-5f);
    }
}

TEST_F(NPCMoveTest, TheSeaAndObstaclesAheadTurnItRightInABurst) {
    struct Case {
        const char* what;
        Vector3 at;
        float dt;
        float minTurn, maxTurn;  // a wander step may add up to 3 degrees either way
    };
    GameObject* wall = world.CreateObject("Wall");
    auto* box = wall->AddComponent<engine::BoxCollider>(Vector3{0, 1, 9}, Vector3{20, 2, 1});
    const Case cases[] = {
        {"the sea", {0, 0, -9.5f}, 1 / 60.f, 20 * 50 / 60.f - 3, 179 * 50 / 60.f + 3},
        {"a wall", {0, 0, 0}, 0.05f, 20 * 10 * 0.05f - 3, 179 * 10 * 0.05f + 3},
        {"island ground", {0, 0, 0}, 0.05f, -3, 3},
        {"nothing", {0, 0, 0}, 0.05f, -3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wall->SetTag(c.what == std::string_view("island ground") ? "IsLand" : "Untagged");
        box->SetEnabled(c.what != std::string_view("nothing"));
        NPCMove& person = TakePerson(c.at, c.what == std::string_view("the sea") ? 180 : 0);
        const float before = Yaw(person);
        world.Step(c.dt);
        const float turn = engine::Mathf::DeltaAngle(before, Yaw(person));
        EXPECT_GE(turn, c.minTurn);
        EXPECT_LE(turn, c.maxTurn);
        GameService<SceneItemManager>(world)->AddPool(&person.gameObject());
    }
}

TEST_F(NPCMoveTest, APersonWhoseWayCrossesAParkedCarWalksRoundItAndOnTheWayItWent) {
    struct Case {
        const char* what;
        Vector3 at;
        float yaw;
    };
    // Across the way 4 units ahead: x within 1.9 and z within 0.9 of (0, 4), a person's
    // 0.4 more.
    ParkCar({0, 0, 4}, 90);
    const Case cases[] = {
        {"head-on at its middle", {0, 0, 0}, 0},
        {"a little left of the middle", {-0.3f, 0, 0}, 0},
        {"a little right of it", {0.3f, 0, 0}, 0},
        {"slanting in", {-3, 0, 0}, 30},
        {"at its end", {-6, 0, 4.2f}, 90},
        {"from behind it", {1, 0, 8}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NPCMove& person = TakePerson(c.at, c.yaw);
        person.moveSpeed = 4;
        person.StopAllCoroutines();  // no wandering: the way stays the one it set out on
        const Vector3 way = person.transform().Forward();
        bool passed = false;
        for (int frame = 0; frame < 20 * 60 && !passed; ++frame) {
            world.Step(1 / 60.f);
            const Vector3 p = person.transform().Position();
            ASSERT_FALSE(std::abs(p.x) < 2.3f && std::abs(p.z - 4) < 1.3f)
                << "inside the car at (" << p.x << ", " << p.z << ")";
            passed = Vector3::Dot(p - Vector3{0, 0, 4}, way) > 3;
        }
        EXPECT_TRUE(passed);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(c.yaw, Yaw(person)), 0, 0.5f);
        GameService<SceneItemManager>(world)->AddPool(&person.gameObject());
    }
}

TEST_F(NPCMoveTest, ACarParkedWhereAPersonStandsShovesItOutOfTheWay) {
    NPCMove& person = TakePerson({0.5f, 0, 3.6f}, 0);
    ParkCar({0, 0, 4}, 90);
    world.Step(1 / 60.f);
    const Vector3 p = person.transform().Position();
    // Out by the nearer side, the one towards -z.
    EXPECT_NEAR(p.z, 4 - 1.3f, 0.03f);
    EXPECT_NEAR(p.x, 0.5f, 0.05f);
}

TEST_F(NPCMoveTest, WhilePausedItNeitherWalksNorAnimatesNorStartsANewWanderCycle) {
    NPCMove& person = TakePerson();
    Run(0.5f);
    OtherHold other(*GameService<GameManager>(world));
    const Vector3 at = person.transform().Position();
    const float yaw = Yaw(person);
    Run(10);
    EXPECT_EQ(person.transform().Position(), at);
    EXPECT_EQ(person.GetComponent<engine::Animator>()->speed, 0);
    // At most what is left of the cycle under way: 19 steps of 3 degrees.
    EXPECT_LE(std::abs(engine::Mathf::DeltaAngle(yaw, Yaw(person))), 57.5f);
    other.Release();
    Run(0.1f);
    EXPECT_GT((person.transform().Position() - at).Magnitude(), 0.02f);
    EXPECT_EQ(person.GetComponent<engine::Animator>()->speed, 1);
}

TEST_F(NPCMoveTest, HitsInsideTheFlinchWindowCountOnce) {
    struct Case {
        float gap;
        int blood, coins;
    };
    for (const Case& c : {Case{0.3f, 40, 2}, Case{0.6f, 30, 4}}) {
        SCOPED_TRACE(c.gap);
        CoinCounter::Collect(world);
        NPCMove& person = TakePerson();
        Hit(person);
        Run(c.gap);
        Hit(person);
        EXPECT_EQ(person.blood, c.blood);
        EXPECT_EQ(CoinCounter::Shown(), c.coins);
        GameService<SceneItemManager>(world)->AddPool(&person.gameObject());
    }
}

TEST_F(NPCMoveTest, AHitFlinchesThenRunsThreeSecondsAtTwiceTheSpeed) {
    NPCMove& person = TakePerson();
    auto* animator = person.GetComponent<engine::Animator>();
    Hit(person);
    EXPECT_EQ(person.enemyBehaviorType, Behavior::Hit);
    EXPECT_TRUE(person.beAt);
    EXPECT_FLOAT_EQ(person.ChooseSpeed(), person.moveSpeed * 0.5f);
    Run(0.55f);
    EXPECT_EQ(person.enemyBehaviorType, Behavior::Run);
    EXPECT_FALSE(person.beAt);
    EXPECT_FLOAT_EQ(person.ChooseSpeed(), person.moveSpeed * 2);
    const Vector3 before = person.transform().Position();
    world.Step(world_test::kFrame);
    EXPECT_NEAR((person.transform().Position() - before).Magnitude(), person.moveSpeed * 2 * 0.005f,
                1e-5f);
    Run(3);
    EXPECT_EQ(person.enemyBehaviorType, Behavior::Move);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1);
}

// A blow pushes the person back from the robber, a fall further; the push stops short of the
// sea and of a wall. The person walks across the push (yaw 90), so only the push moves it on z.
TEST_F(NPCMoveTest, ABlowKnocksThePersonBackButNeverIntoTheSeaAWallOrACar) {
    struct Case {
        const char* what;
        float z;     // where the person stands, the robber a unit before it
        bool fells;  // the blow is the last the person takes
        float minPush, maxPush;
    };
    GameObject* wall = world.CreateObject("Wall");
    wall->AddComponent<engine::BoxCollider>(Vector3{0, 1, -4.2f}, Vector3{20, 2, 0.4f});
    // Its footprint with a person's room about it starts at z = 5.2.
    ParkCar({0, 0, 6.5f}, 90);
    const Case cases[] = {
        {"open ground", 0, false, 0.75f, 0.85f},
        {"a fall", 0, true, 1.3f, 1.5f},
        // Half a unit from the edge, where the ground ends.
        {"the shore ahead", 9.2f, false, 0.2f, 0.35f},
        {"a wall behind it", -3.5f, false, -0.05f, 0.2f},
        {"a parked car behind it", 4.7f, true, 0.3f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wall stands between the robber and the person in the last case only: the person
        // is knocked towards -z there.
        const float side = c.z < 0 ? 1.0f : -1.0f;
        player->transform().SetPosition({0, 0, c.z + side});
        NPCMove& person = TakePerson({0, 0, c.z}, 90);
        if (c.fells) person.blood = kDamage;
        Hit(person);
        Run(0.6f);
        const float push = (person.transform().Position().z - c.z) * -side;
        EXPECT_GE(push, c.minPush);
        EXPECT_LE(push, c.maxPush);
        GameService<SceneItemManager>(world)->AddPool(&person.gameObject());
    }
}

// A blow flashes the body red for a moment; a person pooled mid-flash keeps its own colours.
TEST_F(NPCMoveTest, ABlowFlashesTheBodyAndItsColoursComeBack) {
    NPCMove& person = TakePerson();
    auto* body = person.gameObject().AddComponent<engine::MeshRenderer>();
    const engine::Color own{0.4f, 0.8f, 1};
    body->color = own;
    Hit(person);
    EXPECT_GT(own.g - body->color.g, 0.3f) << "tinted red";
    Run(0.2f);
    EXPECT_EQ(body->color, own);
    Run(0.5f);  // out of the flinch
    Hit(person);
    person.gameObject().SetActive(false);
    EXPECT_EQ(body->color, own);
}

TEST_F(NPCMoveTest, TheFifthHitFellsItAndItGoesBackToThePoolTwoSecondsLater) {
    NPCMove& person = TakePerson();
    for (int i = 0; i < 4; ++i) {
        Hit(person);
        Run(0.6f);
    }
    EXPECT_EQ(CoinCounter::Shown(), 8);
    Hit(person);
    EXPECT_EQ(person.blood, 0);
    EXPECT_EQ(CoinCounter::Shown(), 10) << "a person with 10 left drops 2, not 4";
    EXPECT_EQ(person.enemyBehaviorType, Behavior::Dead);
    EXPECT_TRUE(person.GetComponent<engine::Animator>()->GetBool("Die"));
    EXPECT_EQ(fallen->progress, 1);
    EXPECT_FALSE(InReach(person));
    Run(0.6f);
    const Vector3 lying = person.transform().Position();
    Hit(person);
    EXPECT_EQ(CoinCounter::Shown(), 10);
    Run(1.2f);
    EXPECT_EQ(person.transform().Position(), lying);
    EXPECT_TRUE(person.gameObject().ActiveSelf());
    EXPECT_TRUE(InTileList(person));
    Run(0.3f);
    EXPECT_FALSE(person.gameObject().ActiveSelf());
    EXPECT_FALSE(InTileList(person));
    EXPECT_EQ(fallen->progress, 1);
}

TEST_F(NPCMoveTest, HigherBatLevelsKnockOutMoreCoinsPerBlow) {
    struct Case {
        int level, perBlow;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{3, 2}, Case{4, 3}, Case{7, 4}}) {
        SCOPED_TRACE(c.level);
        EditProgress(GameService<GameManager>(world)->State(),
                     [&](Progress& p) { p.bag.cudgelLV = c.level; });
        CoinCounter::Collect(world);
        NPCMove& person = TakePerson();
        for (int i = 0; i < 5; ++i) {
            Hit(person);
            Run(0.6f);
        }
        EXPECT_EQ(CoinCounter::Shown(), 5 * c.perBlow);
        GameService<SceneItemManager>(world)->AddPool(&person.gameObject());
    }
}

TEST_F(NPCMoveTest, APersonTakenAgainSoonAfterFallingIsNotPooledByItsOldFall) {
    NPCMove& person = TakePerson();
    for (int i = 0; i < 5; ++i) {
        Hit(person);
        Run(0.6f);
    }
    ASSERT_EQ(person.blood, 0);
    // The player walks off: the tile hands everyone back at once.
    Ctrl(1).OnTriggerExit(*player->AddComponent<engine::CapsuleCollider>());
    ASSERT_FALSE(person.gameObject().ActiveSelf());
    EXPECT_FALSE(InReach(person));
    // Another tile takes people until it gets this one again.
    while (!person.gameObject().ActiveSelf())
        TakePerson();
    // The old fall had about 1.4 s left when the tile took the person back. Running 2.5 s passes
    // that moment, so a wait that survived the hand-back would pool the person here.
    Run(2.5f);
    EXPECT_TRUE(person.gameObject().ActiveSelf());
    EXPECT_TRUE(InTileList(person));
    EXPECT_EQ(person.blood, 50);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "无效对象"));
}

}  // namespace
