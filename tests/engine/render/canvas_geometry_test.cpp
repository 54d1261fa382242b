// What canvases turn into before drawing: fills cut the image, groups fade what is below them,
// hidden elements and disabled widgets draw nothing, bordered sprites are nine-sliced, canvases
// stack by sorting order, and world-space canvases stand up as billboards facing the camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/log.h"
#include "engine/render/canvas_geometry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/text.h"
#include "support/log_watch.h"

using namespace engine;

namespace {

// Members are built in the order they are declared: the world must come before the canvas created
// in it, and the font and sprites before the resources that refer to them.
class CanvasGeometryTest : public ::testing::Test {
protected:
    World world;
    FontAtlas font{{}};  // no fonts: these cases draw no text
    // Exists to run DefineSprites at this point, so that both sprites are registered before the
    // atlas below is built.
    bool defined = DefineSprites();
    SpriteAtlas sprites;
    UiResources resources{font, sprites};
    UiGeometry out;
    GameObject* canvas = MakeCanvas("Canvas");

    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override {
        // The registry is shared by the whole process and each new fixture defines the same names
        // again, so they are removed after every test.
        SpriteRegistry::Clear();
        Log::SetEcho(true);
    }
    // A round coin and a button whose 16-pixel corners stay when it stretches.
    static bool DefineSprites() {
        auto paint = [](SpritePaint& p) {
            p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.5f, 0.5f, 0.48f); },
                    Color::White());
        };
        SpriteRegistry::Define("coin", {paint, 64, 64, 0});
        // The last number is the border in pixels: 0 for the coin, which is drawn as one piece,
        // and 16 for the button, which is nine-sliced.
        SpriteRegistry::Define("button", {paint, 64, 64, 16});
        return true;
    }

    GameObject* MakeCanvas(const char* name) {
        GameObject* o = world.CreateObject(name);
        o->AddComponent<Canvas>();
        return o;
    }
    // A 200 x 100 image with its top-left corner at (100, 50) of the 720 x 1280 screen.
    Image* AddImage(GameObject* parent, const char* sprite = "") {
        GameObject* o = world.CreateObject("Image", &parent->transform());
        auto* rect = o->AddComponent<RectTransform>();
        // Anchors and pivot are all the top-left corner, and y points up in the layout, so 50
        // pixels down is -50. The image then spans x from 100 to 300.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({100, -50});
        auto* image = o->AddComponent<Image>();
        image->SetSprite(sprite);
        return image;
    }
    void Build() {
        // Cleared first, so the vertex counts and indexes in the tests refer to this build alone.
        out.Clear();
        BuildScreenCanvases(world, 720, 1280, resources, out);
    }
    // The right edge of all that is drawn, which shows how far a horizontal fill reaches.
    float MaxX() const {
        float x = 0;
        for (const UiVertex& v : out.vertices)
            x = std::max(x, v.x);
        return x;
    }
};

TEST_F(CanvasGeometryTest, FillsCutTheImageAndGroupsFadeIt) {
    Image* image = AddImage(canvas);
    Build();
    // A plain image is one quad of two triangles, with its vertices written out in full: six, not
    // four.
    ASSERT_EQ(out.vertices.size(), 6u);
    EXPECT_FLOAT_EQ(MaxX(), 300);
    EXPECT_FLOAT_EQ(out.vertices[0].mode, static_cast<float>(UiFill::Solid));

    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    image->SetColor(Color(1, 1, 1, 0.8f));
    Build();
    ASSERT_EQ(out.vertices.size(), 6u);
    // A quarter of the 200-pixel width from the left edge: 100 + 0.25 * 200 = 150. The alphas of
    // image and group multiply: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(MaxX(), 150);
    EXPECT_FLOAT_EQ(out.vertices[0].a, 0.4f);

    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillAmount(0.5f);
    Build();
    // Two bends divide the half turn into three triangles, so there are at least nine vertices.
    EXPECT_GE(out.vertices.size(), 9u);  // a fan over half a turn bends at two corners
    image->SetFillAmount(0);
    Build();
    EXPECT_TRUE(out.vertices.empty());
}

