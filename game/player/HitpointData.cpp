/*
 * Steps an owner through its hit point records from the last to the first. Initialize makes the
 * last record current, each GetHit moves one index down, and both switch objects and particles
 * through Activate and Deactivate. Initialize has to come before the first hit, since
 * CurrentHitpoint starts at 0 and not at the last record.
 */
#include "game/player/HitpointData.h"

#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"
#include "game/player/SharedSound.h"

namespace tromble {

void HitpointData::Hitpoint::Reflect(engine::FieldList<Hitpoint>& fields) {
    fields.Field("VisibleObjects", &Hitpoint::VisibleObjects)
        .Field("Particles", &Hitpoint::Particles)
        .Field("Speed", &Hitpoint::Speed);
}

void HitpointData::Initialize() {
    if (m_initialized) return;
    m_initialized = true;
    // Three records give index 2. No records give -1, for which GetCurrentHitpointData returns
    // null, so nothing is activated.
    CurrentHitpoint = MaxHitpoints() - 1;
    if (const Hitpoint* current = GetCurrentHitpointData()) Activate(*current);
}

void HitpointData::GetHit() {
    --CurrentHitpoint;
    // All records are switched off before one is switched on, so an object listed in both the old
    // and the new record still ends up shown.
    for (const Hitpoint& hitpoint : m_hitpointData) Deactivate(hitpoint);
    // With three records the index goes from 2 to 1, to 0, to -1; the third hit finds no record
    // and sets IsDead.
    if (const Hitpoint* current = GetCurrentHitpointData()) Activate(*current);
    else if (CurrentHitpoint < 0) IsDead = true;
}

const HitpointData::Hitpoint* HitpointData::GetCurrentHitpointData() const {
    if (CurrentHitpoint < 0 || CurrentHitpoint >= MaxHitpoints()) return nullptr;
    return &m_hitpointData[CurrentHitpoint];
}

void HitpointData::Activate(const Hitpoint& hitpoint) {
    for (const auto& ref : hitpoint.VisibleObjects)
        if (engine::GameObject* object = ref.Get()) object->SetActive(true);
    for (const auto& ref : hitpoint.Particles)
        if (engine::ParticleSystem* particle = ref.Get()) particle->Play();
    const AudioClipData* star = SharedSound::Get(&MyAudioManager::Audio_Star_Collected_1);
    AudioManager* audio = AudioManager::Instance();
    // A missing clip or audio manager only leaves the activation silent.
    if (star && star->IsValid() && audio) audio->PlaySFX(star, transform().position(), false);
}

void HitpointData::Deactivate(const Hitpoint& hitpoint) {
    for (const auto& ref : hitpoint.VisibleObjects)
        if (engine::GameObject* object = ref.Get()) object->SetActive(false);
    for (const auto& ref : hitpoint.Particles)
        if (engine::ParticleSystem* particle = ref.Get()) particle->Stop();
}

void HitpointData::Reflect(engine::TypeBuilder<HitpointData>& type) {
    type.Field("m_hitpointData", &HitpointData::m_hitpointData).Field("UseSpeedValues", &HitpointData::UseSpeedValues);
    type.Operation("Initialize", &HitpointData::Initialize).Operation("GetHit", &HitpointData::GetHit);
}
TROMBLE_COMPONENT(HitpointData);

}  // namespace tromble
