/*
 * Runs a door that bullets wear down. A hit reaches BreakAt, which finds the door above the
 * collider and calls Broken; that lowers the health, plays a sound, shows the bar for a while,
 * resizes it and starts the matching animation. The front bar jumps to the new width and the
 * trailing bar follows later. At zero health the collider goes off at once, but the object stays
 * until its "pha" animation completes.
 */
#include "game/objects/ObjectDoorHealth.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BulletObstacles.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectAnimation.h"

namespace game {

namespace {
constexpr float TRAIL_DELAY = 0.3f;
constexpr float TRAIL_TIME = 0.2f;
}  // namespace

void ObjectDoorHealth::Fields(engine::FieldVisitor& v) {
    v.Field("_health", _health);
    v.Field("_healthProgress", _healthProgress);
    v.Field("_healthBlack", _healthBlack);
    v.Field("_spine", _spine);
    v.Field("_collider", _collider);
    v.Field("m_audio", m_audio);
}

// Every door hands over the same static function, which works out the door from the collider it is
// given.
void ObjectDoorHealth::Awake() { BulletObstacles::SetBreakDoor(&ObjectDoorHealth::BreakAt); }

void ObjectDoorHealth::Start() {
    _isBroken = false;
    _curHealth = _health;
    UpdateHealthProgress();
}

void ObjectDoorHealth::OnDestroy() {
    if (_healthBlack) engine::Tweens::Kill(*_healthBlack);
}

void ObjectDoorHealth::Broken(int damage) {
    if (_isBroken) return;
    _curHealth -= damage;
    const engine::Vector2 at = transform().position();
    if (_curHealth <= 0) {
        SoundManager::PlaySound3D(m_audio, 5.0f, false, at);
        _curHealth = 0;
        _isBroken = true;
    } else {
        SoundManager::PlaySound3D("weapon_impact_success", 5.0f, false, at);
    }
    // Restarting the timer keeps the bar up for the full SHOW_BAR_TIME after the latest hit.
    StopCoroutine(_hpTimer);
    _hpTimer = StartCoroutine(IHideHp());
    UpdateHealthProgress();
    // Last, because a door without its drawing completes "pha" at once and switches itself off.
    const std::string reaction = _isBroken ? "pha" : "hit";
    ObjectAnimation::Play(_spine.Get(), reaction, false, *this, [this, reaction] { OnAnimationComplete(reaction); });
}

bool ObjectDoorHealth::BreakAt(engine::Collider2D& collider, int damage) {
    ObjectDoorHealth* door = collider.GetComponentInParent<ObjectDoorHealth>();
    if (!door) return false;
    door->Broken(damage);
    return true;
}

void ObjectDoorHealth::UpdateHealthProgress() {
    // The width is the share of health left: 70 of 100 gives 70 * 0.78125 / 100 = 0.546875. A door
    // set up with no health gets an empty bar instead of a division by zero.
    const float width =
        _health > 0 ? static_cast<float>(_curHealth) * MAX_WIDTH_PROGRESS / static_cast<float>(_health) : 0.0f;
    engine::SpriteRenderer* front = _healthProgress.Get();
    // Read before the resize, because the trail starts from the width the front bar had until now.
    const engine::Vector2 old = front ? front->size() : engine::Vector2(MAX_WIDTH_PROGRESS, 0.1f);
    if (front) {
        front->SetSize({width, old.y});
        // A zero size would draw the sprite's own size: an empty bar is switched off instead.
        front->SetEnabled(width > 0.0f);
    }
    if (_isBroken) Dead();
    engine::SpriteRenderer* back = _healthBlack.Get();
    if (!back) return;
    // A new hit replaces the running trail, so only one tween sets the width of the back bar.
    engine::Tweens::Kill(*back);
    engine::Ref<engine::SpriteRenderer> trail(back);
    engine::Ref<ObjectDoorHealth> self(this);
    // The trail waits 0.3 seconds and shrinks for 0.2, so it ends after half a second, well before
    // the bar's own 1.5 seconds are over.
    engine::Tweens::Virtual(old.x, width, TRAIL_TIME,
                            [trail, height = old.y](float w) {
                                if (!trail) return;
                                trail->SetSize({w, height});
                                trail->SetEnabled(w > 0.0f);
                            })
        .SetDelay(TRAIL_DELAY)
        .SetTarget(*back)
        .OnComplete([self] {
            // For a broken door the bar goes as soon as the trail has run out, and the timer is
            // stopped as it has nothing left to hide.
            if (!self || !self->_isBroken) return;
            self->StopCoroutine(self->_hpTimer);
            self->ShowBar(false);
        });
}

engine::Routine ObjectDoorHealth::IHideHp() {
    ShowBar(true);
    co_await engine::WaitSeconds(SHOW_BAR_TIME);
    ShowBar(false);
}

void ObjectDoorHealth::ShowBar(bool show) {
    if (!_healthProgress) return;
    if (engine::Transform* bar = _healthProgress->transform().parent()) bar->gameObject().SetActive(show);
}

void ObjectDoorHealth::Dead() {
    if (_collider) _collider->SetEnabled(false);
}

// A hit reaction hands back to the looping idle, while the breaking one ends by switching the
// whole door off.
void ObjectDoorHealth::OnAnimationComplete(const std::string& name) {
    if (name == "hit") {
        ObjectAnimation::Play(_spine.Get(), "dong_idle", true, *this);
    } else if (name == "pha") {
        gameObject().SetActive(false);
    }
}

}  // namespace game
