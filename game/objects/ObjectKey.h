#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace game {

/// A door key lying in the level. Touching it hides it and plays its pick-up effect; the key is
/// held (GameController::PickupKey) once the effect's animation completes. When a held key is
/// used, it flies from the HUD's key anchor to the door and raises its key on the trigger bus.
///
/// One use takes one key: every activation of the hub is answered by the first held key of
/// that name that is not already flying, never by a key still lying in the level.
class ObjectKey final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectKey)

    /// Seconds of the flight to the door.
    static constexpr float FLY_TIME = 0.5f;

    /// The key's name (picked up, used by the door of the same name).
    std::string m_key;
    /// The pick-up effect, with a skeleton.
    engine::Ref<engine::GameObject> m_effect;
    /// Picked up.
    bool m_stop = false;
    /// Sent to a door.
    bool m_active = false;
    /// Counted as held (the pick-up effect has finished).
    bool m_held = false;
    engine::Vector3 m_baseScale = engine::Vector3::one();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// Forgets the keys of the level, as at start-up.
    static void ResetStatics();

    /// Sends this key to `position` when it is held, named `key` and not flying yet.
    void OnActive(const std::string& key, engine::Vector2 position);

private:
    void PickUp();
    void Held();
    /// The hub's key activation, handed to the first key that can answer it.
    static void OnKeyActive(const std::string& key, engine::Vector2 position);
    static inline std::vector<engine::Ref<ObjectKey>> s_keys;
};

}  // namespace game
