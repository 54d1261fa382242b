// The map overview: switching it on over the player and off again, and the three ways a drag
// sample moves the camera (a far sample only recorded, the dead zone, the map bounds), with a new
// drag that starts near the end of the last never making the map jump.
#include "ui/tile_map_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/other_hold.h"
#include "player/player_fixture.h"
#include "ui/close_on_back.h"
#include "ui/overview_frame.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The handlers are called directly with pointer positions, so no real input or physics is
// involved. The fixture supplies the config the view works on: a camera 60 high at the origin and
// the map object, both switched off so that a test can see them being switched on.
class TileMapViewTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        view = world.CreateObject("MainUI")->AddComponent<TileMapView>();
        camera = world.CreateObject("TileCamera");
        camera->transform().SetPosition({0, 60, 0});
        camera->SetActive(false);
        show = world.CreateObject("TileMapShow");
        show->AddComponent<CloseOnBack>();  // as content gives it: the shown map holds the game
        show->SetActive(false);
        // The two middle entries stay null, so the tests here run on the camera and the shown map
        // alone.
        view->tileMapConfig = {camera, nullptr, nullptr, show};
        // The camera may move over x from -20 to 40 and z from 0 to 20. The expected ends of the
        // bounds cases below are these corners, so they change together.
        Vars().gameMapEditor.mapWidth = {-20, 40};
        Vars().gameMapEditor.mapHeight = {0, 20};
    }

    Vector3 At() const { return camera->transform().Position(); }

    TileMapView* view = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* show = nullptr;
};

TEST_F(TileMapViewTest, SwitchingOnHangsTheCameraOverThePlayerAndPauses) {
    // The camera starts at x 0 and z 0, so 12 and 8 can come only from the player, while the
    // height of 60 is the camera's own.
    player->transform().SetPosition({12, 0, 8});
    view->OnTitleCameraOnBtnClick();
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_TRUE(show->ActiveSelf());
    EXPECT_EQ(At(), Vector3(12, 60, 8));
    EXPECT_TRUE(manager->holds.Any());
    view->OnTitleCameraOffBtnClick();
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(show->ActiveSelf());
    EXPECT_FALSE(manager->holds.Any());
    EXPECT_EQ(At(), Vector3(12, 60, 8)) << "kept until the next switch-on";
}

// The centre is the middle of the extremes, not the average: x of -100, 100 and 20 gives 0. The
// height is half the side, margin added, over 0.57735 and the share of the view: 100 / (0.57735 *
// 0.5) = 346.41, and (10 + 10) / 0.57735 = 34.64.
TEST(OverviewFrame, HangsOverTheMiddleHighEnoughForTheWiderOrTallerSide) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        OverviewView view;
        Vector3 at;
    };
    // tan(30 degrees) = 0.57735: a camera h high sees 0.57735 h above and below its centre.
    const Case cases[] = {
        {"nothing to frame", {}, {60, 1, 60, 14, 1}, {0, 60, 0}},
        {"one tile stays at the lowest height", {{12, 0, 8}}, {60, 1, 60, 14, 1}, {12, 60, 8}},
        {"a wide row on a portrait screen: the width decides",
         {{-100, 0, 0}, {100, 0, 0}, {20, 0, 0}},
         {60, 0.5f, 60, 0, 1},
         {0, 346.41f, 0}},
        {"a tall column in landscape, half the height free: the height decides",
         {{0, 0, -120}, {0, 0, 80}},
         {60, 2, 60, 0, 0.5f},
         {0, 346.41f, -20}},
        {"the margin widens the rectangle",
         {{-10, 0, 0}, {10, 0, 0}},
         {60, 1, 0, 10, 1},
         {0, 34.64f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 at = OverviewFrame(c.points, c.view);
        EXPECT_NEAR(at.x, c.at.x, 1e-3f);
        // The expected heights are rounded to two decimals, hence the wider tolerance than for x
        // and z.
        EXPECT_NEAR(at.y, c.at.y, 1e-2f);
        EXPECT_NEAR(at.z, c.at.z, 1e-3f);
    }
}

TEST_F(TileMapViewTest, TheMapDoesNotOpenOverAnotherHoldOfTheGame) {
    // The hold is taken before the press, and the list at the end still has this one name, so a
    // refused press adds no hold of its own.
    OtherHold other(*manager);
    view->OnTitleCameraOnBtnClick();
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(show->ActiveSelf());
    EXPECT_EQ(manager->holds.Names(), std::vector<std::string>{"another owner"});
}

TEST_F(TileMapViewTest, DragSamplesMoveTheCameraWithinTheMapBounds) {
    struct Case {
        const char* what;
        Vector3 from;
        std::vector<Vector2> samples;  // pointer positions, y up, after a sample at (300, 300)
        Vector3 to;
    };
    // A move is previous minus current, times 0.1. From 300 to 450 is too far and only recorded,
    // then 450 to 460 gives -1. In the second case 2 pixels of x are ignored and 40 of y take z
    // from 10 to 6. A 50-pixel step is worth 5 units, so 35 reaches 40 and the remaining samples
    // must leave it there.
    const Case cases[] = {
        {"a far sample is only recorded, the next one moves",
         {0, 60, 10},
         {{450, 300}, {460, 300}},
         {-1, 60, 10}},
        {"x in the dead zone, y previous minus current", {0, 60, 10}, {{302, 340}}, {0, 60, 6}},
        {"exactly 3 pixels still moves", {0, 60, 10}, {{297, 300}}, {0.3f, 60, 10}},
        {"the bounds stop the camera",
         {35, 60, 15},
         {{250, 250}, {200, 200}, {150, 150}},
         {40, 60, 20}},
        {"and on the other side", {-15, 60, 5}, {{350, 350}, {400, 400}, {450, 450}}, {-20, 60, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera->transform().SetPosition(c.from);
        // One view serves every case, so the reference point has to be set anew, or the first
        // sample would be measured from the previous case's last one.
        view->OnTitleMapBeginDrag({300, 300});
        for (Vector2 sample : c.samples)
            view->OnTitleMapDrag(sample);
        EXPECT_NEAR(At().x, c.to.x, 1e-4f);
        EXPECT_NEAR(At().z, c.to.z, 1e-4f);
        EXPECT_EQ(At().y, 60);
    }
}

// The first 20 pixels move the camera to -2. If 320 were still the reference after the second
// press, the sample at 390 would span 70 pixels instead of 10, and the camera would not end at -3.
TEST_F(TileMapViewTest, ANewDragNearTheLastOneEndedDoesNotJump) {
    camera->transform().SetPosition({0, 60, 10});
    view->OnTitleMapBeginDrag({300, 300});
    view->OnTitleMapDrag({320, 300});
    EXPECT_NEAR(At().x, -2, 1e-4f);
    // The finger is lifted and put down 60 pixels away.
    view->OnTitleMapBeginDrag({380, 300});
    EXPECT_NEAR(At().x, -2, 1e-4f);
    view->OnTitleMapDrag({390, 300});
    EXPECT_NEAR(At().x, -3, 1e-4f);
}

}  // namespace
