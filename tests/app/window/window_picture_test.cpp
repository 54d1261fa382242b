// Pictures drawn in a real OpenGL window. These tests need a display: scripts/test runs them
// under xvfb-run with Mesa's software renderer; without $DISPLAY they are skipped.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include <sys/wait.h>

#include "app/desktop/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

// Allocations made on the thread that asks for them to be counted (the renderer's own; the
// driver's rasterizer threads are left out). The sanitizers bring their own allocator.
#if defined(__SANITIZE_ADDRESS__)
#define ISLEHEIST_COUNTS_ALLOCATIONS 0
#else
// This value also switches the last test of the file on or off: it reads the counter that the
// replaced operator new keeps, so the two have to be compiled together.
#define ISLEHEIST_COUNTS_ALLOCATIONS 1
namespace {
// Off by default, so what gtest and the scene setup allocate is not counted; a test turns it on
// just around the frames it measures.
thread_local bool countAllocations = false;
thread_local long allocationsCounted = 0;
}  // namespace

// The pair is malloc and free on both sides; the compiler cannot see that through gtest's
// inlined factories.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t bytes) {
    // The standard array form of new calls this one, so buffers made with new[] are counted as
    // well.
    if (countAllocations) ++allocationsCounted;
    // malloc(0) may return null, which would look like running out of memory, while new has to
    // return a real pointer even for zero bytes. One byte is asked for instead.
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may call this sized form instead of the plain one, so both have to end in free to
// match the malloc above.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#endif

namespace {

constexpr int kWidth = 360, kHeight = 640;
const Color kSky = Color::Bytes(135, 196, 235);

struct Pixel {
    int r, g, b;
};

// Rows are stored from the top without padding, four bytes to a pixel: x 20, y 620 in a picture
// 360 wide starts at byte (620 * 360 + 20) * 4 = 892880. Alpha is dropped. The point must lie
// inside the picture.
Pixel At(const Picture& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// The window and renderer are opened once per suite and shared by its tests, while the world is an
// ordinary member and so new for each test. The derived fixture uses the same two static pointers,
// which works because each suite clears them before the next one opens its own.
class DisplayWindowPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Both pointers stay null here, and SetUp then skips each test.
        if (!std::getenv("DISPLAY")) return;
        window = app::Window::Open({kWidth, kHeight}, true).release();
        // The window comes first because the renderer looks up its OpenGL functions through it.
        // Both are released from their smart pointers and belong to this fixture until
        // TearDownTestSuite.
        if (window) renderer = MakeGlRenderer(&app::GlFunction).release();
    }
    static void TearDownTestSuite() {
        // Reverse order of creation: the renderer goes while the window it draws in still exists,
        // and SDL shuts down last. Deleting null does nothing, so a skipped suite passes through
        // here too.
        delete renderer;
        delete window;
        renderer = nullptr;
        window = nullptr;
        SDL_Quit();
    }
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs a display: run under xvfb-run (scripts/test does)";
        }
        // A null renderer covers both cases, a window that did not open and a renderer that could
        // not be made for it.
        ASSERT_NE(renderer, nullptr) << "no OpenGL window on this display";
        const char* es = std::getenv("ISLEHEIST_GLES");
        int profile = 0;
        SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
        // Both sides are booleans: with ISLEHEIST_GLES unset or "0" the context must not be an ES
        // one, and with a value such as "1" it must be.
        EXPECT_EQ(profile == SDL_GL_CONTEXT_PROFILE_ES, es && std::string(es) != "0")
            << "the context is not the one asked for";
    }

    // Sea to the horizon, an island in front of the camera, a white panel with a text.
    void BuildScene() {
        // Fog would tint colours with distance, and the tests compare them with the ones given
        // here.
        world.Service<RenderScene>().settings.fog = false;
        GameObject* cam = world.CreateObject("Main Camera");
        cam->transform().SetPosition({0, 6, -30});
        // Pitched 10 degrees down from height 6, the middle of the view has dropped about 5.3
        // after 30 units, to height 0.7 at the origin, so it meets the island.
        cam->transform().SetEulerAngles({10, 0, 0});
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = kSky;
        camera->farClipPlane = 3000;
        world.CreateObject("Sun")->AddComponent<DirectionalLight>()->transform().SetEulerAngles(
            {50, -30, 0});
        Add(shapes::Plane(4000, 4000, Color::Bytes(40, 120, 200)), {0, 0, 0});
        // Two units high and centred at height 1, the box stands on the sea with its top at y = 2,
        // the point the first test looks up.
        Add(shapes::Box({10, 2, 10}, Color::Bytes(90, 190, 70)), {0, 1, 0});

        GameObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* panel = world.CreateObject("Panel", &canvas->transform());
        auto* rect = panel->AddComponent<RectTransform>();
        // Anchors and pivot all sit at the top left, so the anchored position is the offset of the
        // panel's own top left corner, with y pointing up. {20, -20} and a size of 400 x 160 cover
        // 20..420 by 20..180 in layout units.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({400, 160});
        rect->SetAnchoredPosition({20, -20});
        panel->AddComponent<Image>();
        GameObject* label = world.CreateObject("Label", &panel->transform());
        text = label->AddComponent<Text>();
        text->SetText("HEIST");
        text->SetFontSize(100);
        text->SetColor(Color::Black());
        text->SetAlignment(TextAnchor::MiddleCenter);
    }
    void Add(const Mesh& mesh, Vector3 at) {
        GameObject* o = world.CreateObject("Mesh");
        o->transform().SetPosition(at);
        o->AddComponent<MeshRenderer>(Share(mesh));
    }
    // Dark pixels inside the panel (screen pixels 10..210 x 10..90 at half the layout size).
    int DarkPixelsInPanel(const Picture& image) {
        int dark = 0;
        // The scan stays two pixels inside the panel, so edge pixels blended with the scene behind
        // do not count.
        for (int y = 12; y < 88; ++y) {
            for (int x = 12; x < 208; ++x) {
                Pixel p = At(image, x, y);
                // The comparison adds 0 or 1. Black text sums to 0 and the white panel to 765;
                // even the sky, at 566, would be far from dark.
                dark += p.r + p.g + p.b < 200;
            }
        }
        return dark;
    }

    static app::Window* window;
    static Renderer* renderer;
    World world;
    Camera* camera = nullptr;
    Text* text = nullptr;
};

