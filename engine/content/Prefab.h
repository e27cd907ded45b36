#pragma once
/// Object templates: content files holding one object tree ({"object": {...}}), instantiated
/// at run time or placed in scenes with overrides. Instantiation builds the tree, reads its
/// fields and then activates it, so Awake and OnEnable run before Instantiate returns.
#include <memory>
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/GameObject.h"

namespace engine {

struct Prefab {
    std::string path;  // asset path, for messages
    Json root;         // the template's root object description
};

}  // namespace engine

TROMBLE_ASSET_TYPE(engine::Prefab);

namespace engine {

/// Copies the template under `parent` (or as a root in the active scene) at its authored local pose.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
/// Copies the template at a world pose.
GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);

/// A template whose root carries a component of type T (a character, an explosion effect).
template <class T>
struct ComponentTemplate {
    std::shared_ptr<Prefab> prefab;
    explicit operator bool() const { return static_cast<bool>(prefab); }
};

/// Copies the template and returns its root's T, or nullptr (logged) when the root has none.
template <class T>
T* Instantiate(const ComponentTemplate<T>& templ, const Vec3& position, const Quat& rotation,
               Transform* parent = nullptr) {
    if (!templ.prefab) return nullptr;
    GameObject* object = Instantiate(*templ.prefab, position, rotation, parent);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (object && !component) Log::Error("Template '" + templ.prefab->path + "' has no component of the expected type");
    return component;
}

template <class T>
struct FieldCodec<ComponentTemplate<T>> {
    static bool Read(const Json& value, ComponentTemplate<T>& out, ReadContext& context) {
        return FieldCodec<std::shared_ptr<Prefab>>::Read(value, out.prefab, context);
    }
};

}  // namespace engine
