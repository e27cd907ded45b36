/*
 * Turns a recipe into samples in two stages. Each layer is first expanded into a flat list of
 * tones with absolute start times, then the tones are synthesised one by one and added into a
 * shared mix that grows to fit them. Echo, length fitting and peak scaling then run over the
 * finished mix, in that order, so the echo can wrap in a loop and the peak holds for what is
 * really output. Seeds are derived from the recipe's seed by layer index and then by tone index.
 */
#include "tools/sfxgen/Synthesizer.h"

#include "tools/sfxgen/Biquad.h"
#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {
namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
/// Filters are retuned every this many samples while their cutoff sweeps.
constexpr std::size_t FilterStep = 16;
/// Fade applied where a duration cuts a sound short, so the cut does not click.
constexpr float CutFadeSeconds = 0.01f;

// passLength sums the full beat lengths, not the gated holds, so a repeat starts on the beat. At
// tempo 120 a beat is 0.5 s; a one-beat step with gate 0.9 is held 0.45 s while t advances 0.5 s.
std::vector<Tone> OnePass(const Layer& layer, float& passLength) {
    std::vector<Tone> tones;
    if (layer.sequence.empty()) {
        passLength = layer.length;
        tones.push_back(Tone{0.0f, layer.length, layer.frequency, 1.0f, 0});
        return tones;
    }
    const float beat = 60.0f / layer.tempo;
    float t = 0.0f;
    for (const SequenceStep& step : layer.sequence) {
        // The frequencies of one step start together as a chord; a step without any adds no tone
        // but still advances the time, which makes a rest.
        for (float frequency : step.frequencies) {
            tones.push_back(Tone{t, step.beats * beat * layer.gate, frequency, 1.0f, 0});
        }
        t += step.beats * beat;
    }
    passLength = t;
    return tones;
}

// Copy k is shifted by k * every from the original, so a 0.2 s pass with no interval given lands
// at 0, 0.2 and 0.4 s. With an interval shorter than the pass, copies overlap.
std::vector<Tone> Repeated(const Layer& layer, std::vector<Tone> pass, float passLength) {
    const float every = layer.repeat.every > 0.0f ? layer.repeat.every : passLength;
    std::vector<Tone> tones;
    for (int k = 0; k < layer.repeat.count; ++k) {
        for (Tone tone : pass) {
            tone.start += k * every;
            tones.push_back(tone);
        }
    }
    return tones;
}

std::vector<Tone> Scattered(const Scatter& scatter, const std::vector<Tone>& pattern, Random& random) {
    std::vector<Tone> tones;
    for (int c = 0; c < scatter.count; ++c) {
        // Three draws per copy, in this order, apply to the whole pattern, so its tones keep their
        // relative timing and intervals. Changing the order or number of draws changes how
        // existing recipes sound.
        const float offset = scatter.from + random.Unit() * (scatter.to - scatter.from);
        const float pitch = std::pow(2.0f, random.Signed() * scatter.pitchJitter / 12.0f);
        const float volume = 1.0f - random.Unit() * scatter.volumeJitter;
        for (Tone tone : pattern) {
            tone.start += offset;
            tone.frequency *= pitch;
            tone.volume *= volume;
            tones.push_back(tone);
        }
    }
    return tones;
}

/// Exponential move from `from` to `to` as `progress` goes from 0 to 1.
float Glide(float from, float to, float progress) {
    // Works on the ratio, so both ends must be positive: halfway from 200 to 800 is 400, not 500.
    // Progress past 1 stays at the target.
    return from * std::pow(to / from, std::clamp(progress, 0.0f, 1.0f));
}

void RenderTone(const Layer& layer, const Tone& tone, float pitch, float sampleRate, std::vector<float>& mix) {
    const float total = tone.hold + layer.envelope.release;
    // The start must not be negative, since it is converted to an unsigned index.
    const std::size_t first = static_cast<std::size_t>(tone.start * sampleRate);
    const std::size_t count = static_cast<std::size_t>(total * sampleRate);
    if (mix.size() < first + count) mix.resize(first + count, 0.0f);

    const float baseFrequency = tone.frequency * pitch;
    // slideTo is a recipe frequency and still needs the pitch factor; the semitone slide builds on
    // baseFrequency, which already has it.
    const float targetFrequency = layer.slideTo ? *layer.slideTo * pitch
                                                : baseFrequency * std::pow(2.0f, layer.slide / 12.0f);
    // The floor of one sample keeps a tone with zero hold from dividing by zero below.
    const float glideTime = layer.slideTime > 0.0f ? layer.slideTime : std::max(tone.hold, 1.0f / sampleRate);
    // Dividing by this maps a full-scale input of 1 back to 1 after saturation, whatever the
    // drive.
    const float driveNorm = layer.drive > 0.0f ? std::tanh(1.0f + layer.drive) : 1.0f;
    Oscillator oscillator(layer, tone.seed);
    Biquad filter;
    float modulatorPhase = 0.0f;

    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        float frequency = Glide(baseFrequency, targetFrequency, t / glideTime);
        if (layer.vibrato.depth > 0.0f) {
            frequency *= std::pow(2.0f, layer.vibrato.depth * std::sin(TwoPi * layer.vibrato.rate * t) / 12.0f);
        }
        float phaseOffset = 0.0f;
        if (layer.fm.index > 0.0f || layer.fm.indexTo > 0.0f) {
            const float index = layer.fm.index + (layer.fm.indexTo - layer.fm.index) * std::min(t / total, 1.0f);
            // The index is in radians; dividing by TwoPi gives cycles, the unit of modulatorPhase.
            phaseOffset = index * std::sin(TwoPi * modulatorPhase) / TwoPi;
            // The phase is accumulated because the frequency changes from sample to sample;
            // computing it from t would make it jump. Wrapping to [0, 1) keeps float precision on
            // long tones.
            modulatorPhase += frequency * layer.fm.ratio / sampleRate;
            modulatorPhase -= std::floor(modulatorPhase);
        }
        float sample = oscillator.Next(frequency, sampleRate, phaseOffset);
        // True for i = 0, so the filter is tuned before its first sample. The cutoff sweeps over
        // hold and release together, while the pitch glide by default ends with the hold.
        if (i % FilterStep == 0) {
            const float cutoff = Glide(layer.filter.cutoff, layer.filter.cutoffTo, t / total) * pitch;
            filter.Tune(layer.filter.type, cutoff, layer.filter.q, sampleRate);
        }
        sample = filter.Process(sample);
        if (layer.drive > 0.0f) sample = std::tanh(sample * (1.0f + layer.drive)) / driveNorm;
        float level = EnvelopeLevel(layer.envelope, t, tone.hold) * tone.volume * layer.volume;
        if (layer.tremolo.depth > 0.0f) {
            // On clip time, so a tremolo keeps its beat across the tones of a layer.
            const float wave = 0.5f + 0.5f * std::sin(TwoPi * layer.tremolo.rate * (tone.start + t));
            // Tremolo lowers the level and does not raise it: depth 0.4 swings between 0.6 and 1.
            level *= 1.0f - layer.tremolo.depth * wave;
        }
        mix[first + i] += sample * level;
    }
}

