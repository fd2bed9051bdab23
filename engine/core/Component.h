#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Collision2D;

/// Declares a component type's name and how to make an empty one (used by the component
/// registry, template loading and cloning). Put it first in the class body; it leaves access public.
#define ENGINE_COMPONENT(Type)                                       \
public:                                                              \
    static constexpr std::string_view TYPE_NAME = #Type;             \
    std::string_view TypeName() const override { return TYPE_NAME; } \
    std::unique_ptr<::engine::Component> CreateSame() const override { return std::make_unique<Type>(); }

/// A part of a game object with the engine's life-cycle hooks. The engine calls, per component:
/// Awake once when its object is first active; OnEnable/OnDisable when it starts or stops taking
/// part (enabled and its object active in the hierarchy); Start once before its first Update;
/// FixedUpdate every fixed step; Update and LateUpdate every frame; OnDestroy when destroyed
/// (also when its scene unloads), if Awake ran.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// The registered type name (from ENGINE_COMPONENT).
    virtual std::string_view TypeName() const = 0;
    /// A new component of the same type with default field values.
    virtual std::unique_ptr<Component> CreateSame() const = 0;
    /// Lists the editor-set fields (template loading, cloning, dumps).
    virtual void Fields(FieldVisitor&) {}

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    /// Whether the component itself is switched on (its object may still be inactive).
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return m_enableCalled; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// Registers a named operation this component answers to (see GameObject::SendMessage).
    template <class C>
    void Messages(std::string name, void (C::*method)());
    template <class C, class A>
    void Messages(std::string name, void (C::*method)(A));
    /// The same for an operation that takes the argument as sent, whatever it holds (or none).
    template <class C>
    void Messages(std::string name, void (C::*method)(const MessageArg&));
    /// Runs the named operation on this component if it answers to it; false when it does not.
    /// `error` is set when it answers but the argument does not fit.
    bool ReceiveMessage(std::string_view name, const MessageArg& arg, std::string& error);
    /// Same as gameObject().SendMessage.
    bool SendMessage(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true) const;

    // Life-cycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Contacts, delivered by the physics module.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    // Visibility, delivered by the render module.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class GameObject;
    friend class EngineLoop;
    friend class Behaviour;
    friend class Cloner;

    struct MessageHandler {
        std::string name;
        std::function<bool(Component&, const MessageArg&, std::string&)> call;
    };

    void Activate();    // Awake if needed, then OnEnable if enabled
    void Deactivate();  // OnDisable if OnEnable ran
    void AddMessage(std::string name, std::function<bool(Component&, const MessageArg&, std::string&)> call);

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;
    bool m_destroyed = false;
    bool m_startedRoutines = false;
    int m_loopIndex = -1;
    int m_hookIndex[3] = {-1, -1, -1};  // places in the frame loop's FixedUpdate, Update, LateUpdate lists
    std::unique_ptr<std::vector<MessageHandler>> m_messages;
};

template <class C>
void Component::Messages(std::string name, void (C::*method)()) {
    AddMessage(std::move(name), [method](Component& self, const MessageArg&, std::string&) {
        (static_cast<C&>(self).*method)();
        return true;
    });
}

template <class C, class A>
void Component::Messages(std::string name, void (C::*method)(A)) {
    AddMessage(std::move(name), [method](Component& self, const MessageArg& arg, std::string& error) {
        std::decay_t<A> value{};
        if (!arg.To(value)) {
            error = "argument of type " + arg.TypeName() + " does not fit";
            return false;
        }
        (static_cast<C&>(self).*method)(value);
        return true;
    });
}

template <class C>
void Component::Messages(std::string name, void (C::*method)(const MessageArg&)) {
    AddMessage(std::move(name), [method](Component& self, const MessageArg& arg, std::string&) {
        (static_cast<C&>(self).*method)(arg);
        return true;
    });
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_gameObject->GetComponentInParent<T>();
}

}  // namespace engine
