#include "engine/audio/AudioContent.h"

#include "engine/audio/ClipPrefetcher.h"
#include "engine/core/Application.h"

namespace engine {

bool RegisterAudioAssets() {
    static const bool registered = [] {
        Assets::RegisterLoader<AudioClip>({".wav", ".ogg"}, [](const std::string& file, const std::string&) {
            std::shared_ptr<AudioClip> clip = AudioClip::LoadFile(file);
            // A real device needs the samples at the first playing: read them meanwhile.
            if (clip && !Application::IsHeadless()) ClipPrefetcher::Shared().Queue(clip);
            return clip;
        });
        return true;
    }();
    return registered;
}

}  // namespace engine
