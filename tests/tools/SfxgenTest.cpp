/*
 * Checks the sound generator from recipe text to finished WAV, together with the recipes the game
 * ships. JSON is parsed into a Recipe, its layers expand into timed tones, and Render gives float
 * samples, which the tests judge by length, level or zero crossings. The catalogue tests compare
 * the recipe folder with the game's clip names. The tool tests run the built executable through
 * the shell and read back what it wrote. Tests share no state in memory, only the system's
 * temporary folder, where each uses a directory name of its own.
 */
#include "engine/audio/AudioClip.h"
#include "game/audio/ClipCatalogueNames.h"
#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/NoteSequence.h"
#include "tools/sfxgen/Recipe.h"
#include "tools/sfxgen/Synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using namespace sfxgen;

namespace {

// Built from the source path fixed at compile time, so the tests can run from any working
// directory.
const fs::path RecipeDir = fs::path(TROMBLE_SOURCE_DIR) / "content" / "sounds" / "recipes";

// Drops the catalogue prefix, so "Audio_Dash02" gives "Dash02"; a name without the prefix comes
// back whole.
std::string RecipeName(std::string_view field) {
    constexpr std::string_view prefix = "Audio_";
    return std::string(field.substr(field.starts_with(prefix) ? prefix.size() : 0));
}

// Empties the directory on each call, so files left by an earlier run cannot make an existence
// check pass. Two tests with the same name would delete each other's files.
fs::path TempDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("tromble_sfxgen_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// step reads it.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// A file that cannot be opened reads as empty text, which then fails the caller's search.
std::string ReadText(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Fatal assertions cannot be used in a function that returns a value, so a bad recipe is recorded
// as a failure and a default Recipe is returned.
Recipe Parse(const std::string& json) {
    RecipeLoad load = ParseRecipe(json, "test", fs::temp_directory_path());
    EXPECT_TRUE(load.recipe) << load.error;
    return load.recipe ? *load.recipe : Recipe{};
}

// Like Parse, records a failure and goes on, here with no samples. Callers that index the result
// check its size first.
std::vector<float> RenderOrFail(const Recipe& recipe) {
    std::string error;
    auto samples = Render(recipe, error);
    EXPECT_TRUE(samples) << error;
    return samples ? *samples : std::vector<float>{};
}

// Root mean square level. The sum is kept in double so that long sounds lose no precision, and no
// samples gives 0 instead of a division by zero.
float Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

// Counts steps from below zero to zero or above. A plain tone makes one in each cycle, so over one
// second the count is its frequency in Hz. A sample of exactly 0 is not counted twice, since the
// step from 0 upwards does not qualify.
int RisingZeroCrossings(const std::vector<float>& samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
    return count;
}

}  // namespace

TEST(SoundCatalogueTest, EveryCatalogueFieldHasARecipeAndEveryRecipeAField) {
    std::set<std::string> expected;
    for (std::string_view field : tromble::ClipCatalogueNames) {
        EXPECT_TRUE(field.starts_with("Audio_")) << field;
        expected.insert(RecipeName(field));
    }
    // The set merges equal names, so a smaller size means that the catalogue lists one twice.
    EXPECT_EQ(expected.size(), tromble::ClipCatalogueNames.size()) << "catalogue names repeat";

    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(RecipeDir)) {
        if (entry.path().extension() == ".json") found.insert(entry.path().stem().string());
    }
    // Compared in both directions: a clip without a recipe would have no sound, and a recipe
    // without a clip would be made for nothing.
    for (const std::string& name : expected) EXPECT_TRUE(found.count(name)) << "no recipe for " << name;
    for (const std::string& name : found) EXPECT_TRUE(expected.count(name)) << name << ".json is no catalogue clip";
    // The clips the game loads by resource path.
    for (const char* name : {"ButtonClickPositive", "ButtonClickNegative", "Revive01"}) {
        EXPECT_TRUE(found.count(name)) << name;
    }
}

TEST(SoundCatalogueTest, EveryRecipeLoads) {
    for (std::string_view field : tromble::ClipCatalogueNames) {
        const RecipeLoad load = LoadRecipe(RecipeDir / (RecipeName(field) + ".json"));
        // Not fatal, so one run lists every recipe that fails to load.
        EXPECT_TRUE(load.recipe) << load.error;
    }
}

TEST(SoundCatalogueTest, RecipesRenderAudibleSoundsOfPlausibleLength) {
    const struct {
        const char* name;
        float minSeconds;
        float maxSeconds;
        bool loops;
    } cases[] = {
        {"MainTheme", 8.0f, 16.0f, true},
        {"RacingTheme", 8.0f, 16.0f, true},
        {"TriggerButtonBeep", 8.0f, 16.0f, true},  // the level music
        {"BackyardAmbient01", 2.0f, 16.0f, true},
        {"Clock_Ticking", 1.0f, 4.0f, true},
        {"ButtonClickPositive", 0.03f, 0.5f, false},
        {"ButtonClickNegative", 0.03f, 0.5f, false},
        {"Revive01", 0.3f, 3.0f, false},
        {"LevelStart01", 0.3f, 3.0f, false},
        {"GenericExplosion01", 0.3f, 3.0f, false},
        {"Dash02", 0.05f, 1.0f, false},
    };
    for (const auto& c : cases) {
        const RecipeLoad load = LoadRecipe(RecipeDir / (std::string(c.name) + ".json"));
        ASSERT_TRUE(load.recipe) << load.error;
        const std::vector<float> samples = RenderOrFail(*load.recipe);
        // Rendered sound has one channel, so samples divided by the rate is the length in seconds.
        const float seconds = static_cast<float>(samples.size()) / load.recipe->sampleRate;
        EXPECT_GE(seconds, c.minSeconds) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
        EXPECT_EQ(load.recipe->loop, c.loops) << c.name;
        // Loudness over the whole clip, because a single spike could reach the peak while the rest
        // is next to silent.
        EXPECT_GT(Rms(samples), 0.02f) << c.name << " is nearly silent";
        float loudest = 0.0f;
        for (float s : samples) loudest = std::max(loudest, std::abs(s));
        // The loudest sample must land on the recipe's peak, so the finished mix is scaled to it
        // whatever the volumes of its layers.
        EXPECT_NEAR(loudest, load.recipe->peak, 1e-4f) << c.name;
    }
}

// Runs the real executable and checks its WAV against the same recipe rendered in this process.
// The "out" folder is not made here, so the tool has to create it.
TEST(SfxgenToolTest, WritesAWavTheEngineReadsAndADepfileWithBaseRecipes) {
    const fs::path dir = TempDir("tool");
    const fs::path wav = dir / "out" / "Dash02.wav";
    const fs::path depfile = dir / "Dash02.d";
    const std::string command = std::string(SFXGEN_EXECUTABLE) + " '" + (RecipeDir / "Dash02.json").string() + "' '" +
                                wav.string() + "' --depfile '" + depfile.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const RecipeLoad load = LoadRecipe(RecipeDir / "Dash02.json");
    ASSERT_TRUE(load.recipe);
    const std::vector<float> samples = RenderOrFail(*load.recipe);
    auto clip = engine::AudioClip::LoadFile(wav);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SampleRate(), load.recipe->sampleRate);
    EXPECT_EQ(clip->Channels(), 1);
    ASSERT_EQ(clip->FrameCount(), samples.size());
    // Compares every 97th sample, enough to follow the whole clip. The file holds 16-bit values,
    // so dividing by 32767 may differ from the float by up to one step.
    for (std::size_t i = 0; i < samples.size(); i += 97) {
        ASSERT_NEAR(clip->Samples()[i] / 32767.0f, samples[i], 1.0f / 32767.0f) << "sample " << i;
    }

