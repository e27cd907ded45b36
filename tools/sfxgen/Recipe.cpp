/*
 * Reads a sound recipe from JSON into a Recipe, or reports why it cannot. LoadRecipe reads the
 * file and hands its text to ParseRecipe, which first merges in the recipes it extends and then
 * has ReadRecipe check and copy the settings, layer by layer. The readers take their values
 * through Fields, which knows its place in the document and throws a RecipeError naming it. These
 * errors stop at ParseRecipe and LoadRecipe, which turn them into the error text of the result,
 * next to the list of files involved.
 */
#include "tools/sfxgen/Recipe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace sfxgen {
namespace {

using nlohmann::json;

// Carries a message meant for the recipe's writer; ParseRecipe and LoadRecipe catch it and store
// its text.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Typed, range-checked access to one JSON object; rejects keys it does not know, so that a
/// misspelt setting is an error instead of a silent default.
class Fields {
public:
    // An empty path stands for the recipe itself. The path must be set before the checks below,
    // since Fail builds its message from it.
    Fields(const json& object, std::string path, std::initializer_list<std::string_view> allowed)
        : m_object(object), m_path(std::move(path)) {
        if (!object.is_object()) Fail("", "must be an object");
        for (const auto& item : object.items()) {
            if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
                Fail(item.key(), "is not a known setting");
            }
        }
    }

    bool Has(const char* key) const { return m_object.contains(key); }

    // The range applies to written values only; the fallback is returned as it is.
    float Number(const char* key, float fallback, float min, float max) const {
        if (!Has(key)) return fallback;
        const json& value = m_object.at(key);
        if (!value.is_number()) Fail(key, "must be a number");
        const float number = value.get<float>();
        if (number < min || number > max) {
            Fail(key, "must be between " + Format(min) + " and " + Format(max));
        }
        return number;
    }

    int Integer(const char* key, int fallback, int min, int max) const {
        // The parser treats 2.0 as a floating-point number, so it is refused where 2 is accepted.
        if (Has(key) && !m_object.at(key).is_number_integer()) Fail(key, "must be a whole number");
        return static_cast<int>(
            Number(key, static_cast<float>(fallback), static_cast<float>(min), static_cast<float>(max)));
    }

    bool Flag(const char* key, bool fallback) const {
        if (!Has(key)) return fallback;
        if (!m_object.at(key).is_boolean()) Fail(key, "must be true or false");
        return m_object.at(key).get<bool>();
    }

    std::string Text(const char* key, std::string fallback) const {
        if (!Has(key)) return fallback;
        if (!m_object.at(key).is_string()) Fail(key, "must be a string");
        return m_object.at(key).get<std::string>();
    }

    // Compares names exactly, upper and lower case included, and collects those passed over so
    // that the error can list the choices. Fail does not return, so no value is needed after it.
    template <typename Enum>
    Enum Choice(const char* key, Enum fallback, std::initializer_list<std::pair<std::string_view, Enum>> names) const {
        if (!Has(key)) return fallback;
        const std::string text = Text(key, "");
        std::string known;
        for (const auto& [name, value] : names) {
            if (name == text) return value;
            known += (known.empty() ? "" : ", ") + std::string(name);
        }
        Fail(key, "'" + text + "' is not one of " + known);
    }

    /// The sub-object under `key`, or an empty object when absent.
    const json& Child(const char* key) const {
        // Static because a reference to it is returned. Thanks to the empty object, the readers
        // below run the same way for an absent section and fall back to their defaults.
        static const json empty = json::object();
        return Has(key) ? m_object.at(key) : empty;
    }

    std::string PathOf(std::string_view key) const {
        return m_path.empty() ? std::string(key) : m_path + "." + std::string(key);
    }

    // An empty key blames the object itself. With the path "layers[2].env" and the key "attack", a
    // message reads "layers[2].env.attack must be a number".
    [[noreturn]] void Fail(std::string_view key, const std::string& message) const {
        const std::string where = key.empty() ? m_path : PathOf(key);
        throw RecipeError((where.empty() ? "recipe" : where) + " " + message);
    }

private:
    static std::string Format(float value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }

