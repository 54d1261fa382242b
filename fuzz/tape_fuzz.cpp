// A --replay tape: any text either loads or is refused with "FILE:LINE: message", and a tape
// that loads plays its every frame into the input state without a crash.
#include <filesystem>
#include <fstream>
#include <string>

#include "app/replay/input_tape.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::StoreFolder().string() + ".tape";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string error;
    std::optional<app::TapePlayer> tape = app::TapePlayer::Load(file.string(), error);
    if (!tape && !error.starts_with(file.string() + ":"))
        fuzz::Fail("a refusal without a line: " + error);
    if (tape) {
        engine::InputState state;
        engine::Vector2 scriptStick;
        while (std::optional<float> dt = tape->NextFrame()) {
            if (!(*dt > 0 && *dt <= 1)) fuzz::Fail("a frame time out of range");
            tape->BeforeCommit(*dt, state, scriptStick);
        }
    }
    std::filesystem::remove(file);
    return 0;
}
