/*
 * Plays named clips on an object through a ClipMixer and ticks the enabled players once a frame.
 * Most calls are passed to the mixer. Tick advances it, collects the blended values in m_writes,
 * hands them to the PoseWriter and then calls the events that came due. Awake fills the mixer, so
 * the calls that start, add or look up a state run it first. OnEnable and OnDisable keep the
 * AnimationSystem's list up to date, and that system ticks Animation and Animator components
 * alike.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Animation::Reflect(TypeBuilder<Animation>& type) {
    type.Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically);
    // Play and Stop are overloaded, so their addresses alone would be ambiguous here; the private
    // wrappers give each operation one signature.
    type.Operation("Play", &Animation::PlayFromContent)
        .Operation("PlayDefault", &Animation::PlayDefaultFromContent)
        .Operation("Stop", &Animation::StopFromContent);
}
TROMBLE_COMPONENT(Animation);

void Animation::Awake() {
    // Runs once, whether the engine or an early Play gets here first. A second pass would replace
    // the mixer and lose clips added by AddClip as well as the playback state.
    if (m_built) return;
    m_built = true;
    m_mixer = ClipMixer(name());
    for (const auto& known : clips)
        if (known) m_mixer.AddClip(known);
    // A default clip that is also listed in `clips` has its name in the mixer already and is not
    // added twice.
    if (clip && !m_mixer.GetState(clip->Name())) m_mixer.AddClip(clip);
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::OnEnable() { World::Get().GetSystem<AnimationSystem>().Add(this); }
void Animation::OnDisable() { World::Get().GetSystem<AnimationSystem>().Remove(this); }

bool Animation::Play() {
    if (!clip) {
        Log::Warning("Animation on '" + name() + "' has no default clip to play");
        return false;
    }
    return Play(clip->Name());
}

bool Animation::Play(const std::string& clipName) {
    Awake();
    return m_mixer.Play(clipName);
}

void Animation::CrossFade(const std::string& clipName, float fadeLength) {
    Awake();
    m_mixer.CrossFade(clipName, fadeLength);
}

void Animation::Stop() { m_mixer.Stop(); }
void Animation::Stop(const std::string& clipName) { m_mixer.Stop(clipName); }
bool Animation::IsPlaying() const { return m_mixer.IsPlaying(); }
bool Animation::IsPlaying(const std::string& clipName) const { return m_mixer.IsPlaying(clipName); }

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& clipName) {
    if (!newClip) return;
    Awake();
    const std::string key = clipName.empty() ? newClip->Name() : clipName;
    // Removing the key first makes this a replacement. The `clips` field is left as it was.
    m_mixer.RemoveClip(key);
    m_mixer.AddClip(newClip, key);
}

std::shared_ptr<const AnimationClip> Animation::GetClip(const std::string& clipName) const {
    // A const method cannot call Awake, so before the mixer is built the entries of `clips` are
    // not found here, unlike in State.
    const ClipState* state = m_mixer.GetState(clipName);
    return state ? state->ClipPointer() : nullptr;
}

ClipState* Animation::State(const std::string& clipName) {
    Awake();
    return m_mixer.GetState(clipName);
}

void Animation::Sample() {
    m_writes.clear();
    m_mixer.Sample(m_writes);
    m_writer.Apply(gameObject(), m_writes);
}

void Animation::SampleClip(GameObject& root, const AnimationClip& sampledClip, float time) {
    std::vector<PropertyWrite> writes;
    sampledClip.Sample(time, writes);
    PoseWriter writer;
    writer.Apply(root, writes);
}

void Animation::Tick(float deltaTime) {
    // Read before Advance, which can end the last playing clip; asking only afterwards would skip
    // the final pose.
    const bool wasPlaying = m_mixer.IsPlaying();
    std::vector<FiredEvent> events = m_mixer.Advance(deltaTime);
    // A clip that just ended still writes its end pose once.
    if (wasPlaying || m_mixer.IsPlaying()) Sample();
    // A handler may destroy the object or disable this player, so both are checked before each
    // event. `self` is tested first, so a destroyed component is not asked for its state. Events
    // come after Sample, so handlers see this frame's pose.
    Ref<GameObject> self(&gameObject());
    for (const FiredEvent& event : events) {
        if (!self || !isActiveAndEnabled()) break;
        PoseWriter::CallEvent(gameObject(), event.functionName);
    }
}

void AnimationSystem::Remove(Component* player) {
    // Also drops references whose component is gone.
    std::erase_if(m_players, [player](const Ref<Component>& ref) { return ref.Get() == player || !ref; });
}

void AnimationSystem::AfterRoutines(float deltaTime) {
    m_ticking.assign(m_players.begin(), m_players.end());  // events may enable or disable players
    for (const Ref<Component>& ref : m_ticking) {
        Component* player = ref.Get();
        // An earlier player's events in this same pass may have destroyed or disabled this one.
        if (!player || !player->isActiveAndEnabled()) continue;
        if (auto* animation = dynamic_cast<Animation*>(player)) {
            animation->Tick(deltaTime);
        } else if (auto* animator = dynamic_cast<Animator*>(player)) {
            animator->Tick(deltaTime);
        }
    }
    m_ticking.clear();
}

}  // namespace engine