    // Only a reference, so the JSON must outlive this object.
    const json& m_object;
    std::string m_path;
};

constexpr float MaxSeconds = 60.0f;
constexpr float MaxFrequency = 20000.0f;

// Starts from the struct's own defaults, so a recipe may give just the settings it changes.
Envelope ReadEnvelope(const Fields& owner) {
    const Fields f(owner.Child("env"), owner.PathOf("env"), {"attack", "decay", "sustain", "release"});
    Envelope envelope;
    envelope.attack = f.Number("attack", envelope.attack, 0.0f, MaxSeconds);
    envelope.decay = f.Number("decay", envelope.decay, 0.0f, MaxSeconds);
    envelope.sustain = f.Number("sustain", envelope.sustain, 0.0f, 1.0f);
    envelope.release = f.Number("release", envelope.release, 0.0f, MaxSeconds);
    return envelope;
}

// The caller sets the largest depth because it differs by use: 24 for vibrato, 1 for tremolo.
Lfo ReadLfo(const Fields& owner, const char* key, float maxDepth) {
    const Fields f(owner.Child(key), owner.PathOf(key), {"rate", "depth"});
    return Lfo{f.Number("rate", 0.0f, 0.0f, 100.0f), f.Number("depth", 0.0f, 0.0f, maxDepth)};
}

FrequencyModulation ReadFm(const Fields& owner) {
    const Fields f(owner.Child("fm"), owner.PathOf("fm"), {"ratio", "index", "indexTo"});
    FrequencyModulation fm;
    fm.ratio = f.Number("ratio", fm.ratio, 0.01f, 32.0f);
    fm.index = f.Number("index", fm.index, 0.0f, 50.0f);
    // Falls back to the index just read, not to a fixed default, so the index stays constant
    // unless an end value is written. It must therefore be read second.
    fm.indexTo = f.Number("indexTo", fm.index, 0.0f, 50.0f);
    return fm;
}

Filter ReadFilter(const Fields& owner) {
    const Fields f(owner.Child("filter"), owner.PathOf("filter"), {"type", "cutoff", "cutoffTo", "q"});
    Filter filter;
    filter.type = f.Choice("type", FilterType::None,
                           {{"lowpass", FilterType::LowPass},
                            {"highpass", FilterType::HighPass},
                            {"bandpass", FilterType::BandPass}});
    // An absent filter also arrives here as None, hence the check that the section was written.
    // "none" is not among the names above, so leaving the section out is the way to have no
    // filter.
    if (filter.type == FilterType::None && owner.Has("filter")) f.Fail("type", "is required");
    filter.cutoff = f.Number("cutoff", filter.cutoff, 10.0f, MaxFrequency);
    // Defaults to the cutoff just read, so that a filter without an end value does not sweep.
    filter.cutoffTo = f.Number("cutoffTo", filter.cutoff, 10.0f, MaxFrequency);
    filter.q = f.Number("q", filter.q, 0.1f, 30.0f);
    return filter;
}

Repeat ReadRepeat(const Fields& owner) {
    const Fields f(owner.Child("repeat"), owner.PathOf("repeat"), {"count", "every"});
    return Repeat{f.Integer("count", 1, 1, 1000), f.Number("every", 0.0f, 0.0f, MaxSeconds)};
}

Scatter ReadScatter(const Fields& owner) {
    const Fields f(owner.Child("scatter"), owner.PathOf("scatter"),
                   {"count", "from", "to", "pitchJitter", "volumeJitter"});
    Scatter scatter;
    scatter.count = f.Integer("count", 0, 0, 1000);
    scatter.from = f.Number("from", 0.0f, 0.0f, MaxSeconds);
    scatter.to = f.Number("to", 0.0f, 0.0f, MaxSeconds);
    scatter.pitchJitter = f.Number("pitchJitter", 0.0f, 0.0f, 24.0f);
    scatter.volumeJitter = f.Number("volumeJitter", 0.0f, 0.0f, 1.0f);
    // Checked only when something is scattered, since the defaults, both 0, would fail it.
    if (scatter.count > 0 && scatter.to <= scatter.from) f.Fail("to", "must be after 'from'");
    return scatter;
}

