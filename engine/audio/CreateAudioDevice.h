#pragma once
#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

/// The device the game plays through: the null device when `headless`, otherwise OpenAL, or the
/// null device with the line "Audio: no audio device, running silent" when no output opens.
/// Never returns null.
std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless);

}  // namespace engine
