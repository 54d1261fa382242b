// Shapes of the UI. Buttons and cards are white with a darker lip so that an image colour tints
// them into a coloured, slightly raised button; icons carry their own colours.
#include "content/ui/ui_sprites.h"

#include <cmath>

#include "engine/ui/sprite_registry.h"
#include "engine/ui/ui_fonts.h"

namespace content {
namespace {

using engine::Color;
using engine::SpritePaint;
namespace sdf = engine::sdf;

// Paints the UI sprites from signed distance functions, negative inside a shape and positive
// outside. A painter calls Paint once per layer, back to front, so later layers cover earlier
// ones. v runs from 0 at the top to 1 at the bottom, and u from 0 to width over height, which is 1
// for the square icons. Distances combine as usual: min joins shapes, max cuts them, and fabs(d) -
// w turns an outline into a band. RegisterUiSprites ties each painter to the name by which panels
// ask for it.
const Color kGold = Color::Bytes(250, 196, 40), kGoldDark = Color::Bytes(205, 140, 20);
const Color kOutline = Color::Bytes(60, 45, 30);
// Grey 178 is about 0.7 of white, so a tint shows at 70% on the lip: green (90, 200, 80) becomes
// roughly (63, 140, 56).
const Color kLip = Color::Bytes(178, 178, 178);
const Color kMetal = Color::Bytes(120, 125, 135), kWood = Color::Bytes(150, 95, 50);

// `paint` is a plain function pointer, so a painter cannot capture anything and learns its shape
// only from the SpritePaint. `border` is in pixels: the rim kept unstretched when the sprite is
// resized, 0 for art that scales as a whole.
void Define(const char* name, int w, int h, float border, void (*paint)(SpritePaint&)) {
    engine::SpriteRegistry::Define(name, {paint, w, h, border});
}

// --- shapes tinted by their image colour ---

void Circle(SpritePaint& p) {
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.5f, 0.5f, 0.48f); }, Color::White());
}
// The band reaches 0.04 to each side of radius 0.44, from 0.40 to 0.48, so its outer edge matches
// Circle's.
void Ring(SpritePaint& p) {
    p.Paint([](float u, float v) { return std::fabs(sdf::Disc(u, v, 0.5f, 0.5f, 0.44f)) - 0.04f; },
            Color::White());
}
// The lock circle's fill: a broad band that reads as progress at a glance.
void BoldRing(SpritePaint& p) {
    // From 0.32 to 0.48: twice as broad as Ring with the same outer edge, so the two line up when
    // laid over each other.
    p.Paint([](float u, float v) { return std::fabs(sdf::Disc(u, v, 0.5f, 0.5f, 0.4f)) - 0.08f; },
            Color::White());
}
void Pill(SpritePaint& p) {
    // Half the width in units of the height. For 128 x 64 the aspect is 2 and hw is 1, so the box
    // is centred at u = 1 and keeps a margin of 0.02 at each end.
    const float hw = p.aspect() / 2;
    p.Paint([hw](float u,
                 float v) { return sdf::RoundedBox(u, v, hw, 0.5f, hw - 0.02f, 0.48f, 0.46f); },
            Color::White());
}
// A raised button: a darker lip under a face with a light band along its top.
void RaisedBox(SpritePaint& p) {
    // The lip spans v 0.06 to 0.98 and the face 0.04 to 0.88, so the lip shows as a strip of 0.10
    // at the bottom, about 10 of 96 pixels.
    const float hw = p.aspect() / 2;
    p.Paint([hw](float u,
                 float v) { return sdf::RoundedBox(u, v, hw, 0.52f, hw - 0.02f, 0.46f, 0.3f); },
            kLip);
    p.Paint([hw](float u,
                 float v) { return sdf::RoundedBox(u, v, hw, 0.46f, hw - 0.02f, 0.42f, 0.3f); },
            Color::White());
    p.Paint(
        [hw](float u, float v) { return sdf::RoundedBox(u, v, hw, 0.22f, hw - 0.12f, 0.1f, 0.1f); },
        Color(1, 1, 1, 0.35f));
}
// A tab that is not chosen: flat, lower and greyed, beside the raised chosen one.
void FlatBox(SpritePaint& p) {
    const float hw = p.aspect() / 2;
    // Spans v 0.06 to 0.82 with no lip. The grey is in the sprite itself, so an image colour
    // darkens it further.
    p.Paint([hw](float u,
                 float v) { return sdf::RoundedBox(u, v, hw, 0.44f, hw - 0.04f, 0.38f, 0.3f); },
            Color(0.62f, 0.56f, 0.52f));
}
void RaisedDisc(SpritePaint& p) {
    // The lip ends at v 0.99 and the face at 0.91, leaving a crescent of 0.08 below the face.
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.5f, 0.53f, 0.46f); }, kLip);
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.5f, 0.47f, 0.44f); }, Color::White());
}
void Card(SpritePaint& p) {
    // The lip ends at v 0.99 and the face at 0.96, a thinner edge than the button's: about 4 of
    // 128 pixels.
    p.Paint(
        [](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.51f, 0.48f, 0.48f, 0.22f); },
        kLip);
    p.Paint(
        [](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.49f, 0.48f, 0.47f, 0.22f); },
        Color::White());
}
void Bar(SpritePaint& p) {
    const float hw = p.aspect() / 2;
    p.Paint([hw](float u,
                 float v) { return sdf::RoundedBox(u, v, hw, 0.5f, hw - 0.03f, 0.46f, 0.44f); },
            Color::White());
}

