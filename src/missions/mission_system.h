// The mission panel: three rows picked at random from the missions the player can do now,
// progress reports routed by mission number to the first row of that mission (coin gains are
// heard here, from the game's events), and a new pick for every collected row. The rows and their
// progress are saved under "messions" and come back after a restart. The panel pauses the game
// while it is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "missions/mission_config_item.h"
#include "missions/mission_record.h"
#include "panels/modal_panel.h"

struct MissionItem;

class MissionSystem : public ModalPanel {
public:
    static constexpr std::size_t kRows = 3;
    static constexpr const char* kSaveKey = "messions";

    // The rows shown, in the order they were made.
    std::vector<engine::Ref<MissionConfigItem>> missionRows;
    // The row template, by name.
    std::string missionItem = "MessionItem";
    engine::Ref<engine::GameObject> missionArea;
    engine::Ref<engine::Button> closeBtn;
    // The line that says what diamonds are: shown until the first ones are earned.
    engine::Ref<engine::GameObject> diamondNote;

    // The panel of the game in `world` once its first frame has run (it puts itself among the
    // game's services then); nullptr before, and in a scene without one.
    static MissionSystem* Registered(const engine::World& world);

    void Start() override;
    void OnEnable() override;
    // The back action closes the panel as its close button does.
    void OnBack() override { Close(); }

    // What every reporter's missionProgress event reaches from the panel's first frame on.
    void MissionProgress(std::int32_t index, std::int32_t finishCount);
    // Whether a row of the panel has its reward waiting, for the HUD's badge.
    static bool AnyCollectable(const engine::World& world);
    // Picks a mission the player can do now that no row shows yet and adds a row for it; false
    // (and a warning) when none can be offered.
    bool OfferMissions();
    void RowCollected(MissionConfigItem& row);
    void SaveMissions() const;

private:
    void RestoreOrPick();
    void ShowDiamondNote(bool show) const;
    bool Shown(std::int32_t missionID) const;
    void AddRow(const MissionItem& item, std::int32_t progress);
    void Close();

    bool started = false;
    Connection progressReports_;
    Connection coinGains_;
};
