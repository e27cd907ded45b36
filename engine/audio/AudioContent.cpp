#include "engine/audio/AudioContent.h"

namespace engine {

bool RegisterAudioAssets() {
    static const bool registered = [] {
        Assets::RegisterLoader<AudioClip>({".wav", ".ogg"}, [](const std::string& file, const std::string&) {
            return AudioClip::LoadFile(file);
        });
        return true;
    }();
    return registered;
}

}  // namespace engine
