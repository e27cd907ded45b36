// WAV files: any bytes through the WAV reader.
#include <span>
#include <string>

#include "engine/audio/WavReader.h"
#include "fuzz/FuzzTarget.h"

TROMBLE_FUZZ_TARGET(wav_reader) {
    std::string error;
    engine::ReadWav(std::span<const std::uint8_t>(data, size), error);
}
