// How long ago the process was started, for the start-up line the window logs at its first
// picture.
#pragma once

namespace app {

// Milliseconds since the kernel started this process (10 ms steps); negative where unknown.
double MillisecondsSinceLaunch();

}  // namespace app
