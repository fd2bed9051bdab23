#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

namespace game {

/// A paired portal: a traveller (the player, a box or a walking follower monster) entering it is
/// sent to every other portal whose private key is this one's public key, appears there growing
/// from nothing beside the exit point, and keeps its speed along the exit direction.
class ObjectTeleport final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTeleport)

    /// (key, sender, body, velocity): the broadcast every portal of the scene hears.
    static inline engine::Event<const std::string&, ObjectTeleport*, engine::GameObject*, engine::Vector2> m_trigger;

    /// The key this gate answers to (another gate sends it).
    std::string m_privateKey = "PRIVATE_KEY";
    /// The key this gate sends (the paired gate answers to it).
    std::string m_publicKey = "PUBLIC_KEY";
    /// Where a body comes out.
    engine::Ref<engine::Transform> m_showPoint;
    /// With `m_showPoint`, the direction a body comes out in.
    engine::Ref<engine::Transform> m_startShowPoint;
    /// The zone a body must be clear of before the gate takes it again.
    engine::Ref<engine::BoxCollider2D> m_safeZone;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void RemoveIgnore(engine::GameObject& body);
    bool Ignores(const engine::GameObject& body) const;
    bool IsGrowing(const engine::GameObject& body) const;
    /// The body's bounds meet this portal's safe zone.
    bool InSafeZone(const engine::GameObject& body) const;
    /// Puts the body on the ignore list, once.
    void AddIgnore(engine::GameObject& body);
    /// Takes the body (and every destroyed one) off the growing list.
    void StopGrowing(const engine::GameObject& body);

private:
    void OnReceive(const std::string& key, ObjectTeleport* sender, engine::GameObject* body, engine::Vector2 velocity);

    std::vector<engine::Ref<engine::GameObject>> m_ignoreObj;
    std::vector<engine::Ref<engine::GameObject>> m_growingObj;
};

}  // namespace game
