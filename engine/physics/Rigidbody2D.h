#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Joint;

namespace engine {

class Collider2D;
class Transform;

/// How a body moves. Dynamic: forces, gravity and collisions move it. Kinematic: it moves only
/// by its velocity (or MovePosition) and pushes dynamic bodies without being pushed. Static:
/// it does not move by itself.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
inline EnumNameTable EnumNamesOf(RigidbodyType2D) {
    static constexpr EnumName names[] = {{"Dynamic", RigidbodyType2D::Dynamic},
                                         {"Kinematic", RigidbodyType2D::Kinematic},
                                         {"Static", RigidbodyType2D::Static}};
    return {names};
}

/// How AddForce applies its vector: as a force over the next step (N) or at once as an
/// impulse (N s, a change of momentum).
enum class ForceMode2D { Force = 0, Impulse = 1 };

/// Axes a body may not move or turn along; combine with |.
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
inline EnumNameTable EnumNamesOf(RigidbodyConstraints2D) {
    static constexpr EnumName names[] = {{"None", RigidbodyConstraints2D::None},
                                         {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
                                         {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
                                         {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
                                         {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
                                         {"FreezeAll", RigidbodyConstraints2D::FreezeAll}};
    return {names, EnumNameTable::Flags};
}
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
/// True when `flags` holds every bit of `flag`.
constexpr bool HasConstraint(RigidbodyConstraints2D flags, RigidbodyConstraints2D flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// Smoothing of the drawn pose between physics steps (kept for game logic; the headless
/// engine shows the pose of the last step).
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1, Extrapolate = 2 };
inline EnumNameTable EnumNamesOf(RigidbodyInterpolation2D) {
    static constexpr EnumName names[] = {{"None", RigidbodyInterpolation2D::None},
                                         {"Interpolate", RigidbodyInterpolation2D::Interpolate},
                                         {"Extrapolate", RigidbodyInterpolation2D::Extrapolate}};
    return {names};
}

/// Whether a resting body may fall asleep (sleeping bodies cost nothing and report a velocity
/// of exactly zero).
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };
inline EnumNameTable EnumNamesOf(RigidbodySleepMode2D) {
    static constexpr EnumName names[] = {{"NeverSleep", RigidbodySleepMode2D::NeverSleep},
                                         {"StartAwake", RigidbodySleepMode2D::StartAwake},
                                         {"StartAsleep", RigidbodySleepMode2D::StartAsleep}};
    return {names};
}

/// Discrete lets fast bodies tunnel through each other; Continuous sweeps them (costs more).
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
inline EnumNameTable EnumNamesOf(CollisionDetectionMode2D) {
    static constexpr EnumName names[] = {{"Discrete", CollisionDetectionMode2D::Discrete},
                                         {"Continuous", CollisionDetectionMode2D::Continuous}};
    return {names};
}

/// A body of the 2D physics world. Colliders on its object and on child objects (down to the
/// next Rigidbody2D) move with it. The body and the Transform stay in sync both ways: the
/// physics step writes the body's pose into the Transform; a script that moves the Transform
/// moves (teleports) the body at the next step. It takes part while its object is active.
/// Angles are degrees, angular velocities degrees per second.
class Rigidbody2D final : public Component {
    ENGINE_COMPONENT(Rigidbody2D)

    ~Rigidbody2D() override;
    void Fields(FieldVisitor& v) override;

    RigidbodyType2D bodyType() const { return m_bodyType; }
    /// Switches the body type at run time. Contacts that still can exist carry on without new
    /// enter callbacks; those that cannot (a kinematic or static body against a static one) end
    /// with exit callbacks.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return m_bodyType == RigidbodyType2D::Kinematic; }

    /// Linear velocity in units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Angular velocity in degrees per second (counter-clockwise positive).
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Mass in kg (1 by default); the colliders give only the centre and spread of the mass.
    float mass() const { return m_mass; }
    void SetMass(float mass);
    /// Multiplies the world gravity for this body (1 by default).
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    /// Linear damping (0 by default).
    float drag() const { return m_linearDrag; }
    void SetDrag(float drag);
    /// Angular damping (0.05 by default).
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    /// Frozen axes.
    RigidbodyConstraints2D constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    /// Whether the body takes part in the simulation at all. Off: it neither moves nor
    /// touches (its contacts end with exit callbacks) and queries do not see its colliders.
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);
    RigidbodyInterpolation2D interpolation() const { return m_interpolation; }
    void SetInterpolation(RigidbodyInterpolation2D interpolation) { m_interpolation = interpolation; }
    RigidbodySleepMode2D sleepMode() const { return m_sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D mode);
    CollisionDetectionMode2D collisionDetectionMode() const { return m_collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    /// Friction and bounce of every attached collider.
    PhysicsMaterial2D sharedMaterial() const { return m_sharedMaterial; }
    void SetSharedMaterial(PhysicsMaterial2D material);

    /// Position of the body in the physics world (the Transform's until the body exists).
    Vector2 position() const;
    /// Teleports the body and its Transform.
    void SetPosition(Vector2 position);
    /// Rotation of the body in degrees.
    float rotation() const;
    void SetRotation(float degrees);
    /// World centre of mass.
    Vector2 worldCenterOfMass() const;

    /// Pushes the body (dynamic bodies only). Force: N over the next step; Impulse: N s at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Pushes at a world point, which also turns the body.
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    /// Turns the body (N m, or N m s for an impulse).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to `position` during the next physics step, sweeping it (so it pushes
    /// what lies in the way) rather than teleporting. Meant for kinematic bodies.
    void MovePosition(Vector2 position);
    /// Turns the body to `degrees` during the next physics step.
    void MoveRotation(float degrees);

    /// True while the body is asleep.
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    /// Puts the body to sleep (its velocity becomes zero) until something touches or moves it.
    void Sleep();
    void WakeUp();

    /// True while one of this body's colliders touches `collider`.
    bool IsTouching(const Collider2D& collider) const;
    /// True while one of this body's colliders touches a collider on a layer in the mask.
    bool IsTouchingLayers(uint32_t layerMask = 0xFFFFFFFFu) const;
    /// Points of the solid contacts of this body's colliders as of the last step, seen from
    /// this body, filtered by the other collider. Fills `results` (cleared first); returns the
    /// count.
    int GetContacts(const ContactFilter2D& filter, std::vector<ContactPoint2D>& results) const;
    /// The colliders attached to this body.
    int GetAttachedColliders(std::vector<Collider2D*>& results) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    friend class ContactDispatcher2D;
    friend class PhysicsQueries2D;

    void ApplyToBody();
    /// Puts values that are not numbers (from data or a script) back to defaults, with a log line.
    void Sanitize();
    /// False (with one log line per body) when a value handed in is not a finite number.
    bool Accepts(const char* what, float value);
    bool Accepts(const char* what, Vector2 value) { return Accepts(what, value.x) && Accepts(what, value.y); }

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_mass = 1.0f;
    float m_gravityScale = 1.0f;
    float m_linearDrag = 0.0f;
    float m_angularDrag = 0.05f;
    RigidbodyConstraints2D m_constraints = RigidbodyConstraints2D::None;
    bool m_simulated = true;
    RigidbodyInterpolation2D m_interpolation = RigidbodyInterpolation2D::None;
    RigidbodySleepMode2D m_sleepMode = RigidbodySleepMode2D::StartAwake;
    CollisionDetectionMode2D m_collisionDetection = CollisionDetectionMode2D::Discrete;
    PhysicsMaterial2D m_sharedMaterial;

    // Kept while there is no body.
    Vector2 m_velocity;
    float m_angularVelocityDeg = 0.0f;

    // Bookkeeping of the physics world; valid while m_registered.
    b2Body* m_body = nullptr;
    Transform* m_transform = nullptr;      // own Transform, kept at hand for the per-step loops
    b2Joint* m_constraintJoint = nullptr;  // holds frozen position axes
    b2Body* m_constraintAnchor = nullptr;
    std::vector<Collider2D*> m_colliders;
    bool m_registered = false;
    Vector2 m_writtenPosition;  // pose last written to (or read from) the Transform
    float m_writtenAngle = 0.0f;
    bool m_warnedNotANumber = false;
    std::optional<Vector2> m_movePosition;
    std::optional<float> m_moveRotation;
};

}  // namespace engine
