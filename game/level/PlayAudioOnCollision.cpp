#include "game/level/PlayAudioOnCollision.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"

namespace tromble {

TROMBLE_COMPONENT(PlayAudioOnCollision);

void PlayAudioOnCollision::OnCollisionEnter(const engine::Collision&) {
    // Removal is deferred to the end of the frame; later contacts in this frame are ignored.
    if (destroyRequested()) return;
    AudioManager* audio = AudioManager::Instance();
    const MyAudioManager* catalogue = MyAudioManager::Instance();
    if (audio && catalogue) audio->PlaySFX(&catalogue->Audio_Star_Collected_1, transform().position(), false);
    else engine::Log::Warning("PlayAudioOnCollision on '" + name() + "' found no audio manager or clip catalogue");
    engine::Destroy(this);
}

}  // namespace tromble
