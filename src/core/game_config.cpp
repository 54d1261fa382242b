// The one instance of the configuration asset, read from the installed source on first use.
#include "core/game_config.h"

#include <stdexcept>

namespace {

struct Asset {
    GameConfig::Source source;
    std::unique_ptr<GameConfig> instance;
};

Asset& TheAsset() {
    static Asset asset;
    return asset;
}

}  // namespace

GameConfig& GameConfig::Get() {
    Asset& asset = TheAsset();
    if (!asset.instance) {
        if (!asset.source) throw std::logic_error("GameConfig: no source for the asset is set");
        asset.instance = asset.source();
        if (!asset.instance) throw std::runtime_error("GameConfig: the asset source gave nothing");
    }
    return *asset.instance;
}

void GameConfig::SetSource(Source source) {
    TheAsset().source = std::move(source);
}

void GameConfig::Unload() {
    TheAsset().instance.reset();
}
