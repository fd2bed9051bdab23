/*
 * Keeps the player's aim target current. Trigger contacts start a search, at most one per physics
 * step, which looks for the nearest live damageable object ahead and accepts it if its skeleton is
 * active and no ground is in the way. Update tests the held target each frame and drops it when it
 * no longer qualifies. Setting and dropping write m_target and tell the player together, so the
 * two agree.
 */
#include "game/core/PlayerTarget.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/BulletObstacles.h"
#include "game/core/ObjectBase.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"

namespace game {

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// The collider may sit on a child of the object it belongs to, so the search goes up through the
// parents.
ObjectBase* Damageable(const engine::Collider2D& collider) { return collider.GetComponentInParent<ObjectBase>(); }

engine::Vector2 CenterOf(const ObjectBase& object) {
    const engine::Transform* center = object.center.Get();
    return Flat(center ? center->position() : object.transform().position());
}

// These two overloads let the templates below walk both kinds of list: the Refs of the ordered
// buffer and the plain pointers of the unordered query.
const engine::Collider2D* ColliderIn(const engine::Ref<engine::Collider2D>& slot) { return slot.Get(); }
const engine::Collider2D* ColliderIn(const engine::Collider2D* collider) { return collider; }

template <class Colliders>
bool AnyDamageable(const Colliders& colliders) {
    for (const auto& each : colliders) {
        if (const engine::Collider2D* c = ColliderIn(each); c && Damageable(*c)) return true;
    }
    return false;
}

// The nearest live damageable object in front of the player, and whether another object lies
// exactly as near (the earlier of the two in the list wins then).
struct Nearest {
    ObjectBase* object = nullptr;
    bool tied = false;
};

template <class Colliders>
Nearest NearestAhead(const Player& owner, const Colliders& colliders, float startDistance) {
    const engine::Vector2 from = Flat(owner.transform().position());
    const float facing = static_cast<float>(owner.Direction());
    float best = startDistance;
    Nearest nearest;
    for (const auto& each : colliders) {
        const engine::Collider2D* c = ColliderIn(each);
        ObjectBase* object = c ? Damageable(*c) : nullptr;
        if (!object || object->isDead()) continue;
        const engine::Vector2 at = Flat(object->transform().position());
        // The sign of the product tells front from back. Facing -1, an object 3 units to the left
        // gives -3 * -1 = 3 and is kept; one straight above gives 0 and is kept too.
        if ((at.x - from.x) * facing < 0.0f) continue;
        const float distance = (at - from).magnitude();
        if (distance < best) {
            best = distance;
            // A strictly nearer object makes any earlier tie meaningless, so the tie mark is reset
            // with it.
            nearest = {object, false};
        } else if (distance == best && nearest.object && object != nearest.object) {
            nearest.tied = true;
        }
    }
    return nearest;
}

}  // namespace

void PlayerTarget::Fields(engine::FieldVisitor& v) {
    v.Field("player", player);
    v.Field("m_groundLayer", m_groundLayer);
    v.Field("m_checkLayer", m_checkLayer);
}

void PlayerTarget::Awake() {
    if (!player) player = GetComponentInParent<Player>();
}

void PlayerTarget::Start() {
    // This radius serves both the search and the range test in Update. Without a circle collider
    // it stays 0.
    if (const auto* circle = GetComponent<engine::CircleCollider2D>()) m_radius = circle->radius();
}

void PlayerTarget::Drop() {
    m_target.Reset();
    if (Player* owner = player.Get()) owner->UpdateTarget(nullptr);
}

void PlayerTarget::Update() {
    Player* owner = player.Get();
    if (!owner) return;
    if (owner->isDead()) {
        Drop();
        return;
    }
    const ObjectBase* target = m_target.Get();
    if (!target) {
        // A Ref to a destroyed object gives null but still holds its id. That separates a lost
        // target, which the player must be told about, from having had none; Drop resets the id,
        // so this happens once.
        if (m_target.id() != engine::ObjectId{}) Drop();  // destroyed since the last frame
        return;
    }
    const engine::Vector2 at = Flat(target->transform().position());
    const float ahead = (at.x - transform().position().x) * static_cast<float>(owner->Direction());
    const float distance = (at - Flat(owner->transform().position())).magnitude();
    // The target is lost when the player turns away from it, when it dies, or when it leaves the
    // radius.
    if (ahead < 0.0f || target->isDead() || distance > m_radius) Drop();
}

