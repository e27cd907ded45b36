#pragma once
/// A decoded sound held in memory: interleaved signed 16-bit samples, mono or stereo.
/// Clips are immutable once made and shared between sources through `std::shared_ptr`.
/// Positional playback needs mono clips (a stereo clip always plays flat).
#include "engine/audio/PcmSamples.h"

#include <cstdint>
#include <filesystem>
#include <memory>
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

    /// Reads and decodes a file; the clip is named after the file's stem. Errors as `Decode`.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path);

    /// Looks for the resource `name` (like "sounds/Revive01", with or without an ending) under
    /// each root in turn, trying the name as given and then with each of `FileExtensions`, and
    /// loads the first file found. Logs an error naming every root when none has it.
    static std::shared_ptr<AudioClip> FindAndLoad(std::span<const std::filesystem::path> roots, std::string_view name);

    const std::string& Name() const { return m_name; }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    /// Number of sample frames (one sample per channel each).
    std::size_t FrameCount() const { return m_samples.size() / m_channels; }
    /// Duration in seconds at normal pitch.
    float Length() const { return static_cast<float>(FrameCount()) / m_sampleRate; }
    const std::vector<std::int16_t>& Samples() const { return m_samples; }
    /// Unique among all clips made in this process; backends key their buffers by it.
    std::uint64_t Id() const { return m_id; }

private:
    AudioClip(std::string name, PcmSamples pcm);

    std::string m_name;
    int m_sampleRate;
    int m_channels;
    std::vector<std::int16_t> m_samples;
    std::uint64_t m_id;
};

}  // namespace engine
