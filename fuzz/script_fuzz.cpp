// The input scripts of a run (--script): any text either parses or is refused with
// "FILE:LINE: message", never a crash.
#include <string>

#include "app/registrations.h"
#include "app/script/script.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    app::RegisterAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<app::Script> script =
        app::Script::Parse("fuzz.txt", fuzz::Text(data, size), error);
    if (!script && !error.starts_with("fuzz.txt:"))
        fuzz::Fail("a refusal without a line: " + error);
    if (script && !error.empty()) fuzz::Fail("a script that parsed has an error: " + error);
    return 0;
}
