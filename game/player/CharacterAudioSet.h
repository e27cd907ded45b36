#pragma once
/// The voice of a character: step and dash sounds. A list without records counts as absent
/// (the shared catalogue sounds are used instead).
#include "game/audio/AudioClipDataList.h"

namespace tromble {

struct CharacterAudioSet {
    AudioClipDataList Steps;
    AudioClipDataList Dash;

    static void Reflect(engine::FieldList<CharacterAudioSet>& fields);
};

}  // namespace tromble
