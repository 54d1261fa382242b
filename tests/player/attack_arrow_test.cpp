// The bat's swings and hits on the people in reach, and the guide arrow that hands over to the
// guide marker near its target.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/other_hold.h"
#include "player/guide_marker.h"
#include "player/hub_fixture.h"

namespace {

using engine::Vector3;

// A person that notes every hit and, like a person that falls, may leave the reach at once.
class HitPerson : public engine::Component {
public:
    // Keeps references to the record list and the player's handler, so both must outlive the
    // person.
    HitPerson(Records& records, PlayerEvent& events, bool fallsAtOnce)
        : records_(records), events_(events), fallsAtOnce_(fallsAtOnce) {}
    static void DeclareMessages(engine::MessageTable& t) {
        t.Add("BeAttack", &HitPerson::BeAttack);
    }
    // Called by message name, not directly. The hit is noted before the person leaves the reach,
    // so a person that falls is still in the records.
    void BeAttack(player_messages::DamageArg damage) {
        records_.push_back(gameObject().Name() + " hit " + std::to_string(damage));
        if (fallsAtOnce_) {
            // Removes this person by address from the handler's own list while AttackEvent is
            // still handing out hits, which is the case the last attack test is about.
            std::erase_if(events_.peopleInReach,
                          [this](const auto& p) { return p == &gameObject(); });
        }
    }

private:
    Records& records_;
    PlayerEvent& events_;
    bool fallsAtOnce_;
};

class AttackTest : public HubFixture {
protected:
    // The person is a root object with the tag "Npc". Its collider is returned so that a test can
    // pass it straight to OnTriggerStay and OnTriggerExit, with no real overlap needed.
    engine::Collider& Person(const char* name, bool fallsAtOnce = false) {
        engine::Collider& person = Trigger(nullptr, "Npc", name);
        person.gameObject().AddComponent<HitPerson>(records, *events, fallsAtOnce);
        return person;
    }

    // Swings started while the player touches `person` at every physics step for `seconds`.
    int SwingsWhileTouching(engine::Collider& person, float seconds) {
        int swings = 0;
        // The small margin absorbs rounding in the summed steps: for one second it gives 50 steps,
        // where a sum ending just under 1 would add another.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) {
            const bool before = events->aTime;
            events->OnTriggerStay(person);
            // A swing counts only when this very touch turns aTime on. Touches while it is already
            // on belong to the swing under way.
            if (!before && events->aTime) ++swings;
            world.Step(0.02f);
        }
        return swings;
    }
};

TEST_F(AttackTest, WithTheBatATouchSwingsOnceEveryThreeTenthsAndKeepsThePersonInReachOnce) {
    SetProgress([&](Progress& p) { p.bag.cudgel = true; });
    engine::Collider& person = Person("Walker");
    // Touches last from 0 to just under 1 s, so swings start at about 0, 0.3, 0.6 and 0.9 s; a
    // fifth would need 1.2 s.
    EXPECT_EQ(SwingsWhileTouching(person, 1), 4);
    EXPECT_EQ(events->peopleInReach.size(), 1u);
    events->OnTriggerExit(person);
    EXPECT_TRUE(events->peopleInReach.empty());
}

TEST_F(AttackTest, NoSwingWithoutTheBatOrWhilePaused) {
    engine::Collider& person = Person("Walker");
    EXPECT_EQ(SwingsWhileTouching(person, 0.5f), 0);
    SetProgress([&](Progress& p) { p.bag.cudgel = true; });
    // The bat is owned by now, so only this hold, which lasts to the end of the test, can keep the
    // swings at zero.
    OtherHold other(*manager);
    EXPECT_EQ(SwingsWhileTouching(person, 0.5f), 0);
    EXPECT_TRUE(events->peopleInReach.empty());
}

TEST_F(AttackTest, OneHitReachesEveryoneInReachEvenWhenTheFirstFallsFromIt) {
    SetProgress([&](Progress& p) { p.bag.cudgel = true; });
    // The person that falls must enter the reach first: its removal then moves "Second" forward in
    // the list, and a plain walk over that list could skip it.
    events->OnTriggerStay(Person("First", true));
    events->OnTriggerStay(Person("Second"));
    events->AttackEvent();
    EXPECT_EQ(records, (Records{"First hit 10", "Second hit 10"}));
    // "First" took itself out during the hit, so only "Second" is left.
    EXPECT_EQ(events->peopleInReach.size(), 1u);
}

class ArrowTest : public HubFixture {
protected:
    // The arrow sits under a canvas that is a child of the player, so it moves along with the
    // player. Canvas and marker both start hidden, which lets the tests see which of them was
    // switched on.
    void SetUp() override {
        HubFixture::SetUp();
        canvas = world.CreateObject("Canvas", &player->transform());
        events->playerDirLook = world.CreateObject("DirLook", &canvas->transform());
        canvas->SetActive(false);
        marker = world.CreateObject("YinDao");
        marker->AddComponent<GuideMarker>()->player = player;
        marker->SetActive(false);
        events->guideMarker = marker;
        target = world.CreateObject("CarBehindBox");
        target->transform().SetPosition({20, 0, 0});
    }

    // The target and the visible canvas are in place before PlayerDirLook is called, because it
    // judges the distance within that call.
    void Point() {
        events->playerDirLookTarget = target;
        canvas->SetActive(true);
        events->PlayerDirLook();
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* marker = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(ArrowTest, PointsAtTheTargetThenHandsOverToTheMarkerWithinFiveUnits) {
    Point();
    Run(0.1f);
    EXPECT_TRUE(canvas->ActiveSelf());
    // The target lies along +x and an unturned object faces +z, so pointing at it is a yaw of 90
    // degrees.
    EXPECT_NEAR(events->playerDirLook->transform().EulerAngles().y, 90, 1e-3f);
    EXPECT_FALSE(marker->ActiveSelf());

    // From x = 16 the target at x = 20 is 4 units away: near enough for the marker, yet not within
    // the two units that clear the target.
    player->transform().SetPosition({16, 0, 0});
    Run(0.05f);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_EQ(marker->GetComponent<GuideMarker>()->doMovePos.get(), target);
    EXPECT_EQ(events->playerDirLookTarget.get(), target);  // only cleared when already close
}

TEST_F(ArrowTest, ATargetWithinTwoUnitsIsClearedAsTheMarkerTakesOver) {
    // 1.5 units from the target. No time is run after Point, so the handover and the clearing must
    // both happen in the call itself.
    player->transform().SetPosition({18.5f, 0, 0});
    Point();
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_FALSE(events->playerDirLookTarget);
}

TEST_F(ArrowTest, AnArrowWhoseTargetIsGoneHides) {
    Point();
    Run(0.05f);
    // The arrow is already running when its target goes. The marker must stay hidden too, as it
    // has nothing left to fly to.
    world.Destroy(target);
    Run(0.05f);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_FALSE(marker->ActiveSelf());
}

}  // namespace
