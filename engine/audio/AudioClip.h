#pragma once
/// A sound: interleaved signed 16-bit samples, mono or stereo, with its rate and length.
/// Clips are immutable once made and shared between sources through `std::shared_ptr`.
/// Positional playback needs mono clips (a stereo clip always plays flat).
///
/// A clip loaded from a WAV file knows its format and length from the file's chunk headers; its
/// samples are read from the file once, at the first `Samples()` or `Preload()` (which a
/// background thread may run ahead of the first playing), so a clip that is never played
/// costs no more than its headers.
#include "engine/audio/PcmSamples.h"
#include "engine/audio/WavReader.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// File name endings tried by `FindAndLoad`, in order.
    static constexpr std::string_view FileExtensions[] = {".wav", ".ogg"};

    /// Makes a clip from decoded samples. Logs an error and returns null when the channel count
    /// is not 1 or 2, the rate is not positive, or there is no whole frame of samples.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, PcmSamples pcm);

    /// Decodes a WAV (8/16-bit PCM) or Ogg Vorbis file held in memory, told apart by its first
    /// bytes. On failure logs "Audio: cannot load clip '<name>': <reason>" and returns null.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string name);

    /// Reads and decodes a file; the clip is named after the file's stem. Errors as `Decode`. Of a
    /// WAV file whose chunk headers come first, only those are read here.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path);

    /// Looks for the resource `name` (like "sounds/Revive01", with or without an ending) under
    /// each root in turn, trying the name as given and then with each of `FileExtensions`, and
    /// loads the first file found. Logs an error naming every root when none has it.
    static std::shared_ptr<AudioClip> FindAndLoad(std::span<const std::filesystem::path> roots, std::string_view name);

    const std::string& Name() const { return m_name; }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    /// Number of sample frames (one sample per channel each).
    std::size_t FrameCount() const { return m_frameCount; }
    /// Duration in seconds at normal pitch.
    float Length() const { return static_cast<float>(FrameCount()) / m_sampleRate; }
    /// The samples, read from the clip's file at the first call unless `Preload` has read them
    /// (one under way on another thread is waited for). A file that can no longer be read, or
    /// that changed since the clip was made, gives no samples and one error line. Game thread.
    const std::vector<std::int16_t>& Samples() const;
    /// Reads the samples into memory if they are not yet there. Any thread; logs nothing.
    void Preload() const;
    /// Unique among all clips made in this process; backends key their buffers by it.
    std::uint64_t Id() const { return m_id; }

private:
    /// Where the samples of a clip made from a file's headers are, until they are read.
    struct SampleSource {
        std::filesystem::path file;
        WavLayout layout;
    };

    AudioClip(std::string name, PcmSamples pcm);
    AudioClip(std::string name, std::filesystem::path file, const WavLayout& layout);
    void ReadSource() const;

    std::string m_name;
    int m_sampleRate;
    int m_channels;
    std::size_t m_frameCount;
    std::uint64_t m_id;
    mutable std::once_flag m_read;
    mutable std::unique_ptr<SampleSource> m_source;  // null once the samples are in memory
    mutable std::vector<std::int16_t> m_samples;
    mutable std::string m_readError;  // why the samples could not be read, until logged
};

}  // namespace engine
