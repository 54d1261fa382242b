// A run's input on tape: what a run starts from (seed, language, the window or not, the saved
// store) and, frame by frame, the frame time, the stick, the screen size and the device events.
// Recording taps the input step, so a window run, a headless run and the autoplay bot are taped
// alike; playing the tape back feeds the same input into the same frames.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_system.h"

namespace app {

struct TapeStart {
    std::uint64_t seed = 0;
    std::string scene;  // the scene the run started in
    bool window = false;
    std::string lang;
    std::map<std::string, std::string> store;  // the saved store the run began with
};

class TapeRecorder : public engine::InputTap {
public:
    // False (with `error` set) when the file cannot be written.
    bool Open(const std::string& path, const TapeStart& start, std::string& error);
    void BeforeCommit(float dt, engine::InputState& state, engine::Vector2& scriptStick) override;
    // False when a write failed on the way.
    bool Close();

private:
    std::ofstream out_;
};

class TapePlayer : public engine::InputTap {
public:
    // The whole tape; nullopt with "FILE:LINE: message" in `error` when it does not parse.
    static std::optional<TapePlayer> Load(const std::string& path, std::string& error);

    const TapeStart& Start() const { return start_; }
    // The frame time of the next frame, nullopt once the tape has run out.
    std::optional<float> NextFrame() const;
    void BeforeCommit(float dt, engine::InputState& state, engine::Vector2& scriptStick) override;

    struct Frame {
        float dt = 0;
        engine::Vector2 stick, scriptStick, screen;
        std::vector<engine::InputState::RawEvent> events;
    };

private:
    TapeStart start_;
    std::vector<Frame> frames_;
    std::size_t next_ = 0;
};

}  // namespace app
