// The host bridge: calls reach the installed host, and the host's messages reach a named
// object's by-name handler at the next frame, never inside the sender's call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/host_bridge.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/messages.h"

namespace {

// Checks both directions of the bridge between a world and its host. Calls go straight to the
// HostApp set by SetHost, while Send queues a message that World::Step delivers to a component
// through the handler name it declared. The host is set for the whole process, not per world, so
// the fixture installs and removes it around each test.
class Receiver : public engine::Component {
public:
    static void DeclareMessages(engine::MessageTable& t) { t.Add("Result", &Receiver::Result); }
    void Result(const std::string& id) { results.push_back(id); }
    std::vector<std::string> results;
};

class RecordingHost : public engine::HostApp {
public:
    void Call(std::string_view method, int arg) override {
        calls.push_back(std::string(method) + " " + std::to_string(arg));
    }
    void OnFrame(engine::World&) override { ++frames; }
    std::vector<std::string> calls;
    int frames = 0;
};

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::HostBridge::SetHost(&host);
    }
    // The world shuts down while the host is still installed; then the pointer is cleared, because
    // the host dies with the fixture.
    void TearDown() override {
        world.Shutdown();
        engine::HostBridge::SetHost(nullptr);
    }
    engine::World world;
    RecordingHost host;
};

TEST_F(HostBridgeTest, CallsReachTheHostAndAreRemembered) {
    auto& bridge = world.Service<engine::HostBridge>();
    bridge.Call("ShowVideoAD", 3);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ShowVideoAD 3"}));
    EXPECT_EQ(bridge.CallsMade(), (std::vector<std::string>{"ShowVideoAD(3)"}));

    // Without a host the call is not lost silently: its name appears in the log's last line.
    engine::HostBridge::SetHost(nullptr);
    bridge.Call("OutGame", 1);
    ASSERT_FALSE(engine::Log::Lines().empty());
    EXPECT_NE(engine::Log::Lines().back().text.find("OutGame"), std::string::npos);
}

TEST_F(HostBridgeTest, MessagesArriveAtTheNextFrameAndAMissingObjectIsOnlyWarned) {
    auto* receiver = world.CreateObject("AndroidAdsBridge")->AddComponent<Receiver>();
    auto& bridge = world.Service<engine::HostBridge>();
    bridge.Send({"AndroidAdsBridge", "Result", "7"});
    bridge.Send({"Nobody", "Result", "1"});
    EXPECT_TRUE(receiver->results.empty());
    world.Step(0.02f);
    EXPECT_EQ(receiver->results, (std::vector<std::string>{"7"}));
    EXPECT_EQ(host.frames, 1);
    // A second frame delivers nothing more, so a message is handed over once.
    world.Step(0.02f);
    EXPECT_EQ(receiver->results.size(), 1u);
}

}  // namespace