app::Window* DisplayWindowPicture::window = nullptr;
Renderer* DisplayWindowPicture::renderer = nullptr;

}  // namespace

TEST_F(DisplayWindowPicture, SkySeaIslandAndTextWhereTheyBelong) {
    BuildScene();
    Picture image = renderer->RenderToPicture(world, kWidth, kHeight);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(kWidth * kHeight * 4));

    // Right of the panel, which ends at x = 210, and above the horizon. The background is not lit,
    // so it must match kSky almost exactly.
    Pixel sky = At(image, kWidth - 20, 150);
    EXPECT_NEAR(sky.r, 135, 2);
    EXPECT_NEAR(sky.g, 196, 2);
    EXPECT_NEAR(sky.b, 235, 2);
    Pixel sea = At(image, 20, kHeight - 20);
    // Lighting changes how bright the sea is, so only the order of its channels is checked, and
    // likewise for the island.
    EXPECT_GT(sea.b, sea.g + 20);
    EXPECT_GT(sea.g, sea.r + 20);
    // The result is used directly as a pixel position, which holds because the picture has the
    // window's own size.
    Vector3 top = camera->WorldToScreenPoint({0, 2, 0});  // the island's top face
    Pixel ground = At(image, static_cast<int>(top.x), static_cast<int>(top.y));
    EXPECT_GT(ground.g, ground.r + 40);
    EXPECT_GT(ground.g, ground.b + 40);

    Pixel panel = At(image, 15, 15);
    EXPECT_GT(panel.r + panel.g + panel.b, 3 * 240);
    int dark = DarkPixelsInPanel(image);
    EXPECT_GT(dark, 500) << "the text left no glyphs in its panel";

    text->SetText("");
    // Only the label has changed since the first picture, so a count of zero shows that the dark
    // pixels were its glyphs.
    Picture blank = renderer->RenderToPicture(world, kWidth, kHeight);
    EXPECT_EQ(DarkPixelsInPanel(blank), 0);
    // These figures belong to the latest picture, the one without text.
    EXPECT_LE(renderer->LastFrame().drawCalls, 6);
}

TEST_F(DisplayWindowPicture, FadedMeshesLetTheBackgroundThrough) {
    BuildScene();
    GameObject* wall = world.CreateObject("Wall");
    // Ten units in front of the camera and 100 wide and high, the wall covers the tested pixel.
    wall->transform().SetPosition({0, 20, -20});
    auto* r =
        wall->AddComponent<MeshRenderer>(Share(shapes::Box({100, 100, 1})), Color(1, 0, 0, 0.5f));
    r->castShadows = false;
    Picture image = renderer->RenderToPicture(world, kWidth, kHeight);
    // Half of the sky's blue, 235, is about 118, inside the 90 to 200 allowed. An opaque wall
    // would fall below that range and an undrawn one above it; red over 150 exceeds the sky's own
    // 135, so the wall must have added some.
    Pixel p = At(image, kWidth - 20, 150);  // sky behind a half-faded red wall
    EXPECT_GT(p.r, 150);
    EXPECT_GT(p.b, 90);
    EXPECT_LT(p.b, 200);
}

