/*
 * Checks clip loading from end to end, with WAV files assembled byte by byte in memory as the main
 * input. The bytes go either straight to AudioClip::Decode or through a temporary directory to
 * LoadFile, FindAndLoad and ClipPrefetcher, and the results are compared with the sample values
 * that went in. Failures are judged by a null clip, or empty samples when the file goes bad later,
 * together with the text caught by a ScopedLogCapture. A capture therefore has to be opened before
 * the call it watches. One Ogg Vorbis file from the source tree covers the other format.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipPrefetcher.h"
#include "engine/audio/OggReader.h"
#include "engine/core/Log.h"
#include "tools/sfxgen/WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first whatever the host's byte order, as WAV requires. Bits above the lowest
// 16 are dropped: 258 (0x0102) becomes the bytes 2, 1.
void PutU16(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}
// The low half goes first, so the four bytes are little-endian as a whole: 22050 (0x5622) becomes
// 22 56 00 00 in hex.
void PutU32(Bytes& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}
// Copies exactly four characters and no terminator, so the tag must have at least four. That is
// why "fmt " carries its trailing space.
void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

/// A hand-made WAV file, so tests can vary every header field the reader looks at.
struct WavFileParts {
    unsigned format = 1;
    unsigned channels = 1;
    std::uint32_t rate = 22050;
    unsigned bits = 16;
    Bytes data;
    // Clearing either flag leaves out the whole chunk, header included, which differs from a chunk
    // that is present but empty.
    bool withFmt = true;
    bool withData = true;
    Bytes extraChunkBeforeData;  // an unknown chunk the reader must skip
};

// The body is built first because the RIFF header in front of it must state its size, counted from
// "WAVE" onwards. Four 16-bit mono samples give 4 + 24 + 16 = 44 bytes of body and a file of 52.
// Field values are written as given, even impossible ones, since the rejection tests depend on
// that.
Bytes MakeWav(const WavFileParts& layout) {
    Bytes body;
    PutTag(body, "WAVE");
    if (layout.withFmt) {
        PutTag(body, "fmt ");
        PutU32(body, 16);
        PutU16(body, layout.format);
        PutU16(body, layout.channels);
        PutU32(body, layout.rate);
        // Bytes per second, then bytes per frame. Multiplying before dividing by 8 keeps the
        // result exact: 22050 * 1 * 16 / 8 = 44100, and 2 bytes per frame.
        PutU32(body, layout.rate * layout.channels * layout.bits / 8);
        PutU16(body, layout.channels * layout.bits / 8);
        PutU16(body, layout.bits);
    }
    if (!layout.extraChunkBeforeData.empty()) {
        PutTag(body, "LIST");
        PutU32(body, static_cast<std::uint32_t>(layout.extraChunkBeforeData.size()));
        body.insert(body.end(), layout.extraChunkBeforeData.begin(), layout.extraChunkBeforeData.end());
        // RIFF chunks start at even offsets, but the size field counts only the real bytes. Three
        // bytes are announced as 3 and followed by one zero; a reader that ignores the padding
        // would look for "data" one byte too early.
        if (layout.extraChunkBeforeData.size() % 2) body.push_back(0);
    }
    if (layout.withData) {
        PutTag(body, "data");
        PutU32(body, static_cast<std::uint32_t>(layout.data.size()));
        body.insert(body.end(), layout.data.begin(), layout.data.end());
    }
    Bytes file;
    PutTag(file, "RIFF");
    PutU32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// Going through int16 and then uint16 keeps the two's complement bit pattern, so -2 becomes 0xFFFE
// and is stored as FE FF. Values outside the 16-bit range would wrap.
Bytes Samples16(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    return out;
}

// Deletes what an earlier run left behind before creating the directory anew. Two tests using the
// same name would wipe each other's files, so each caller passes its own.
std::filesystem::path TempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("tromble_audio_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Replaces an existing file. The stream is a temporary that closes at the end of its statement, so
// the bytes are flushed before the caller opens the file for reading.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(AudioClipTest, GeneratorOutputRoundTripsThroughTheReader) {
    // A sweep covering the whole range, including both clipping limits.
    std::vector<float> synthesised(4410);
    for (std::size_t i = 0; i < synthesised.size(); ++i) {
        const float t = static_cast<float>(i) / 44100.0f;
        // The amplitude of 1.2 pushes the peaks past both limits. The phase 200t + 3000t² makes
        // the frequency rise from 200 Hz to about 800 Hz over the 0.1 s, which is 50 cycles in
        // all.
        synthesised[i] = 1.2f * std::sin(2.0f * std::numbers::pi_v<float> * (200.0f + 3000.0f * t) * t);
    }
    const Bytes file = sfxgen::EncodeWav(synthesised, 44100);

    ScopedLogCapture log(LogLevel::Error);
    auto clip = AudioClip::Decode(file, "sweep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
    EXPECT_EQ(clip->Name(), "sweep");
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_EQ(clip->Channels(), 1);
    ASSERT_EQ(clip->FrameCount(), synthesised.size());
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
    for (std::size_t i = 0; i < synthesised.size(); ++i) {
        // Full scale is 32767 on both sides, so -1.0 maps to -32767 and not -32768. Half a step is
        // the largest error that rounding to the nearest integer can make; an encoder that
        // truncated would miss by up to nearly one step and fail.
        const float expected = std::clamp(synthesised[i], -1.0f, 1.0f) * 32767.0f;
        ASSERT_NEAR(clip->Samples()[i], expected, 0.5f) << "sample " << i;
    }
}

TEST(AudioClipTest, ReadsEightBitStereoAndSkipsUnknownChunks) {
    WavFileParts layout;
    layout.bits = 8;
    layout.channels = 2;
    layout.rate = 8000;
    layout.data = {0, 255, 128, 64};          // two frames, left/right
    layout.extraChunkBeforeData = {1, 2, 3};  // odd size: padded
    auto clip = AudioClip::Decode(MakeWav(layout), "eight");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->FrameCount(), 2u);
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 8000.0f);
    // Eight-bit WAV samples are unsigned with 128 as silence, so each becomes (value - 128) * 256:
    // 0 gives -32768, 255 gives 127 * 256 = 32512, and 64 gives -16384.
    const std::vector<std::int16_t> expected{-32768, 32512, 0, -16384};
    EXPECT_EQ(clip->Samples(), expected);
}

TEST(AudioClipTest, SixteenBitSamplesAreSignedLittleEndian) {
    WavFileParts layout;
    // The values are picked to expose misreadings: -1 would come out as 65535 if taken as
    // unsigned, and 258 as 513 if its bytes were swapped.
    layout.data = Samples16({0, 1, -1, 32767, -32768, 258});
    auto clip = AudioClip::Decode(MakeWav(layout), "signed");
    ASSERT_NE(clip, nullptr);
    const std::vector<std::int16_t> expected{0, 1, -1, 32767, -32768, 258};
    EXPECT_EQ(clip->Samples(), expected);
}

TEST(AudioClipTest, BadFilesAreLoggedAndRejected) {
    // Starts from a valid mono file of four samples and applies a single change, so a rejection
    // can be put down to that change alone.
    auto wav = [](auto change) {
        WavFileParts layout;
        layout.data = Samples16({1, 2, 3, 4});
        change(layout);
        return MakeWav(layout);
    };
    Bytes truncatedData = wav([](WavFileParts&) {});
    // The data chunk still announces 8 bytes but only 5 remain.
    truncatedData.resize(truncatedData.size() - 3);
    Bytes riffOnly = wav([](WavFileParts&) {});
    // Twelve bytes hold just the RIFF tag, the size and "WAVE": enough to be recognised as a WAV
    // file, with no chunk after them.
    riffOnly.resize(12);

    // Each reason is a fragment that must occur in the log. "Odd byte only" has data, but one byte
    // is less than a 16-bit sample, so it must be reported just like the empty data chunk.
    const struct {
        const char* label;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "empty file"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "neither a WAV nor an Ogg Vorbis file"},
        {"header only", riffOnly, "no 'fmt ' chunk"},
        {"no fmt", wav([](WavFileParts& s) { s.withFmt = false; }), "no 'fmt ' chunk"},
        {"no data", wav([](WavFileParts& s) { s.withData = false; }), "no 'data' chunk"},
        {"truncated data", truncatedData, "is truncated"},
        {"compressed", wav([](WavFileParts& s) { s.format = 2; }), "unsupported encoding 2"},
        {"24-bit", wav([](WavFileParts& s) { s.bits = 24; }), "unsupported sample size (24 bits)"},
        {"surround", wav([](WavFileParts& s) { s.channels = 6; }), "unsupported channel count 6"},
        {"zero rate", wav([](WavFileParts& s) { s.rate = 0; }), "implausible sample rate 0"},
        {"no samples", wav([](WavFileParts& s) { s.data.clear(); }), "no samples"},
        {"odd byte only", wav([](WavFileParts& s) { s.data = {7}; }), "no samples"},
        {"broken ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0}, "not a readable Ogg Vorbis stream"},
    };
    const auto dir = TempDir("bad");
    for (const auto& c : cases) {
        // A fresh capture for each case keeps a reason logged by one case from satisfying the
        // next.
        ScopedLogCapture log(LogLevel::Error);
        EXPECT_EQ(AudioClip::Decode(c.bytes, "bad"), nullptr) << c.label;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio: cannot load clip 'bad'")) << c.label;
        EXPECT_TRUE(log.Contains(c.reason)) << c.label << ": wanted '" << c.reason << "'";
        // From a file, where only the headers are read first, the same reason is given.
        WriteFile(dir / "bad.wav", c.bytes);
        // Opened after Decode has logged, so that its message cannot stand in for the one LoadFile
        // has to give.
        ScopedLogCapture fileLog(LogLevel::Error);
        // The Ogg bytes are stored as bad.wav too and must still give the Ogg reason, so the
        // contents and not the file ending have to choose the format.
        EXPECT_EQ(AudioClip::LoadFile(dir / "bad.wav"), nullptr) << c.label;
        EXPECT_TRUE(fileLog.Contains(c.reason)) << c.label << " from a file";
    }
}

TEST(AudioClipTest, FromSamplesChecksItsInput) {
    ScopedLogCapture log(LogLevel::Error);
    EXPECT_EQ(AudioClip::FromSamples("mono3", PcmSamples{22050, 3, {1, 2, 3}}), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("rate", PcmSamples{0, 1, {1}}), nullptr);
    // One sample on two channels is not a whole frame, so this counts as empty. PcmSamples is
    // filled in the order rate, channels, samples.
    EXPECT_EQ(AudioClip::FromSamples("empty", PcmSamples{22050, 2, {1}}), nullptr);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 3);

    // A trailing half frame is dropped; ids tell clips apart.
    auto a = AudioClip::FromSamples("a", PcmSamples{100, 2, {1, 2, 3, 4, 5}});
    auto b = AudioClip::FromSamples("b", PcmSamples{100, 1, {1}});
    ASSERT_TRUE(a && b);
    // Five samples on two channels make two whole frames, and 2 / 100 frames per second is 0.02 s.
    EXPECT_EQ(a->FrameCount(), 2u);
    EXPECT_FLOAT_EQ(a->Length(), 0.02f);
    EXPECT_NE(a->Id(), b->Id());
}

TEST(AudioClipTest, LoadFileNamesTheClipAfterTheFileAndReportsThePathOnFailure) {
    const auto dir = TempDir("load");
    WriteFile(dir / "Beep.wav", sfxgen::EncodeWav(std::vector<float>(2205, 0.5f), 22050));
    // This file can be opened but ends after the tag, whereas Missing.wav cannot be opened at all.
    // Each must log one error.
    WriteFile(dir / "Broken.wav", {'R', 'I', 'F', 'F'});

    auto clip = AudioClip::LoadFile(dir / "Beep.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Beep");
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);

    ScopedLogCapture log(LogLevel::Error);
    EXPECT_EQ(AudioClip::LoadFile(dir / "Broken.wav"), nullptr);
    EXPECT_EQ(AudioClip::LoadFile(dir / "Missing.wav"), nullptr);
    ASSERT_EQ(log.CountAt(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains((dir / "Broken.wav").string()));
    EXPECT_TRUE(log.Contains("cannot open the file"));
}

TEST(AudioClipTest, AWavFilesSamplesAreReadAtTheFirstRequestAndKept) {
    const auto dir = TempDir("lazy");
    WavFileParts layout;
    layout.channels = 2;
    layout.data = Samples16({1, -2, 3, -4, 5, -6});
    // With its header and pad byte this chunk takes 12 bytes and moves the samples from offset 44
    // to 56, so the later read cannot assume a fixed header size.
    layout.extraChunkBeforeData = {9, 9, 9};
    WriteFile(dir / "Lazy.wav", MakeWav(layout));
    auto clip = AudioClip::LoadFile(dir / "Lazy.wav");
    ASSERT_NE(clip, nullptr);
    // 12 data bytes at 4 bytes per frame.
    EXPECT_EQ(clip->FrameCount(), 3u);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{1, -2, 3, -4, 5, -6}));
    // With the file gone, the second request can only be answered from samples kept in memory.
    std::filesystem::remove(dir / "Lazy.wav");
    EXPECT_EQ(clip->Samples().size(), 6u);
}

TEST(AudioClipTest, AFileGoneOrChangedBeforeItsSamplesAreReadGivesSilenceAndOneError) {
    const auto dir = TempDir("changed");
    WavFileParts layout;
    layout.data = Samples16({1, 2, 3, 4});
    // The changes are made between loading the clip and first asking for its samples. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* label;
        void (*change)(const std::filesystem::path&);
        const char* reason;
    } cases[] = {
        {"gone", [](const std::filesystem::path& file) { std::filesystem::remove(file); }, "cannot open the file"},
        {"longer",
         [](const std::filesystem::path& file) {
             WavFileParts longer;
             longer.data = Samples16({1, 2, 3, 4, 5, 6});
             WriteFile(file, MakeWav(longer));
         },
         "the file changed after the clip was made"},
        {"not a WAV any more",
         [](const std::filesystem::path& file) {
             WriteFile(file, {'n', 'o'});
         },
         "not a RIFF/WAVE file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WriteFile(dir / "Clip.wav", MakeWav(layout));
        auto clip = AudioClip::LoadFile(dir / "Clip.wav");
        ASSERT_NE(clip, nullptr);
        c.change(dir / "Clip.wav");
        ScopedLogCapture log(LogLevel::Error);
        EXPECT_TRUE(clip->Samples().empty());
        // Asking again must neither retry nor log: the count below stays at one for both requests.
        EXPECT_TRUE(clip->Samples().empty());
        EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("Audio: cannot load clip 'Clip'"));
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_EQ(clip->FrameCount(), 4u);  // the length it was made with
    }
}

TEST(ClipPrefetcherTest, QueuedClipsAreReadAheadOfTheirFirstRequest) {
    const auto dir = TempDir("prefetch");
    std::vector<std::shared_ptr<AudioClip>> clips;
    ClipPrefetcher prefetcher;
    for (int i = 1; i <= 3; ++i) {
        WavFileParts layout;
        // Each clip holds its own number and its negative, so a mix-up between clips would show in
        // the comparison.
        layout.data = Samples16({i, -i});
        const auto file = dir / ("Clip" + std::to_string(i) + ".wav");
        WriteFile(file, MakeWav(layout));
        clips.push_back(AudioClip::LoadFile(file));
        ASSERT_NE(clips.back(), nullptr);
        prefetcher.Queue(clips.back());
    }
    auto released = AudioClip::LoadFile(dir / "Clip1.wav");
    prefetcher.Queue(released);
    released.reset();  // skipped when its turn comes (or read, if it came already)
    // Must come before the directory is removed, or reads still waiting in the queue would find no
    // file.
    prefetcher.WaitUntilIdle();
    std::filesystem::remove_all(dir);  // whatever is read from now on fails
    ScopedLogCapture log(LogLevel::Error);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(clips[i - 1]->Samples(),
                  (std::vector<std::int16_t>{static_cast<std::int16_t>(i), static_cast<std::int16_t>(-i)}));
    // A clip not read in advance would try its deleted file here, log an error and return no
    // samples.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

TEST(AudioClipTest, FindAndLoadSearchesRootsInOrderAndTriesEndings) {
    const auto dir = TempDir("find");
    const std::filesystem::path content = dir / "content";
    const std::filesystem::path generated = dir / "generated";
    // The frame counts 100, 200 and 300 tell which of the files was loaded. Revive01 exists only
    // under the second root, so the search has to go on past the first.
    WriteFile(generated / "sounds" / "Revive01.wav", sfxgen::EncodeWav(std::vector<float>(100, 0.1f), 22050));
    WriteFile(content / "sounds" / "Both.wav", sfxgen::EncodeWav(std::vector<float>(200, 0.1f), 22050));
    WriteFile(generated / "sounds" / "Both.wav", sfxgen::EncodeWav(std::vector<float>(300, 0.1f), 22050));
    const std::vector<std::filesystem::path> roots{content, generated};

    auto revive = AudioClip::FindAndLoad(roots, "sounds/Revive01");
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->FrameCount(), 100u);
    auto both = AudioClip::FindAndLoad(roots, "sounds/Both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->FrameCount(), 200u) << "the first root wins";
    // A name that already has its ending must be found as it stands.
    auto withEnding = AudioClip::FindAndLoad(roots, "sounds/Revive01.wav");
    ASSERT_NE(withEnding, nullptr);

    ScopedLogCapture log(LogLevel::Error);
    EXPECT_EQ(AudioClip::FindAndLoad(roots, "sounds/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("'sounds/Nothing'"));
    EXPECT_TRUE(log.Contains(generated.string()));
}

namespace {

// 0.1 s of a 440 Hz tone at 22,050 Hz, mono, made with oggenc.
TEST(OggReaderTest, AVorbisFileDecodesToItsSamples) {
    std::ifstream in(std::filesystem::path(TROMBLE_SOURCE_DIR) / "tests/engine/audio/data/tone-22050-mono.ogg",
                     std::ios::binary);
    // The extra parentheses around the first iterator stop the line from being parsed as a
    // function declaration.
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that fails to open also ends up as empty bytes, so this stops the test before the
    // decoder is blamed.
    ASSERT_FALSE(bytes.empty());
    std::string error;
    const std::optional<PcmSamples> pcm = ReadOggVorbis(bytes, error);
    ASSERT_TRUE(pcm.has_value()) << error;
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->sampleRate, 22050);
    EXPECT_EQ(pcm->samples.size(), 2205u);
    std::int16_t loudest = 0;
    for (const std::int16_t sample : pcm->samples) loudest = std::max<std::int16_t>(loudest, sample);
    // Vorbis is lossy, so the test compares the peak with a threshold and not the exact samples.
    // Only positive values can raise the peak, which is enough for a tone that swings both ways.
    EXPECT_GT(loudest, 4000);  // the tone, not silence
}

}  // namespace
