/*
 * Carries a coin from its drop to its collection. Trigger and solid contacts meet in Contact: a
 * magnet becomes the flight target, the player or a magnet pet collects at once, and a landing
 * starts DelayRemoveRb, which drops the body and may send the coin to the player. MoveAsync
 * follows m_target frame by frame. Collection goes through DoTrigger, where m_stop makes it happen
 * once. Subclasses change expiry, settling and body handling through the virtual methods.
 */
#include "game/enemies/CoinMonster.h"

#include <algorithm>
#include <string>

#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/PlayerCharacter.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectCoin.h"
#include "game/objects/ObjectPet.h"

namespace game {

void CoinMonster::Fields(engine::FieldVisitor& v) {
    v.Field("m_effect", m_effect);
    v.Field("m_text", m_text);
    v.Field("m_quantity", m_quantity);
}

void CoinMonster::Awake() {
    // Subscribed until destruction rather than while enabled, so a hidden coin still receives the
    // event that shows it again.
    GameController::activeCoinEvent.Add(this, &CoinMonster::OnActive);
    m_stop = false;
    m_isMagnet = false;
}

void CoinMonster::Start() {
    // What shows the coin is its child; the root's sprite only carries the collider's size.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetColor({0, 0, 0, 0});
    if (!Expires()) return;
    m_expiryArmed = true;
    m_expiry = StartCoroutine(IExpire());
}

// Hiding a coin stops its sequences; showing it again resumes its expiry and its flight.
void CoinMonster::OnEnable() {
    // m_expiryArmed is set in Start, so an enable before that starts no countdown. m_lifeLeft is
    // kept while hidden: a coin hidden with 2 seconds left still has 2 when it returns.
    if (m_expiryArmed && !m_expiry.IsRunning()) m_expiry = StartCoroutine(IExpire());
    if (m_flying && !m_flight.IsRunning()) m_flight = StartCoroutine(MoveAsync(), m_asyncCancaller.Token());
}

void CoinMonster::OnDestroy() {
    GameController::activeCoinEvent.Remove(this, &CoinMonster::OnActive);
    engine::TransformTweens::DOKill(transform());
    m_asyncCancaller.Cancel();
}

// Only the time the coin is shown counts toward its end.
engine::Routine CoinMonster::IExpire() {
    while (m_lifeLeft > 0.0f) {
        co_await engine::NextFrame();
        m_lifeLeft -= engine::Time::deltaTime;
    }
    engine::Destroy(&gameObject());
}

void CoinMonster::OnActive(bool active) { gameObject().SetActive(active); }

void CoinMonster::OnReadyPlay() {
    m_stop = false;
    m_isMagnet = false;
}

void CoinMonster::OnTriggerEnter2D(engine::Collider2D& other) { Contact(other.gameObject(), false); }

void CoinMonster::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (engine::Collider2D* other = collision.collider()) Contact(other->gameObject(), true);
}

bool CoinMonster::SettlesOn(const std::string& tag) const {
    return tag == GameConstant::TAG_GROUND || tag == GameConstant::TAG_WOOD;
}

// `solid` is true for collisions and false for triggers; only a solid contact can count as a
// landing. A collected coin ignores further contacts.
void CoinMonster::Contact(engine::GameObject& other, bool solid) {
    if (m_stop) return;
    if (other.CompareTag(GameConstant::TAG_MAGNET)) {
        // The first target wins: a second magnet, or a magnet met while flying to the player,
        // changes nothing.
        if (m_target) return;
        m_target = other.transform();
        m_isPlayer = false;
        StartFlight();
        if (!KeepsBodyOnMagnet()) StartCoroutine(IRemoveRbHaveMagnet());
    } else if (other.CompareTag(GameConstant::TAG_PLAYER)) {
        DoTrigger();
    } else if (other.CompareTag(GameConstant::TAG_PET)) {
        const ObjectPet* pet = other.GetComponent<ObjectPet>();
        if (pet && pet->isMagnet()) DoTrigger();
    } else if (solid && SettlesOn(other.tag) && !m_settling) {
        // A bouncing coin touches the ground repeatedly; the flag keeps later contacts from
        // starting a second wait.
        m_settling = true;
        StartCoroutine(DelayRemoveRb());
    }
}

void CoinMonster::StartFlight() {
    if (m_flying) return;
    // The flag stays true when hiding the coin stops the routine, because the reset at the end of
    // MoveAsync is not reached; that is how OnEnable knows to resume the flight.
    m_flying = true;
    m_flight = StartCoroutine(MoveAsync(), m_asyncCancaller.Token());
}

