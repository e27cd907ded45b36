/*
 * Stateless steps that the boss managers call once their boss is beaten, each tolerating a missing
 * piece. They keep no order or once-only guard themselves, so the calling finish sequence must
 * provide both.
 */
#include "game/bosses/BossFinish.h"

#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/VariateAnimationSpeed.h"
#include "game/player/SharedSound.h"
#include "game/progress/ReportMission.h"

namespace tromble {

void BossFinish::LowerGoal(engine::Animation* goal, const std::shared_ptr<engine::AnimationClip>& lowerClip,
                           VariateAnimationSpeed* variator, float crossFade) {
    if (goal && lowerClip && crossFade > 0.0f) {
        // CrossFade finds its clip by name, so a clip the goal does not hold yet is added first.
        if (!goal->GetClip(lowerClip->Name())) goal->AddClip(lowerClip);
        goal->CrossFade(lowerClip->Name(), crossFade);
    } else {
        LevelObjects::PlayClip(goal, lowerClip);
    }
    // Runs even when the goal or clip is missing.
    if (variator) variator->SetSpeed(1.0f);
}

void BossFinish::PlayWinMusic() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayMusic(SharedSound::Get(&MyAudioManager::Audio_SpinnerNormalWin));
}

void BossFinish::ReportBossMission(const std::string& reporter) {
    ReportMission::ReportOne(MissionType::Defeat, MissionSubType::Defeat_Boss, reporter);
}

void BossFinish::DetachGoal(engine::GameObject* goal) {
    if (goal) goal->transform().SetParent(nullptr, true);
}

}  // namespace tromble