    const std::string deps = ReadText(depfile);
    // The rule's target is the WAV's absolute path, followed by a colon as in a makefile.
    EXPECT_NE(deps.find(fs::absolute(wav).string() + ":"), std::string::npos) << deps;
    EXPECT_NE(deps.find("Dash02.json"), std::string::npos) << deps;
    EXPECT_NE(deps.find("Dash01.json"), std::string::npos) << "the base recipe is a dependency: " << deps;
}

TEST(SfxgenToolTest, FailsWithAMessageOnABadRecipe) {
    const fs::path dir = TempDir("bad");
    WriteText(dir / "Bad.json", R"({"layers": [{"wave": "kazoo"}]})");
    // Standard error goes to a file so that the message can be read once the tool has ended.
    const std::string command = std::string(SFXGEN_EXECUTABLE) + " '" + (dir / "Bad.json").string() + "' '" +
                                (dir / "Bad.wav").string() + "' 2> '" + (dir / "err.txt").string() + "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    // A failed run must leave no WAV behind, or a build could take the output for finished.
    EXPECT_FALSE(fs::exists(dir / "Bad.wav"));
    const std::string message = ReadText(dir / "err.txt");
    EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
    EXPECT_NE(message.find("layers[0].wave 'kazoo' is not one of sine, square, saw, triangle, noise"),
              std::string::npos)
        << message;
}

