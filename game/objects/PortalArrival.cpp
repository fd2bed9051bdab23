/*
 * Holds the steps the portals share for moving a body: the travel test, the exit direction, the
 * arrival and the upkeep of body lists. Arrive starts work that goes on after it returns: its
 * tween grows the body and reports the end through onGrown. The update callback therefore captures
 * its data by value and tests its references again each time it runs.
 */
#include "game/objects/PortalArrival.h"

#include <algorithm>
#include <memory>

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/objects/ObjectBox.h"

namespace game {

bool PortalArrival::HasComponentNamed(const engine::GameObject& body, std::string_view type) {
    for (const engine::Component* c : body.GetAllComponents()) {
        if (c->TypeName() == type) return true;
    }
    return false;
}

bool PortalArrival::CanTravel(const engine::GameObject& body) {
    // The tag selects which component to look for, and a body that has the tag without the
    // component may not travel.
    if (body.tag == "Player") return body.GetComponent<Player>() != nullptr;
    if (body.tag == "object-box") return body.GetComponent<ObjectBox>() != nullptr;
    // The follower monster lives in a higher layer: it is known by its component's name.
    if (body.tag == GameConstant::TAG_MONSTER_MOVE_GROUND) return HasComponentNamed(body, "ObjectMonsterFollow");
    return false;
}

engine::Vector2 PortalArrival::ExitDirection(const engine::Transform* start, const engine::Transform* show) {
    if (!show || !start) return engine::Vector2::zero();
    const engine::Vector3 d = show->position() - start->position();
    // Depth is dropped, so only the offset in the plane counts: (3, 4, 7) has length 5 here and
    // gives the direction (0.6, 0.8).
    const engine::Vector2 flat(d.x, d.y);
    const float length = flat.magnitude();
    return length <= 1e-5f ? engine::Vector2::zero() : flat / length;
}

void PortalArrival::Arrive(engine::GameObject& body, engine::Vector3 at, engine::Vector2 direction,
                           engine::Vector2 velocity, float delay, std::function<void()> onGrown) {
    engine::Transform& t = body.transform();
    // The scale at this moment becomes the goal of the growth, so it must be read before the
    // zeroing below, and the body should have its full size when Arrive is called.
    const engine::Vector3 scale = t.localScale();
    t.SetPosition(at);
    if (auto* rigidbody = body.GetComponent<engine::Rigidbody2D>()) {
        rigidbody->SetPosition({at.x, at.y});
        rigidbody->SetVelocity(velocity);
    }
    t.SetLocalScale(engine::Vector3::zero());

    // The body is pushed out beside the exit point by its growing half-width.
    engine::Ref<engine::GameObject> bodyRef(body);
    engine::Ref<engine::Collider2D> colliderRef(body.GetComponent<engine::Collider2D>());
    // Remembers, from one update to the next, how much of the push has already been applied.
    auto lastOffset = std::make_shared<float>(0.0f);
    auto& grow = engine::TransformTweens::DOScale(t, scale, GROW_TIME);
    grow.SetDelay(delay);
    grow.OnUpdate([bodyRef, colliderRef, lastOffset, direction] {
        // The body or its collider may be destroyed during the delay or the growth.
        if (!bodyRef || !colliderRef) return;
        const float offset = colliderRef->bounds().extents.x * direction.x;
        engine::Transform& bt = bodyRef->transform();
        engine::Vector3 p = bt.position();
        // Only the change since the last update is added, so the body's own movement in between is
        // kept. With direction.x at 1 and half-widths of 0.2 and then 0.5, it is pushed by 0.2 and
        // then by 0.3.
        p.x += offset - *lastOffset;
        *lastOffset = offset;
        bt.SetPosition(p);
        if (auto* rigidbody = bodyRef->GetComponent<engine::Rigidbody2D>()) rigidbody->SetPosition({p.x, p.y});
    });
    grow.OnComplete(std::move(onGrown));
}

bool PortalArrival::InZone(const engine::GameObject& body, const engine::BoxCollider2D* zone) {
    const auto* collider = body.GetComponent<engine::Collider2D>();
    // A missing zone or a body without a collider counts as outside.
    return zone && collider && collider->bounds().Intersects(zone->bounds());
}

bool PortalArrival::Contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject& body) {
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &body; });
}

void PortalArrival::Remove(std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject& body) {
    std::erase_if(list, [&](const auto& ref) { return !ref || ref.Get() == &body; });
}

}  // namespace game
