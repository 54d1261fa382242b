// The panels' side of the content contract: in the game scene the tool panel's seven rows hold
// every child path the panel looks up, the staged panels have their spots and buttons, the map
// overview its camera (drawn over the game, without shadows) and screen, and the mission row
// template the parts its row code fills; the robber carries at least four outfits.
#include <gtest/gtest.h>

#include <string>

#include "content/content_fixture.h"
#include "content/scene_main.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/drag_area.h"
#include "missions/mission_config_item.h"
#include "player/robber_outfit.h"
#include "ui/dress_up_panel.h"
#include "ui/tile_map_view.h"
#include "ui/tool_panel.h"

namespace {

using engine::GameObject;

// The base SetUp runs first because LoadScene needs the world it prepares. The tests then search
// from the HUD object held in canvas and check the scene as it stands right after loading, since
// neither of them steps the world.
class PanelsContractTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        world.LoadScene(content::kGameScene);
        canvas = GameObject::Find("HUD");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests dereference
        // canvas without checking it again.
        ASSERT_NE(canvas, nullptr);
    }

    GameObject* canvas = nullptr;
};

TEST_F(PanelsContractTest, EveryToolRowHoldsThePartsThePanelFills) {
    auto* panel = canvas->GetComponentInChildren<ToolPanel>(true);
    ASSERT_NE(panel, nullptr);
    for (auto field : kToolPanelRows) {
        GameObject* row = (panel->*field).get();
        ASSERT_NE(row, nullptr);
        for (const char* path :
             {"UnLocak", "LockScall", "UnLocak/Text", "UnLocak/File", "UnLocak/Lv",
              "UnLocak/UpOnBtn", "UnLocak/UpOnBtn/Text", "UnLocak/FreeBtn", "UnLocak/Next"})
            EXPECT_NE(row->transform().Find(path), nullptr) << row->Name() << " " << path;
    }
    EXPECT_NE(panel->transform().Find("ToolsGroup"), nullptr);
    EXPECT_NE(panel->transform().Find("PlayerAttributes"), nullptr);
    EXPECT_TRUE(panel->toolBtn && panel->proBBerBtn && panel->closeBtn);
    EXPECT_TRUE(panel->playerMarker && panel->cameraMarker);
    EXPECT_FLOAT_EQ(panel->transform().LocalPosition().y, StagedPanel::kHiddenY);
}

TEST_F(PanelsContractTest, TheDressUpPanelTheOverviewAndTheMissionRowAreComplete) {
    auto* dress = canvas->GetComponentInChildren<DressUpPanel>(true);
    ASSERT_NE(dress, nullptr);
    EXPECT_TRUE(dress->prevBtn && dress->nextBtn && dress->outfitName && dress->turnArea &&
                dress->closeBtn && dress->playerMarker && dress->cameraMarker);
    auto* outfit = GameObject::FindWithTag("Player")->GetComponent<RobberOutfit>();
    ASSERT_NE(outfit, nullptr);
    EXPECT_GE(outfit->outfits.size(), 4u);

    auto* view = canvas->GetComponent<TileMapView>();
    ASSERT_NE(view, nullptr);
    const TileMapView::TileMapConfig& config = view->tileMapConfig;
    ASSERT_TRUE(config.tileCamera && config.tileCameraOnBtn && config.tileCameraOffBtn &&
                config.tileMapShow);
    EXPECT_EQ(config.tileCamera->Name(), "TileCamera");
    const auto* camera = config.tileCamera->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->depth, 1);
    EXPECT_FALSE(camera->shadows);
    EXPECT_FALSE(config.tileCamera->ActiveSelf());
    EXPECT_NE(config.tileMapShow->GetComponent<engine::DragArea>(), nullptr);

    GameObject* row = world.Instantiate("MessionItem");
    auto* item = row->GetComponent<MissionConfigItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->infoText && item->imgFileAmount && item->imgFileAmountText &&
                item->getDiamondsBtn && item->getDiamondsDoubleBtn);
    EXPECT_NE(row->transform().Find("GetDiame/Btn_Tips"), nullptr);
    EXPECT_NE(item->getDiamondsBtn->transform().Find("Diamond_Count"), nullptr);
}

}  // namespace
