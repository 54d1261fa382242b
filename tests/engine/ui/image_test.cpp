// Image fill amounts and native sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/sprite_registry.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Drives an Image through its setters and reads back the clamped fill amount, the visible polygon
// and the size left on its RectTransform.
TEST(Image, FillAmountIsClampedAndShapesTheVisiblePart) {
    uitest::UiWorld s;
    auto* bar = s.Box(s.MakeCanvas("HUD"), "Exp", {}, {200, 20})->GetComponent<Image>();
    EXPECT_EQ(bar->VisiblePolygon().size(), 4u);  // a simple image shows all of itself
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(1.5f);
    EXPECT_EQ(bar->fillAmount(), 1);
    bar->SetFillAmount(NAN);
    EXPECT_EQ(bar->fillAmount(), 0);
    EXPECT_TRUE(bar->VisiblePolygon().empty());
    bar->SetFillAmount(0.3f);
    // Point 2 is the upper right corner, so 30 percent of the width shows at full height.
    EXPECT_EQ(bar->VisiblePolygon()[2], Vector2(0.3f, 1));
}

TEST(Image, NativeSizeComesFromTheSpriteRegistry) {
    uitest::UiWorld s;
    SpriteRegistry::Register("coin", {64, 48});
    GameObject* icon = s.Box(s.MakeCanvas("HUD"), "CoinIcon", {}, {10, 10});
    auto* image = icon->GetComponent<Image>();
    image->SetSprite("coin");
    image->SetNativeSize();
    EXPECT_EQ(icon->GetComponent<RectTransform>()->sizeDelta(), Vector2(64, 48));
    image->SetSprite("missing");
    image->SetNativeSize();
    // An unregistered sprite leaves the earlier size in place and logs a warning with its name.
    EXPECT_EQ(icon->GetComponent<RectTransform>()->sizeDelta(), Vector2(64, 48));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "missing"));
    // The registry is reached through the class, not the world, so it is emptied by hand.
    SpriteRegistry::Clear();
}

}  // namespace
