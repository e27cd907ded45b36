#include "game/audio/PooledAudioSource.h"

#include <cmath>

namespace tromble {

void PooledAudioSource::Reflect(engine::TypeBuilder<PooledAudioSource>& type) {
    type.Field("ASource", &PooledAudioSource::ASource).Field("InUse", &PooledAudioSource::InUse);
}
TROMBLE_COMPONENT(PooledAudioSource);

void PooledAudioSource::OnPlay(float length) {
    StopCoroutine(m_lock);
    m_lock = {};
    InUse = true;
    // A lock for good needs no routine: nothing ever frees it.
    if (std::isfinite(length)) m_lock = StartCoroutine(UnlockAfter(length));
}

engine::Routine PooledAudioSource::UnlockAfter(float length) {
    co_await engine::WaitForSeconds(length);
    InUse = false;
}

}  // namespace tromble