// Each fault must be reported with the path of the setting, such as layers[0].env.sustain. The
// misspelt "lenght" is deliberate: an unknown key is refused, not ignored, so typing errors come
// to light.
TEST(RecipeTest, FaultsAreNamedWithTheirPlace) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"layers": [{"frequency": 440}]})", "layers[0].frequency is not a known setting"},
        {R"({"layers": [{}], "lenght": 1})", "lenght is not a known setting"},
        {R"({"layers": [{"freq": "high"}]})", "layers[0].freq must be a number"},
        {R"({"layers": [{"freq": 0}]})", "layers[0].freq must be between 1 and 20000"},
        {R"({"layers": [{"env": {"sustain": 2}}]})", "layers[0].env.sustain must be between 0 and 1"},
        {R"({"layers": [{"filter": {"cutoff": 300}}]})", "layers[0].filter.type is required"},
        {R"({"layers": [{"filter": {"type": "notch"}}]})", "layers[0].filter.type 'notch' is not one of"},
        {R"({"layers": [{"notes": "C4 H4"}]})", "layers[0].notes 'H4' is not a note"},
        {R"({"layers": [{"repeat": {"count": 2.5}}]})", "layers[0].repeat.count must be a whole number"},
        {R"({"layers": [{"scatter": {"count": 3, "from": 1, "to": 1}}]})", "layers[0].scatter.to must be after 'from'"},
        {R"({"layers": [{}], "loop": true})", "loop needs a 'duration'"},
        {R"({"layers": [{}], "sampleRate": 48000})", "sampleRate must be 22050 or 44100"},
        {R"({"layers": []})", "layers must be a non-empty list"},
        {R"({"layers": [3]})", "layers[0] must be an object"},
        {R"({"layers": [{}], "extends": "NoSuchRecipe"})", "cannot read"},
        {R"([1, 2])", "recipe must be an object"},
        {R"({"layers": [{}],)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        // The base folder is fresh and empty, so the recipe named in "extends" cannot be found
        // there.
        const RecipeLoad load = ParseRecipe(c.json, "case", TempDir("faults"));
        EXPECT_FALSE(load.recipe) << c.json;
        // Looks for the text anywhere in the error, so a case may give only the part that matters.
        EXPECT_NE(load.error.find(c.error), std::string::npos) << c.json << "\n  got: " << load.error;
    }
}

