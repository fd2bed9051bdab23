/*
 * Drops a mace on its chain when the player enters the zone, and lifts it again. One cycle runs
 * from IWarning to Drop, OnLanded, IWaitEnd and OnBackAtRest, each step starting the next through
 * a wait or a tween callback. m_stop is true only while the mace rests with no cycle running, and
 * m_shake tells whether the player is in the zone. A single tween, played forward and backward,
 * serves all the drops.
 */
#include "game/objects/ObjectMace.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectAnimation.h"

namespace game {

void ObjectMace::Fields(engine::FieldVisitor& v) {
    v.Field("m_timeWaitStart", m_timeWaitStart);
    v.Field("m_timeMove", m_timeMove);
    v.Field("m_timeWaitEnd", m_timeWaitEnd);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_body", m_body);
    v.Field("m_line", m_line);
    v.Field("m_layer", m_layer);
    v.Field("m_spine", m_spine);
}

void ObjectMace::Start() {
    // The zone's width doubles as the range of the mace's sounds.
    if (const auto* zone = GetComponent<engine::BoxCollider2D>()) m_range = zone->bounds().size().x;
    if (engine::Transform* head = m_body.Get()) {
        const engine::Vector3 p = head->position();
        m_startPos = {p.x, p.y};
        const engine::Vector3 up = head->up();
        // The landing point is measured once, from the rest pose against the head's up direction:
        // a head at (2, 6) pointing up over ground at height 1 lands at (2, 1). Ground that moves
        // later is not noticed.
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
            m_startPos, {-up.x, -up.y}, engine::Physics2D::INFINITE_DISTANCE, static_cast<uint32_t>(m_layer));
        if (hit) m_endPos = hit.point;
    }
    m_stop = true;
    StartCoroutine(IIdleNextFrame());
}

void ObjectMace::OnDestroy() {
    if (m_tween) m_tween->Kill();
    StopChainSound();
}

engine::Routine ObjectMace::IIdleNextFrame() {
    co_await engine::WaitFrames(1);
    ObjectAnimation::Play(m_spine.Get(), "idle", true, *this);
}

void ObjectMace::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Player") return;
    m_shake = true;
    // Entering during a cycle only sets m_shake; a second coroutine would run against the first.
    if (m_stop) StartCoroutine(IWarning());
}

void ObjectMace::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag == "Player") m_shake = false;
}

engine::Routine ObjectMace::IWarning() {
    // Cleared before the first wait, so leaving and re-entering during the warning does not start
    // another cycle.
    m_stop = false;
    ObjectAnimation::Play(m_spine.Get(), "rung", true, *this);
    co_await engine::WaitSeconds(m_timeWaitStart);
    ObjectAnimation::Play(m_spine.Get(), "idle", true, *this);
    Drop();
    StartChainSound();
}

void ObjectMace::Drop() {
    // After the first drop the same tween is replayed, with its callbacks still attached.
    if (m_tween) {
        m_tween->PlayForward();
        return;
    }
    engine::Transform* head = m_body.Get();
    if (!head) return;
    engine::Ref<ObjectMace> self(this);
    auto& tween = engine::TransformTweens::DOMove(*head, {m_endPos.x, m_endPos.y, 0.0f}, m_timeMove);
    // Auto-kill has to be off, because m_tween is used again after the tween completes. The ease
    // makes the fall start slowly and end fast; played backward, the rise starts fast and slows
    // near the top.
    tween.SetEase(engine::Ease::InQuint).SetAutoKill(false);
    tween.OnUpdate([self] {
        if (self) self->UpdateLine();
    });
    tween.OnComplete([self] {
        if (self) self->OnLanded();
    });
    tween.OnRewind([self] {
        if (self) self->OnBackAtRest();
    });
    m_tween = &tween;
}

void ObjectMace::UpdateLine() {
    engine::SpriteRenderer* line = m_line.Get();
    engine::Transform* head = m_body.Get();
    if (!line || !head) return;
    const engine::Vector3 p = head->position();
    const float distance = (engine::Vector2{p.x, p.y} - m_startPos).magnitude();
    // With the rest point at height 6 and the head at 2, the distance is 4, the length 5 and the
    // centre 4. The chain covers 6.5 to 1.5, half a unit past both ends.
    line->SetSize({line->size().x, distance + 1.0f});
    // The chain hangs from the rest point down to the head.
    line->transform().SetPosition({m_startPos.x, (m_startPos.y + p.y) * 0.5f, line->transform().position().z});
}

void ObjectMace::OnLanded() {
    // The camera shakes only if the player is still in the zone at the landing.
    if (m_shake) GameController::ShakeCamera();
    StopChainSound();
    if (engine::Transform* head = m_body.Get()) {
        const engine::Vector3 p = head->position();
        SoundManager::PlaySound3D("object-mace", m_range, false, {p.x, p.y});
    }
    StartCoroutine(IWaitEnd());
}

engine::Routine ObjectMace::IWaitEnd() {
    co_await engine::WaitSeconds(m_timeWaitEnd);
    if (!m_tween) co_return;
    StartChainSound();
    m_tween->PlayBackwards();
}

void ObjectMace::OnBackAtRest() {
    StopChainSound();
    // If the player has stayed, the next warning follows directly and m_stop remains false.
    // Otherwise the mace comes to rest and waits for a new entry.
    if (m_shake) {
        StartCoroutine(IWarning());
    } else {
        m_stop = true;
    }
}

void ObjectMace::StartChainSound() {
    // One looping sound at a time: a second would overwrite the only reference through which the
    // first can be stopped.
    if (m_sound) return;
    const engine::Vector3 p = transform().position();
    m_sound = SoundManager::PlaySound3D("object-door-switch", m_range, true, {p.x, p.y});
}

void ObjectMace::StopChainSound() {
    // The sound loops, so it lasts until its object is destroyed. The reference is then cleared so
    // that the next start is not blocked.
    if (engine::GameObject* sound = m_sound.Get()) engine::Destroy(sound);
    m_sound.Reset();
}

}  // namespace game
