// The script commands: clicking by path, holding the stick, dragging the pointer.
#include <gtest/gtest.h>

#include "engine/ui/joystick.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_script.h"

using namespace engine;

namespace {

// Runs the script commands against a live UiWorld. ClickPath acts at once and answers with its
// result and an error text, while DragPointer and HoldStick only start input that plays out as
// frames are stepped. ScriptInputBusy tells when that input is finished.
struct ClickCase {
    const char* path;
    bool clicks;
    const char* error;
};

TEST(ClickPath, ClicksAnInteractableButtonOrSaysWhyNot) {
    uitest::UiWorld s;
    GameObject* hud = s.MakeCanvas("HUD");
    s.ButtonBox(hud, "Shop", {}, {100, 100});
    s.ButtonBox(hud, "Locked", {}, {100, 100})->GetComponent<Button>()->SetInteractable(false);
    s.ButtonBox(hud, "Hidden", {}, {100, 100})->SetActive(false);
    s.Box(hud, "Label", {}, {100, 100});
    const ClickCase cases[] = {
        {"HUD/Shop", true, ""},
        {"Shop", true, ""},
        {"HUD/Nope", false, "no active object at 'HUD/Nope'"},
        {"HUD/Hidden", false, "no active object at 'HUD/Hidden'"},
        {"HUD/Label", false, "'HUD/Label' has no button"},
        {"HUD/Locked", false, "the button 'HUD/Locked' is not interactable"},
        {"", false, "no active object at ''"},
    };
    for (const ClickCase& c : cases) {
        // Clicks pile up in the fixture, so they are cleared to count this row's alone.
        s.clicks.clear();
        std::string error;
        EXPECT_EQ(ClickPath(s.world, c.path, error), c.clicks) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_EQ(s.clicks.size(), c.clicks ? 1u : 0u) << c.path;
    }
}

TEST(ScriptInput, DragAndStickHoldReachTheJoystickFrameByFrame) {
    uitest::UiWorld s;
    GameObject* area = s.Box(s.MakeCanvas("HUD"), "Joystick-Left", {}, {400, 400});
    auto* stick = area->AddComponent<Joystick>();
    std::vector<Vector2> values;
    stick->onValueChanged.AddListener(*stick, [&](Vector2 v) { values.push_back(v); });

    // At 0.02 seconds a frame, 0.04 seconds is two frames of movement, and the release comes in a
    // third.
    DragPointer(s.world, s.At({0, 0}), s.At({100, 0}), 0.04f);
    HoldStick(s.world, {0, -1}, 0.04f);  // runs beside the drag; the finger wins
    int frames = 0;
    // The cap ends the loop if the input never finishes, and the frame count below then fails.
    while (ScriptInputBusy(s.world) && frames < 20) {
        s.Frame();
        ++frames;
    }
    // One more frame shows that the stick sends nothing after its single zero.
    s.Frame();
    EXPECT_EQ(frames, 3);
    // Frame 1 presses, frame 2 is halfway, frame 3 lets go (the hold is over by then).
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], Vector2(0, 0));
    // Halfway is 50 units from the centre, half of the 100 that make full deflection.
    EXPECT_EQ(values[1], Vector2(0.5f, 0));
    EXPECT_EQ(values[2], Vector2(0, 0));
}

}  // namespace
