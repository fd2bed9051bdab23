/*
 * Keeps a platform's riders parented to it by a mark-and-sweep over its contacts on each physics
 * step. Catch clears the marks in m_objects, marks or adds the bodies found resting on top, then
 * gives the unmarked ones their former parent back. The map, keyed by instance id, carries the
 * riders from one step to the next.
 */
#include "game/objects/PlatformCatcher.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

namespace {
// A body rests on top when the contact normal seen from the catcher points within about
// 11.5 degrees of straight down.
constexpr float RESTING_DOT = 0.98f;
}  // namespace

void PlatformCatcher::Fields(engine::FieldVisitor& v) {
    v.Field("m_useLayerMask", m_useLayerMask);
    v.Field("m_layerMask", m_layerMask);
}

void PlatformCatcher::Awake() { m_rigidbody = GetComponent<engine::Rigidbody2D>(); }

void PlatformCatcher::FixedUpdate() {
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) Catch(*body);
}

void PlatformCatcher::Catch(engine::Rigidbody2D& body) {
    for (auto it = m_objects.begin(); it != m_objects.end();) {
        // A rider destroyed since the last step has no transform left to hand back, so its entry
        // is simply dropped.
        if (!it->second.rigidbody) {
            it = m_objects.erase(it);
        } else {
            it->second.marked = false;
            ++it;
        }
    }

    engine::ContactFilter2D filter;
    filter.useLayerMask = m_useLayerMask;
    filter.layerMask = static_cast<uint32_t>(m_layerMask);
    std::vector<engine::ContactPoint2D> contacts;
    body.GetContacts(filter, contacts);
    for (const engine::ContactPoint2D& contact : contacts) {
        engine::Rigidbody2D* other = contact.rigidbody.Get();
        engine::Collider2D* collider = contact.collider.Get();
        if (!other || !collider || other == &body || other->bodyType() == engine::RigidbodyType2D::Static) continue;
        if (!body.IsTouching(*collider)) continue;
        // For unit vectors the dot product is the cosine of the angle between them: a normal
        // tilted 10 degrees gives 0.985 and counts as resting, one tilted 15 degrees gives 0.966
        // and does not.
        if (engine::Vector2::Dot(contact.normal, {0.0f, -1.0f}) <= RESTING_DOT) continue;
        const int id = other->GetInstanceID();
        auto found = m_objects.find(id);
        // Further contacts of a known rider only renew its mark; storing it again would record the
        // platform as its former parent.
        if (found != m_objects.end()) {
            found->second.marked = true;
            continue;
        }
        engine::Transform& rider = other->transform();
        // The current parent must be stored before SetParent replaces it, because the release
        // below restores it.
        m_objects[id] = CatchObject{id, other, rider.parent(), true};
        rider.SetParent(&transform(), true);
        other->SendMessage("UpdatePhysicSimulation", {}, false);
    }

    for (auto it = m_objects.begin(); it != m_objects.end();) {
        if (it->second.marked) {
            ++it;
            continue;
        }
        if (engine::Rigidbody2D* rider = it->second.rigidbody.Get()) {
            rider->transform().SetParent(it->second.parent.Get(), true);
            rider->SendMessage("ResetPhysicSimulation", {}, false);
        }
        it = m_objects.erase(it);
    }
}

}  // namespace game