TEST_F(DisplayWindowPicture, AnExtraCameraDrawsIntoItsViewportOnly) {
    BuildScene();
    GameObject* o = world.CreateObject("Map Camera");
    o->transform().SetPosition({0, 50, 0});
    o->transform().SetEulerAngles({-90, 0, 0});  // looking up at nothing but its background
    auto* map = o->AddComponent<Camera>();
    // Viewport y counts from the bottom but picture rows from the top, so this quarter is x
    // 180..359, y 0..319 in the picture. The three points tested are (270, 160) inside it, (90,
    // 160) to its left and (270, 480) below it.
    map->rect = {0.5f, 0.5f, 0.5f, 0.5f};  // the top-right quarter
    map->depth = 1;
    map->backgroundColor = Color(1, 0, 0);
    Picture image = renderer->RenderToPicture(world, kWidth, kHeight);
    Pixel inside = At(image, kWidth * 3 / 4, kHeight / 4);
    EXPECT_GT(inside.r, 250);
    EXPECT_LT(inside.g + inside.b, 10);
    Pixel beside = At(image, kWidth / 4, kHeight / 4);  // still the main camera's sky
    EXPECT_NEAR(beside.b, 235, 2);
    Pixel below = At(image, kWidth * 3 / 4, kHeight * 3 / 4);  // the sea
    EXPECT_GT(below.b, below.r + 20);
}

TEST_F(DisplayWindowPicture, TheGameWritesAScreenshotOfTheAskedSize) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("picture_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path png = dir / "shot.png";
    std::string cmd = std::string(ISLEHEIST_BINARY) + " --save-dir " + (dir / "save").string() +
                      " --screenshot " + png.string() + " --seconds 0.5 --size 180x320 2>/dev/null";
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code; WEXITSTATUS means something only after
    // a normal exit, so this check has to stop the test.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(png, std::ios::binary);
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then 4 each for width and height.
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // The read also fails on a file shorter than the header, not only on one that cannot be
    // opened.
    ASSERT_TRUE(in) << "no picture at " << png;
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(header[2], 'N');
    auto be32 = [&](int at) {
        // PNG stores numbers with the high byte first: 320 is 0, 0, 1, 64, which gives 1 << 8 |
        // 64.
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(be32(16), 180);  // IHDR width and height
    EXPECT_EQ(be32(20), 320);
    EXPECT_GT(fs::file_size(png), 1000u);  // a drawn scene, not one flat colour
    fs::remove_all(dir);
}

namespace {

// Pixels that differ by more than a rounding step in some channel.
int DifferingPixels(const Picture& a, const Picture& b) {
    int differing = 0;
    // Only the part both pictures have is compared, and alpha is left out.
    for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 8) {
                ++differing;
                // One channel is enough; going on would count the same pixel more than once.
                break;
            }
        }
    }
    return differing;
}

// Frames drawn from what the renderer kept against the same frame built from nothing.
class DisplayWindowReuse : public DisplayWindowPicture {
protected:
    // Ground that takes shadows, with boxes standing on it, under a shadow-casting sun.
    void BuildYard() {
        world.Service<RenderScene>().settings.fog = false;
        GameObject* cam = world.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 14, -18});
        cam->transform().LookAt({0, 0, 0});
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = kSky;
        auto* sun = world.CreateObject("Sun")->AddComponent<DirectionalLight>();
        sun->transform().SetEulerAngles({50, -30, 0});
        // One unit thick and centred at -0.5, the ground has its top at y = 0. The boxes and the
        // tower are placed at half their own height to stand on it.
        Add(shapes::Box({60, 1, 60}, Color::Bytes(90, 190, 70)), {0, -0.5f, 0});
        for (int i = 0; i < 4; ++i)
            Add(shapes::Box({1.5f, 1.5f, 1.5f}, Color::Bytes(200, 80, 60)),
                {-6.0f + 4.0f * static_cast<float>(i), 0.75f, 4});
        tower = world.CreateObject("Tower");
        tower->transform().SetPosition({0, 3, -2});
        tower->AddComponent<MeshRenderer>(
            Share(shapes::Box({2, 6, 2}, Color::Bytes(240, 240, 240))));
    }
    // Draws until everything still has been merged, and returns the last frame.
    Picture Settle() {
        Picture last;
        // This draws kStillFramesToMerge + 2 frames, so the last one comes after the still frames
        // that merging waits for.
        for (int i = 0; i <= kStillFramesToMerge + 1; ++i)
            last = renderer->RenderToPicture(world, kWidth, kHeight);
        return last;
    }
    // The frame from what is kept must be the frame built afresh, and differ from `before`
    // (else the change tested nothing).
    void ExpectSameAsFresh(const Picture& before, const char* what) {
        // The kept frame has to be drawn before the caches are dropped, or both pictures would be
        // fresh ones.
        Picture kept = renderer->RenderToPicture(world, kWidth, kHeight);
        renderer->DropCaches();
        Picture fresh = renderer->RenderToPicture(world, kWidth, kHeight);
        // 230 of the 230400 pixels may differ. The next check wants over 500 changed since
        // `before`, so a renderer that kept showing the old picture could not pass both.
        EXPECT_LE(DifferingPixels(kept, fresh), kWidth * kHeight / 1000) << what;
        EXPECT_GT(DifferingPixels(before, fresh), 500) << what << " changed nothing on screen";
    }

    GameObject* tower = nullptr;
};

}  // namespace

