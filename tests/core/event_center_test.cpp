// The event center: delivery order, removal by a freshly built callback, the one-type-per-code
// rule with its exact messages, absent callbacks, and changes made during a broadcast.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event_center.h"

namespace {

// Writes each call it hears to a log shared with the other listeners, as "id:value" or the bare
// id, so one vector shows both who was called and in which order.
struct Listener {
    std::vector<std::string>* log;
    std::string id;
    void OnInt(int v) { log->push_back(id + ":" + std::to_string(v)); }
    // The event's typed argument comes by value.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void OnText(std::string v) { log->push_back(id + ":" + v); }
    void OnNothing() { log->push_back(id); }
};

// The event center is used through static calls, so its table outlives a test. Clearing it before
// and after keeps listeners that point into a finished fixture from being called later.
class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override { EventCenter::Clear(); }
    void TearDown() override { EventCenter::Clear(); }

    // Builds a new callback on each call. Removal can therefore work only if callbacks are
    // compared by object and method, not by identity.
    CallBack<int> Int(Listener& l) { return CallBack<int>(&l, &Listener::OnInt); }

    // Runs the action and returns the text of the runtime_error it throws. The fallback text
    // matches none of the expected messages, so an action that fails to throw fails the
    // comparison; exceptions of other types pass through to the test framework.
    std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "(no error)";
    }

    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
};

TEST_F(EventCenterTest, ListenersRunInOrderAddedAndTwiceWhenAddedTwice) {
    EventCenter::AddListener(EventType::MoneyAdd, Int(a));
    EventCenter::AddListener(EventType::MoneyAdd, Int(b));
    EventCenter::AddListener(EventType::MoneyAdd, Int(a));
    EventCenter::Broadcast(EventType::MoneyAdd, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a:5", "b:5", "a:5"}));

    // A fresh callback for the same object and method removes the last registration only.
    log.clear();
    EventCenter::RemoveListener(EventType::MoneyAdd, Int(a));
    EventCenter::Broadcast(EventType::MoneyAdd, 6);
    EXPECT_EQ(log, (std::vector<std::string>{"a:6", "b:6"}));
}

TEST_F(EventCenterTest, BroadcastWithoutListenersDoesNothing) {
    EXPECT_NO_THROW(EventCenter::Broadcast(EventType::DiamondAdd, 5));
    // The broadcast must not leave an empty entry behind, since an entry changes what later calls
    // report.
    EXPECT_FALSE(EventCenter::HasEntry(EventType::DiamondAdd));
}

TEST_F(EventCenterTest, RemovingTheLastListenerRemovesTheCode) {
    EventCenter::AddListener(EventType::CoinChange, Int(a));
    EventCenter::RemoveListener(EventType::CoinChange, Int(a));
    // The entry goes with its last listener, so the second removal below gets the message for an
    // unknown code and not the one for a code without a callback.
    EXPECT_FALSE(EventCenter::HasEntry(EventType::CoinChange));
    EXPECT_EQ(ErrorOf([&] { EventCenter::RemoveListener(EventType::CoinChange, Int(a)); }),
              "移除监听错误：没有事件码CoinChange");
}

// Each case leaves the table as it was: the int listener still hears a broadcast once.
TEST_F(EventCenterTest, MismatchedTypesRaiseTheirMessagesAndChangeNothing) {
    // The action receives listener b, while a is the one registered; anything the faulty call
    // delivered or added would show in the log.
    struct Case {
        const char* what;
        std::function<void(Listener&)> action;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"add",
         [](Listener& l) {
             EventCenter::AddListener(EventType::CoinChange,
                                      CallBack<std::string>(&l, &Listener::OnText));
         },
         "尝试为事件CoinChange添加不同类型的委托，当前事件所对应的委托是CallBack<int>，"
         "要添加的委托类型为CallBack<std::string>"},
        {"remove",
         [](Listener& l) {
             // Listener b was never registered here, yet the message expected is the one about
             // types: the type is checked before the callback is looked for.
             EventCenter::RemoveListener(EventType::CoinChange,
                                         CallBack<>(&l, &Listener::OnNothing));
         },
         "移除监听错误：尝试为事件CoinChange移除不同类型的委托，当前委托类型为CallBack<int>，"
         "要移除的委托类型为CallBack<>"},
        {"broadcast",
         [](Listener&) { EventCenter::Broadcast(EventType::CoinChange, std::string("5")); },
         "广播事件错误：事件CoinChange对应委托具有不同的类型"},
        {"broadcast without argument",
         [](Listener&) { EventCenter::Broadcast(EventType::CoinChange); },
         "广播事件错误：事件CoinChange对应委托具有不同的类型"},
    };
    // This first listener fixes the type of the code as CallBack<int>, the type that all four
    // cases then go against.
    EventCenter::AddListener(EventType::CoinChange, Int(a));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, because the broadcast that ends the previous case has written
        // "a:1".
        log.clear();
        EXPECT_EQ(ErrorOf([&] { c.action(b); }), c.message);
        EXPECT_TRUE(log.empty());
        EventCenter::Broadcast(EventType::CoinChange, 1);
        EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    }
}

