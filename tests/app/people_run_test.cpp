// The people of the real game scene, run headless frame by frame: ten minutes on the starting
// tile, whose four edges are all sea, without anyone stepping off the island; the bot's late
// game without anyone standing inside a parked car; the "people" state field; and
// "chase-people", with a stand-in for the player's blows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <string>

#include "app/autoplay/autoplay.h"
#include "app/game_dir_test.h"
#include "app/game_run.h"
#include "app/game_scene_fixture.h"
#include "app/registrations.h"
#include "app/script/script_command.h"
#include "app/state/state_dump.h"
#include "content/content.h"
#include "content/scene_main.h"
#include "core/game_config.h"
#include "core/game_services.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "engine/random/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "npc/npc_move.h"
#include "support/log_watch.h"
#include "world/car_footprint.h"
#include "world/island_tile.h"

namespace {

// Drives the game scene directly: most tests advance the fixture's world by this fixed step and
// then read people back, either as live objects or through the state dump. Because nothing depends
// on the wall clock, a frame count converts exactly to game time. Work done before a step is seen
// by that step, and checks made after it see its result, so the order inside each loop matters.
// The last test instead plays script text through a whole game run and judges it by exit code and
// error output.
constexpr float kFrame = 1 / 60.f;

class PeopleRunTest : public GameSceneTest {
protected:
    // Runs once, before the first fixture of this suite is built, so the registrations are in
    // place for every test in it.
    static void SetUpTestSuite() { app::RegisterAll(); }
    // Looked up anew at each call, so tests hold no tile reference across steps. The object and
    // its component must both exist, since the results are dereferenced directly.
    IslandTile& StartTile() {
        return *engine::GameObject::Find("/Map/Islands_1")->GetComponent<IslandTile>();
    }
    engine::GameObject& Player() { return *GameService<GameManager>(*world)->player; }
};

TEST_F(PeopleRunTest, NobodyWalksIntoTheSeaInTenMinutes) {
    std::set<const engine::GameObject*> seen;
    float walked = 0;
    // 600 s at 60 frames a second, 36000 steps.
    for (int frame = 0; frame < 600 * 60; ++frame) {
        for (const auto& person : StartTile().spawnedPeople) {
            if (!person || !person->ActiveInHierarchy()) continue;
            // Pointers serve only as identities here: a person replaced by another object would
            // raise the count above four.
            seen.insert(person.get());
            const engine::Vector3 at = person->transform().Position();
            engine::RaycastHit below;
            // The ray starts half a unit above the person's position and has no length limit. A
            // miss fails the test too, so below is read only after a hit.
            ASSERT_TRUE(engine::Physics::Raycast(at + engine::Vector3{0, 0.5f, 0},
                                                 engine::Vector3::Down(),
                                                 engine::Physics::kInfinity, below));
            ASSERT_NE(below.gameObject->Name(), "Sea")
                << "a person stands in the sea at (" << at.x << ", " << at.z << ") after "
                << static_cast<float>(frame) * kFrame << " s";
        }
        const engine::Vector3 before = StartTile().spawnedPeople.empty()
                                           ? engine::Vector3{}
                                           : StartTile().spawnedPeople[0]->transform().Position();
        world->Step(kFrame);
        if (!StartTile().spawnedPeople.empty())
            walked += (StartTile().spawnedPeople[0]->transform().Position() - before).Magnitude();
    }
    EXPECT_EQ(seen.size(), 4u) << "the same four people stay all the while";
    // The sum is path length, step by step, for the first person only, so walking to and fro
    // counts. Over 600 s, 300 units is an average of 0.5 a second.
    EXPECT_GT(walked, 300) << "they walk, not stand";
}

// The bot's save of all 27 tiles, played on by the bot for three minutes: it forces trunks and
// drives cars away, and people walk about beside them.
TEST_F(PeopleRunTest, InTheLateGameNobodyStandsInsideAParkedCar) {
    RestartFrom(std::filesystem::path(ISLEHEIST_TESTS_DIR) /
                "app/recorded/autoplay-seed1.prefs.json");
    app::Autoplay bot(true);
    int besideACar = 0;
    for (int frame = 0; frame < 180 * 60; ++frame) {
        bot.Frame(*world);
        world->Step(kFrame);
        GameManager& manager = *GameService<GameManager>(*world);
        // Nothing in this loop plays a video, so a waiting reward is reported as watched at once
        // and the bot can carry on.
        if (manager.HasPendingReward()) manager.RewardedVideoWatched();
        for (engine::GameObject* person : engine::GameObject::FindGameObjectsWithTag("Npc")) {
            const auto* move = person->GetComponent<NPCMove>();
            if (!move || !move->Standing()) continue;
            const engine::Vector3 at = person->transform().Position();
            for (const CarFootprint* car : world->Service<CarFootprints>().All()) {
                ASSERT_FALSE(car->Holds(at, NPCMove::kBodyRadius))
                    << "a person stands in a car at (" << at.x << ", " << at.z << ") after "
                    << static_cast<float>(frame) * kFrame << " s";
                // Reached only when the person is clear of the car, so this counts those within
                // one further unit of it. It adds one per person, car and frame, not per
                // encounter.
                besideACar += car->Holds(at, NPCMove::kBodyRadius + 1);
            }
        }
    }
    EXPECT_GT(besideACar, 0) << "nobody came near a car: the run shows nothing";
}

TEST_F(PeopleRunTest, ThePeopleFieldListsEachPersonOnItsTile) {
    for (int i = 0; i < 30; ++i)
        world->Step(kFrame);
    const nlohmann::ordered_json people = app::DumpState(*world)["people"];
    // Stops the test here on a wrong count, since the loop below would pass on an empty list.
    ASSERT_EQ(people.size(), 4u) << people.dump();
    for (const auto& person : people) {
        EXPECT_EQ(person["tile"], 1);
        EXPECT_EQ(person["blood"], 50);
        EXPECT_EQ(person["state"], "walking");
        EXPECT_EQ(person["pos"].size(), 3u);
    }
}

TEST_F(PeopleRunTest, APersonsStateIsDumpedInTheSameWordsInEitherLanguage) {
    for (int i = 0; i < 30; ++i)
        world->Step(kFrame);
    NPCMove& person = *StartTile().spawnedPeople.at(0)->GetComponent<NPCMove>();
    const struct {
        EnemyBehaviorType state;
        const char* word;
    } kWords[] = {{EnemyBehaviorType::Move, "walking"},
                  {EnemyBehaviorType::Hit, "hit"},
                  {EnemyBehaviorType::Dead, "down"},
                  {EnemyBehaviorType::Run, "running"},
                  {EnemyBehaviorType::Idle, "idle"}};
    for (const bool chinese : {false, true}) {
        GameConfigOf(*world).isChinese = chinese;
        for (const auto& [state, word] : kWords) {
            // No step runs between setting the state and dumping it, so the person's own update
            // cannot change it first.
            person.enemyBehaviorType = state;
            EXPECT_EQ(app::DumpState(*world)["people"][0]["state"], word) << chinese;
        }
    }
    GameConfigOf(*world).isChinese = false;
}

TEST_F(PeopleRunTest, ChasingWalksAtThePeopleUntilEnoughHaveFallen) {
    std::string error;
    const app::CommandParser* parse = app::FindScriptCommand("chase-people");
    ASSERT_NE(parse, nullptr);
    // Two people to fell, within a limit of 60.
    std::unique_ptr<app::ScriptCommand> chase = (*parse)({"2", "60"}, error);
    ASSERT_NE(chase, nullptr) << error;
    app::CommandStatus status = app::CommandStatus::Running;
    int hits = 0;
    while (status == app::CommandStatus::Running) {
        world->Step(kFrame);
        // Stands in for the player's swing: whoever is within reach takes a blow.
        for (const auto& person : StartTile().spawnedPeople) {
            const engine::Vector3 gap =
                person->transform().Position() - Player().transform().Position();
            if (gap.Magnitude() > 1.2f) continue;
            person->SendMessage("BeAttack", 10);
            ++hits;
        }
        // Runs after the blows, so a fall in this frame is already visible to the command.
        status = chase->Run(*world, error);
    }
    ASSERT_EQ(status, app::CommandStatus::Done) << error;
    int down = 0;
    for (const auto& person : StartTile().spawnedPeople)
        down += person->GetComponent<NPCMove>()->blood <= 0;
    EXPECT_EQ(down, 2);
    // Each person has 50 blood and a blow takes 10, so two falls need at least 2 x 5 = 10 blows.
    // More are allowed, because every message sent is counted.
    EXPECT_GE(hits, 10);
}

using ChasePeopleCommand = GameDirTest;

// Exit code 3 means the command was accepted but failed while playing; 2 means its words were
// refused. The refused lines cover a missing count, a zero count, a count that is no number, a
// negative time and a surplus word.
TEST_F(ChasePeopleCommand, ReportsHowManyFellWhenTimeRunsOutAndRejectsBadWords) {
    // Without the bat nobody knocks anyone down.
    test_log::ExpectError("0 of 1 people fell within 2");
    const GameRun run = RunGameScript(dir / "save", "chase-people 1 2\n");
    EXPECT_EQ(run.code, 3);
    EXPECT_NE(run.err.find("0 of 1 people fell within 2"), std::string::npos) << run.err;
    for (const char* line : {"chase-people\n", "chase-people 0\n", "chase-people x\n",
                             "chase-people 1 -3\n", "chase-people 1 2 3\n"}) {
        // Names the script line in a failure, as all five share one check.
        SCOPED_TRACE(line);
        EXPECT_EQ(RunGameScript(dir / "bad", line).code, 2);
    }
}

}  // namespace