TEST_F(CanvasGeometryTest, AButtonThatCannotBePressedIsDrawnTinted) {
    Image* image = AddImage(canvas);
    image->SetColor(Color(0.5f, 1, 1));
    auto* button = image->gameObject().AddComponent<Button>();
    Build();
    EXPECT_FLOAT_EQ(out.vertices[0].r, 0.5f);
    EXPECT_FLOAT_EQ(out.vertices[0].a, 1);
    button->SetInteractable(false);
    Build();
    // The tint multiplies the image's own colour and does not replace it, so the red of 0.5 is
    // still part of the result.
    EXPECT_FLOAT_EQ(out.vertices[0].r, 0.5f * button->Tint().r);
    EXPECT_FLOAT_EQ(out.vertices[0].a, button->Tint().a);
    // Makes sure the tint really changes something: with an alpha of 1, the comparison above would
    // hold even if no tint were applied.
    EXPECT_LT(button->Tint().a, 1);
}

TEST_F(CanvasGeometryTest, HiddenOrDisabledElementsDrawNothing) {
    Image* image = AddImage(canvas);
    image->SetEnabled(false);
    Build();
    EXPECT_TRUE(out.vertices.empty());
    // Each way of hiding is undone before the next one is tried, so that each empty result has a
    // single cause.
    image->SetEnabled(true);
    image->gameObject().SetActive(false);
    Build();
    EXPECT_TRUE(out.vertices.empty());
    image->gameObject().SetActive(true);
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0);
    Build();
    EXPECT_TRUE(out.vertices.empty());
}

TEST_F(CanvasGeometryTest, SpritesAreLookedUpAndBorderedOnesSliced) {
    AddImage(canvas, "coin");
    AddImage(canvas, "button");
    AddImage(canvas, "no such sprite");
    Build();
    // The coin is one quad of 6 vertices, the sliced button nine quads with 54, and the unknown
    // sprite one quad of 6: 66 in all.
    ASSERT_EQ(out.vertices.size(), 6u + 9 * 6 + 6);
    EXPECT_FLOAT_EQ(out.vertices[0].mode, static_cast<float>(UiFill::Sprite));
    const SpriteRegion* coin = sprites.Find("coin");
    EXPECT_FLOAT_EQ(out.vertices[0].u, coin->uv.u0);
    // The button's corner keeps its 16 pixels however large the image is.
    const UiVertex& corner = out.vertices[6 + 2];
    EXPECT_FLOAT_EQ(corner.x, 116);
    // An unknown sprite is still drawn, as a solid quad, and leaves a warning with its name.
    EXPECT_FLOAT_EQ(out.vertices.back().mode, static_cast<float>(UiFill::Solid));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no such sprite"));
}

TEST_F(CanvasGeometryTest, HigherSortingOrderDrawsLater) {
    AddImage(canvas)->SetColor(Color(1, 0, 0));
    GameObject* top = MakeCanvas("Top");
    top->GetComponent<Canvas>()->SetSortingOrder(5);
    AddImage(top)->SetColor(Color(0, 0, 1));
    // Puts the red canvas last among its siblings, where sibling order alone would draw it on top.
    // The blue one must still come second because of its sorting order.
    canvas->transform().SetAsLastSibling();
    Build();
    ASSERT_EQ(out.vertices.size(), 12u);
    EXPECT_FLOAT_EQ(out.vertices[0].r, 1);
    EXPECT_FLOAT_EQ(out.vertices[6].b, 1);
}

