// Element rects through the hierarchy and the screen's scale factor, canvas group opacity, and
// the drawing order the renderer walks.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_layout.h"

using namespace engine;

namespace {

using uitest::UiWorld;

// Builds small canvases in a UiWorld and checks what LayoutOf, EffectiveAlpha and WalkCanvas
// report about them. On a screen canvas, bounds are pixels from the top left with y down, although
// anchors and positions are set with y up. Results are read right after a setter runs, with no
// frame stepped in between, so they must reflect the current state. ExpectRect allows a small
// tolerance for rounding.
void ExpectRect(const Rect& r, Rect expected, const char* what) {
    EXPECT_NEAR(r.min.x, expected.min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, expected.min.y, 1e-3f) << what;
    EXPECT_NEAR(r.size.x, expected.size.x, 1e-3f) << what;
    EXPECT_NEAR(r.size.y, expected.size.y, 1e-3f) << what;
}

TEST(UiLayout, ScreenRectsFollowAnchorsParentsAndTheScaleFactor) {
    UiWorld s;
    GameObject* hud = s.MakeCanvas("HUD");
    GameObject* bar = s.Box(hud, "TopBar", {}, {0, 120});
    auto* barRect = bar->GetComponent<RectTransform>();
    // The anchors span the parent's top edge, so a width delta of 0 means the full width. The
    // pivot at the top makes the 120 units of height hang downward.
    barRect->SetAnchors({0, 1}, {1, 1});
    barRect->SetPivot({0.5f, 1});
    GameObject* coin = s.Box(bar, "Coin", {20, 0}, {80, 60});
    auto* coinRect = coin->GetComponent<RectTransform>();
    // The coin hangs from the middle of the bar's left edge: 60 down, less half its own height of
    // 60, puts its top at 30.
    coinRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    coinRect->SetPivot({0, 0.5f});

    ExpectRect(LayoutOf(*bar)->bounds, {{0, 0}, {720, 120}}, "bar at reference size");
    ExpectRect(LayoutOf(*coin)->bounds, {{20, 30}, {80, 60}}, "coin at reference size");
    // A wider screen scales by its width (the default match); the bar stays on top.
    s.input().SetScreenSize({1080, 2400});
    // 1080 / 720 = 1.5, so the height of 120 becomes 180 pixels.
    ExpectRect(LayoutOf(*bar)->bounds, {{0, 0}, {1080, 180}}, "bar scaled 1.5");
    ExpectRect(LayoutOf(*coin)->bounds, {{30, 45}, {120, 90}}, "coin scaled 1.5");
    // 2400 / 1280 = 1.875 now scales everything, taking the coin's x from 20 to 37.5.
    hud->GetComponent<Canvas>()->SetMatchWidthOrHeight(1);  // follow the height: 1.875
    ExpectRect(LayoutOf(*coin)->bounds, {{37.5f, 56.25f}, {150, 112.5f}}, "coin scaled 1.875");
}

TEST(UiLayout, LocalPositionIsTheAnchoredPositionSoTweensSlidePanels) {
    UiWorld s;
    GameObject* panel = s.Panel(s.MakeCanvas("Popups"), "TaskPanel");
    panel->transform().SetLocalPosition({0, -640, 0});  // where the panel's slide-in starts
    EXPECT_EQ(panel->GetComponent<RectTransform>()->anchoredPosition(), Vector2(0, -640));
    // Moving by -640 with y up shows as +640 on the screen, and the size stays whole because
    // bounds are not cut at the screen's edge.
    ExpectRect(LayoutOf(*panel)->bounds, {{0, 640}, {720, 1280}}, "half off the bottom");
    panel->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    EXPECT_EQ(panel->transform().LocalPosition(), Vector3(0, 0, 0));
    // A pop-in starts at zero scale: nothing to draw or hit.
    panel->transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(LayoutOf(*panel)->bounds.size, Vector2(0, 0));
    EXPECT_FALSE(LayoutOf(*panel)->Contains({360, 640}));
    // An object outside a canvas has no layout, so the optional is empty and must not be
    // dereferenced.
    EXPECT_FALSE(LayoutOf(*s.world.CreateObject("Loose")).has_value());
}

TEST(UiLayout, CanvasGroupAlphasMultiplyDownTheHierarchy) {
    UiWorld s;
    GameObject* hud = s.MakeCanvas("HUD");
    GameObject* panel = s.Panel(hud, "Panel");
    GameObject* row = s.Box(panel, "Row", {}, {100, 100});
    GameObject* icon = s.Box(row, "Icon", {}, {10, 10});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* rowGroup = row->AddComponent<CanvasGroup>();
    rowGroup->SetAlpha(0.4f);
    // The groups above the icon multiply: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(EffectiveAlpha(*icon), 0.2f);
    EXPECT_FLOAT_EQ(LayoutOf(*icon)->group.alpha, 0.2f);
    // A disabled group drops out of the product, which leaves the panel's 0.5. Its setter still
    // clamps while it is disabled.
    rowGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(EffectiveAlpha(*icon), 0.5f);
    rowGroup->SetAlpha(7);
    EXPECT_EQ(rowGroup->alpha(), 1);
    rowGroup->SetAlpha(-1);
    EXPECT_EQ(rowGroup->alpha(), 0);
    EXPECT_FLOAT_EQ(EffectiveAlpha(*hud), 1);
}

TEST(UiLayout, WalkVisitsActiveElementsInDrawingOrder) {
    UiWorld s;
    GameObject* hud = s.MakeCanvas("HUD");
    GameObject* a = s.Box(hud, "A", {}, {10, 10});
    s.Box(a, "A1", {}, {10, 10});
    s.Box(s.Box(hud, "B", {}, {10, 10}), "B1", {}, {10, 10});
    s.Box(hud, "C", {}, {10, 10})->SetActive(false);
    // Being last among its siblings, A is drawn after B. Parents come before their children, and
    // the inactive C is skipped.
    a->transform().SetAsLastSibling();
    std::string order;
    WalkCanvas(*hud->GetComponent<Canvas>(), {720, 1280},
               [&](const UiNode& n) { order += n.object->Name() + " "; });
    EXPECT_EQ(order, "HUD B B1 A A1 ");
}

TEST(UiLayout, WorldSpaceCanvasLaysOutOnItsOwnSurface) {
    UiWorld s;
    GameObject* sign = s.MakeCanvas("Canvas");
    auto* canvas = sign->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetReferenceResolution({200, 100});
    GameObject* price = s.Box(sign, "NewIslandCost", {0, 0}, {100, 40});
    s.input().SetScreenSize({1080, 2400});  // the screen plays no part
    // The surface is 200 x 100, so the centred box starts at (200 - 100) / 2 = 50 and (100 - 40) /
    // 2 = 30.
    ExpectRect(LayoutOf(*price)->bounds, {{50, 30}, {100, 40}}, "price on the sign");
}

}  // namespace
