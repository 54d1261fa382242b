/*
 * Passes calls by name to one process-wide host and brings text messages back to scene objects.
 * Send only queues under the lock, so other threads can use it. OnInput runs the host's frame
 * before it empties the queue, so messages sent during OnFrame arrive in the same pass.
 */
#include "engine/host/host_bridge.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

HostApp* g_host = nullptr;

}  // namespace

void HostBridge::SetHost(HostApp* host) {
    g_host = host;
}

void HostBridge::Call(std::string_view method, int arg) {
    calls_.push_back(std::string(method) + "(" + std::to_string(arg) + ")");
    if (!g_host) {
        Log::Warning("no host application answers " + std::string(method));
        return;
    }
    g_host->Call(method, arg);
}

void HostBridge::Send(HostMessage message) {
    std::lock_guard lock(mutex_);
    inbox_.push_back(std::move(message));
}

void HostBridge::OnInput(float) {
    if (g_host) g_host->OnFrame(world_);
    std::vector<HostMessage> arrived;
    {
        std::lock_guard lock(mutex_);
        // Swapping the queue out lets handlers run unlocked; one that calls Send would otherwise
        // lock the same mutex twice.
        arrived.swap(inbox_);
    }
    for (const HostMessage& message : arrived) {
        GameObject* receiver = GameObject::Find(message.objectName);
        if (!receiver) {
            Log::Warning("host message " + message.handler + " finds no object " +
                         message.objectName);
            continue;
        }
        receiver->SendMessage(message.handler, MessageArg(message.argument));
    }
}

}  // namespace engine
