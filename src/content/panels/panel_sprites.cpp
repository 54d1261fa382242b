// The panels' own icons: a padlock on locked rows, the film strip of a video offer, a running
// shoe for speed and a fist for power.
#include <algorithm>
#include <cmath>

#include "content/panels/panels.h"
#include "engine/ui/sprite_registry.h"

namespace content::panels {
namespace {

using engine::Color;
using engine::SpritePaint;
namespace sdf = engine::sdf;

const Color kGold = Color::Bytes(250, 196, 40);
const Color kSteel = Color::Bytes(150, 155, 165);
const Color kDark = Color::Bytes(60, 45, 30);

// v grows downwards, and later paints cover earlier ones, so the order is shackle, body, keyhole.
void Lock(SpritePaint& p) {
    p.Paint(
        [](float u, float v) {
            // The absolute value turns the disc of radius 0.2 into a ring from 0.14 to 0.26, and
            // the max cuts it off below v 0.45. The body starts at 0.42, so it hides the cut ends.
            return std::max(std::fabs(sdf::Disc(u, v, 0.5f, 0.42f, 0.2f)) - 0.06f, v - 0.45f);
        },
        kSteel);
    p.Paint(
        [](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.66f, 0.32f, 0.24f, 0.05f); },
        kGold);
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.5f, 0.62f, 0.06f); }, kDark);
}

// White, so the button's colour shows through its triangle.
void Video(SpritePaint& p) {
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.5f, 0.42f, 0.3f, 0.08f); },
            Color::White());
    // The triangle is painted rather than cut out: its orange repeats the colour of the
    // "GetDouble" button in missions_content.cpp, and the two have to change together.
    p.Paint(
        [](float u, float v) {
            return sdf::Convex(u, v, {{0.4f, 0.33f}, {0.66f, 0.5f}, {0.4f, 0.67f}});
        },
        Color::Bytes(255, 150, 40));
}

// The foot and the ankle overlap in one colour and read as a single shape. The white sole starts
// at v 0.73, above the foot's lower edge at 0.76, so it must be painted after it.
void Speed(SpritePaint& p) {
    const Color shoe = Color::Bytes(60, 150, 230);
    p.Paint(
        [](float u, float v) { return sdf::RoundedBox(u, v, 0.55f, 0.62f, 0.32f, 0.14f, 0.1f); },
        shoe);
    p.Paint(
        [](float u, float v) { return sdf::RoundedBox(u, v, 0.4f, 0.45f, 0.16f, 0.16f, 0.06f); },
        shoe);
    p.Paint(
        [](float u, float v) { return sdf::RoundedBox(u, v, 0.55f, 0.77f, 0.34f, 0.04f, 0.02f); },
        Color::White());
    // Three speed lines behind the heel: they end at u 0.18, plus 0.025 for the round end, short
    // of the shoe's edge at 0.23.
    for (float y : {0.3f, 0.42f, 0.54f})
        p.Paint([y](float u, float v) { return sdf::Stroke(u, v, 0.05f, y, 0.18f, y, 0.025f); },
                shoe);
}

void Power(SpritePaint& p) {
    const Color skin = Color::Bytes(240, 190, 140);
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.55f, 0.3f, 0.26f, 0.1f); },
            skin);
    // Knuckles are drawn as thin outlines, 0.012 to either side of a circle of radius 0.07. Their
    // centres are 0.13 apart, so neighbours overlap slightly.
    for (float x : {0.3f, 0.43f, 0.56f, 0.69f})
        p.Paint(
            [x](float u, float v) { return std::fabs(sdf::Disc(u, v, x, 0.36f, 0.07f)) - 0.012f; },
            kDark);
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.88f, 0.2f, 0.08f, 0.03f); },
            Color::Bytes(200, 60, 50));
}

}  // namespace

void RegisterPanelSprites() {
    struct Sprite {
        const char* name;
        void (*paint)(SpritePaint&);
    };
    // These names are what Box takes as its sprite; the mission row asks for "panel_video", so
    // renaming one here means changing its users.
    for (const Sprite sprite : {Sprite{"panel_lock", Lock}, Sprite{"panel_video", Video},
                                Sprite{"panel_speed", Speed}, Sprite{"panel_power", Power}})
        engine::SpriteRegistry::Define(sprite.name, {sprite.paint, 128, 128, 0});
}

}  // namespace content::panels
