#pragma once
/// The screen shown between scenes: it survives the scene load it performs, then goes away.
#include <string>
#include <vector>

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tromble {

class LoadingScreen : public engine::Component {
public:
    /// Full-screen background.
    engine::Ref<engine::Image> m_bg;
    /// Candidate background colours; one is chosen at random per load.
    std::vector<engine::Color> m_bgColors;
    /// Plays the appear and disappear clips.
    engine::Ref<engine::Animation> m_animator;
    /// Played when the screen comes up; may be absent.
    std::shared_ptr<engine::AnimationClip> m_appearAnimation;
    /// Played after the new scene has been loaded; may be absent.
    std::shared_ptr<engine::AnimationClip> m_disappearAnimation;
    /// Shows a tip.
    engine::Ref<engine::Text> m_tipText;
    /// Wait between the end of the appear clip and the scene load (scaled seconds).
    float m_delayBeforeLoad = 0.0f;

    void Start() override;
    /// Starts loading `scene` behind the screen.
    void StartLoad(const std::string& scene);

    static void Reflect(engine::TypeBuilder<LoadingScreen>& type);

private:
    engine::Routine LoadSequence(std::string scene);
    /// Plays `clip` on the animator with every other clip stopped and waits while it plays.
    engine::Routine PlayAndWait(std::shared_ptr<engine::AnimationClip> clip);
};

}  // namespace tromble
