#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

/// Put on a moving body: the non-static bodies resting on top of it ride it as its children
/// from the first physics step they rest there until the first step they do not.
class PlatformCatcher final : public engine::Behaviour {
    ENGINE_COMPONENT(PlatformCatcher)

    struct CatchObject {
        int id = 0;
        engine::Ref<engine::Rigidbody2D> rigidbody;
        engine::Ref<engine::Transform> parent;
        bool marked = false;
    };

    /// Which contacts of its own body are read: a layer mask, when used.
    bool m_useLayerMask = false;
    /// Layers of the bodies the platform carries (a layer mask).
    int64_t m_layerMask = 0xFFFFFFFF;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;

    /// One catch-and-release pass over the contacts of `body`.
    void Catch(engine::Rigidbody2D& body);
    const std::map<int, CatchObject>& objects() const { return m_objects; }

private:
    std::map<int, CatchObject> m_objects;
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
};

}  // namespace game
