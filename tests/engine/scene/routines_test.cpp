// Timed routines, delayed calls and by-name messages at a fixed frame time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "support/log_watch.h"

using namespace engine;

namespace {

// Drives a World by hand, one fixed step at a time, so that each wake-up falls on a predictable
// frame. A Ticker component supplies the routines and the message receivers, and all of them write
// to its one list of ticks. The tests start routines, delay calls or send messages, step the
// world, then compare that list. Several also switch the object or the component off and on in
// between, to tell what ends a routine from what leaves it running.
constexpr float kFrame = 1 / 60.f;

class Ticker : public Component {
public:
    // Other marks share the list: -1 from HideSelfAfter, 100 from Ping and the argument of
    // PingValue.
    std::vector<std::int64_t> ticks;  // frame numbers at which the routine woke up
    // Has no end of its own: each wait hands control back to the world, and the loop stops only
    // when the routine is ended from outside.
    Routine Loop(float period) {
        while (true) {
            co_await Wait(period);
            ticks.push_back(Time::frameCount());
        }
    }
    Routine HideSelfAfter(float seconds) {
        co_await Wait(seconds);
        gameObject().SetActive(false);  // ends this very routine
        // Still reached, because ending the routine does not cut short the step it is in.
        ticks.push_back(-1);
    }
    Routine EveryFrame() {
        while (true) {
            co_await NextFrame();
            ticks.push_back(Time::frameCount());
        }
    }
    void Ping() { ticks.push_back(100); }
    void PingValue(int v) { ticks.push_back(v); }
    // The strings given to Invoke, CancelInvoke, IsInvoking and SendMessage are the ones bound to
    // methods here.
    static void DeclareMessages(MessageTable& t) {
        t.Add("Ping", &Ticker::Ping);
        t.Add("PingValue", &Ticker::PingValue);
    }
};

class RoutinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Drops earlier messages, so that a search of the log finds only what this test caused.
        Log::Clear();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    // Must stay above ticker, whose initialiser already uses it; members are initialised in the
    // order they are declared.
    World world;
    Ticker* ticker = world.CreateObject("t")->AddComponent<Ticker>();
};

TEST_F(RoutinesTest, WaitResumesOnFirstFrameAtOrPastItsTime) {
    struct Case {
        float seconds;
        std::vector<std::int64_t> expected;  // over 12 frames, started before frame 1
    };
    // At 60 frames a second 0.05 s is 3 frames and 0.1 s is 6. A wait of zero still gives up the
    // current step, so it wakes once a frame from frame 1.
    for (const Case& c : {Case{0.05f, {3, 6, 9, 12}}, Case{0.1f, {6, 12}}, Case{0.0f, {1, 2, 3}}}) {
        World w;
        auto* t = w.CreateObject("t")->AddComponent<Ticker>();
        t->StartCoroutine(t->Loop(c.seconds));
        for (int i = 0; i < 12; ++i)
            w.Step(kFrame);
        // Compares only as many ticks as are expected, since the zero wait goes on past 3. Taking
        // the smaller size keeps the range inside the list, and a routine that woke too seldom
        // still fails on length.
        std::vector<std::int64_t> first(
            t->ticks.begin(), t->ticks.begin() + static_cast<std::ptrdiff_t>(
                                                     std::min(t->ticks.size(), c.expected.size())));
        EXPECT_EQ(first, c.expected) << "wait " << c.seconds;
    }
}

TEST_F(RoutinesTest, DeactivationEndsRoutinesButDisablingDoesNot) {
    ticker->StartCoroutine(ticker->EveryFrame());
    Run(2);
    ticker->SetEnabled(false);
    Run(2);
    // Two ticks from before the component was disabled and two from after.
    EXPECT_EQ(ticker->ticks.size(), 4u);
    ticker->gameObject().SetActive(false);
    ticker->gameObject().SetActive(true);
    // Activating the object again does not bring the ended routine back, so the count stays at 4.
    Run(3);
    EXPECT_EQ(ticker->ticks.size(), 4u);
    EXPECT_EQ(world.routines().ActiveCount(), 0u);
}

TEST_F(RoutinesTest, RoutineOnAnInactiveObjectDoesNotStart) {
    ticker->gameObject().SetActive(false);
    EXPECT_FALSE(ticker->StartCoroutine(ticker->EveryFrame()));
    ticker->gameObject().SetActive(true);
    // The refused start is not kept for later either: nothing runs once the object is active
    // again.
    Run(3);
    EXPECT_TRUE(ticker->ticks.empty());
    EXPECT_EQ(world.routines().ActiveCount(), 0u);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "cannot start"));
}

TEST_F(RoutinesTest, RoutineThatDeactivatesItsObjectFinishesItsStepAndEnds) {
    ticker->StartCoroutine(ticker->HideSelfAfter(0.05f));
    Run(5);
    EXPECT_EQ(ticker->ticks, (std::vector<std::int64_t>{-1}));
    EXPECT_EQ(world.routines().ActiveCount(), 0u);
}

TEST_F(RoutinesTest, DelayedCallSurvivesDeactivationAndEndsWithComponent) {
    ticker->Invoke("Ping", 0.05f);
    EXPECT_TRUE(ticker->IsInvoking("Ping"));
    ticker->gameObject().SetActive(false);
    Run(3);
    EXPECT_EQ(ticker->ticks, (std::vector<std::int64_t>{100}));

    ticker->gameObject().SetActive(true);
    ticker->Invoke("Ping", 0.05f);
    world.Destroy(&ticker->gameObject());
    // One frame is shorter than the 0.05 s delay, so the call is gone because of the destruction
    // and not because it fired.
    Run(1);
    EXPECT_FALSE(world.HasInvoke(*ticker, "Ping"));
}

TEST_F(RoutinesTest, CancelInvokeStopsOnlyTheNamedCall) {
    ticker->Invoke("Ping", 0.02f);
    ticker->Invoke("PingValue", 0.02f);
    ticker->CancelInvoke("Ping");
    Run(3);
    EXPECT_EQ(ticker->ticks, (std::vector<std::int64_t>{0}));  // PingValue with its default
}

class Second : public Component {
public:
    int pings = 0;
    void Ping() { ++pings; }
    static void DeclareMessages(MessageTable& t) { t.Add("Ping", &Second::Ping); }
};

TEST_F(RoutinesTest, MessagesReachEveryComponentIncludingDisabledOnesOnActiveObjectsOnly) {
    auto* second = ticker->gameObject().AddComponent<Second>();
    second->SetEnabled(false);
    // Delivery is immediate: the results are compared below without a step of the world.
    ticker->gameObject().SendMessage("Ping", 5);  // a receiver without parameters accepts one
    ticker->gameObject().SendMessage("PingValue", 7);
    ticker->gameObject().SendMessage("NoSuchMethod");
    EXPECT_EQ(ticker->ticks, (std::vector<std::int64_t>{100, 7}));
    EXPECT_EQ(second->pings, 1);
    ticker->gameObject().SetActive(false);
    ticker->gameObject().SendMessage("Ping");
    EXPECT_EQ(second->pings, 1);
}

TEST_F(RoutinesTest, MessageWithWrongArgumentTypeIsLoggedNotThrown) {
    ticker->gameObject().SendMessage("PingValue", std::string("seven"));
    EXPECT_TRUE(ticker->ticks.empty());
    test_log::ExpectError("PingValue: wrong argument type");
}

}  // namespace
