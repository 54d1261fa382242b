// The desktop's advert host stand-in: by default a video is a 15 s break card that holds the
// game and then reports the video watched, and Esc skips it unwatched; a script's mode answers at
// once as it says; an interstitial shows its card for a second and reports nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ad_host/ad_host_stand_in.h"
#include "content/content_fixture.h"
#include "content/game_services_content.h"
#include "engine/input/back_action.h"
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

// A world with the stand-in as its host, the bridge's object listening and the holds recorded;
// the card speaks the game's language, so the world has the game's configuration.
class AdHostStandInTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        content::PutWorldServices(world);
        engine::HostBridge::SetHost(&host);
        probe = world.CreateObject("AndroidAdsBridge")->AddComponent<BridgeProbe>();
        world.Service<engine::BackAction>().SetHandler([this] { ++gameBacks; });
    }
    void TearDown() override {
        engine::HostBridge::SetHost(nullptr);
        world.Shutdown();
        ContentFixture::TearDown();
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 10)); ++i)
            world.Step(0.1f);
    }

    engine::World world;
    bool held = false;
    app::AdHostStandIn host{[this](bool hold) { held = hold; }};
    BridgeProbe* probe = nullptr;
    int gameBacks = 0;
};

TEST_F(AdHostStandInTest, AVideoIsABreakThatHoldsTheGameThenPays) {
    world.Service<engine::HostBridge>().Call("ShowVideoAD", 2);
    Run(0.1);
    EXPECT_TRUE(host.Showing());
    EXPECT_TRUE(held);
    held = false;  // let go by something under the card
    Run(app::AdHostStandIn::kBreakSeconds - 0.3);
    EXPECT_TRUE(host.Showing());
    EXPECT_TRUE(held) << "held again";
    EXPECT_TRUE(probe->heard.empty());
    world.Service<engine::BackAction>().Trigger();  // before the break, Esc was the game's
    Run(0.4);
    EXPECT_FALSE(host.Showing());
    EXPECT_EQ(probe->heard, std::vector<std::string>{"fail 7"}) << "skipped, not watched";
    EXPECT_EQ(gameBacks, 0);
    EXPECT_FALSE(held);

    world.Service<engine::HostBridge>().Call("ShowVideoAD", 2);
    Run(app::AdHostStandIn::kBreakSeconds + 0.3);
    EXPECT_FALSE(host.Showing());
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"fail 7", "ok 7"}));
    EXPECT_FALSE(held);
    world.Service<engine::BackAction>().Trigger();
    EXPECT_EQ(gameBacks, 1) << "after the break, Esc is the game's again";
}

struct Case {
    app::AdHostMode mode;
    const char* method;
    std::vector<std::string> heard;
    bool card;  // shown after the call
};

TEST_F(AdHostStandInTest, AScriptsModeAnswersAtOnceAndAnInterstitialOnlyShows) {
    const Case cases[] = {{app::AdHostMode::Ok, "ShowVideoAD", {"ok 7"}, false},
                          {app::AdHostMode::Fail, "ShowVideoAD", {"fail 7"}, false},
                          {app::AdHostMode::Silent, "ShowVideoAD", {}, false},
                          {app::AdHostMode::Ok, "ShowChaPing", {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + std::string(" mode ") + std::to_string(int(c.mode)));
        probe->heard.clear();
        host.SetMode(c.mode);
        world.Service<engine::HostBridge>().Call(c.method, 2);
        Run(0.2);
        EXPECT_EQ(host.Showing(), c.card);
        EXPECT_EQ(probe->heard, c.heard);
        Run(app::AdHostStandIn::kInterstitialSeconds);
        EXPECT_FALSE(host.Showing());
        EXPECT_EQ(probe->heard, c.heard);
    }
}

}  // namespace
