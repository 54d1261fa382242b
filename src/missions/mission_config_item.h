// One row of the mission panel: the mission it shows, its progress and goal, and the two
// collect buttons (plain, and double after a watched video). Progress shown never passes the
// goal, and the buttons can be pressed from the moment the goal is reached.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class MissionSystem;

class MissionConfigItem : public engine::Component {
public:
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> imgFileAmount;
    engine::Ref<engine::Text> imgFileAmountText;
    engine::Ref<engine::Button> getDiamondsBtn;
    engine::Ref<engine::Button> getDiamondsDoubleBtn;
    std::int32_t progress = 0;
    std::int32_t finishEnd = 1;
    std::int32_t missionID = 0;

    void SetConFig(std::string infoText, std::int32_t diamonds, std::int32_t missionID,
                   MissionSystem* missionSystem);
    void AddFinishstart(std::int32_t ad);
    void GetFinish();
    void OnGEtDiamondsBtnOnclick();
    void OnDoubleGetDiamondsBtnOnclick();

    std::int32_t Diamonds() const { return getDiamonds; }
    // Whether the goal is reached and the reward not yet taken, as the buttons will show it.
    bool Collectable() const;
    // Puts back saved progress: counted, or for mission 6 the level the row counts from.
    void Restore(std::int32_t saved);

    void Start() override;
    void OnEnable() override;

private:
    // The progress as it stands now: counted, or read from the level or the tool it is about.
    std::int32_t CurrentProgress() const;
    void Refresh();
    void ShowProgress();
    void Collect(std::int32_t diamonds);
    void AskForDoubleVideo();

    engine::Ref<MissionSystem> missionSystem;
    std::int32_t getDiamonds = 0;
    std::int32_t startLv = 1;
    bool collected = false;
};