TEST_F(CanvasGeometryTest, WorldCanvasesFaceTheCamera) {
    canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    canvas->GetComponent<Canvas>()->SetReferenceResolution({200, 100});
    // The 200 x 100 layout is mapped onto 4 x 2 world units, so the corners lie 2 to each side of
    // the centre and 1 above and below it.
    canvas->GetComponent<Canvas>()->SetWorldSize({4, 2});
    canvas->transform().SetPosition({10, 5, 0});
    GameObject* fill = world.CreateObject("Fill", &canvas->transform());
    fill->AddComponent<Image>();
    // A camera turned to look along +x: the billboard spans z and y.
    WorldCanvasCache cache;
    ASSERT_TRUE(cache.Update(world, Quaternion::Euler(0, 90, 0), resources));
    out = cache.Geometry();
    ASSERT_EQ(out.vertices.size(), 6u);
    for (const UiVertex& v : out.vertices) {
        // The billboard is flat across the view direction, so all corners share the canvas's x of
        // 10. Their y is 5 - 1 or 5 + 1, and their z is -2 or 2.
        EXPECT_NEAR(v.x, 10, 1e-4f);
        EXPECT_NEAR(std::fabs(v.y - 5), 1, 1e-4f);
        EXPECT_NEAR(std::fabs(v.z), 2, 1e-4f);
    }
    out.Clear();
    // The screen pass must skip world-space canvases, or they would be drawn twice.
    BuildScreenCanvases(world, 720, 1280, resources, out);
    EXPECT_TRUE(out.vertices.empty());
}

TEST_F(CanvasGeometryTest, KeptWorldCanvasesAreLaidOutAgainOnlyWhenTheirTextChanges) {
    test_log::ExpectError("no font could be loaded");  // fonts load at the first text
    auto makeLabel = [&](const char* name, const char* price) {
        GameObject* o = MakeCanvas(name);
        o->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        auto* text = world.CreateObject("Text", &o->transform())->AddComponent<Text>();
        text->SetText(price);
        return text;
    };
    Text* first = makeLabel("First", "100");
    makeLabel("Second", "200");
    WorldCanvasCache cache;
    Quaternion turn = Quaternion::Euler(0, 30, 0);
    // Update returns whether the geometry changed, and Rebuilt counts the canvases laid out in
    // that call. The first call has nothing kept, so it lays out both.
    ASSERT_TRUE(cache.Update(world, turn, resources));
    EXPECT_EQ(cache.Rebuilt(), 2);
    // Same world and same camera turn: the kept geometry is used as it is.
    EXPECT_FALSE(cache.Update(world, turn, resources));
    EXPECT_EQ(cache.Rebuilt(), 0);
    first->SetText("150");
    EXPECT_TRUE(cache.Update(world, turn, resources));
    // Just the canvas whose text changed is laid out again; the second one is kept.
    EXPECT_EQ(cache.Rebuilt(), 1);
    // A new colour also counts as a change to the text, since the colour is part of the kept
    // vertices.
    first->SetColor(Color::Black());
    EXPECT_TRUE(cache.Update(world, turn, resources));
    EXPECT_EQ(cache.Rebuilt(), 1);
    // Turning the camera stands the billboards up again without laying them out.
    EXPECT_TRUE(cache.Update(world, Quaternion::Euler(0, 60, 0), resources));
    EXPECT_EQ(cache.Rebuilt(), 0);
}

TEST_F(CanvasGeometryTest, AMovedWorldCanvasIsPlacedAgain) {
    canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    world.CreateObject("Fill", &canvas->transform())->AddComponent<Image>();
    WorldCanvasCache cache;
    ASSERT_TRUE(cache.Update(world, Quaternion{}, resources));
    // Uses at(), which throws on an empty list, so a canvas that drew nothing fails the test
    // instead of being read out of bounds.
    float x = cache.Geometry().vertices.at(0).x;
    canvas->transform().SetPosition({3, 0, 0});
    // The camera turn is the same as before, so the move alone must make Update report a change.
    // The vertices then shift by exactly the 3 units of the move.
    ASSERT_TRUE(cache.Update(world, Quaternion{}, resources));
    EXPECT_NEAR(cache.Geometry().vertices.at(0).x, x + 3, 1e-4f);
}

}  // namespace
