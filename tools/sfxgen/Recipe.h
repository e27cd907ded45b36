#pragma once
/// A sound recipe: layers of oscillators shaped by envelopes, slides and filters, placed in time
/// as single tones, note sequences, repeats or random scatters, mixed and normalised into one
/// mono clip. Recipes are JSON files; the format is described in docs/audio.md.
#include "tools/sfxgen/NoteSequence.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sfxgen {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };

/// Attack, decay and release in seconds; sustain is a level in [0, 1].
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

/// A sine low-frequency oscillator: rate in Hz, depth in the unit of its use.
struct Lfo {
    float rate = 0.0f;
    float depth = 0.0f;
};

/// Phase modulation by a sine at `ratio` times the tone's frequency; the index moves from
/// `index` to `indexTo` over each tone.
struct FrequencyModulation {
    float ratio = 1.0f;
    float index = 0.0f;
    float indexTo = 0.0f;
};

/// A resonant filter whose cutoff (Hz) moves from `cutoff` to `cutoffTo` over each tone.
struct Filter {
    FilterType type = FilterType::None;
    float cutoff = 1000.0f;
    float cutoffTo = 1000.0f;
    float q = 0.707f;
};

/// The layer's tones again `count` times in all, each copy `every` seconds after the last.
struct Repeat {
    int count = 1;
    float every = 0.0f;  ///< 0: the length of one pass
};

/// `count` copies of the layer's tones at random start times in [from, to), each shifted by up
/// to +-`pitchJitter` semitones and scaled by a random factor in [1 - volumeJitter, 1].
struct Scatter {
    int count = 0;
    float from = 0.0f;
    float to = 0.0f;
    float pitchJitter = 0.0f;
    float volumeJitter = 0.0f;
};

struct Layer {
    Wave wave = Wave::Sine;
    float start = 0.0f;            ///< seconds from the clip's start
    float length = 0.2f;           ///< seconds a single tone is held before its release
    float frequency = 440.0f;      ///< Hz; for noise only used when `heldNoise`
    bool heldNoise = false;        ///< noise holds each random value for one period of `frequency`
    std::optional<float> slideTo;  ///< Hz reached after `slideTime` (exponential glide)
    float slide = 0.0f;            ///< semitones of glide per tone when `slideTo` is not given
    float slideTime = 0.0f;        ///< seconds; 0: the tone's hold time
    float volume = 1.0f;
    float duty = 0.5f;   ///< square wave: fraction of the period spent high
    float drive = 0.0f;  ///< soft saturation amount, 0 = clean
    Envelope envelope;
    Lfo vibrato;  ///< depth in semitones
    Lfo tremolo;  ///< depth as a fraction of the level
    FrequencyModulation fm;
    Filter filter;
    std::vector<SequenceStep> sequence;  ///< parsed "notes" (see NoteSequence.h); empty: one tone
    float tempo = 120.0f;                ///< beats per minute of `notes`
    float gate = 0.9f;                   ///< fraction of each note's beat length it is held
    Repeat repeat;
    Scatter scatter;
};

/// A feedback delay on the whole mix.
struct Echo {
    float delay = 0.0f;     ///< seconds, 0 = no echo
    float feedback = 0.0f;  ///< [0, 0.95)
};

struct Recipe {
    std::string name;
    int sampleRate = 22050;         ///< 22050 or 44100
    std::optional<float> duration;  ///< seconds; default: until the last tone has faded
    bool loop = false;              ///< sound running past `duration` wraps to the start
    float peak = 0.9f;              ///< the mix is scaled so its loudest sample reaches this
    float pitch = 1.0f;             ///< multiplies every frequency: tones and filter cutoffs
    std::uint32_t seed = 0;         ///< random source of noise and scatter
    Echo echo;
    std::vector<Layer> layers;
};

/// What loading a recipe produced: the recipe, or an error naming the file and the fault.
struct RecipeLoad {
    std::optional<Recipe> recipe;
    std::string error;
    std::vector<std::filesystem::path> files;  ///< every file read (for build dependencies)
};

/// Loads a recipe file. `"extends": "Other"` starts from Other.json in the same folder and
/// merges this file over it (objects merge, other values replace). Unknown keys, wrong types
/// and out-of-range values are errors. The seed defaults to a hash of the recipe's name.
RecipeLoad LoadRecipe(const std::filesystem::path& path);

/// Parses recipe JSON text, resolving `extends` against `folder`.
RecipeLoad ParseRecipe(const std::string& text, const std::string& name, const std::filesystem::path& folder);

}  // namespace sfxgen
