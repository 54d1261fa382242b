// Pointer presses reach the topmost element under them; panels and disabled buttons swallow
// them, so a click never falls through a panel onto the HUD.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_system.h"
#include "support/log_watch.h"

using namespace engine;

namespace {

using Clicks = std::vector<std::string>;

// The HUD's shop button sits in the middle of the screen; a popup canvas lies above it with
// a full-screen background and a close button.
struct PopupScene : uitest::UiWorld {
    // Parents are declared before their children because each initialiser needs the one above it.
    GameObject* hud = MakeCanvas("HUD");
    GameObject* shop = ButtonBox(hud, "Shop", {0, 0}, {200, 100});
    GameObject* popups = MakeCanvas("Popups", 1);
    GameObject* panel = Panel(popups, "SettingPanel");
    // Measured from the centre, Close covers x -50 to 50 and y -20 to 80, and Shop below covers x
    // -100 to 100 and y -50 to 50. So (0,30) lies over both buttons, while (80,-30) lies over Shop
    // and the panel background but misses Close.
    GameObject* close = ButtonBox(panel, "Close", {0, 30}, {100, 100});
};

// One row of the table: arrange changes a fresh scene, then tap is clicked. An empty clicked list
// means that the click was swallowed or hit nothing.
struct RouteCase {
    const char* name;
    std::function<void(PopupScene&)> arrange;
    Vector2 tap;
    Clicks clicked;
};

TEST(ClickRouting, TopmostElementUnderThePointerTakesTheClick) {
    const RouteCase cases[] = {
        {"button on the panel", [](PopupScene&) {}, {0, 30}, {"Close"}},
        {"panel background swallows", [](PopupScene&) {}, {80, -30}, {}},
        {"disabled button swallows",
         [](PopupScene& s) { s.close->GetComponent<Button>()->SetInteractable(false); },
         {0, 30},
         {}},
        {"closed panel lets the HUD through",
         [](PopupScene& s) { s.panel->SetActive(false); },
         {0, 30},
         {"Shop"}},
        {"background without raycast target",
         [](PopupScene& s) { s.panel->GetComponent<Image>()->SetRaycastTarget(false); },
         {80, -30},
         {"Shop"}},
        {"disabled image catches nothing",
         [](PopupScene& s) { s.panel->GetComponent<Image>()->SetEnabled(false); },
         {80, -30},
         {"Shop"}},
        {"group that does not block",
         [](PopupScene& s) { s.panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {0, 30},
         {"Shop"}},
        {"group that is not interactable",
         [](PopupScene& s) { s.panel->AddComponent<CanvasGroup>()->SetInteractable(false); },
         {0, 30},
         {}},
        {"disabled button component passes to its parent",
         [](PopupScene& s) {
             // Inner covers the tapped point, but its Button is switched off as a component, so
             // the click goes up to Close. A button that is merely not interactable would have
             // kept the click.
             s.ButtonBox(s.close, "Inner", {}, {50, 50})->GetComponent<Button>()->SetEnabled(false);
         },
         {0, 30},
         {"Close"}},
        {"sorting order beats hierarchy order",
         [](PopupScene& s) { s.hud->GetComponent<Canvas>()->SetSortingOrder(2); },
         {0, 30},
         {"Shop"}},
        {"equal orders follow the hierarchy",
         [](PopupScene& s) { s.popups->GetComponent<Canvas>()->SetSortingOrder(0); },
         {0, 30},
         {"Close"}},
        {"disabled canvas is gone",
         [](PopupScene& s) { s.popups->GetComponent<Canvas>()->SetEnabled(false); },
         {0, 30},
         {"Shop"}},
        {"later sibling lies on top",
         [](PopupScene& s) {
             // Reaches from -150 to 150 both ways and so covers Close. It is added to the panel
             // after Close, which puts it on top.
             s.ButtonBox(s.panel, "Cover", {0, 0}, {300, 300});
         },
         {0, 30},
         {"Cover"}},
        {"label on a button clicks the button",
         [](PopupScene& s) {
             // The label has no Button of its own, so the click goes to the one on its parent.
             s.Box(s.close, "Label", {}, {60, 30}, false)->AddComponent<Text>();
         },
         {0, 30},
         {"Close"}},
        {"outside everything", [](PopupScene& s) { s.panel->SetActive(false); }, {300, 500}, {}},
    };
    for (const RouteCase& c : cases) {
        // Each row gets its own scene, so changes made by one cannot reach the next.
        PopupScene s;
        c.arrange(s);
        s.Tap(c.tap);
        EXPECT_EQ(s.clicks, c.clicked) << c.name;
    }
}

TEST(ClickRouting, ClickNeedsPressAndReleaseOnTheSameButton) {
    PopupScene s;
    s.panel->SetActive(false);
    s.ButtonBox(s.hud, "Bag", {0, 300}, {100, 100});
    s.Press({0, 0});
    // Neither button counts this as a click: Shop was not released on, and Bag was not pressed.
    s.Release({0, 300});  // pressed Shop, released over Bag
    s.Press({0, 0});
    s.MoveTo({0, 300});
    // What counts is where the press began and where it ended, not the path between, so this gives
    // the one expected click.
    s.Release({0, 10});  // wandered off and back: still Shop
    EXPECT_EQ(s.clicks, Clicks{"Shop"});
}

TEST(ClickRouting, ScaledOrTurnedButtonsAreHitWhereTheyAreDrawn) {
    PopupScene s;
    s.panel->SetActive(false);
    // At half size Shop reaches x = 50, so the tap at 70 misses and the one at 40 hits. At full
    // size both would have hit.
    s.shop->transform().SetLocalScale({0.5f, 0.5f, 1});  // now 100 x 50 about its centre
    s.Tap({70, 0});
    s.Tap({40, 0});
    s.shop->transform().SetLocalScale({1, 1, 1});
    // The quarter turn swaps the sides: (0,90) now hits although the upright button ends at y =
    // 50, and (70,0) now misses.
    s.shop->transform().SetLocalEulerAngles({0, 0, 90});  // now 100 wide, 200 tall
    s.Tap({0, 90});
    s.Tap({70, 0});
    EXPECT_EQ(s.clicks, (Clicks{"Shop", "Shop"}));
}

TEST(ClickRouting, CodeListenersGoButContentWiredOnesStay) {
    PopupScene s;
    auto& onClick = s.close->GetComponent<Button>()->onClick;
    onClick.AddPersistentListener([&s] { s.clicks.push_back("wired"); });
    onClick.AddListener([] { throw std::runtime_error("boom"); });
    s.Tap({0, 30});
    EXPECT_EQ(s.clicks, (Clicks{"Close", "wired"}));  // the throwing one is logged, not fatal
    test_log::ExpectError("boom");
    // Removes the listeners added by code, including the one that records "Close" and the one that
    // throws. The persistent one stays, so the next tap logs "wired" alone.
    onClick.RemoveAllListeners();
    s.clicks.clear();
    s.Tap({0, 30});
    EXPECT_EQ(s.clicks, Clicks{"wired"});
}

TEST(ClickRouting, ListenersOfADestroyedOwnerNoLongerRun) {
    PopupScene s;
    GameObject* owner = s.world.CreateObject("ShopPanel");
    auto* component = owner->AddComponent<CanvasGroup>();
    // Ties the listener to a component of another object, so that it ends with that owner and not
    // with the button.
    s.close->GetComponent<Button>()->onClick.AddListener(*component,
                                                         [&s] { s.clicks.push_back("owned"); });
    s.Tap({0, 30});
    s.world.Destroy(owner);
    // Destruction takes effect at the end of a frame, so one has to pass before the second tap;
    // after it "owned" is gone while "Close" still answers.
    s.Frame();
    s.Tap({0, 30});
    EXPECT_EQ(s.clicks, (Clicks{"Close", "owned", "Close"}));
}

TEST(ClickRouting, RaycastReportsTheElementUnderAPoint) {
    PopupScene s;
    UiSystem& ui = s.world.Service<UiSystem>();
    EXPECT_EQ(ui.Raycast(s.At({0, 30})), s.close);
    // The result is the element hit, whether or not it has a button: here it is the panel
    // background. Where nothing lies under the point, the result is null.
    EXPECT_EQ(ui.Raycast(s.At({80, -30})), s.panel);
    s.panel->SetActive(false);
    EXPECT_EQ(ui.Raycast(s.At({80, -30})), s.shop);
    EXPECT_EQ(ui.Raycast(s.At({300, 500})), nullptr);
}

}  // namespace
