#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace game {

/// A lever whose arm swings on a hinge. When the arm enters the end zone of the other state,
/// the lever flips; only the master lever (the one the player touched last) plays its sound
/// and raises its keys, and the followers of its sync group copy its arm.
class ObjectSwitch final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSwitch)

    /// The master's arm pose each frame: local position, local rotation angles, sync key, state.
    static inline engine::Event<engine::Vector3, engine::Vector3, const std::string&, bool> s_syncTransformEvent;
    /// The lever the player touched last.
    static inline engine::Event<engine::GameObject*> s_masterEvent;

    /// The keys it raises, in order.
    std::vector<std::string> m_keys;
    /// Its sync group.
    std::string m_syncKey = "SYNC-KEY-1";
    /// Swaps the on and off end zones.
    bool m_invert = false;
    /// The arm, carrying a hinge joint with angle limits.
    engine::Ref<engine::GameObject> m_switchJoin;
    /// A drawn part that copies the arm's angle.
    engine::Ref<engine::GameObject> m_switchIcon;
    bool m_on = false;
    bool m_master = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnMaster(engine::GameObject* other);
    void OnSyncTransform(engine::Vector3 position, engine::Vector3 rotation, const std::string& key, bool state);
    /// Puts the arm into its start pose and sets its hinge limits (an editor operation).
    void InitDirection();

private:
    void Raise();
    float ArmAngle() const;
};

}  // namespace game
