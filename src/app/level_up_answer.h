// "level-up got|double|close|leave" in scripts: from that line on, the scripted player answers
// every level-up panel as soon as it shows, with Got It, x2 Coins or the cross, or leaves it
// open for the script's own lines (the default). Long runs of play level up at moments a script
// cannot foresee, and an unanswered panel holds the game.
#pragma once

namespace app {

void RegisterLevelUpAnswer();

}  // namespace app
