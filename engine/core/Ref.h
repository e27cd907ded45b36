#pragma once
/// Handles to objects and components that read as absent once their target is destroyed.
///
/// Every GameObject and Component owns a Lifetime token; a Ref keeps the raw pointer together
/// with a shared reference to that token. When the engine really deletes the target (at the
/// end of the frame in which Destroy was called, or with its scene), the token is marked dead
/// and every Ref to it reads as empty. A Ref never dangles.
#include <memory>

namespace engine {

struct Lifetime {
    bool alive = true;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, std::shared_ptr<Lifetime> lifetime) : m_target(target), m_lifetime(std::move(lifetime)) {}
    /// Builds a handle from anything that exposes its Lifetime (GameObject, Component).
    template <class U>
    Ref(U* target) : m_target(target), m_lifetime(target ? target->LifetimeToken() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : m_target(other.Raw()), m_lifetime(other.Token()) {}

    /// The target, or nullptr when unset or destroyed.
    T* Get() const { return (m_lifetime && m_lifetime->alive) ? m_target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Ref(); }

    T* Raw() const { return m_target; }
    const std::shared_ptr<Lifetime>& Token() const { return m_lifetime; }

private:
    T* m_target = nullptr;
    std::shared_ptr<Lifetime> m_lifetime;
};

/// Dynamic cast of a handle; empty when the target is absent or of another type.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    To* target = dynamic_cast<To*>(from.Get());
    return target ? Ref<To>(target, from.Token()) : Ref<To>();
}

}  // namespace engine
