// The one instance of the configuration asset, read from the installed source on first use.
#include "core/manger_vars.h"

#include <stdexcept>

namespace {

struct Asset {
    MangerVars::Source source;
    std::unique_ptr<MangerVars> instance;
};

Asset& TheAsset() {
    static Asset asset;
    return asset;
}

}  // namespace

MangerVars& MangerVars::GetMangerVars() {
    Asset& asset = TheAsset();
    if (!asset.instance) {
        if (!asset.source) throw std::logic_error("MangerVars: no source for the asset is set");
        asset.instance = asset.source();
        if (!asset.instance) throw std::runtime_error("MangerVars: the asset source gave nothing");
    }
    return *asset.instance;
}

void MangerVars::SetSource(Source source) {
    TheAsset().source = std::move(source);
}

void MangerVars::Unload() {
    TheAsset().instance.reset();
}