// The path gives the layer's place in the list, such as "layers[0]", and prefixes each error from
// its settings and sub-sections.
Layer ReadLayer(const json& object, const std::string& path) {
    const Fields f(object, path, {"wave",   "start", "length", "freq", "slideTo", "slide",   "slideTime",
                                  "volume", "duty",  "drive",  "env",  "vibrato", "tremolo", "fm",
                                  "filter", "notes", "tempo",  "gate", "repeat",  "scatter"});
    Layer layer;
    layer.wave = f.Choice("wave", Wave::Sine,
                          {{"sine", Wave::Sine},
                           {"square", Wave::Square},
                           {"saw", Wave::Saw},
                           {"triangle", Wave::Triangle},
                           {"noise", Wave::Noise}});
    layer.start = f.Number("start", layer.start, 0.0f, MaxSeconds);
    layer.length = f.Number("length", layer.length, 0.0f, MaxSeconds);
    layer.frequency = f.Number("freq", layer.frequency, 1.0f, MaxFrequency);
    // For noise, writing a frequency is itself the switch: with one, the oscillator holds each
    // random value for a period; without one, it draws a new value every sample. The test is for
    // the key, so writing the default value counts too.
    layer.heldNoise = layer.wave == Wave::Noise && f.Has("freq");
    // Set only when written, so an absent target stays distinct from any frequency. The 0 is never
    // used as a fallback here.
    if (f.Has("slideTo")) layer.slideTo = f.Number("slideTo", 0.0f, 1.0f, MaxFrequency);
    layer.slide = f.Number("slide", layer.slide, -96.0f, 96.0f);
    layer.slideTime = f.Number("slideTime", layer.slideTime, 0.0f, MaxSeconds);
    layer.volume = f.Number("volume", layer.volume, 0.0f, 4.0f);
    layer.duty = f.Number("duty", layer.duty, 0.01f, 0.99f);
    layer.drive = f.Number("drive", layer.drive, 0.0f, 50.0f);
    layer.envelope = ReadEnvelope(f);
    layer.vibrato = ReadLfo(f, "vibrato", 24.0f);
    layer.tremolo = ReadLfo(f, "tremolo", 1.0f);
    layer.fm = ReadFm(f);
    layer.filter = ReadFilter(f);
    if (f.Has("notes")) {
        std::string error;
        // Needs the layer's frequency already read, because "x" in the notes stands for it. An
        // empty text is an error, while leaving out the key leaves the sequence as it was.
        auto sequence = ParseNoteSequence(f.Text("notes", ""), layer.frequency, error);
        if (!sequence) f.Fail("notes", error);
        layer.sequence = std::move(*sequence);
    }
    layer.tempo = f.Number("tempo", layer.tempo, 10.0f, 2000.0f);
    layer.gate = f.Number("gate", layer.gate, 0.01f, 4.0f);
    layer.repeat = ReadRepeat(f);
    layer.scatter = ReadScatter(f);
    return layer;
}

// Gives the default seed, so a recipe without one keeps its noise from run to run. Going through
// unsigned char makes bytes above 127 hash alike whether or not the platform's char is signed.
std::uint32_t HashName(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash;
}

