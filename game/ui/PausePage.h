#pragma once
/// The pause page (a plain page, not a popup): opening it stops scaled time and marks the game
/// paused; resume, restart and back-to-menu buttons are bound to it in content.
/// Content: {"type": "PausePage", "m_content": "@pauseContent", "m_regularContent": ["@pausePanel"]}
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace tromble {

class PausePage : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_content;
    /// Shown every time the page opens.
    std::vector<engine::Ref<engine::GameObject>> m_regularContent;

    bool WantsUpdates() const override { return false; }
    void Start() override;

    /// Shows the page, sets GameManager::Paused and stops scaled time.
    void Open();
    /// Clears Paused, gives the level its time scale back and hides the page.
    void Resume();
    /// Restarts the level behind the loading screen (time scale 1).
    void Restart();
    /// Back to the menu without completing the level (time scale 1).
    void GoToMenus();
    static void SetObjectsInArray(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
    bool IsOpen() const { return m_content && m_content->activeSelf(); }

    static void Reflect(engine::TypeBuilder<PausePage>& type);
};

}  // namespace tromble
