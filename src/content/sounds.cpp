// Synthesized clips: a calm looping tune for the background, short clicks for buttons, thuds,
// creaks and rattles for blows and break-ins, and light bell notes for what pays: a coin, a
// payment, a tile, a level, a tool, a panel. Each clip is built on first use and then shared by
// every source that plays it.
#include "content/sounds.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/audio/synth.h"

namespace {

using engine::AudioClip;
using engine::synth::Envelope;
using engine::synth::NoteHz;
using engine::synth::Render;
using engine::synth::Tone;
using engine::synth::Wave;

// Builds clips from short tone descriptions. Note and Sweep fill in a Tone, the builders render
// such tones and join them end to end or layer them, and Recipes ties each clip name to its
// builder. FindSound checks its own cache first and runs a recipe only on a miss, so a clip costs
// nothing until it is asked for.
Tone Note(Wave wave, float seconds, int semitone, float volume) {
    Tone t;
    t.wave = wave;
    t.seconds = seconds;
    t.startHz = t.endHz = NoteHz(semitone);
    t.volume = volume;
    return t;
}

Tone Sweep(Wave wave, float seconds, float fromHz, float toHz, float volume,
           std::uint32_t seed = 1) {
    Tone t;
    t.wave = wave;
    t.seconds = seconds;
    t.startHz = fromHz;
    t.endHz = toHz;
    t.volume = volume;
    // Note keeps the default envelope; sweeps get this one for blows and clicks, some as short as
    // 0.05 seconds.
    t.envelope = Envelope{0.002f, 0.04f, 0.4f, 0.04f};
    t.seed = seed;
    return t;
}

// Eight bars of a pentatonic melody over a soft bass, seamless when looped.
AudioClip Background() {
    // Sixteen notes of 0.25 s last 4 s, as do the four bass notes of 1 s below. Keep both sums
    // equal, or one voice falls silent before the loop restarts.
    static constexpr int kMelody[] = {3, 5, 7, 10, 7, 5, 3, 0, 3, 5, 7, 10, 12, 10, 7, 5};
    static constexpr int kBass[] = {-21, -21, -16, -14};
    std::vector<AudioClip> melody, bass;
    for (int note : kMelody)
        melody.push_back(Render(Note(Wave::Triangle, 0.25f, note, 0.25f)));
    for (int note : kBass)
        bass.push_back(Render(Note(Wave::Sine, 1.0f, note, 0.3f)));
    AudioClip tune = engine::synth::Concat(melody, "melody");
    AudioClip low = engine::synth::Concat(bass, "bass");
    return engine::synth::Normalize(engine::synth::Mix({{&tune, 0, 1}, {&low, 0, 1}}, "bg_theme"),
                                    0.6f);
}

AudioClip Click(std::string name, float hz) {
    // The pitch drops by 30 percent within the click, for example from 1400 to 980 Hz.
    return Render(Sweep(Wave::Square, 0.06f, hz, hz * 0.7f, 0.3f), std::move(name));
}

AudioClip Rattle(std::string name, float hz, std::uint32_t seed) {
    std::vector<AudioClip> taps;
    for (int i = 0; i < 3; ++i) {
        // Each tap gets its own seed, so seed 11 gives noise from 11, 12 and 13 rather than one
        // tap repeated. With the pauses the clip lasts 3 * (0.07 + 0.04) = 0.33 s.
        taps.push_back(Render(Sweep(Wave::Noise, 0.07f, hz, hz * 0.5f, 0.5f, seed + i)));
        taps.push_back(engine::synth::Silence(0.04f));
    }
    return engine::synth::Normalize(engine::synth::Concat(taps, std::move(name)));
}

AudioClip Thud(std::string name, float fromHz, float toHz, float seconds) {
    AudioClip body = Render(Sweep(Wave::Sine, seconds, fromHz, toHz, 0.8f));
    // The noise burst is over after 0.05 s, while the sine body carries on falling in pitch for
    // the full length.
    AudioClip hit = Render(Sweep(Wave::Noise, 0.05f, 2000, 400, 0.4f, 7));
    return engine::synth::Normalize(
        engine::synth::Mix({{&body, 0, 1}, {&hit, 0, 1}}, std::move(name)));
}

// A bell-like note: struck, then dying away over the whole tone.
Tone Pluck(Wave wave, float seconds, int semitone, float volume) {
    Tone t = Note(wave, seconds, semitone, volume);
    t.envelope = Envelope{0.002f, seconds, 0.0f, 0.01f};
    return t;
}

// Plucked notes `step` seconds apart, each ringing for `ring` seconds, over one another.
AudioClip Arpeggio(std::string name, std::initializer_list<int> notes, float step, float ring,
                   float peak) {
    std::vector<AudioClip> plucks;
    for (int note : notes)
        plucks.push_back(Render(Pluck(Wave::Triangle, ring, note, 0.5f)));
    std::vector<engine::synth::Layer> layers;
    for (std::size_t i = 0; i < plucks.size(); ++i)
        layers.push_back({&plucks[i], step * static_cast<float>(i), 1});
    return engine::synth::Normalize(engine::synth::Mix(layers, std::move(name)), peak);
}

// The coin: two quick high notes, short enough to repeat for every coin of a shower.
AudioClip Chime() {
    AudioClip first = Render(Pluck(Wave::Sine, 0.06f, 14, 0.35f));
    AudioClip second = Render(Pluck(Wave::Sine, 0.16f, 19, 0.35f));
    return engine::synth::Mix({{&first, 0, 1}, {&second, 0.05f, 1}}, "chime");
}

// A coin dropping into a sign's slot: one soft tick.
AudioClip Payment() {
    return Render(Pluck(Wave::Triangle, 0.05f, 19, 0.22f), "pay_sign");
}

// A panel sliding in (rising) or away (falling).
AudioClip Swish(std::string name, float fromHz, float toHz) {
    return Render(Sweep(Wave::Sine, 0.09f, fromHz, toHz, 0.3f), std::move(name));
}

// A new tile rising from the sea: a swell, then a bright chord.
AudioClip TileBought() {
    AudioClip swell = Render(Sweep(Wave::Sine, 0.22f, 220, 660, 0.4f));
    AudioClip chord = Arpeggio("chord", {3, 7, 10, 15}, 0.0f, 0.45f, 0.5f);
    return engine::synth::Normalize(
        engine::synth::Mix({{&swell, 0, 1}, {&chord, 0.18f, 1}}, "tile_bought"), 0.7f);
}

const std::map<std::string, std::function<AudioClip()>, std::less<>>& Recipes() {
    static const std::map<std::string, std::function<AudioClip()>, std::less<>> recipes = {
        {"bg_theme", Background},
        {"button_click", [] { return Click("button_click", 1400); }},
        {"button_soft", [] { return Click("button_soft", 700); }},
        {"punch", [] { return Thud("punch", 180, 60, 0.18f); }},
        {"pry_car_door", [] { return Rattle("pry_car_door", 3000, 11); }},
        {"person_down", [] { return Thud("person_down", 120, 40, 0.35f); }},
        {"pry_house", [] { return Rattle("pry_house", 1800, 21); }},
        {"pry_trunk", [] { return Rattle("pry_trunk", 2400, 31); }},
        {"chime", Chime},
        {"pay_sign", Payment},
        {"tile_bought", TileBought},
        {"level_up",
         [] {
             return Arpeggio("level_up", {3, 7, 10, 15, 19}, 0.08f, 0.4f, 0.7f);
         }},
        {"tool_found",
         [] {
             return Arpeggio("tool_found", {10, 17, 22, 29}, 0.05f, 0.3f, 0.6f);
         }},
        {"panel_open", [] { return Swish("panel_open", 380, 760); }},
        {"panel_close", [] { return Swish("panel_close", 760, 380); }},
    };
    return recipes;
}

}  // namespace

engine::AudioClipPtr FindSound(std::string_view name) {
    static std::map<std::string, engine::AudioClipPtr, std::less<>> built;
    if (auto it = built.find(name); it != built.end()) return it->second;
    auto recipe = Recipes().find(name);
    // An unknown name is not cached; it is simply searched for again next time.
    if (recipe == Recipes().end()) return nullptr;
    auto clip = std::make_shared<const AudioClip>(recipe->second());
    built.emplace(std::string(name), clip);
    return clip;
}

std::vector<std::string_view> SoundNames() {
    std::vector<std::string_view> names;
    // The views point into the map's own keys, so bind by reference here; the static map is not
    // changed after it is built, which keeps them valid.
    for (const auto& [name, recipe] : Recipes())
        names.push_back(name);
    return names;
}
