/*
 * Chooses the backend: OpenAL is tried only when not headless, and a failed opening falls through
 * to the null device.
 */
#include "engine/audio/CreateAudioDevice.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless) {
    if (!headless) {
        if (auto device = OpenAlAudioDevice::Open()) return device;
        Log::Warning("Audio: no audio device, running silent");
    }
    return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
