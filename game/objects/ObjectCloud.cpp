/*
 * Cycles a platform through Idle, Awake, Hide and Show and back to Idle. TriggerStay starts the
 * cycle, Fade and Show each wait and then play an animation, and the animation's callback leads on
 * to the next step. m_state decides which step may run, so contacts outside Idle have no effect.
 */
#include "game/objects/ObjectCloud.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/CharacterController2D.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectAnimation.h"

namespace game {

namespace {
constexpr float SOUND_DISTANCE = 5.0f;

void PlayAt(const char* clip, const engine::Transform& at) {
    const engine::Vector3 p = at.position();
    SoundManager::PlaySound3D(clip, SOUND_DISTANCE, false, {p.x, p.y});
}
}  // namespace

void ObjectCloud::Fields(engine::FieldVisitor& v) {
    v.Field("m_timeShow", m_timeShow);
    v.Field("m_timeHide", m_timeHide);
    v.Field("m_animation", m_animation);
}

void ObjectCloud::Start() {
    m_collider = GetComponent<engine::BoxCollider2D>();
    m_state = State::Idle;
    ObjectAnimation::Play(m_animation.Get(), "idle", true, *this);
}

void ObjectCloud::TriggerStay(engine::GameObject& other) {
    if (m_state != State::Idle) return;
    // A box counts however it moves, while a player must be falling or grounded.
    bool counts = other.tag == "object-box";
    if (other.tag == "Player") {
        // Not while the player jumps up through the cloud.
        const auto* body = other.GetComponent<CharacterController2D>();
        counts = body && (body->isFalling || body->isGrounded);
    }
    if (counts) StartCoroutine(Fade());
}

void ObjectCloud::TriggerExit(engine::GameObject& /*other*/) {}

engine::Routine ObjectCloud::Fade() {
    ObjectAnimation::Play(m_animation.Get(), "hit", true, *this);
    // Leaving Idle is what stops the next TriggerStay from starting a second Fade.
    m_state = State::Awake;
    co_await engine::WaitSeconds(m_timeShow);
    PlayAt("object-cloud-out", transform());
    // The cloud stops being solid as the "off" animation begins, not when it ends. With the
    // defaults that is 5 seconds after the contact, and the 2 seconds of m_timeHide count from the
    // end of that animation.
    if (m_collider) m_collider->SetEnabled(false);
    m_state = State::Hide;
    ObjectAnimation::Play(m_animation.Get(), "off", false, *this, [this] { OnOffComplete(); });
}

void ObjectCloud::OnOffComplete() {
    if (m_state == State::Hide) StartCoroutine(Show());
}

engine::Routine ObjectCloud::Show() {
    co_await engine::WaitSeconds(m_timeHide);
    PlayAt("object-cloud-in", transform());
    m_state = State::Show;
    ObjectAnimation::Play(m_animation.Get(), "on", false, *this, [this] { OnOnComplete(); });
}

void ObjectCloud::OnOnComplete() {
    if (m_state != State::Show) return;
    // Solid again only after the "on" animation has finished, and back in Idle last, when the
    // cloud is ready for a new contact.
    if (m_collider) m_collider->SetEnabled(true);
    ObjectAnimation::Play(m_animation.Get(), "idle", true, *this);
    m_state = State::Idle;
}

}  // namespace game
