// Checks of invariants: rules that the code calling the engine must keep, such as leaving a
// collection alone while the engine walks it. Bad outside data is never a failed check (that is a
// returned problem). A failed check aborts with its message where checks are fatal (debug builds,
// and every test executable); elsewhere it logs an error and the caller goes on.
#pragma once

#include <string_view>

namespace engine {

// Whether a failed check aborts the process; the default is true unless NDEBUG is defined.
void SetChecksFatal(bool fatal);
// Reports a broken invariant: "check failed: MESSAGE (FILE:LINE)", then aborts or logs an error.
void CheckFailed(std::string_view message, const char* file, int line);

}  // namespace engine

// True when `condition` holds. Otherwise reports `message` (built only then) and gives false, so a
// release build can refuse what would go wrong next.
#define ISLEHEIST_CHECK(condition, message) \
    (static_cast<bool>(condition) || (::engine::CheckFailed((message), __FILE__, __LINE__), false))