// The variant's own pitch of 2 replaces the base's 1.5, while the peak of 0.5 and both layers are
// inherited and the echo is added. Two recipes that extend each other must end in an error, not in
// endless loading.
TEST(RecipeTest, ExtendsMergesOverTheBaseAndStopsCycles) {
    const fs::path dir = TempDir("extends");
    WriteText(dir / "Base.json", R"({"pitch": 1.5, "peak": 0.5, "layers": [{"wave": "saw"}, {"wave": "noise"}]})");
    WriteText(dir / "Variant.json", R"({"extends": "Base", "pitch": 2, "echo": {"delay": 0.1, "feedback": 0.2}})");
    WriteText(dir / "Loop1.json", R"({"extends": "Loop2"})");
    WriteText(dir / "Loop2.json", R"({"extends": "Loop1"})");

    const RecipeLoad variant = LoadRecipe(dir / "Variant.json");
    ASSERT_TRUE(variant.recipe) << variant.error;
    // The name comes from the variant's file, not from its base.
    EXPECT_EQ(variant.recipe->name, "Variant");
    EXPECT_FLOAT_EQ(variant.recipe->pitch, 2.0f);
    EXPECT_FLOAT_EQ(variant.recipe->peak, 0.5f);
    ASSERT_EQ(variant.recipe->layers.size(), 2u);
    EXPECT_EQ(variant.recipe->layers[0].wave, Wave::Saw);
    EXPECT_FLOAT_EQ(variant.recipe->echo.delay, 0.1f);
    // Both the variant and its base are listed; a depfile needs the two of them.
    EXPECT_EQ(variant.files.size(), 2u);

    const RecipeLoad cycle = LoadRecipe(dir / "Loop1.json");
    EXPECT_FALSE(cycle.recipe);
    EXPECT_NE(cycle.error.find("a cycle?"), std::string::npos) << cycle.error;
}

// Neither recipe sets a seed, so it follows from the name: the same JSON gives different noise as
// "One" and "Two", yet the same samples each time it is rendered as "One".
TEST(RecipeTest, SeedDefaultsToTheNameSoVariantsDiffer) {
    const std::string json = R"({"layers": [{"wave": "noise", "length": 0.05}]})";
    const RecipeLoad a = ParseRecipe(json, "One", ".");
    const RecipeLoad b = ParseRecipe(json, "Two", ".");
    ASSERT_TRUE(a.recipe && b.recipe);
    EXPECT_NE(a.recipe->seed, b.recipe->seed);
    EXPECT_EQ(RenderOrFail(*a.recipe), RenderOrFail(*ParseRecipe(json, "One", ".").recipe)) << "deterministic";
    EXPECT_NE(RenderOrFail(*a.recipe), RenderOrFail(*b.recipe));
}

