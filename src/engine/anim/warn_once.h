// Logs each distinct warning once per owner, so a bad name used every frame does not flood the
// log while the first use is still reported.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace engine {

class WarnOnce {
public:
    void operator()(std::string text) {
        if (std::find(seen_.begin(), seen_.end(), text) != seen_.end()) return;
        Log::Warning(text);
        seen_.push_back(std::move(text));
    }

private:
    std::vector<std::string> seen_;
};

}  // namespace engine
