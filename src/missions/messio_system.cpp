// Routing progress reports to the mission rows.
#include "missions/messio_system.h"

void MessioSystem::Report(std::int32_t index, std::int32_t finshCount) {
    if (MessioSystem* panel = MessioSystemIns()) panel->ItemMessionFinish(index, finshCount);
}

void MessioSystem::Start() {
    messioSystemIns = this;
}

void MessioSystem::ItemMessionFinish(std::int32_t index, std::int32_t finshCount) {
    for (const auto& row : messionItemNow) {
        if (row && row->messionID == index) {
            row->AddFinishstart(finshCount);
            return;
        }
    }
}
