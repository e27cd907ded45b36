/*
 * Turns walk events into flat sounds. Steps and dashes draw a random record from the character's
 * own AudioSet, with a shared catalogue clip standing in when the step list is empty, while a
 * death maps its cause to one catalogue clip. Everything is played through SharedSound, and the
 * methods keep no state between calls.
 */
#include "game/player/CharacterAudioController.h"

#include "game/audio/MyAudioManager.h"
#include "game/player/SharedSound.h"

namespace tromble {

void CharacterAudioController::PlayStep() {
    if (AudioSet.Steps.Sets.empty()) {
        SharedSound::PlayFlat(&MyAudioManager::Audio_SpinnerTick);
        return;
    }
    SharedSound::PlayFlat(AudioSet.Steps.GetRandomClipSet());
}

// The test is on the step list: a character that brings its own step sounds stays silent on a
// bump.
void CharacterAudioController::PlayBump() {
    if (AudioSet.Steps.Sets.empty()) SharedSound::PlayFlat(&MyAudioManager::Audio_FireBurning);
}

// There is no fallback here: PlayerCharacter tests the Dash list itself and plays the shared dash
// clip when it is empty.
void CharacterAudioController::PlayDash() {
    if (!AudioSet.Dash.Sets.empty()) SharedSound::PlayFlat(AudioSet.Dash.GetRandomClipSet());
}

const AudioClipData* CharacterAudioController::DeathClip(DeathCause cause) {
    using Cause = DeathCause;
    switch (cause) {
        case Cause::NotOnGround:
            return SharedSound::Get(&MyAudioManager::Audio_CharacterFall01);
        case Cause::Burnt:
            return SharedSound::Get(&MyAudioManager::Audio_CharacterBurned01);
        case Cause::Squished:
            return SharedSound::Get(&MyAudioManager::Audio_CharacterSquished01);
        case Cause::Cut:
            return SharedSound::Get(&MyAudioManager::Audio_CharacterCut01);
        case Cause::Drown:
            return SharedSound::Get(&MyAudioManager::Audio_KnifeDropAndHit);
        case Cause::Hit:
            return SharedSound::Get(&MyAudioManager::Audio_CharacterHitWall01);
    }
    // Reached only by a value outside the enumeration, since each named cause returns above.
    return nullptr;
}

void CharacterAudioController::PlayDead(DeathCause cause) { SharedSound::PlayFlat(DeathClip(cause)); }

void CharacterAudioController::Reflect(engine::TypeBuilder<CharacterAudioController>& type) {
    type.Field("AudioSet", &CharacterAudioController::AudioSet);
    type.Operation("PlayStep", &CharacterAudioController::PlayStep)
        .Operation("PlayBump", &CharacterAudioController::PlayBump)
        .Operation("PlayDash", &CharacterAudioController::PlayDash);
}
TROMBLE_COMPONENT(CharacterAudioController);

}  // namespace tromble
