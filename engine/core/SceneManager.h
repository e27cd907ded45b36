#pragma once
/// Scene changes of the current World: a load replaces the active scene at the end of the frame.
#include <string>

namespace engine {

class SceneManager {
public:
    static void LoadScene(const std::string& sceneName);
    static const std::string& ActiveSceneName();
};

}  // namespace engine