// --- coloured icons ---

void Coin(SpritePaint& p) {
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.5f, 0.5f, 0.46f); }, kGoldDark);
    // Smaller and set higher than the dark disc, so the rim is 0.02 at the top and 0.10 at the
    // bottom, which gives the coin thickness. The stroke is centred on this face, at v 0.46.
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.5f, 0.46f, 0.4f); }, kGold);
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.5f, 0.28f, 0.5f, 0.64f, 0.07f); },
            kGoldDark);
}
void Diamond(SpritePaint& p) {
    p.Paint(
        [](float u, float v) {
            // The corners run clockwise as seen on screen, like those of the other Convex shapes
            // here; keep that turn, and keep the outline convex.
            return sdf::Convex(
                u, v,
                {{0.25f, 0.15f}, {0.75f, 0.15f}, {0.95f, 0.38f}, {0.5f, 0.92f}, {0.05f, 0.38f}});
        },
        Color::Bytes(60, 150, 240));
    p.Paint(
        [](float u, float v) {
            // The upper facet ends at v 0.38, the diamond's widest line, and stays within its
            // edges.
            return sdf::Convex(u, v, {{0.3f, 0.2f}, {0.7f, 0.2f}, {0.82f, 0.38f}, {0.18f, 0.38f}});
        },
        Color::Bytes(150, 215, 255));
}
void Star(SpritePaint& p) {
    auto star = [](float r) {
        return [r](float u, float v) {
            // The angle is turned by a quarter, so that a = 0 points straight up and the shape is
            // the same on both sides of the vertical.
            float a = std::atan2(v - 0.5f, u - 0.5f) + 1.5708f;
            // Folds the angle into five equal sectors: 1.2566 is a fifth of a turn, and the result
            // lies within 0.6283 of the sector's middle. The added 100 * 0.6283 is 50 whole
            // sectors, so it does not change the remainder. k is 1 in the middle and about 0.81 at
            // the sector's edges.
            float k = std::cos(std::fmod(std::fabs(a) + 100 * 0.6283f, 1.2566f) - 0.6283f);
            // The edge lies at r where k is 1 and at about 0.76 r where k is 0.81; the cube
            // deepens the notches.
            return std::hypot(u - 0.5f, v - 0.52f) - r * (0.5f + 0.5f * k * k * k);
        };
    };
    p.Paint(star(0.48f), kGoldDark);
    p.Paint(star(0.4f), kGold);
}
// A four-pointed glint with a round core, for what sparkles in the world.
void Glint(SpritePaint& p) {
    p.Paint(
        [](float u, float v) {
            // Along an axis the edge lies 0.46 from the centre. On the diagonal, where both
            // offsets are equal, it lies at 0.115 each, about 0.16 away, so the sides curve
            // inwards. The core of radius 0.12 just fits inside.
            const float spikes = std::sqrt(std::fabs(u - 0.5f)) + std::sqrt(std::fabs(v - 0.5f));
            return spikes * spikes - 0.46f;
        },
        Color::Bytes(255, 250, 220));
    p.Paint([](float u, float v) { return std::hypot(u - 0.5f, v - 0.5f) - 0.12f; },
            Color::White());
}
void Close(SpritePaint& p) {
    p.Paint(
        [](float u, float v) {
            // Both strokes go into one layer by min. White leaves the colour to the image.
            return std::min(sdf::Stroke(u, v, 0.25f, 0.25f, 0.75f, 0.75f, 0.1f),
                            sdf::Stroke(u, v, 0.75f, 0.25f, 0.25f, 0.75f, 0.1f));
        },
        Color::White());
}
void Island(SpritePaint& p) {
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.78f, 0.46f, 0.12f, 0.1f); },
            Color::Bytes(70, 160, 230));
    // The sand's centre is near the bottom edge, so only the cap from v 0.55 down shows. It covers
    // the middle of the water, which stays visible left and right.
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.5f, 0.95f, 0.4f); },
            Color::Bytes(240, 210, 130));
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.52f, 0.7f, 0.45f, 0.3f, 0.045f); },
            kWood);
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.33f, 0.3f, 0.14f); },
            Color::Bytes(60, 170, 70));
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.58f, 0.24f, 0.16f); },
            Color::Bytes(80, 190, 80));
}
void Sofa(SpritePaint& p) {
    const Color red = Color::Bytes(220, 80, 70), dark = Color::Bytes(170, 50, 50);
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.42f, 0.36f, 0.2f, 0.08f); },
            dark);
    // The seat overlaps the lower part of the back, and the arms that follow cover the seat's
    // ends. The legs start at v 0.8, where the arms end.
    p.Paint(
        [](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.64f, 0.42f, 0.14f, 0.08f); },
        red);
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.12f, 0.6f, 0.08f, 0.2f, 0.06f); },
            dark);
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.88f, 0.6f, 0.08f, 0.2f, 0.06f); },
            dark);
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.2f, 0.8f, 0.2f, 0.88f, 0.04f); },
            kOutline);
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.8f, 0.8f, 0.8f, 0.88f, 0.04f); },
            kOutline);
}
void Home(SpritePaint& p) {
    p.Paint(
        [](float u, float v) {
            return sdf::Convex(u, v, {{0.5f, 0.12f}, {0.92f, 0.5f}, {0.08f, 0.5f}});
        },
        Color::Bytes(220, 80, 60));
    // The wall starts at v 0.46, above the roof's base at 0.5, so no gap opens between them. Wall
    // and door both end at 0.90.
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.68f, 0.3f, 0.22f, 0.03f); },
            Color::White());
    p.Paint(
        [](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.76f, 0.08f, 0.14f, 0.02f); },
        kWood);
}
void Gear(SpritePaint& p) {
    p.Paint(
        [](float u, float v) {
            float a = std::atan2(v - 0.5f, u - 0.5f);
            // cos(8a) is positive on eight arcs of 22.5 degrees, which gives eight teeth of radius
            // 0.40 with gaps at 0.34.
            float teeth = 0.06f * (std::cos(a * 8) > 0 ? 1.0f : 0.0f);
            // The negated inner disc cuts a hole of radius 0.13. It is truly transparent, not a
            // painted spot.
            return std::max(std::hypot(u - 0.5f, v - 0.5f) - (0.34f + teeth),
                            -(std::hypot(u - 0.5f, v - 0.5f) - 0.13f));
        },
        Color::Bytes(90, 100, 115));
}
void Scroll(SpritePaint& p) {
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.5f, 0.32f, 0.4f, 0.06f); },
            Color::Bytes(245, 230, 190));
    // Lines and dots use the same three heights; change both lists together, or the dots leave
    // their lines.
    for (float y : {0.32f, 0.5f, 0.68f}) {
        p.Paint([y](float u, float v) { return sdf::Stroke(u, v, 0.4f, y, 0.7f, y, 0.035f); },
                Color::Bytes(140, 110, 70));
    }
    for (float y : {0.32f, 0.5f, 0.68f}) {
        p.Paint([y](float u, float v) { return sdf::Disc(u, v, 0.3f, y, 0.045f); },
                Color::Bytes(80, 170, 80));
    }
}
void Coins2(SpritePaint& p) {
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.38f, 0.42f, 0.3f); }, kGoldDark);
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.38f, 0.4f, 0.25f); }, kGold);
    // The front coin comes after both layers of the back one, so its dark rim separates the two
    // faces where they overlap.
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.62f, 0.6f, 0.3f); }, kGoldDark);
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.62f, 0.58f, 0.25f); }, kGold);
}
void Speaker(SpritePaint& p) {
    const Color c = Color::Bytes(70, 80, 95);
    p.Paint(
        [](float u, float v) { return sdf::RoundedBox(u, v, 0.22f, 0.5f, 0.08f, 0.12f, 0.02f); },
        c);
    p.Paint(
        [](float u, float v) {
            // The cone's narrow end spans v 0.38 to 0.62, the same as the box. Nothing is painted
            // right of u 0.48, which leaves room for the waves or the cross.
            return sdf::Convex(u, v,
                               {{0.22f, 0.38f}, {0.48f, 0.18f}, {0.48f, 0.82f}, {0.22f, 0.62f}});
        },
        c);
}
void SoundOn(SpritePaint& p) {
    Speaker(p);
    for (float r : {0.16f, 0.3f}) {
        p.Paint(
            [r](float u, float v) {
                // Each ring is cut by the half-plane u >= 0.56, so only arcs on the right remain,
                // at radii 0.16 and 0.3 around the middle.
                return std::max(std::fabs(sdf::Disc(u, v, 0.5f, 0.5f, r)) - 0.035f, 0.56f - u);
            },
            Color::Bytes(70, 80, 95));
    }
}
void SoundOff(SpritePaint& p) {
    Speaker(p);
    p.Paint(
        [](float u, float v) {
            return std::min(sdf::Stroke(u, v, 0.6f, 0.36f, 0.86f, 0.64f, 0.04f),
                            sdf::Stroke(u, v, 0.86f, 0.36f, 0.6f, 0.64f, 0.04f));
        },
        Color::Bytes(220, 60, 50));
}
void PhoneBody(SpritePaint& p, Color screen) {
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.5f, 0.18f, 0.32f, 0.06f); },
            Color::Bytes(70, 80, 95));
    // The screen sits slightly high: 0.06 of the body shows above it and 0.10 below.
    p.Paint(
        [](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.48f, 0.13f, 0.24f, 0.02f); },
        screen);
}
void Phone(SpritePaint& p) {
    const Color c = Color::Bytes(70, 80, 95);
    PhoneBody(p, Color::Bytes(150, 210, 250));
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.2f, 0.35f, 0.2f, 0.65f, 0.03f); }, c);
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.8f, 0.35f, 0.8f, 0.65f, 0.03f); }, c);
}
// The phone with a red stroke through it.
void PhoneOff(SpritePaint& p) {
    PhoneBody(p, Color::Bytes(150, 160, 170));
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.22f, 0.22f, 0.78f, 0.78f, 0.05f); },
            Color::Bytes(235, 80, 70));
}
void Shirt(SpritePaint& p) {
    const Color c = Color::Bytes(240, 90, 120);
    // The sleeves start inside the torso, at u 0.34 and 0.66, and share its colour, so no seam
    // shows.
    for (float side : {-1.0f, 1.0f}) {
        p.Paint(
            [side](float u, float v) {
                return sdf::Stroke(u, v, 0.5f + side * 0.16f, 0.3f, 0.5f + side * 0.36f, 0.5f,
                                   0.09f);
            },
            c);
    }
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.56f, 0.2f, 0.3f, 0.04f); },
            c);
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.5f, 0.26f, 0.08f); },
            Color::Bytes(250, 235, 200));
}