// A semitone is a factor of 2^(1/12), counted from A4 = 440 Hz. C4 lies nine semitones below: 440
// * 2^(-9/12) = 261.626. Sharps and flats may name the same note, as C#4 and Db4 do, and small
// letters are accepted.
TEST(NoteSequenceTest, NoteNamesGiveEqualTemperedFrequencies) {
    const struct {
        const char* name;
        float hz;
    } notes[] = {{"A4", 440.0f},    {"A5", 880.0f},    {"A0", 27.5f},    {"C4", 261.626f}, {"C#4", 277.183f},
                 {"Db4", 277.183f}, {"Bb3", 233.082f}, {"B3", 246.942f}, {"c5", 523.251f}, {"G9", 12543.85f}};
    for (const auto& n : notes) {
        const auto hz = NoteFrequency(n.name);
        ASSERT_TRUE(hz) << n.name;
        // The tolerance is one part in 10,000 of the note, so low and high notes are held to the
        // same relative accuracy.
        EXPECT_NEAR(*hz, n.hz, n.hz * 1e-4f) << n.name;
    }
    // Refused are a missing octave, an octave of two digits, an unknown letter and a double sharp.
    for (const char* bad : {"", "A", "H4", "A10", "C##4", "#4", "Ax"}) EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(NoteSequenceTest, StepsCarryChordsRestsLengthsAndTheBaseFrequency) {
    std::string error;
    // Extra spaces are skipped. "-" is a rest, "+" joins notes into a chord that shares one
    // length, and "x" plays the base frequency passed in, here 100 Hz.
    const auto steps = ParseNoteSequence("  C4/0.5 -  E4+G4/2 x ", 100.0f, error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 4u);
    EXPECT_FLOAT_EQ((*steps)[0].beats, 0.5f);
    // A rest stays in the list as a step without frequencies, so that it still takes up its time.
    EXPECT_TRUE((*steps)[1].frequencies.empty());
    EXPECT_EQ((*steps)[2].frequencies.size(), 2u);
    EXPECT_FLOAT_EQ((*steps)[2].beats, 2.0f);
    ASSERT_EQ((*steps)[3].frequencies.size(), 1u);
    EXPECT_FLOAT_EQ((*steps)[3].frequencies[0], 100.0f);

    // Lengths that are zero, negative, missing or not numbers are refused, as is a chord left open
    // after "+".
    for (const char* bad : {"C4/0", "C4/-1", "C4/abc", "C4/", "C4+", ""}) {
        EXPECT_FALSE(ParseNoteSequence(bad, 100.0f, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

// At tempo 120 a beat lasts 0.5 s. C4 starts at 1 s and is held 0.5 * 0.5 = 0.25 s; after the
// rest, E4 starts at 2 s and its two beats are held 0.5 s. The second pass begins 2 s later, at 3
// s. Rests make no tone, so two passes give four.
TEST(SynthesizerTest, LayerTonesFollowTempoGateRepeatAndScatter) {
    const Recipe sequence = Parse(R"({"layers": [{"notes": "C4 - E4/2", "tempo": 120, "gate": 0.5,
                                                 "start": 1, "repeat": {"count": 2}}]})");
    const std::vector<Tone> tones = LayerTones(sequence.layers[0], 7);
    ASSERT_EQ(tones.size(), 4u);
    const float starts[] = {1.0f, 2.0f, 3.0f, 4.0f};  // a pass lasts 4 beats = 2 s
    const float holds[] = {0.25f, 0.5f, 0.25f, 0.5f};
    for (std::size_t i = 0; i < tones.size(); ++i) {
        EXPECT_FLOAT_EQ(tones[i].start, starts[i]) << i;
        EXPECT_FLOAT_EQ(tones[i].hold, holds[i]) << i;
    }

    // A jitter of 12 semitones reaches one octave either way, so 1000 Hz stays within 500 to 2000.
    // The bounds below leave 1 Hz for rounding.
    const Recipe scattered = Parse(R"({"layers": [{"freq": 1000, "length": 0.01,
        "scatter": {"count": 50, "from": 2, "to": 3, "pitchJitter": 12, "volumeJitter": 0.5}}]})");
    const std::vector<Tone> drops = LayerTones(scattered.layers[0], 7);
    ASSERT_EQ(drops.size(), 50u);
    for (const Tone& tone : drops) {
        EXPECT_GE(tone.start, 2.0f);
        EXPECT_LT(tone.start, 3.0f);
        EXPECT_GE(tone.frequency, 499.0f);
        EXPECT_LE(tone.frequency, 2001.0f);
        EXPECT_GE(tone.volume, 0.5f);
    }
    // The drops must not all fall at the same moment.
    EXPECT_NE(drops[0].start, drops[1].start);
}

TEST(SynthesizerTest, EnvelopeShape) {
    // Attack 0.1 s, decay 0.2 s, sustain level 0.5, release 0.4 s. At 0.2 s the decay is halfway
    // from 1 to 0.5, so 0.75. At 1.2 s, with a hold of 1 s, half the release has passed and 0.5
    // has sunk to 0.25.
    const Envelope envelope{0.1f, 0.2f, 0.5f, 0.4f};
    const struct {
        float t;
        float hold;
        float level;
    } cases[] = {
        {-0.1f, 1.0f, 0.0f},  {0.0f, 1.0f, 0.0f},    {0.05f, 1.0f, 0.5f}, {0.1f, 1.0f, 1.0f}, {0.2f, 1.0f, 0.75f},
        {0.3f, 1.0f, 0.5f},   {0.9f, 1.0f, 0.5f},    {1.2f, 1.0f, 0.25f}, {1.4f, 1.0f, 0.0f}, {5.0f, 1.0f, 0.0f},
        {0.05f, 0.05f, 0.5f}, {0.25f, 0.05f, 0.25f},  // released during the attack, from its level
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EnvelopeLevel(envelope, c.t, c.hold), c.level, 1e-5f) << "t " << c.t << " hold " << c.hold;
    }
}