void PlayerTarget::OnTriggerStay2D(engine::Collider2D&) {
    // Exact comparison is sound here because m_lastSearch is a copy of fixedTime, not a computed
    // value.
    if (m_lastSearch == engine::Time::fixedTime) return;
    m_lastSearch = engine::Time::fixedTime;
    CheckMonster();
}

void PlayerTarget::OnTriggerExit2D(engine::Collider2D& other) {
    const ObjectBase* target = m_target.Get();
    // Only a collider on the target's own object counts. If one on a child leaves, the target is
    // kept until the tests in Update reject it.
    if (target && &other.transform() == &target->transform()) Drop();
}

bool PlayerTarget::IsMonster(std::span<const engine::Ref<engine::Collider2D>> colliders) {
    return AnyDamageable(colliders);
}

ObjectBase* PlayerTarget::GetObjectMonsterNear(std::span<const engine::Ref<engine::Collider2D>> colliders) const {
    const Player* owner = player.Get();
    return owner ? NearestAhead(*owner, colliders, M_MAX_DISTANCE).object : nullptr;
}

void PlayerTarget::CheckMonster() {
    const engine::Vector2 at = Flat(transform().position());
    const auto mask = static_cast<uint32_t>(m_checkLayer);
    // Which object is nearest does not depend on the order in which the query lists what it
    // finds, unless two lie exactly as near or the buffer fills up: only then is the query asked
    // again, in its order, into the buffer.
    const std::span<engine::Collider2D* const> found =
        engine::Physics2D::OverlapCircleUnordered(at, m_radius, LL_MAX_SIZE, mask);
    m_count = static_cast<int>(found.size());
    if (m_count <= 0 || !AnyDamageable(found)) return;
    Player* owner = player.Get();
    Nearest nearest = owner ? NearestAhead(*owner, found, M_MAX_DISTANCE) : Nearest{};
    ObjectBase* candidate = nearest.object;
    // A full result may have left colliders out, and which ones depends on the query's order, so a
    // count of LL_MAX_SIZE is handled like a tie.
    if (nearest.tied || m_count >= LL_MAX_SIZE) {
        m_count = engine::Physics2D::OverlapCircleNonAlloc(at, m_radius, m_arrayCollider2D, mask);
        const std::span<const engine::Ref<engine::Collider2D>> ordered(m_arrayCollider2D.data(),
                                                                       static_cast<size_t>(m_count));
        if (m_count <= 0 || !IsMonster(ordered)) return;
        candidate = GetObjectMonsterNear(ordered);
    }
    // Leaving early for the current target spares the raycast and a repeated UpdateTarget. The
    // owner test also matters to LineOfSight, which uses the player without checking it.
    if (!candidate || candidate->isDead() || candidate == m_target.Get() || !owner) return;
    const engine::SkeletonAnimation* skeleton = candidate->spine.Get();
    // Candidates without a skeleton pass; only one whose skeleton object is inactive is refused.
    if (skeleton && !skeleton->gameObject().activeInHierarchy()) return;
    if (!owner->isAnim() || !LineOfSight(*candidate)) return;
    m_target = engine::Ref<ObjectBase>(candidate);
    owner->UpdateTarget(candidate);
}

// Ground blocks the view. The hidden tiles of an open secret area let it through, unless other
// ground lies on the same ray.
bool PlayerTarget::LineOfSight(const ObjectBase& candidate) const {
    const Player* owner = player.Get();
    const engine::Vector2 d = Flat(candidate.transform().position()) - Flat(owner->transform().position());
    const engine::Vector2 origin = Flat(owner->GetGunHead(d));
    // The ray starts at the gun head and runs parallel to the line between the two objects'
    // positions. Its length is the distance from the gun head to the candidate's centre, so ground
    // beyond that does not block.
    const float length = (CenterOf(candidate) - origin).magnitude();
    const auto mask = static_cast<uint32_t>(m_groundLayer);
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, d.normalized(), length, mask);
    if (!hit) return true;
    const engine::Collider2D* first = hit.collider.Get();
    if (!first || !BulletObstacles::IsOpenHiddenTile(*first)) return false;
    // The first hit was an open hidden tile, so everything else on the ray is looked at as well. A
    // single collider without the hidden tag is enough to block the view.
    for (const engine::RaycastHit2D& each : engine::Physics2D::RaycastAll(origin, d.normalized(), length, mask)) {
        const engine::Collider2D* other = each.collider.Get();
        if (other && !other->CompareTag(GameConstant::TAG_GROUND_HIDDEN)) return false;
    }
    return true;
}

}  // namespace game
