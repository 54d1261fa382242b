// Every test fails when it logs an error it did not announce. The engine turns an exception in
// any callback into an error line and goes on, so without this watch a throwing Update would let
// its test pass.
#pragma once

#include <string>

namespace test_log {

// Fails each test, at its end, for every error line it logged that no ExpectError covers.
void Watch();
// The running test logs errors containing `text`: they do not fail it, and it fails when none
// was logged by its end.
void ExpectError(std::string text);
// Counts `text` as an error line of the running test, as if the engine had logged it (the
// error lines of a game run in a child process).
void ReportError(std::string text);

}  // namespace test_log
