// One row of the mission panel: which mission it shows and how far it has come. Progress reports
// reach it through MessioSystem; the row rewrites its label as "progress/goal".
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

class MessionConfigItem : public engine::Component {
public:
    std::int32_t messionID = 0;
    std::int32_t finishstart = 0;
    // The progress label; a row without one only counts.
    engine::Ref<engine::Text> finishText;

    void AddFinishstart(std::int32_t ad);
};
