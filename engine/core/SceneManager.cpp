/*
 * Forwards scene loads and the active scene's name to the current World, holding no state itself.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"

namespace engine {

void SceneManager::LoadScene(const std::string& sceneName) { World::Get().LoadScene(sceneName); }
const std::string& SceneManager::ActiveSceneName() { return World::Get().ActiveSceneName(); }

}  // namespace engine
