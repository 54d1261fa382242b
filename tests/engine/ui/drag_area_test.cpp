// Drags on a DragArea: a begin at the press point once the pointer moves, one drag a frame with
// the frame's whole movement, an end at release; taps and presses elsewhere make no drag.
#include "engine/ui/drag_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

struct DragScene : uitest::UiWorld {
    GameObject* hud = MakeCanvas("HUD");
    GameObject* map = Box(hud, "Map", {0, 0}, {400, 400});
    GameObject* button = ButtonBox(hud, "Close", {300, 500}, {100, 100});
    std::vector<std::string> heard;

    DragScene() {
        auto* area = map->AddComponent<DragArea>();
        auto record = [this](const char* what) {
            return [this, what](const DragEventData& e) {
                heard.push_back(std::string(what) + " " + std::to_string(int(e.position.x)) + "," +
                                std::to_string(int(e.position.y)) + " d" +
                                std::to_string(int(e.delta.x)) + "," +
                                std::to_string(int(e.delta.y)));
            };
        };
        area->onBeginDrag.AddListener(record("begin"));
        area->onDrag.AddListener(record("drag"));
        area->onEndDrag.AddListener(record("end"));
    }
};

TEST(DragArea, FollowsThePointerOnceAFrameFromPressToRelease) {
    DragScene s;
    s.Press({0, 0});  // screen (360, 640)
    EXPECT_TRUE(s.heard.empty());
    // Two moves in one frame make one drag with their sum.
    s.input().FeedMouseMove(uitest::UiWorld::At({10, 0}));
    s.input().FeedMouseMove(uitest::UiWorld::At({30, -20}));
    s.Frame();
    s.MoveTo({30, -20});  // no movement: nothing to tell
    s.Release({50, -20});
    const std::vector<std::string> expected = {"begin 360,640 d0,0", "drag 390,660 d30,20",
                                               "drag 410,660 d20,0", "end 410,660 d0,0"};
    EXPECT_EQ(s.heard, expected);
}

TEST(DragArea, TapsAndPressesElsewhereAreNoDrag) {
    DragScene s;
    s.Tap({0, 0});
    s.Press({300, 500});  // on the button, then dragged over the map
    s.MoveTo({0, 0});
    s.Release({0, 0});
    EXPECT_TRUE(s.heard.empty());
    EXPECT_TRUE(s.clicks.empty());
}

}  // namespace
