// The running application as game code sees it: a quit button asks the host to end the run
// cleanly (the host's frame loop reads the request).
#pragma once

namespace engine {

class Application {
public:
    static void Quit();
    static bool QuitRequested();
};

}  // namespace engine