// --- the tools and the nightclub, as the configuration names them ---

void Crowbar(SpritePaint& p) {
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.3f, 0.85f, 0.7f, 0.2f, 0.06f); },
            Color::Bytes(200, 50, 40));
    // Starts where the shaft ends and has its colour, so the two read as one bent bar.
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.7f, 0.2f, 0.82f, 0.26f, 0.06f); },
            Color::Bytes(200, 50, 40));
}
void Glove(SpritePaint& p) {
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.5f, 0.42f, 0.3f); },
            Color::Bytes(220, 50, 50));
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.8f, 0.2f, 0.1f, 0.03f); },
            Color::White());
    p.Paint([](float u, float v) { return sdf::Disc(u, v, 0.28f, 0.5f, 0.12f); },
            Color::Bytes(190, 40, 40));
}
void Bat(SpritePaint& p) {
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.25f, 0.85f, 0.72f, 0.22f, 0.05f); },
            kWood);
    // A thicker stroke over the upper half of the thin one makes the barrel; the rest stays as the
    // handle.
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.5f, 0.55f, 0.74f, 0.2f, 0.1f); },
            kWood);
}
void CarKey(SpritePaint& p) {
    p.Paint([](float u, float v) { return std::fabs(sdf::Disc(u, v, 0.3f, 0.35f, 0.16f)) - 0.06f; },
            kGold);
    // The shaft starts 0.17 from the ring's centre, inside the band from 0.10 to 0.22, so it joins
    // the ring and leaves the hole open.
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.42f, 0.47f, 0.85f, 0.85f, 0.06f); },
            kGold);
    p.Paint([](float u, float v) { return sdf::Stroke(u, v, 0.7f, 0.71f, 0.6f, 0.8f, 0.05f); },
            kGold);
}
void Pistol(SpritePaint& p) {
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.35f, 0.4f, 0.1f, 0.04f); },
            kMetal);
    p.Paint(
        [](float u, float v) {
            // The grip begins at v 0.4, inside the barrel that ends at 0.45, so the parts overlap.
            return sdf::Convex(u, v, {{0.12f, 0.4f}, {0.4f, 0.4f}, {0.34f, 0.85f}, {0.1f, 0.85f}});
        },
        Color::Bytes(110, 70, 40));
}
void Nightclub(SpritePaint& p) {
    p.Paint(
        [](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.58f, 0.38f, 0.32f, 0.05f); },
        Color::Bytes(120, 60, 170));
    // The sign starts at v 0.22 and the building at 0.26, so it rises a little above the roof.
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.3f, 0.3f, 0.08f, 0.04f); },
            Color::Bytes(255, 90, 200));
    p.Paint([](float u, float v) { return sdf::RoundedBox(u, v, 0.5f, 0.74f, 0.1f, 0.16f, 0.02f); },
            Color::Bytes(40, 20, 60));
}

}  // namespace

