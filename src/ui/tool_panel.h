// The upgrade screen opened at the tool board: two tabs (the five tools, the robber's speed and
// power), each row with its lock, level bar, level, the price of the next level and what that
// level gives. A row buys one level at a time up to the top level, 10; a tool row short of
// coins offers a free level for a watched video instead.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/object.h"
#include "ui/staged_panel.h"

class ToolPanel : public StagedPanel {
public:
    static constexpr std::int32_t kTopLevel = 10;
    static constexpr std::size_t kRowCount = 7;
    // The video the host is asked for by a free level.
    static constexpr int kFreeLevelVideo = 7;
    // Where the robber tab turns the camera (used as it is, not normalised).
    static constexpr engine::Quaternion kRobberView{0.1f, -0.4f, 0.1f, 0.9f};

    enum class RowState { Locked, Top, Buy, Free };
    struct RowView {
        const char* name;
        std::int32_t level;
        std::int32_t cost;
        RowState state;
    };

    engine::Ref<engine::GameObject> crowbarTrans;
    engine::Ref<engine::GameObject> boxingGloveTrans;
    engine::Ref<engine::GameObject> equipmentTrans;
    engine::Ref<engine::GameObject> carKeyTrans;
    engine::Ref<engine::GameObject> pistolTrans;
    engine::Ref<engine::GameObject> playerSpeedAttributesTrans;
    engine::Ref<engine::GameObject> powerAttributesTrans;
    engine::Ref<engine::Button> toolBtn;
    engine::Ref<engine::Button> proBBerBtn;
    // Tab images: element 0 for the selected tab, element 1 for the other.
    std::array<std::string, 2> btns;

    static void DeclareMessages(engine::MessageTable& t);
    static const char* StateName(RowState state);
    // L * k + 100 for a row at level L.
    static std::int32_t Cost(std::size_t row, std::int32_t level);

    void Start() override;
    void OnEnable() override;

    void InitPanel();
    void OnToolBtnClick();
    void OnProBBerBtnClick();
    // Buys the next level of `row` (table order) if it is below the top and the coins suffice.
    void Upgrade(std::size_t row);
    // Asks the host for a video; the level comes only when it reports the video watched.
    void AskForFreeLevel(std::size_t row);
    // Every row as it stands now, in table order.
    static std::vector<RowView> Rows(const engine::World& world);
    static RowView ViewOf(const engine::World& world, std::size_t row);

private:
    void FillRow(std::size_t row);
    void SelectTab(bool tools);
    void FreeLevel(std::size_t row);
    engine::GameObject* RowObject(std::size_t row) const;
};

// The rows' objects in table order (the five tools, then speed and power); content fills them.
inline constexpr std::array<engine::Ref<engine::GameObject> ToolPanel::*, ToolPanel::kRowCount>
    kToolPanelRows = {&ToolPanel::crowbarTrans,        &ToolPanel::boxingGloveTrans,
                      &ToolPanel::equipmentTrans,      &ToolPanel::carKeyTrans,
                      &ToolPanel::pistolTrans,         &ToolPanel::playerSpeedAttributesTrans,
                      &ToolPanel::powerAttributesTrans};
