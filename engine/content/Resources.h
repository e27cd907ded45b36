#pragma once
/// Loadable resources by name ("LoadingScreen", "Mission_Icons_01"): assets kept under
/// content/resources/.
#include <memory>
#include <string>

#include "engine/content/Assets.h"

namespace engine {

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        return Assets::Load<T>("resources/" + name);
    }
};

}  // namespace engine