engine::Routine CoinMonster::MoveAsync() {
    while (m_target && !m_stop) {
        const engine::Vector3 aim = FlightAim();
        const engine::Vector3 at = transform().position();
        // Each frame covers a fixed share of the distance left, so the coin slows as it nears.
        // With a share of 0.1, a gap of 10 would shrink to 9, then 8.1.
        transform().SetPosition(at + (aim - at) * FLIGHT_PULL);
        if (m_isPlayer && TouchesTarget()) {
            DoTrigger();
            break;
        }
        co_await engine::NextFrame();
    }
    m_flying = false;
}

// A coin flying to the player aims at his body: a point PLAYER_AIM_HEIGHT above his position,
// kept inside his collider, so the coin reaches him whatever the height of his body.
engine::Vector3 CoinMonster::FlightAim() const {
    // Needs a live m_target; MoveAsync checks it before each step.
    engine::Vector3 aim = m_target->position();
    if (!m_isPlayer) return aim;
    aim.y += PLAYER_AIM_HEIGHT;
    if (const auto* body = m_target->GetComponent<engine::Collider2D>()) {
        const engine::Bounds2D bounds = body->bounds();
        // With a collider reaching from y 0 to 1.2, an aim at 1.5 is lowered to 1.2.
        aim.y = std::clamp(aim.y, bounds.min().y, bounds.max().y);
    }
    return aim;
}

// Contacts come only from bodies the physics steps, and a player at rest sleeps: the coin
// flying to him checks for the touch itself.
bool CoinMonster::TouchesTarget() const {
    const auto* mine = GetComponent<engine::BoxCollider2D>();
    const auto* body = m_target->GetComponent<engine::Collider2D>();
    if (!body || !body->isActiveAndEnabled()) return false;
    // The coin has no body any more: its box is placed from its transform, not from physics.
    const engine::Vector2 at = transform().TransformPoint(mine ? mine->offset() : engine::Vector2{});
    // Bounds2D takes a centre and half extents: a 2 by 1 box gives 1 by 0.5. Without a box the
    // coin counts as a point at its position.
    const engine::Vector2 half = mine ? mine->size() * 0.5f : engine::Vector2{};
    return engine::Bounds2D{at, half}.Intersects(body->bounds());
}

void CoinMonster::EndFlightBody() {
    // As a trigger the box no longer blocks anything but can still report contacts, so the coin
    // stays collectable.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetIsTrigger(true);
    if (auto* body = GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
    const int item = engine::Layers::NameToLayer(LAYER_ITEM);
    // A negative index means the layer does not exist, and the coin then keeps its present one.
    if (item >= 0) gameObject().layer = item;
}

engine::Routine CoinMonster::IRemoveRbHaveMagnet() {
    if (m_isMagnet) co_return;
    m_isMagnet = true;
    co_await engine::WaitSeconds(MAGNET_BODY_DELAY);
    // The landing may have removed the body during the wait, so it is looked up again.
    if (GetComponent<engine::Rigidbody2D>()) EndFlightBody();
}

engine::Routine CoinMonster::DelayRemoveRb() {
    for (;;) {
        const engine::Rigidbody2D* body = GetComponent<engine::Rigidbody2D>();
        // Only a vertical speed of exactly zero counts as rest; a coin still bouncing waits
        // another frame.
        if (body && body->velocity().y == 0.0f) break;
        co_await engine::NextFrame();
    }
    m_stop = false;
    EndFlightBody();
    // Without auto fire or a current player the coin stays where it landed, to be touched or drawn
    // by a magnet.
    if (!MainModel::IsAutoFire() || !MainModel::currentPlayer) co_return;
    // A flight already under way to a magnet turns to the player, since MoveAsync reads m_target
    // anew each frame and StartFlight then starts no second one.
    m_target = MainModel::currentPlayer->transform();
    m_isPlayer = true;
    StartFlight();
}

void CoinMonster::DoTrigger() {
    if (m_stop) return;
    SoundManager::PlaySound("collect-coin");
    // Set before the coin is counted, so another contact, or the flight's own touch check, cannot
    // add m_quantity twice.
    m_stop = true;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    // The burst and the label take their place from this transform, so both come before the object
    // is destroyed.
    PlayEffect();
    ShowLabel();
    GameController::UpdateCoin(m_quantity);
    engine::Destroy(&gameObject());
}

void CoinMonster::PlayEffect() { ObjectCoin::PlayPickupBurst(m_effect.Get(), transform()); }

void CoinMonster::ShowLabel() { ObjectCoin::RiseLabel(m_text.Get(), m_quantity, transform()); }

}  // namespace game
