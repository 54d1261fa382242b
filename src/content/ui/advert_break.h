// The card the desktop shows where a phone plays an advert: a dim layer over everything with a
// card that counts the seconds down, says whether a reward follows, and that Esc skips it.
#pragma once

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace content::ui {

struct AdvertBreakCard {
    engine::GameObject* root = nullptr;
    engine::Text* secondsLeft = nullptr;
};

// A new root object above every panel of the game; `rewarded`: a video with a reward after it.
AdvertBreakCard BuildAdvertBreakCard(engine::World& world, bool rewarded);

}  // namespace content::ui