TEST_F(EventCenterTest, TypeNamesInMessagesAreReadableForEveryArity) {
    using Icon = CallBack<bool, bool, std::string, bool, CallBack<>>;
    // The lambda takes const references, but the message must show `std::string` and `CallBack<>`
    // as plain types: the name comes from the template arguments of CallBack, not from the
    // function it wraps.
    EventCenter::AddListener(EventType::DownIcon,
                             Icon([](bool, bool, const std::string&, bool, const CallBack<>&) {}));
    EXPECT_EQ(
        ErrorOf([&] { EventCenter::AddListener(EventType::DownIcon, Int(a)); }),
        "尝试为事件DownIcon添加不同类型的委托，当前事件所对应的委托是"
        "CallBack<bool, bool, std::string, bool, CallBack<>>，要添加的委托类型为CallBack<int>");
}

TEST_F(EventCenterTest, AnAbsentCallbackLeavesAnEntryWithoutCallback) {
    // A default-built callback still creates the entry, but gives it no type. The code then counts
    // as present, while a broadcast on it raises the type error, unlike a broadcast on a code with
    // no entry, which does nothing.
    EventCenter::AddListener(EventType::DownTips, CallBack<std::string>());
    EXPECT_TRUE(EventCenter::HasEntry(EventType::DownTips));
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast(EventType::DownTips, std::string("tip")); }),
              "广播事件错误：事件DownTips对应委托具有不同的类型");
    // The third removal message: the code is known but has no callback. It differs from the one
    // for an unknown code and from the one for a wrong type.
    EXPECT_EQ(
        ErrorOf([] { EventCenter::RemoveListener(EventType::DownTips, CallBack<std::string>()); }),
        "移除监听错误：事件DownTips没有对应的委托");
    // Such an entry takes a listener of any type afterwards.
    EventCenter::AddListener(EventType::DownTips, CallBack<std::string>(&a, &Listener::OnText));
    EventCenter::Broadcast(EventType::DownTips, std::string("tip"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:tip"}));
}

TEST_F(EventCenterTest, ABroadcastKeepsTheListenersItBeganWith) {
    // Both lambdas are kept in variables because they have no object and method from which an
    // equal callback could be built again; the removals below need these same callbacks.
    CallBack<int> addsB = [&](int) { EventCenter::AddListener(EventType::EXPAdd, Int(b)); };
    CallBack<int> removesA = [&](int) { EventCenter::RemoveListener(EventType::EXPAdd, Int(a)); };
    EventCenter::AddListener(EventType::EXPAdd, addsB);
    EventCenter::AddListener(EventType::EXPAdd, removesA);
    EventCenter::AddListener(EventType::EXPAdd, Int(a));
    // The list at the start is addsB, removesA, a. During the run b is added and a is removed, but
    // the running broadcast still calls a and does not call b, so the log is "a:1". Afterwards the
    // list is addsB, removesA, b.
    EventCenter::Broadcast(EventType::EXPAdd, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    log.clear();
    // Both must go before the second broadcast: addsB would register b once more, and removesA
    // would try to remove a, which is already gone.
    EventCenter::RemoveListener(EventType::EXPAdd, addsB);
    EventCenter::RemoveListener(EventType::EXPAdd, removesA);
    EventCenter::Broadcast(EventType::EXPAdd, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"b:2"}));
}

TEST_F(EventCenterTest, FiveArgumentsArriveInOrder) {
    std::string got;
    EventCenter::AddListener(EventType::DownIcon,
                             CallBack<bool, bool, std::string, bool, CallBack<>>(
                                 [&](bool shown, bool have, const std::string& sprite, bool button,
                                     const CallBack<>& action) {
                                     // std::to_string turns a bool into "1" or "0", so true,
                                     // false, "icon", true gives "10icon1". This assignment
                                     // overwrites `got`, so it has to come before the action,
                                     // which appends to it.
                                     got = std::to_string(shown) + std::to_string(have) + sprite +
                                           std::to_string(button);
                                     // The callback passed as an argument runs inside the
                                     // listener, which shows that it arrives intact and can be
                                     // called.
                                     action();
                                 }));
    EventCenter::Broadcast(EventType::DownIcon, true, false, std::string("icon"), true,
                           CallBack<>([&] { got += "+ran"; }));
    EXPECT_EQ(got, "10icon1+ran");
}

}  // namespace
