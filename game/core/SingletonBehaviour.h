#pragma once
/// Base of every manager component: one registered instance per class, reached as
/// `T::Instance()`. An instance whose object was destroyed reads as none.
///
/// Registration runs first in Awake: the object is marked to survive scene loads when
/// `m_dontDestroyOnLoad` is set; a copy created while a live instance exists destroys its whole
/// object and does nothing else; otherwise it becomes the instance. Deriving classes with their
/// own Awake call `RegisterSingleton()` first and stop when it returns false.
#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"

namespace tromble {

template <class T>
class SingletonBehaviour : public engine::Component {
public:
    /// When set, the object carrying the component survives scene changes.
    bool m_dontDestroyOnLoad = true;

    /// The registered instance, or nullptr.
    static T* Instance() { return s_instance.Get(); }

    void Awake() override { RegisterSingleton(); }

protected:
    /// Returns false when this copy was a duplicate and destroyed its object.
    bool RegisterSingleton() {
        if (m_dontDestroyOnLoad) engine::DontDestroyOnLoad(&gameObject());
        T* registered = s_instance.Get();
        if (registered && registered != this) {
            engine::Destroy(&gameObject());
            return false;
        }
        s_instance = engine::Ref<T>(static_cast<T*>(this));
        return true;
    }
    /// Makes this component the instance whatever was registered (the clip catalogue's rule).
    void ForceInstance() { s_instance = engine::Ref<T>(static_cast<T*>(this)); }

    /// Adds the base setting to a deriving type's reflection.
    template <class D>
    static void ReflectSingleton(engine::TypeBuilder<D>& type) {
        type.Field("m_dontDestroyOnLoad", &SingletonBehaviour<T>::m_dontDestroyOnLoad);
    }

private:
    inline static engine::Ref<T> s_instance;
};

}  // namespace tromble
