// Progress of one mission row.
#include "missions/mession_config_item.h"

#include <string>

#include "core/saturating.h"

#include "missions/messio_goals.h"

void MessionConfigItem::AddFinishstart(std::int32_t ad) {
    finishstart = SaturatingAdd(finishstart, ad);
    if (finishText) {
        finishText->SetText(std::to_string(finishstart) + "/" +
                            std::to_string(MessionGoal(messionID)));
    }
}
