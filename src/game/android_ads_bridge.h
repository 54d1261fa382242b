// The game's side of the advert host: four outgoing calls by the host's method names, and the
// three handlers the host's result messages name. Results go on to the game manager's reward
// flows. The host addresses its messages to this component's object, "AndroidAdsBridge".
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

class AndroidAdsBridge : public engine::Component {
public:
    static constexpr std::int32_t kInterstitialId = 0;
    static constexpr std::int32_t SMSID = 0;

    static void DeclareMessages(engine::MessageTable& t);

    void ShowInterstitial();
    void ShowRewardedVideo(int videoId);
    void SMS();
    void Quit();

    void VideoHandleAds(const std::string& _id);
    void VideoHandleAdsFail(const std::string& _id);
    void smsHandle(const std::string& _id);

private:
    void CallHost(const char* method, int arg);
};
