// Typed events: the order listeners run in, what a broadcast sees when listeners change during
// it, connections that end their listening when they end, and events that belong to one world.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/game_events.h"
#include "core/signal.h"

namespace {

class SignalTest : public ::testing::Test {
protected:
    // Returns a new listener that writes "id:value" to the log. It copies `id`, because the
    // parameter may refer to a temporary string that is gone before the first broadcast.
    Signal<int>::Listener Logs(const std::string& id) {
        return [this, id](int v) { log.push_back(id + ":" + std::to_string(v)); };
    }

    Signal<int> signal;
    std::vector<std::string> log;
};

TEST_F(SignalTest, ListenersRunInConnectionOrderAndEachConnectionEndsOnlyItself) {
    Connection first = signal.Connect(Logs("a"));
    Connection second = signal.Connect(Logs("b"));
    Connection third = signal.Connect(Logs("a"));
    signal.Broadcast(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a:5", "b:5", "a:5"}));
    log.clear();
    // Ends the first "a" although an equal listener was connected later: a connection stands for
    // one registration, so what remains is b, then a.
    first.Disconnect();
    signal.Broadcast(6);
    EXPECT_EQ(log, (std::vector<std::string>{"b:6", "a:6"}));
    EXPECT_FALSE(first.Connected());
    EXPECT_TRUE(third.Connected());
}

TEST_F(SignalTest, ABroadcastRunsTheListenersItBeganWith) {
    // Both connections live outside the lambdas. If `late` were local to its lambda, the new
    // listener would be disconnected as soon as the lambda returned.
    Connection late;
    Connection removed;
    Connection adds = signal.Connect([&](int) { late = signal.Connect(Logs("late")); });
    Connection removes = signal.Connect([&](int) { removed.Disconnect(); });
    removed = signal.Connect(Logs("removed"));
    signal.Broadcast(1);
    // Connected during the broadcast: not yet; disconnected during it: still this once.
    EXPECT_EQ(log, (std::vector<std::string>{"removed:1"}));
    log.clear();
    // Disconnected before the second broadcast, or it would connect a fresh listener and end the
    // one held in `late`.
    adds.Disconnect();
    removes.Disconnect();
    signal.Broadcast(2);
    EXPECT_EQ(log, (std::vector<std::string>{"late:2"}));
}

TEST_F(SignalTest, AConnectionEndsItsListeningWhenItEndsOrIsReplaced) {
    {
        Connection scoped = signal.Connect(Logs("scoped"));
        EXPECT_EQ(signal.ListenerCount(), 1u);
    }
    EXPECT_EQ(signal.ListenerCount(), 0u);

    Connection held = signal.Connect(Logs("a"));
    Connection moved = std::move(held);
    // The listening has passed to `moved`, so this call must not end it; "a:1" in the log proves
    // that it went on.
    held.Disconnect();  // NOLINT(bugprone-use-after-move): a moved-from connection holds nothing
    signal.Broadcast(1);
    moved = signal.Connect(Logs("b"));  // replacing a connection ends the one it held
    signal.Broadcast(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:2"}));
    moved.Disconnect();
    // A second Disconnect on the same connection must do nothing.
    moved.Disconnect();
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST(SignalLifetimeTest, AConnectionMayOutliveItsSignal) {
    Connection outliving;
    {
        // The signal dies at the end of this inner scope, before the connection. The connection
        // must notice that: it reports itself as not connected, and Disconnect must not reach into
        // the dead signal.
        Signal<std::string> gone;
        outliving = gone.Connect([](const std::string&) {});
        EXPECT_TRUE(outliving.Connected());
    }
    EXPECT_FALSE(outliving.Connected());
    outliving.Disconnect();
}

TEST(SignalLifetimeTest, FiveArgumentsArriveInOrder) {
    Signal<bool, bool, Icon, bool, HudAction> downIcon;
    std::string got;
    Connection c = downIcon.Connect([&](bool shown, bool have, const Icon& icon, bool button,
                                        const HudAction& action) {
        // The flags become "1" and "0", giving "10icon1"; the action then appends "+ran", so it
        // has to run after this assignment.
        got = std::to_string(shown) + std::to_string(have) + icon.sprite + std::to_string(button);
        action();
    });
    downIcon.Broadcast(true, false, Icon{"icon"}, true, HudAction([&] { got += "+ran"; }));
    EXPECT_EQ(got, "10icon1+ran");
}

}  // namespace
