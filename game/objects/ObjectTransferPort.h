#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

namespace game {

/// The wave portal of challenge levels: paired like `ObjectTeleport`, but the hand-over runs
/// behind a full-screen portal image and ends in the next wave. A port that has received a body
/// is open: it hands over once, so it neither sends nor receives again.
class ObjectTransferPort final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTransferPort)

    /// (key, sender, body, velocity): the broadcast every wave portal of the scene hears.
    static inline engine::Event<const std::string&, ObjectTransferPort*, engine::GameObject*, engine::Vector2>
        m_trigger;

    /// Seconds of the portal image's fade before the body appears.
    static constexpr float FADE_IN_TIME = 1.0f;
    /// Seconds from the body's arrival to the image fading out.
    static constexpr float SHOW_TIME = 0.5f;
    /// Seconds from the fade-out to the next wave.
    static constexpr float WAVE_DELAY = 1.0f;
    /// Delay of the body's growth after it is placed.
    static constexpr float GROW_DELAY = 0.1f;

    /// The key this port answers to (another port sends it).
    std::string m_privateKey = "PRIVATE_KEY";
    /// The key this port sends (the paired port answers to it).
    std::string m_publicKey = "PUBLIC_KEY";
    /// Where a body comes out.
    engine::Ref<engine::Transform> m_showPoint;
    /// With `m_showPoint`, the direction a body comes out in.
    engine::Ref<engine::Transform> m_startShowPoint;
    /// The zone a body must be clear of before the port takes it again.
    engine::Ref<engine::BoxCollider2D> m_safeZone;
    /// Has received a body.
    bool m_opened = false;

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
    void OnReceive(const std::string& key, ObjectTransferPort* sender, engine::GameObject* body,
                   engine::Vector2 velocity);
    engine::Routine IHandOver(engine::Ref<engine::GameObject> body, engine::Ref<ObjectTransferPort> sender,
                              engine::Vector2 velocity);

    std::vector<engine::Ref<engine::GameObject>> m_ignoreObj;
    std::vector<engine::Ref<engine::GameObject>> m_growingObj;
};

}  // namespace game
