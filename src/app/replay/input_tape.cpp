// The tape's file: one JSON line for the start, then one JSON array per frame:
// [dt, stick x, stick y, script stick x, script stick y, screen w, screen h, [event...]] with
// each event [kind, code, down, phase, x, y]. Numbers keep every bit of the floats they carry.
#include "app/replay/input_tape.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "content/scene_main.h"
#include "content/ui/menu_scene.h"

namespace app {
namespace {

using nlohmann::json;
using RawEvent = engine::InputState::RawEvent;
using RawKind = engine::InputState::RawKind;

constexpr const char* kFormat = "isleheist-tape";
// The loader accepts exactly this number, so raising it makes tapes recorded under the old one
// unreadable.
constexpr int kVersion = 1;
// Seven numbers and the event list. The writer in TapeRecorder::BeforeCommit and the reader
// FrameFrom share the field order by position alone, so a new field means changing both and this
// count.
constexpr std::size_t kFrameFields = 8;

// EventFrom reads these six slots back by index. Kind and phase travel as the numeric values of
// their enums, so reordering either enum changes the meaning of existing tapes.
json EventJson(const RawEvent& e) {
    return json::array({static_cast<int>(e.kind), e.code, e.down, static_cast<int>(e.phase),
                        e.position.x, e.position.y});
}

float Number(const json& value) {
    if (!value.is_number()) throw std::invalid_argument("a number was expected");
    const auto number = value.get<float>();
    // Checked after narrowing to float: 1e39 is a valid double in the file but becomes infinity as
    // a float, and is refused here.
    if (!std::isfinite(number)) throw std::invalid_argument("a number is not finite");
    return number;
}

int Integer(const json& value, int low, int high) {
    if (!value.is_number_integer()) throw std::invalid_argument("a whole number was expected");
    // Compared in the wider type before the cast: 4294967296 is seen as out of range, where a
    // direct read into an int could turn it into 0.
    const auto number = value.get<long long>();
    if (number < low || number > high) throw std::invalid_argument("a number is out of range");
    return static_cast<int>(number);
}

RawEvent EventFrom(const json& e) {
    // The size is tested before e[2] is touched, and the later indexes rely on it too.
    if (!e.is_array() || e.size() != 6 || !e[2].is_boolean())
        throw std::invalid_argument("an event is not [kind, code, down, phase, x, y]");
    RawEvent event{};
    // The range check keeps the cast within the values from 0 to RawKind::Touch, so Feed's switch
    // has a case for what arrives. A kind added after Touch needs this bound moved.
    event.kind = static_cast<RawKind>(Integer(e[0], 0, static_cast<int>(RawKind::Touch)));
    event.code = Integer(e[1], -1, 1 << 20);
    event.down = e[2].get<bool>();
    event.phase = static_cast<engine::TouchPhase>(
        Integer(e[3], 0, static_cast<int>(engine::TouchPhase::Canceled)));
    event.position = {Number(e[4]), Number(e[5])};
    return event;
}

TapePlayer::Frame FrameFrom(const json& f) {
    if (!f.is_array() || f.size() != kFrameFields || !f[7].is_array())
        throw std::invalid_argument("a frame is not [dt, stick, script stick, screen, events]");
    TapePlayer::Frame frame;
    frame.dt = Number(f[0]);
    // A window frame is capped well below a second; anything else is not a frame time.
    if (frame.dt <= 0 || frame.dt > 1)
        throw std::invalid_argument("the frame time is not in (0, 1]");
    frame.stick = {Number(f[1]), Number(f[2])};
    frame.scriptStick = {Number(f[3]), Number(f[4])};
    frame.screen = {Number(f[5]), Number(f[6])};
    for (const json& e : f[7])
        frame.events.push_back(EventFrom(e));
    return frame;
}

TapeStart StartFrom(const json& s) {
    if (!s.is_object() || s.value("format", "") != kFormat)
        throw std::invalid_argument("not an isleheist tape");
    // Only whole numbers are read as such: a huge or fractional number must not be cut to one.
    const auto version = s.find("version");
    // The missing-key test comes first because the iterator may not be dereferenced at end().
    if (version == s.end() || !version->is_number_integer() || *version != kVersion)
        throw std::invalid_argument("an unknown tape version");
    TapeStart start;
    // at() throws when the key is missing, and Load turns that into a message with the line
    // number, as it does for the wrong types below.
    const json& seed = s.at("seed");
    // The JSON library parses a whole number without a minus sign as unsigned, so 0 and the full
    // 64-bit range pass while -1 and 1.5 do not.
    if (!seed.is_number_unsigned()) throw std::invalid_argument("the seed is not a whole number");
    start.seed = seed.get<std::uint64_t>();
    start.scene = s.at("scene").get<std::string>();
    if (start.scene != content::kMenuScene && start.scene != content::kGameScene)
        throw std::invalid_argument("an unknown scene");
    start.window = s.at("window").get<bool>();
    start.lang = s.at("lang").get<std::string>();
    // An empty language is valid and is kept as it is; otherwise only the two listed codes pass.
    if (!start.lang.empty() && start.lang != "en" && start.lang != "zh")
        throw std::invalid_argument("an unknown language");
    // The conversion throws unless the values are strings, so a number in the store makes the
    // whole tape fail to load.
    start.store = s.at("store").get<std::map<std::string, std::string>>();
    return start;
}

// Feeds one event through the same checks a device's event passes.
void Feed(engine::InputState& state, const RawEvent& e) {
    // Each kind uses only some of the event's fields: a mouse move ignores code and down, a key
    // ignores position, and a touch passes its phase in place of down.
    switch (e.kind) {
        case RawKind::Key:
            state.FeedKey(static_cast<engine::KeyCode>(e.code), e.down);
            break;
        case RawKind::MouseMove:
            state.FeedMouseMove(e.position);
            break;
        case RawKind::MouseButton:
            state.FeedMouseButton(e.code, e.down);
            break;
        case RawKind::Touch:
            state.FeedTouch(e.code, e.phase, e.position);
            break;
    }
}

}  // namespace

bool TapeRecorder::Open(const std::string& path, const TapeStart& start, std::string& error) {
    // Truncating discards an earlier tape at this path, even if the run then ends before its first
    // frame.
    out_.open(path, std::ios::trunc);
    if (!out_) {
        error = "--record: cannot write " + path;
        return false;
    }
    // Only the opening is checked here. A failed write leaves the stream in a failed state, which
    // nothing clears, so Close still sees it at the end.
    out_ << json{{"format", kFormat},    {"version", kVersion},    {"seed", start.seed},
                 {"scene", start.scene}, {"window", start.window}, {"lang", start.lang},
                 {"store", start.store}}
                .dump()
         << '\n';
    return true;
}

// Writes one line per call from the pending input and changes neither the events nor the sticks
// itself, so the taped run goes on with the input it already had.
void TapeRecorder::BeforeCommit(float dt, engine::InputState& state, engine::Vector2& scriptStick) {
    json events = json::array();
    for (const RawEvent& e : state.Pending())
        events.push_back(EventJson(e));
    const engine::Vector2 stick = state.PendingStick(), screen = state.ScreenSize();
    // A float widens to a double exactly and is printed with enough digits to read back the same:
    // 0.1f is written as 0.10000000149011612 and narrows to the same float again.
    out_ << json::array({dt, stick.x, stick.y, scriptStick.x, scriptStick.y, screen.x, screen.y,
                         std::move(events)})
                .dump()
         << '\n';
}

bool TapeRecorder::Close() {
    // Closing flushes what is still buffered, so a full disk may show up only here. The result is
    // therefore read after the close, and it covers earlier failures as well.
    out_.close();
    return !out_.fail();
}

std::optional<TapePlayer> TapePlayer::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    TapePlayer tape;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        try {
            const json value = json::parse(line);
            if (number == 1)
                tape.start_ = StartFrom(value);
            else
                tape.frames_.push_back(FrameFrom(value));
        } catch (const std::exception& e) {
            error = path + ":" + std::to_string(number) + ": " + e.what();
            return std::nullopt;
        }
    }
    if (number == 0) {
        error = path + ":1: the tape is empty";
        return std::nullopt;
    }
    return tape;
}

// Only looks ahead; BeforeCommit does the advancing. Asking twice without running a frame gives
// the same time twice.
std::optional<float> TapePlayer::NextFrame() const {
    if (next_ >= frames_.size()) return std::nullopt;
    return frames_[next_].dt;
}

// The frame time passed in is ignored, so the caller has to run the frame with the value NextFrame
// gave, or the input lands in a frame of another length.
void TapePlayer::BeforeCommit(float, engine::InputState& state, engine::Vector2& scriptStick) {
    // Past the last frame the input state and the script stick stay as they were.
    if (next_ >= frames_.size()) return;
    const Frame& frame = frames_[next_++];
    for (const RawEvent& e : frame.events)
        Feed(state, e);
    state.FeedGamepadStick(frame.stick);
    state.SetScreenSize(frame.screen);
    // Overwrites whatever the script stick held, so the taped value decides the frame.
    scriptStick = frame.scriptStick;
}

}  // namespace app