Recipe ReadRecipe(const json& object, const std::string& name) {
    const Fields f(object, "", {"sampleRate", "duration", "loop", "peak", "pitch", "seed", "echo", "layers"});
    Recipe recipe;
    recipe.name = name;
    recipe.sampleRate = f.Integer("sampleRate", recipe.sampleRate, 8000, 96000);
    // The range above only catches values far off; these two rates are the only ones accepted.
    if (recipe.sampleRate != 22050 && recipe.sampleRate != 44100) f.Fail("sampleRate", "must be 22050 or 44100");
    if (f.Has("duration")) recipe.duration = f.Number("duration", 0.0f, 0.01f, MaxSeconds);
    recipe.loop = f.Flag("loop", false);
    // Relies on the duration having been read just before, and left unset when absent.
    if (recipe.loop && !recipe.duration) f.Fail("loop", "needs a 'duration' to wrap at");
    recipe.peak = f.Number("peak", recipe.peak, 0.01f, 1.0f);
    recipe.pitch = f.Number("pitch", recipe.pitch, 0.05f, 20.0f);
    recipe.seed = static_cast<std::uint32_t>(
        f.Integer("seed", static_cast<int>(HashName(name) & 0x7fffffff), 0, 0x7fffffff));
    const Fields echo(f.Child("echo"), "echo", {"delay", "feedback"});
    recipe.echo.delay = echo.Number("delay", 0.0f, 0.0f, 5.0f);
    recipe.echo.feedback = echo.Number("feedback", 0.0f, 0.0f, 0.95f);
    const json& layers = f.Child("layers");
    // A missing list arrives as the empty object from Child, which is not an array, so it fails
    // here too.
    if (!layers.is_array() || layers.empty()) f.Fail("layers", "must be a non-empty list");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        recipe.layers.push_back(ReadLayer(layers[i], "layers[" + std::to_string(i) + "]"));
    }
    return recipe;
}

json ParseJson(const std::string& text, const std::string& name) {
    // With exceptions turned off, a syntax error yields a discarded value, which is reported below
    // under the name of the recipe at fault, be it the first one or one it extends.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw RecipeError(name + ": not valid JSON");
    return parsed;
}

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode hands the bytes over without line-end conversion.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw RecipeError("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Merges `object` over the recipes it extends, recording every file read.
json ResolveExtends(json object, const std::filesystem::path& folder, std::vector<std::filesystem::path>& files,
                    int depth) {
    // Ends the recursion. Something other than an object also passes through, to be refused by
    // Fields later.
    if (!object.is_object() || !object.contains("extends")) return object;
    // Without a limit, two recipes extending each other would recurse until the stack ran out.
    if (depth > 8) throw RecipeError("'extends' goes deeper than 8 recipes (a cycle?)");
    if (!object["extends"].is_string()) throw RecipeError("extends must be a recipe name");
    const std::string baseName = object["extends"].get<std::string>();
    const std::filesystem::path basePath = folder / (baseName + ".json");
    // Recorded before it is read, so a missing or broken base is still in the list.
    files.push_back(basePath);
    json base = ResolveExtends(ParseJson(ReadText(basePath), baseName), folder, files, depth + 1);
    // Left in, the key would reach the merged recipe and be refused as an unknown setting.
    object.erase("extends");
    // The extending recipe wins: a base with peak 0.8 and loop true under one with peak 0.5 gives
    // peak 0.5 and loop true. Nested objects merge key by key and a null removes a key, but arrays
    // are replaced whole, so writing "layers" drops all the base's layers.
    base.merge_patch(object);
    return base;
}

}  // namespace

// The files list is filled in by reference as the bases are followed, so it holds those reached
// even when an error ends the load. Bases are looked up in the given folder at every level.
RecipeLoad ParseRecipe(const std::string& text, const std::string& name, const std::filesystem::path& folder) {
    RecipeLoad load;
    try {
        const json merged = ResolveExtends(ParseJson(text, name), folder, load.files, 0);
        load.recipe = ReadRecipe(merged, name);
    } catch (const RecipeError& error) {
        load.error = error.what();
    } catch (const json::exception& error) {
        load.error = std::string("bad JSON value: ") + error.what();
    }
    return load;
}

RecipeLoad LoadRecipe(const std::filesystem::path& path) {
    const std::string name = path.stem().string();
    RecipeLoad load;
    // ReadText runs before ParseRecipe is entered, so its error needs a handler here.
    try {
        load = ParseRecipe(ReadText(path), name, path.parent_path());
    } catch (const RecipeError& error) {
        load.error = error.what();
    }
    // Must follow the parse, whose result replaces the whole of load. The recipe's own path goes
    // first, ahead of its bases, and is listed even if it could not be read.
    load.files.insert(load.files.begin(), path);
    if (!load.error.empty()) load.error = path.string() + ": " + load.error;
    return load;
}

}  // namespace sfxgen
