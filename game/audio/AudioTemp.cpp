/*
 * Loads three interface sounds by resource path once its singleton registration has succeeded.
 */
#include "game/audio/AudioTemp.h"

namespace tromble {

void AudioTemp::Reflect(engine::TypeBuilder<AudioTemp>& type) {
    ReflectSingleton(type);
    type.Field("ClipList", &AudioTemp::ClipList);
}
TROMBLE_COMPONENT(AudioTemp);

void AudioTemp::Awake() {
    if (!RegisterSingleton()) return;
    // Only the clips are assigned here and below; the other values of each record stay as they
    // were.
    ClipList.ButtonClickPositive.Clip = engine::Assets::Load<engine::AudioClip>("sounds/ButtonClickPositive");
    ClipList.ButtonClickNegative.Clip = engine::Assets::Load<engine::AudioClip>("sounds/ButtonClickNegative");
    ClipList.OnRevive.Clip = engine::Assets::Load<engine::AudioClip>("sounds/Revive01");
}

}  // namespace tromble