// Solves feedback^n = 0.001 for n. Feedback 0.5 gives about 10 repeats, so a 0.2 s delay adds
// about 2 s. Feedback must stay below 1, where the logarithm reaches zero.
std::size_t EchoTail(const Echo& echo, float sampleRate) {
    if (echo.delay <= 0.0f || echo.feedback <= 0.0f) return 0;
    // Repeats until they have fallen below -60 dB, at most four seconds.
    const float repeats = std::log(0.001f) / std::log(echo.feedback);
    return static_cast<std::size_t>(std::min(repeats * echo.delay, 4.0f) * sampleRate);
}

void ApplyEcho(const Echo& echo, float sampleRate, std::vector<float>& mix) {
    const std::size_t tail = EchoTail(echo, sampleRate);
    if (tail == 0) return;
    const std::size_t delay = std::max<std::size_t>(1, static_cast<std::size_t>(echo.delay * sampleRate));
    mix.resize(mix.size() + tail, 0.0f);
    // Running forward in place, mix[i - delay] already holds earlier echoes, so one pass yields
    // the whole decaying series. The delay of at least one sample keeps a sample from feeding
    // itself.
    for (std::size_t i = delay; i < mix.size(); ++i) mix[i] += echo.feedback * mix[i - delay];
}

/// Brings the mix to `length` samples: a loop folds what runs past the end onto its start;
/// otherwise the end is cut with a short fade (or padded with silence).
void FitLength(std::vector<float>& mix, std::size_t length, bool loop, float sampleRate) {
    if (loop) {
        // Needs length above zero. With length 1000, sample 2300 is added to sample 300; reads
        // stay at or past length and writes below it, so nothing is folded twice.
        for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    } else if (mix.size() > length) {
        const std::size_t fade = std::min(length, static_cast<std::size_t>(CutFadeSeconds * sampleRate));
        // Counts back from the end: the last sample becomes 0 and the gain rises towards the start
        // of the fade.
        for (std::size_t i = 0; i < fade; ++i) mix[length - 1 - i] *= static_cast<float>(i) / fade;
    }
    mix.resize(length, 0.0f);
}

}  // namespace

std::vector<Tone> LayerTones(const Layer& layer, std::uint32_t layerSeed) {
    float passLength = 0.0f;
    std::vector<Tone> pass = OnePass(layer, passLength);
    std::vector<Tone> tones = Repeated(layer, std::move(pass), passLength);
    Random random(layerSeed);
    if (layer.scatter.count > 0) tones = Scattered(layer.scatter, tones, random);
    for (std::size_t i = 0; i < tones.size(); ++i) {
        // Added after scattering, so the scatter range counts from the layer's start.
        tones[i].start += layer.start;
        tones[i].seed = Random::Derive(layerSeed, static_cast<std::uint32_t>(i));
    }
    return tones;
}

std::optional<std::vector<float>> Render(const Recipe& recipe, std::string& error) {
    const float sampleRate = static_cast<float>(recipe.sampleRate);
    std::vector<float> mix;
    for (std::size_t l = 0; l < recipe.layers.size(); ++l) {
        const Layer& layer = recipe.layers[l];
        for (const Tone& tone : LayerTones(layer, Random::Derive(recipe.seed, static_cast<std::uint32_t>(l)))) {
            RenderTone(layer, tone, recipe.pitch, sampleRate, mix);
        }
    }
    // Must be taken before ApplyEcho, which lengthens the mix by the same tail; afterwards the
    // tail would be counted twice.
    const std::size_t length = recipe.duration ? static_cast<std::size_t>(*recipe.duration * sampleRate)
                                               : mix.size() + EchoTail(recipe.echo, sampleRate);
    ApplyEcho(recipe.echo, sampleRate, mix);
    FitLength(mix, std::max<std::size_t>(length, 1), recipe.loop, sampleRate);

    float loudest = 0.0f;
    for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // Also keeps the scale below from dividing by zero; a recipe without layers ends here with its
    // single zero sample.
    if (loudest < 1e-5f) {
        error = "the recipe renders silence";
        return std::nullopt;
    }
    const float scale = recipe.peak / loudest;
    for (float& sample : mix) sample *= scale;
    return mix;
}

}  // namespace sfxgen
