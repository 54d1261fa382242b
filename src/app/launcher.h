// Start-up and shut-down of the game: options, save folder, content, the run, the state dump.
#pragma once

namespace app {

int Launch(int argc, char** argv);

}  // namespace app
