#pragma once
/// Writes mono 16-bit PCM WAV files.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace sfxgen {

/// A complete RIFF/WAVE file: one channel, 16-bit, `sampleRate` Hz. Samples in [-1, 1] (beyond
/// is clipped) are rounded to the nearest 16-bit step.
std::vector<std::uint8_t> EncodeWav(std::span<const float> samples, int sampleRate);

/// Writes `EncodeWav` to `path`, creating its folder. False with `error` set on failure.
bool WriteWav(const std::filesystem::path& path, std::span<const float> samples, int sampleRate, std::string& error);

}  // namespace sfxgen
