// Ogg Vorbis files: any bytes through the Ogg reader.
#include <span>
#include <string>

#include "engine/audio/OggReader.h"
#include "fuzz/FuzzTarget.h"

TROMBLE_FUZZ_TARGET(ogg_reader) {
    std::string error;
    engine::ReadOggVorbis(std::span<const std::uint8_t>(data, size), error);
}
