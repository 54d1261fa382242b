// The mission panel's progress side: gameplay reports progress by mission number and the first
// shown row of that mission takes it. The panel registers itself at its first frame; until one
// has registered (or after it is gone) reports are dropped, since there is no row to hold them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "missions/mession_config_item.h"

class MessioSystem : public engine::Component {
public:
    // The rows shown, in the order they were made.
    std::vector<engine::Ref<MessionConfigItem>> messionItemNow;

    // The registered panel, or nullptr.
    static MessioSystem* MessioSystemIns() { return messioSystemIns.get(); }
    // What every reporter calls: ItemMessionFinish on the registered panel, if there is one.
    static void Report(std::int32_t index, std::int32_t finshCount);

    void Start() override;
    void ItemMessionFinish(std::int32_t index, std::int32_t finshCount);

private:
    inline static engine::Ref<MessioSystem> messioSystemIns;
};
