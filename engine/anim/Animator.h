#pragma once
/// The state-machine animator component: a controller asset whose named triggers move between
/// clip states ("Walk", "Idle", "BeginAttack"...). Poses and events are applied as by Animation.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/PoseWriter.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> controller;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    void SetTrigger(std::string name);
    void ResetTrigger(const std::string& name);
    /// Name of the state that plays, or "" without a controller.
    std::string CurrentState() const;
    void Tick(float deltaTime);

    static void Reflect(TypeBuilder<Animator>& type);

private:
    std::optional<AnimatorState> m_state;
    PoseWriter m_writer;
    std::vector<PropertyWrite> m_writes;
};

}  // namespace engine
