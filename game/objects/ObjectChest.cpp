/*
 * Runs a chest from landing to loot. The first contact with ground fixes it in place, and Dead
 * opens it once, starting both the "open" animation and ILoot. For a skin chest ILoot ends early:
 * the animation's callback shows the skin, and the chest stays until a player touches it.
 * Otherwise ILoot releases the loot and destroys the chest after a delay. The flags m_isTrigger,
 * m_opened and m_taken make landing, opening and taking happen once each.
 */
#include "game/objects/ObjectChest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectAnimation.h"

namespace game {

namespace {
constexpr float DIRECTION_EPSILON = 1e-5f;
}  // namespace

void ObjectChest::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("m_typeChest", m_typeChest);
    v.Field("m_skin", m_skin);
    v.Field("m_quantity", m_quantity);
    v.Field("m_pieceCoin", m_pieceCoin);
    v.Field("m_health", m_health);
    v.Field("timeDelay", timeDelay);
    v.Field("m_rigidbody2D", m_rigidbody2D);
    v.Field("m_boxCollider", m_boxCollider);
    v.Field("m_coinTemplate", m_coinTemplate);
    v.Field("m_objectSkin", m_objectSkin);
    v.Field("m_objectShard", m_objectShard);
    v.Field("m_audioOpen", m_audioOpen);
}

void ObjectChest::Awake() {
    // Set before the base's Awake, so that it already finds this chest's values.
    health = m_health;
    useImpactSound = true;
    ObjectBase::Awake();
}

void ObjectChest::OnDestroy() {
    ObjectBase::OnDestroy();
    engine::TransformTweens::DOKill(transform());
}

void ObjectChest::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (m_isTrigger || !other) return;
    if (!other->CompareTag(GameConstant::TAG_GROUND) && !other->CompareTag(GameConstant::TAG_WOOD) &&
        !other->CompareTag(GameConstant::TAG_ELEVATOR)) {
        return;
    }
    // Once landed, the chest can neither be pushed nor block anyone, and later contacts are
    // ignored.
    m_isTrigger = true;
    if (m_rigidbody2D) m_rigidbody2D->SetBodyType(engine::RigidbodyType2D::Static);
    if (m_boxCollider) m_boxCollider->SetIsTrigger(true);
}

engine::Routine ObjectChest::IHurt() { co_await engine::NextFrame(); }

void ObjectChest::Dead() {
    // Further hits on an open chest must not replay the sound or release the loot twice.
    if (m_opened) return;
    SoundManager::PlaySound3D(m_audioOpen, 10.0f, false, transform().position());
    m_opened = true;
    ObjectAnimation::Play(spine.Get(), "open", false, *this, [this] {
        if (m_typeChest == TypeChest::Skin) StartCoroutine(IShowSkin());
    });
    if (m_boxCollider) m_boxCollider->SetEnabled(false);
    StartCoroutine(ILoot());
}

engine::Routine ObjectChest::ILoot() {
    // With the default timeDelay a shard chest throws its shards 0.9 + 0.2 = 1.1 seconds after the
    // death and is destroyed at 3.6 seconds.
    co_await engine::WaitSeconds(OPEN_DELAY);
    if (m_typeChest == TypeChest::Skin) co_return;
    co_await engine::WaitSeconds(timeDelay);
    if (m_typeChest == TypeChest::Shard) {
        ThrowShards();
    } else {
        // The coin fountain comes with the coin drops of the monsters, which are not in the tree yet.
        engine::Log::Warning("ObjectChest: " + name() + " has no coin fountain for " + std::to_string(m_quantity) +
                             " coins");
    }
    co_await engine::WaitSeconds(END_DELAY);
    engine::Destroy(&gameObject());
}

// Keeps shards from appearing below the chest's position: v = (0.3, -0.4) gives the offset (0.3,
// 0.4).
engine::Vector2 ObjectChest::ShardOffset(engine::Vector2 v) { return {v.x, std::abs(v.y)}; }

engine::Vector2 ObjectChest::ShardForce(engine::Vector2 v) {
    // The length of v does not matter, only its direction: (0.3, 0.4) has length 0.5 and gives
    // (18, 24), a push of 30. The threshold avoids dividing by a length near zero.
    return v.magnitude() > DIRECTION_EPSILON ? v.normalized() * SHARD_FORCE : engine::Vector2(0, 0);
}

void ObjectChest::ThrowShards() {
    const engine::GameObject* shard = m_objectShard.Get();
    if (!shard) return;
    for (int i = 0; i < m_quantity; ++i) {
        // Shards are put under the chest's parent, not the chest, so they are not destroyed along
        // with it.
        engine::GameObject* thrown = engine::Instantiate(*shard, transform().parent(), false);
        if (!thrown) continue;
        const engine::Vector2 v = engine::Random::insideUnitCircle();
        const engine::Vector2 at = engine::Vector2(transform().position()) + ShardOffset(v);
        thrown->transform().SetPosition(at);
        // Activated only once placed, which also covers a template that is kept inactive.
        thrown->SetActive(true);
        if (auto* body = thrown->GetComponent<engine::Rigidbody2D>()) {
            body->SetPosition(at);
            body->AddForce(ShardForce(v));
        }
        // The shard pick-up collects itself after this time unless the player takes it first.
        thrown->SendMessage("SetTime", SHARD_TIME, false);
    }
}

engine::Routine ObjectChest::IShowSkin() {
    engine::GameObject* display = m_objectSkin.Get();
    if (!display) co_return;
    // Read before the scale is zeroed, as it is the size the tween grows back to.
    const engine::Vector3 scale = display->transform().localScale();
    display->SetActive(true);
    display->transform().SetLocalScale(engine::Vector3::zero());
    co_await engine::NextFrame();
    // The display may have been destroyed during the frame's wait, so the reference is checked
    // again and used from here on instead of the raw pointer.
    if (!m_objectSkin) co_return;
    if (auto* look = m_objectSkin->GetComponentInChildren<engine::SkeletonAnimation>()) {
        // Skins are looked up by their number as text, so skin 1 is "1".
        if (look->valid() || look->Initialize()) look->SetSkin(std::to_string(m_skin));
    }
    engine::TransformTweens::DOScale(m_objectSkin->transform(), scale, SKIN_SHOW_TIME);
}

void ObjectChest::OnTriggerEnter2D(engine::Collider2D& other) {
    // m_taken covers a second contact that arrives before the destruction takes effect. Dead has
    // switched m_boxCollider off by now, so the contact comes through another collider.
    if (m_typeChest != TypeChest::Skin || !m_opened || m_taken || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    m_taken = true;
    GrantSkin(m_skin);
    engine::Destroy(&gameObject());
}

void ObjectChest::GrantSkin(int skin) {
    const auto& owned = MainModel::unlockSkins;
    // The price passed is 0; a skin already owned skips the purchase and is only selected.
    if (std::find(owned.begin(), owned.end(), skin) == owned.end()) MainController::BuyCoinSkin(0, skin, false);
    MainController::SelectSkin(skin);
}

}  // namespace game
