// The object pool: batches of ten, first in first out, kinds read from names, refusals with
// "无效对象", no object held twice, tweens stopped on return, and kinds without a template.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/tween/tweens.h"

namespace {

using engine::GameObject;
using GOType = PoolSceneItemType::GOType;

class PoolTest : public CoreFixture {
protected:
    void SetUp() override {
        // The base SetUp puts the pool into the world. The two templates add nothing to their
        // objects, and their names must match those in the fixture's `goPoolInfos`.
        CoreFixture::SetUp();
        engine::World::RegisterTemplate("TestCoin", [](GameObject&) {});
        engine::World::RegisterTemplate("TestPerson", [](GameObject&) {});
    }
    SceneItemManager& Pool() { return *GameService<SceneItemManager>(world); }
    // Counts the refusals since the log was last cleared, by level and exact text, so other
    // warnings don't disturb the tests.
    int Warnings() {
        int n = 0;
        for (const auto& line : engine::Log::Lines())
            n += line.level == engine::LogLevel::Warning && line.text == "无效对象";
        return n;
    }
};

TEST_F(PoolTest, FirstRequestMakesABatchOfTenAndHandsOutTheFirst) {
    GameObject* go = Pool().GetPoolSceneItem(GOType::Npc);
    EXPECT_EQ(go->Name(), "Npc_0");
    // A handed-out object is still inactive and still a child of the pool; switching it on and
    // moving it elsewhere is left to the caller.
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(go->transform().Parent(), &Pool().transform());
    EXPECT_EQ(Pool().IdleCount(GOType::Npc), 9u);
    std::vector<std::string> names;
    for (engine::Transform* child : Pool().transform().Children())
        names.push_back(child->gameObject().Name());
    // The numbers go up by two. They fit the index in the batch plus the children the pool already
    // had: 0+0, 1+1, up to 9+9.
    EXPECT_EQ(names, (std::vector<std::string>{"Npc_0", "Npc_2", "Npc_4", "Npc_6", "Npc_8",
                                               "Npc_10", "Npc_12", "Npc_14", "Npc_16", "Npc_18"}));
}

TEST_F(PoolTest, ElevenRequestsMakeTwentyInTwoBatches) {
    GameObject* last = nullptr;
    // The first ten requests use up the first batch; the eleventh finds nothing idle and makes ten
    // more, of which nine stay idle.
    for (int i = 0; i < 11; ++i)
        last = Pool().GetPoolSceneItem(GOType::MoneyBorn);
    EXPECT_EQ(Pool().transform().ChildCount(), 20);
    // The second batch starts at 10, a number that the first batch, named as in the test above,
    // has already used. Names are therefore not unique and can't serve to identify an object.
    EXPECT_EQ(last->Name(), "MoneyBorn_10");
    EXPECT_EQ(Pool().IdleCount(GOType::MoneyBorn), 9u);
}

TEST_F(PoolTest, AReturnedObjectComesBackAfterEveryObjectIdleBeforeIt) {
    GameObject* first = Pool().GetPoolSceneItem(GOType::MoneyDraw);
    // Switched on and taken out from under the pool, as in real use, so that the checks after
    // AddPool can see it undo both.
    first->SetActive(true);
    first->transform().SetParent(nullptr);
    Pool().AddPool(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->transform().Parent(), &Pool().transform());
    // Nine objects were idle when this one came back, so first in, first out hands out those nine
    // before it. The tenth request still needs no new batch.
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(Pool().GetPoolSceneItem(GOType::MoneyDraw), first);
    EXPECT_EQ(Pool().GetPoolSceneItem(GOType::MoneyDraw), first);
}

TEST_F(PoolTest, TheKindIsTheTextBeforeTheFirstUnderscore) {
    // This request makes the pool's list for Npc. Without it even "Npc_123" would be refused, as a
    // later test shows for a pool whose lists were forgotten.
    Pool().GetPoolSceneItem(GOType::Npc);
    struct Case {
        const char* name;
        bool taken;
    };
    // A name without an underscore counts whole, and case matters. MoneyBorn is a real kind, but
    // nothing has asked for it in this test, so its object is refused too.
    const Case cases[] = {{"Npc_123", true}, {"Npc_7_extra", true}, {"Npc", true},
                          {"npc_1", false},  {"Person_1", false},   {"MoneyBorn_1", false}};
    std::size_t idle = Pool().IdleCount(GOType::Npc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::Clear();
        GameObject* go = world.CreateObject(c.name);
        Pool().AddPool(go);
        idle += c.taken;
        EXPECT_EQ(Pool().IdleCount(GOType::Npc), idle);
        // A refused object is left as it was: active and without a parent.
        EXPECT_EQ(go->ActiveSelf(), !c.taken);
        EXPECT_EQ(go->transform().Parent() == nullptr, !c.taken);
        EXPECT_EQ(Warnings(), c.taken ? 0 : 1);
    }
}

TEST_F(PoolTest, AnObjectAlreadyIdleIsNotTakenTwice) {
    GameObject* go = Pool().GetPoolSceneItem(GOType::Npc);
    Pool().AddPool(go);
    Pool().AddPool(go);
    EXPECT_EQ(Warnings(), 1);
    // Nine were idle after the request and the first return made ten; the second return only logs
    // the warning.
    EXPECT_EQ(Pool().IdleCount(GOType::Npc), 10u);
    int handedOut = 0;
    // Twenty requests go past the ten idle objects into a new batch, so an object held twice would
    // certainly come out twice.
    for (int i = 0; i < 20; ++i)
        handedOut += Pool().GetPoolSceneItem(GOType::Npc) == go;
    EXPECT_EQ(handedOut, 1);
}

TEST_F(PoolTest, ReturningAnObjectStopsItsTweens) {
    GameObject* go = Pool().GetPoolSceneItem(GOType::MoneyBorn);
    go->SetActive(true);
    engine::Tweens::MoveBy(go->transform(), {10, 0, 0}, 1.0f);
    world.Step(0.1f);
    const engine::Vector3 returnedAt = go->transform().Position();
    Pool().AddPool(go);
    // Had the move lived on, this half second would carry the object further, since only 0.1 s of
    // its 1 s had passed.
    world.Step(0.5f);
    EXPECT_TRUE(go->transform().Position().ExactlyEqual(returnedAt));
}

TEST_F(PoolTest, AKindWithoutATemplateRaisesInsteadOfWaitingForObjects) {
    authored.goPoolInfos.resize(2);  // no row for Npc
    ReloadConfig();
    EXPECT_THROW(Pool().GetPoolSceneItem(GOType::Npc), std::runtime_error);
    EXPECT_EQ(Pool().GetSceneItem(GOType::Npc), nullptr);
}

TEST_F(PoolTest, TheFirstTemplateRowOfAKindWins) {
    // Put in front of the fixture's own Npc row, which names "TestPerson", so the order of the
    // rows decides the result.
    authored.goPoolInfos.insert(authored.goPoolInfos.begin(), {GOType::Npc, "TestCoin"});
    ReloadConfig();
    EXPECT_EQ(*Pool().GetSceneItem(GOType::Npc), "TestCoin");
}

TEST_F(PoolTest, ReMoveObjForgetsTheListsAndDestroysTheIdleObjects) {
    // This object has been handed out and is no longer in the idle list, but it is still a child
    // of the pool, and it goes as well. The Ref turns null when its object is destroyed, so it can
    // be tested afterwards.
    engine::Ref<GameObject> idle = Pool().GetPoolSceneItem(GOType::Npc);
    Pool().ReMoveObj();
    world.Step(0.02f);
    EXPECT_FALSE(idle);
    EXPECT_EQ(Pool().IdleCount(GOType::Npc), 0u);
    // The name is a valid Npc name, but its list was forgotten, so the object is refused.
    Pool().AddPool(world.CreateObject("Npc_1"));
    EXPECT_EQ(Warnings(), 1);
}

}  // namespace
