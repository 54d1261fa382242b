// The `kind` texts of buildings and pickups in --dump-state: tools read the class names the
// game had when the dump was defined, so renamed classes keep their old text here.
#pragma once

#include <string>

namespace app {

// The dump text for the class named `typeName`; other names pass through unchanged.
std::string DumpKind(std::string typeName);

}  // namespace app
