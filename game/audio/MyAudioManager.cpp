#include "game/audio/MyAudioManager.h"

namespace tromble {

void MyAudioManager::Reflect(engine::TypeBuilder<MyAudioManager>& type) {
    ReflectSingleton(type);
#define TROMBLE_CLIP_FIELD(field) type.Field(#field, &MyAudioManager::field);
    TROMBLE_CLIP_CATALOGUE(TROMBLE_CLIP_FIELD)
#undef TROMBLE_CLIP_FIELD
}
TROMBLE_COMPONENT(MyAudioManager);

MyAudioManager* MyAudioManager::Instance() {
    if (MyAudioManager* registered = SingletonBehaviour<MyAudioManager>::Instance()) return registered;
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<MyAudioManager>(true) : nullptr;
}

void MyAudioManager::Awake() {
    RegisterSingleton();
    ForceInstance();
}

}  // namespace tromble
