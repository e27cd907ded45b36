/*
 * Checks that a list's sound records can be played and picks one at random, testing the whole list
 * before each pick.
 */
#include "game/audio/AudioClipDataList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tromble {

void AudioClipDataList::Reflect(engine::FieldList<AudioClipDataList>& fields) {
    fields.Field("Sets", &AudioClipDataList::Sets);
}

bool AudioClipDataList::IsDataValid() const {
    if (std::all_of(Sets.begin(), Sets.end(), [](const AudioClipData& set) { return set.IsValid(); })) return true;
    engine::Log::Error("Audio data is not valid!");
    return false;
}

const AudioClipData* AudioClipDataList::GetRandomClipSet() const {
    if (Sets.empty() || !IsDataValid()) return nullptr;
    // The range must exclude its upper bound: three records give indexes 0 to 2. The pointer
    // refers into `Sets`, so changing the list can invalidate it.
    return &Sets[engine::Random::Range(0, static_cast<int>(Sets.size()))];
}

}  // namespace tromble
