/*
 * Creates audio clips either with their samples in memory or with only a WAV layout and a file to
 * read later. LoadFile prefers the second form and falls back to decoding the whole file, while
 * Decode works from bytes already in memory. Fully decoded audio passes through FromSamples, which
 * checks it before a clip is made. For a deferred clip, the first Preload or Samples call reads
 * the file, and it does so once.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

#include <atomic>
#include <optional>

namespace engine {
namespace {

std::uint64_t NextClipId() {
    // Atomic, so clips created on different threads still get different ids; counting starts at 1.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void LogLoadError(std::string_view name, std::string_view reason) {
    Log::Error("Audio: cannot load clip '" + std::string(name) + "': " + std::string(reason));
}

// Enough for the chunk headers of any WAV file the tools write, and of most others.
constexpr std::size_t kHeadBytes = 4096;

// The format is chosen from the content and not from the file's extension.
std::optional<PcmSamples> DecodePcm(std::span<const std::uint8_t> bytes, std::string& error) {
    if (LooksLikeWav(bytes)) return ReadWav(bytes, error);
    if (LooksLikeOgg(bytes)) return ReadOggVorbis(bytes, error);
    error = bytes.empty() ? "empty file" : "neither a WAV nor an Ogg Vorbis file";
    return std::nullopt;
}

}  // namespace

// Needs a channel count above zero and whole frames, which FromSamples ensures. Members initialise
// in declaration order, so m_samples must stay declared after m_frameCount, or the count would
// come from a vector already moved from.
AudioClip::AudioClip(std::string name, PcmSamples pcm)
    : m_name(std::move(name)),
      m_sampleRate(pcm.sampleRate),
      m_channels(pcm.channels),
      m_frameCount(pcm.samples.size() / pcm.channels),
      m_id(NextClipId()),
      m_samples(std::move(pcm.samples)) {}

AudioClip::AudioClip(std::string name, std::filesystem::path file, const WavLayout& layout)
    : m_name(std::move(name)),
      m_sampleRate(static_cast<int>(layout.sampleRate)),
      m_channels(layout.channels),
      m_frameCount(layout.FrameCount()),
      m_id(NextClipId()),
      m_source(std::make_unique<SampleSource>(SampleSource{std::move(file), layout})) {}

void AudioClip::ReadSource() const {
    // A clip built from samples has no source and nothing to read.
    if (!m_source) return;
    const std::optional<FileBytes> bytes = ReadFileBytes(m_source->file);
    std::string error = "cannot open the file";
    std::optional<WavLayout> layout;
    if (bytes) layout = ReadWavLayout(bytes->Span(), bytes->size, error);
    const WavLayout& expected = m_source->layout;
    // Rate, channels and frame count were already handed out from the first layout, so samples
    // from a file with a different one would contradict them. Only the layout is compared: new
    // audio of identical shape is accepted.
    if (layout && (layout->dataOffset != expected.dataOffset || layout->dataBytes != expected.dataBytes ||
                   layout->format != expected.format || layout->channels != expected.channels ||
                   layout->sampleRate != expected.sampleRate || layout->bitsPerSample != expected.bitsPerSample)) {
        layout.reset();
        error = "the file changed after the clip was made";
    }
    if (layout) {
        m_samples = DecodeWavSamples(bytes->Span().subspan(layout->dataOffset, layout->dataBytes), *layout);
    } else {
        // Kept rather than logged, so Preload itself stays silent about a failure.
        m_readError = m_source->file.string() + ": " + error;
    }
    // Dropped after a failure too, so the read is not tried again: the samples stay empty while
    // the frame count keeps the header's value.
    m_source.reset();
}

void AudioClip::Preload() const {
    // Callers on other threads wait here until the first read has finished, so none sees
    // half-filled samples.
    std::call_once(m_read, [this] { ReadSource(); });
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    Preload();
    if (!m_readError.empty()) {
        LogLoadError(m_name, m_readError);
        m_readError.clear();
    }
    return m_samples;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, PcmSamples pcm) {
    std::string reason;
    // Checked first because the later size test and the trimming both depend on a valid channel
    // count.
    if (pcm.channels != 1 && pcm.channels != 2) {
        reason = "unsupported channel count " + std::to_string(pcm.channels);
    } else if (pcm.sampleRate <= 0) {
        reason = "sample rate must be positive";
    } else if (pcm.samples.size() < static_cast<std::size_t>(pcm.channels)) {
        reason = "no samples";
    }
    if (!reason.empty()) {
        LogLoadError(name, reason);
        return nullptr;
    }
    // A stray sample past the last whole frame cannot be played: drop it.
    pcm.samples.resize(pcm.samples.size() - pcm.samples.size() % pcm.channels);
    // Seven stereo samples have been cut to six by now, which gives exactly 3 frames.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(pcm)));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string name) {
    std::string error;
    std::optional<PcmSamples> pcm = DecodePcm(bytes, error);
    if (!pcm) {
        LogLoadError(name, error);
        return nullptr;
    }
    return FromSamples(std::move(name), std::move(*pcm));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& path) {
    if (const std::optional<FileHead> head = ReadFileHead(path, kHeadBytes)) {
        std::string ignored;  // a file the headers do not describe is read whole below, for its error
        // Gets the size of the whole file along with its first bytes, since the head alone does
        // not show how long the file is.
        if (const auto layout = ReadWavLayout(head->bytes.Span(), head->fileSize, ignored))
            return std::shared_ptr<AudioClip>(new AudioClip(path.stem().string(), path, *layout));
    }
    std::string error = "cannot open the file";
    std::optional<PcmSamples> pcm;
    // If the file cannot be read, `error` keeps its preset text.
    if (const std::optional<FileBytes> bytes = ReadFileBytes(path)) pcm = DecodePcm(bytes->Span(), error);
    if (!pcm) {
        LogLoadError(path.string(), error);
        return nullptr;
    }
    // The clip is named after the file without folder or last extension: "music/theme.ogg" becomes
    // "theme".
    return FromSamples(path.stem().string(), std::move(*pcm));
}

std::shared_ptr<AudioClip> AudioClip::FindAndLoad(std::span<const std::filesystem::path> roots, std::string_view name) {
    std::string searched;
    for (const auto& root : roots) {
        const std::filesystem::path base = root / std::filesystem::path(name);
        std::error_code ignored;
        // Roots are tried in order, and the exact name comes before the added extensions. The
        // first existing file decides the result: if it fails to load, null is returned without
        // trying further candidates. The error code overload makes a failed check count as not
        // found instead of throwing.
        if (std::filesystem::is_regular_file(base, ignored)) return LoadFile(base);
        for (std::string_view extension : FileExtensions) {
            std::filesystem::path candidate = base;
            // Appends instead of replacing, so a dot in the name survives: "step.01" plus ".wav"
            // gives "step.01.wav".
            candidate += extension;
            if (std::filesystem::is_regular_file(candidate, ignored)) return LoadFile(candidate);
        }
        searched += (searched.empty() ? "" : ", ") + root.string();
    }
    LogLoadError(name, "no such sound under " + (searched.empty() ? std::string("(no folders)") : searched));
    return nullptr;
}

}  // namespace engine