// The names are the contract with the panels, which ask for sprites by string: renaming one here
// means renaming it there too. Stretchable shapes need a border that holds their round corners.
// The button's corner radius is 0.3 of 96, about 29 pixels, and fits in 40.
void RegisterUiSprites() {
    Define("circle", 128, 128, 0, Circle);
    Define("ring", 128, 128, 0, Ring);
    Define("ring_bold", 128, 128, 0, BoldRing);
    Define("pill", 128, 64, 30, Pill);
    Define("button", 160, 96, 40, RaisedBox);
    Define("tab_idle", 160, 96, 40, FlatBox);
    Define("round_button", 128, 128, 0, RaisedDisc);
    Define("card", 128, 128, 44, Card);
    Define("bar", 96, 32, 15, Bar);
    Define("coin", 128, 128, 0, Coin);
    Define("diamond", 128, 128, 0, Diamond);
    Define("star", 128, 128, 0, Star);
    Define("glint", 64, 64, 0, Glint);
    Define("close", 128, 128, 0, Close);
    Define("icon_island", 128, 128, 0, Island);
    Define("icon_sofa", 128, 128, 0, Sofa);
    Define("icon_home", 128, 128, 0, Home);
    Define("icon_gear", 128, 128, 0, Gear);
    Define("icon_missions", 128, 128, 0, Scroll);
    Define("icon_double", 128, 128, 0, Coins2);
    Define("icon_sound_on", 128, 128, 0, SoundOn);
    Define("icon_sound_off", 128, 128, 0, SoundOff);
    Define("icon_shake", 128, 128, 0, Phone);
    Define("icon_shake_off", 128, 128, 0, PhoneOff);
    Define("icon_outfit", 128, 128, 0, Shirt);
    Define("icon_crowbar", 128, 128, 0, Crowbar);
    Define("icon_boxing_glove", 128, 128, 0, Glove);
    Define("icon_bat", 128, 128, 0, Bat);
    Define("icon_car_key", 128, 128, 0, CarKey);
    Define("icon_pistol", 128, 128, 0, Pistol);
    Define("icon_nightclub", 128, 128, 0, Nightclub);
}

// The order of the paths matters: DejaVu has no Chinese glyphs, so those fall through to the
// second face.
void ChooseUiFonts() {
    // A bold face reads better over the moving world; the Chinese face covers what it lacks.
    engine::UiFonts::SetPaths({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                               "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"});
}

}  // namespace content
