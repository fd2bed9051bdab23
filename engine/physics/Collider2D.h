#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/ContactPoint2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

/// Base of the 2D colliders: a shape on the object, solid or a trigger. A collider belongs to
/// the nearest Rigidbody2D on its object or a parent and moves with it; without one it is
/// static (it still follows its Transform when a script moves it). A collider takes part while
/// it is enabled and its object is active; switching it off, deactivating or destroying its
/// object ends its contacts, with exit callbacks (see Physics2D for the contact rules).
///
/// Shapes follow the Transform: position, rotation and scale (a negative scale mirrors).
class Collider2D : public Component {
public:
    ~Collider2D() override;

    void Fields(FieldVisitor& v) override;

    /// A trigger reports overlaps (OnTrigger...) and never pushes; a solid collider collides.
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    /// Shift of the shape from the object's origin, in the object's local units.
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    /// Lets an effector on the same object (platform, point, area, buoyancy) act through this
    /// collider.
    bool usedByEffector() const { return m_usedByEffector; }
    void SetUsedByEffector(bool used);

    /// The Rigidbody2D this collider moves with, or nullptr when it is static.
    Rigidbody2D* attachedRigidbody() const { return m_attached; }
    /// World box around the shape as the physics world has it. A collider that does not take
    /// part (disabled, inactive, degenerate) has zero extents at its offset position.
    Bounds2D bounds() const;
    /// Number of Box2D shapes simulated for this collider (0 while it does not take part or
    /// its geometry is degenerate, for example a zero size).
    int shapeCount() const { return static_cast<int>(m_fixtures.size()); }

    /// True while this collider touches `other` (a solid contact or a trigger overlap).
    bool IsTouching(const Collider2D& other) const;
    /// True while this collider touches any collider whose object is on a layer in the mask.
    bool IsTouchingLayers(uint32_t layerMask = 0xFFFFFFFFu) const;
    /// True when the world point is inside the shape.
    bool OverlapPoint(Vector2 point) const;
    /// Colliders whose shapes overlap this one now (whatever the collision matrix says), as
    /// far as the filter lets them through. Fills `results` (cleared first); returns the count.
    int OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const;
    /// Colliders touching this one in the last physics step, filtered. Fills `results`
    /// (cleared first); returns the count.
    int GetContacts(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const;
    /// Points of the solid contacts of this collider, seen from this collider. Fills `results`
    /// (cleared first); returns the count.
    int GetContacts(std::vector<ContactPoint2D>& results) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Describes the shape in the collider's local space, offset included.
    virtual void BuildShapes(std::vector<ColliderShape2D>& out) const = 0;
    /// Call after changing anything BuildShapes reads; the world's shapes follow (in place
    /// where Box2D allows, so contacts carry on).
    void ShapeChanged();

    bool m_isTrigger = false;
    Vector2 m_offset;
    bool m_usedByEffector = false;

private:
    friend class PhysicsWorld2D;
    /// The trigger or effector flag changed: the world makes the shapes anew.
    void FlagsChanged();

    friend class ContactDispatcher2D;
    friend class PhysicsQueries2D;
    friend class Rigidbody2D;

    // Bookkeeping of the physics world; valid while m_registered.
    std::vector<b2Fixture*> m_fixtures;
    Transform* m_transform = nullptr;  // own Transform, kept at hand for the per-step loops
    b2Body* m_ownBody = nullptr;       // static body of a collider without a Rigidbody2D
    Rigidbody2D* m_attached = nullptr;
    bool m_registered = false;
    int m_filterLayer = 0;              // layer the fixtures were last filtered with
    std::array<float, 6> m_relative{};  // collider-local -> body-local affine the shapes were built with
    int m_pairCount = 0;                // contact pairs in the dispatcher that involve this collider
    // A component of the object that gets contact callbacks, with the hooks its class
    // overrides (ContactDispatcher2D's hook bits): the others would do nothing.
    struct Receiver {
        ObjectId id;
        uint8_t hooks = 0;
    };
    uint64_t m_receiverStep = ~0ull;       // step the receiver list was gathered in
    std::vector<ObjectId> m_componentIds;  // the object's components when m_receivers was made
    uint64_t m_receiversRevision = ~0ull;  // the object's subtree revision when they were last
                                           // found the same
    std::vector<Receiver> m_receivers;     // components of the object that get contact callbacks
    uint64_t m_targetStructure = ~0ull;    // tree revision m_attached was last confirmed at
    uint64_t m_targetBodies = ~0ull;       // body revision of the same check
    bool m_triggerStayReceiver = false;    // some receiver overrides OnTriggerStay2D
    bool m_collisionStayReceiver = false;  // some receiver overrides OnCollisionStay2D
};

}  // namespace engine