// The flat envelope lasts the whole second, so the zero crossings count the frequency directly:
// 100, then 100 * 2.5 = 250. One crossing either way is allowed for the ends.
TEST(SynthesizerTest, PitchFactorRaisesEveryTone) {
    const std::string json = R"({"duration": 1, "layers": [{"freq": 100, "length": 1, "env": {"attack": 0, "decay": 0,
                                 "sustain": 1, "release": 0}}])";
    // The shared text lacks its closing brace, which is added here.
    Recipe recipe = Parse(json + "}");
    EXPECT_NEAR(RisingZeroCrossings(RenderOrFail(recipe)), 100, 1);
    recipe.pitch = 2.5f;
    EXPECT_NEAR(RisingZeroCrossings(RenderOrFail(recipe)), 250, 1);
}

TEST(SynthesizerTest, LoopsWrapTheirTailAndCutSoundsEndQuietly) {
    // A tone that rings on past the one-second duration.
    const std::string layers = R"("layers": [{"freq": 200, "start": 0.8, "length": 0.3,
                                              "env": {"attack": 0, "decay": 0, "sustain": 1, "release": 0.3}}])";
    // The tone is held from 0.8 to 1.1 s and fades until 1.4 s, so 0.4 s lies beyond the duration.
    // The loop mixes that part onto its start, the cut drops it, and without a duration the sound
    // runs to its end.
    const std::vector<float> looped = RenderOrFail(Parse(R"({"duration": 1, "loop": true, )" + layers + "}"));
    const std::vector<float> cut = RenderOrFail(Parse(R"({"duration": 1, )" + layers + "}"));
    const std::vector<float> free = RenderOrFail(Parse("{" + layers + "}"));
    ASSERT_EQ(looped.size(), 22050u);
    ASSERT_EQ(cut.size(), 22050u);
    // The default rate is 22050, so a sound that ends at 1.4 s has 1.4 times that many samples.
    EXPECT_EQ(free.size(), static_cast<std::size_t>(1.4f * 22050));

    // Level of the samples from one index up to, but not including, another; 2205 of them are 0.1
    // s.
    auto energy = [](const std::vector<float>& s, std::size_t from, std::size_t to) {
        return Rms(std::vector<float>(s.begin() + from, s.begin() + to));
    };
    // The first 0.1 s receives the tone's stretch from 1.0 to 1.1 s, which is still held at full
    // level.
    EXPECT_GT(energy(looped, 0, 2205), 0.1f) << "the tail wrapped onto the start";
    // Exactly zero, because without wrapping nothing sounds before 0.8 s.
    EXPECT_EQ(energy(cut, 0, 2205), 0.0f);
    EXPECT_LT(std::abs(cut.back()), 0.01f) << "the cut fades out";
    // The loop's end must not be faded out, or a gap would be heard at each repeat. Two samples
    // are added because one alone could fall on a zero crossing.
    EXPECT_GT(std::abs(looped[looped.size() - 50]) + std::abs(looped[looped.size() - 30]), 0.0f);
}

// The recipe itself is valid, so it parses, and only Render can find that there is nothing to
// scale up to the peak.
TEST(SynthesizerTest, SilenceIsAnError) {
    Recipe recipe = Parse(R"({"layers": [{"volume": 0}]})");
    std::string error;
    EXPECT_FALSE(Render(recipe, error));
    EXPECT_NE(error.find("renders silence"), std::string::npos) << error;
}