TEST_F(DisplayWindowReuse, AMovingCameraDrawsWhatAFreshFrameDraws) {
    BuildYard();
    Picture before = Settle();
    camera->transform().SetPosition({3, 12, -17});
    camera->transform().LookAt({1, 0, 0});
    ExpectSameAsFresh(before, "camera moved");
}

TEST_F(DisplayWindowReuse, AMovedShadowCasterTakesItsShadowAlong) {
    BuildYard();
    Picture before = Settle();
    // Far enough that the tower and its shadow both move on screen.
    tower->transform().SetPosition({6, 3, -4});
    ExpectSameAsFresh(before, "tower moved");
    // DropCaches has thrown away what was merged, so the yard settles again with the tower in its
    // new place. This picture is also the `before` of the next move.
    Picture moved = Settle();
    tower->transform().SetPosition({-6, 3, -4});
    ExpectSameAsFresh(moved, "tower moved again after it was merged");
}

TEST_F(DisplayWindowReuse, AHiddenObjectAndItsShadowGoAndComeBack) {
    BuildYard();
    Picture before = Settle();
    tower->SetActive(false);
    ExpectSameAsFresh(before, "tower hidden");
    Picture hidden = Settle();
    tower->SetActive(true);
    ExpectSameAsFresh(hidden, "tower shown again");
    // With the tower back where it began, the settled picture can be held against the very first
    // one.
    Picture shown = Settle();
    EXPECT_LE(DifferingPixels(shown, before), kWidth * kHeight / 1000)
        << "once merged again it draws as it did";
}

TEST_F(DisplayWindowReuse, AnObjectThatKeepsMovingIsDrawnWhereItIsEachFrame) {
    BuildYard();
    Picture before = Settle();
    for (int frame = 0; frame < 3; ++frame) {
        // The tower stands at x = -4, -1 and 2, moving before every frame, so it never has a still
        // one. The move to 5 below is the next step of the same motion.
        tower->transform().SetPosition({-4.0f + 3.0f * static_cast<float>(frame), 3, -2});
        renderer->RenderToPicture(world, kWidth, kHeight);
    }
    tower->transform().SetPosition({5, 3, -2});
    ExpectSameAsFresh(before, "tower moving");
}

#if ISLEHEIST_COUNTS_ALLOCATIONS
TEST_F(DisplayWindowReuse, SteadyFramesWithMovingThingsAllocateNothing) {
    BuildYard();
    Settle();
    auto frame = [&](int i) {
        // The sway repeats every four frames: the tower goes from x = -3 to 0 and the camera from
        // 0 to 0.9.
        float sway = static_cast<float>(i % 4);
        tower->transform().SetPosition({-3 + sway, 3, -2});
        camera->transform().SetPosition({sway * 0.3f, 14, -18});
        // Render is used because RenderToPicture returns a picture with its own pixel buffer,
        // which would spoil the count.
        renderer->Render(world, kWidth, kHeight);
    };
    // Eight frames run the cycle twice. The counted frames repeat the same positions, so they need
    // no more room than these did.
    for (int i = 0; i < 8; ++i)  // buffers grow to what the motion needs
        frame(i);
    allocationsCounted = 0;
    countAllocations = true;
    for (int i = 0; i < 8; ++i)
        frame(i);
    // Counting stops before the check, so nothing gtest allocates can end up in the total.
    countAllocations = false;
    EXPECT_EQ(allocationsCounted, 0);
}
#endif
