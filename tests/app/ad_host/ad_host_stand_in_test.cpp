// The desktop's advert host stand-in: a video shows its overlay for half a second headless, then
// reports what the mode says to the bridge's object; an interstitial reports nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ad_host/ad_host_stand_in.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/messages.h"

namespace {

class BridgeProbe : public engine::Component {
public:
    static void DeclareMessages(engine::MessageTable& t) {
        t.Add("VideoHandleAds", &BridgeProbe::Ok);
        t.Add("VideoHandleAdsFail", &BridgeProbe::Fail);
    }
    void Ok(const std::string& id) { heard.push_back("ok " + id); }
    void Fail(const std::string& id) { heard.push_back("fail " + id); }
    std::vector<std::string> heard;
};

struct Case {
    app::AdHostMode mode;
    const char* method;
    std::vector<std::string> heard;
};

TEST(AdHostStandIn, AnswersAsItsModeSaysAfterTheOverlay) {
    engine::Log::SetEcho(false);
    const Case cases[] = {{app::AdHostMode::Ok, "ShowVideoAD", {"ok 7"}},
                          {app::AdHostMode::Fail, "ShowVideoAD", {"fail 7"}},
                          {app::AdHostMode::Silent, "ShowVideoAD", {}},
                          {app::AdHostMode::Ok, "ShowChaPing", {}}};
    for (const Case& c : cases) {
        engine::World world;
        app::AdHostStandIn host(/*headless=*/true);
        host.SetMode(c.mode);
        engine::HostBridge::SetHost(&host);
        auto* probe = world.CreateObject("AndroidAdsBridge")->AddComponent<BridgeProbe>();
        world.Service<engine::HostBridge>().Call(c.method, 2);
        world.Step(0.1f);
        EXPECT_TRUE(host.Showing()) << c.method;
        for (int i = 0; i < 15; ++i)
            world.Step(0.1f);
        EXPECT_FALSE(host.Showing());
        EXPECT_EQ(probe->heard, c.heard) << c.method << " mode " << int(c.mode);
        engine::HostBridge::SetHost(nullptr);
        world.Shutdown();
    }
}

}  // namespace
