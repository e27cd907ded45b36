#pragma once
/// The legacy clip player component: clips by name, played or cross-faded on its object and
/// the children the clips name by path, with animation events called on its object.
///
/// Rules: `Play(name)` stops the other clips; playing a clip that already plays continues it;
/// `Stop` rewinds; a play-once clip stops at its end and leaves its end pose; a disabled player
/// advances nothing and writes nothing. Advanced with scaled time after the frame's routines.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipMixer.h"
#include "engine/anim/PoseWriter.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

class Animation : public Component {
public:
    /// Default clip (played by Play() and, with `playAutomatically`, at start).
    std::shared_ptr<AnimationClip> clip;
    /// Every clip the player knows, by their names.
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    /// Plays the default clip. False when there is none.
    bool Play();
    /// Plays `name`, stopping every other clip. False (warning) for an unknown name.
    bool Play(const std::string& name);
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    /// Adds (or replaces) a clip under `name` (its own name when empty).
    void AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& name = "");
    /// The clip known under `name`, or null.
    std::shared_ptr<const AnimationClip> GetClip(const std::string& name) const;
    /// Playback state of a clip: time (settable, unwrapped), speed, length. Null when unknown.
    ClipState* State(const std::string& name);
    /// Writes the current states' pose without advancing time.
    void Sample();
    /// Writes `sampledClip` at `time` onto `root` and its children, without playing it.
    static void SampleClip(GameObject& root, const AnimationClip& sampledClip, float time);

    /// Advances the playing clips by `deltaTime`, writes the pose and calls the events.
    void Tick(float deltaTime);

    static void Reflect(TypeBuilder<Animation>& type);

private:
    void PlayDefaultFromContent() { Play(); }
    void PlayFromContent(std::string name) { Play(name); }
    void StopFromContent() { Stop(); }

    ClipMixer m_mixer;
    PoseWriter m_writer;
    std::vector<PropertyWrite> m_writes;
    bool m_built = false;
};

/// Advances every enabled clip player and animator once a frame.
class AnimationSystem : public WorldSystem {
public:
    void AfterRoutines(float deltaTime) override;
    void Add(Component* player) { m_players.emplace_back(player); }
    void Remove(Component* player);

private:
    std::vector<Ref<Component>> m_players;
    std::vector<Ref<Component>> m_ticking;  // this frame's copy of m_players, kept for its capacity
};

}  // namespace engine
