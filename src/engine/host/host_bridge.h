// The bridge to the application that hosts the game: on a phone the platform's activity, on
// the desktop a stand-in. The game calls the host's methods by name with one integer; the host
// answers with text messages addressed to a scene object's by-name handler, delivered on the
// main thread at the start of the next frame whatever thread sent them.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class HostApp {
public:
    virtual ~HostApp() = default;
    virtual void Call(std::string_view method, int arg) = 0;
    // Once per frame before messages are delivered, for hosts that live in the game's process.
    virtual void OnFrame(World&) {}
};

// A message from the host: `handler(argument)` on the object named `objectName`.
struct HostMessage {
    std::string objectName;
    std::string handler;
    std::string argument;
};

class HostBridge : public WorldService {
public:
    explicit HostBridge(World& world) : world_(world) {}

    // The process's host; nullptr (the default) drops calls with a warning.
    static void SetHost(HostApp* host);

    void Call(std::string_view method, int arg);
    // Safe from any thread.
    void Send(HostMessage message);

    // The calls made so far, "Method(arg)", for diagnostics.
    const std::vector<std::string>& CallsMade() const { return calls_; }

    void OnInput(float dt) override;

private:
    World& world_;
    std::mutex mutex_;
    std::vector<HostMessage> inbox_;
    std::vector<std::string> calls_;
};

}  // namespace engine
