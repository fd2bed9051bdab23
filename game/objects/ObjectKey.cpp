/*
 * Takes a key through its life: lying in the level, picked up, held, flying to a door, destroyed.
 * The flags m_stop, m_held and m_active are set in that order and are not cleared after Start. All
 * started keys share the static list s_keys and one static handler, which picks the key that
 * answers an activation.
 */
#include "game/objects/ObjectKey.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "game/core/GameController.h"
#include "game/core/GamePlayScene.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectPulse.h"

namespace game {

void ObjectKey::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_effect", m_effect);
}

// The scale is read before Start begins the pulse, so PickUp can put back the true size whatever
// moment the pulse is stopped at.
void ObjectKey::Awake() { m_baseScale = transform().localScale(); }

void ObjectKey::Start() {
    m_stop = false;
    m_active = false;
    m_held = false;
    s_keys.emplace_back(this);
    // One handler for all keys, so that one activation reaches one key.
    GameController::keyActiveEvent.Remove(&ObjectKey::OnKeyActive);
    // Removing before adding keeps one registration. With three keys registered separately, one
    // activation would run the search three times and could use up three held keys of the same
    // name.
    GameController::keyActiveEvent.Add(&ObjectKey::OnKeyActive);
    ObjectPulse::Start(transform(), m_baseScale);
}

void ObjectKey::OnDestroy() {
    engine::TransformTweens::DOKill(transform());
    // Dead references are dropped along with this key, so the list becomes empty, and the handler
    // is removed, when the last key goes.
    std::erase_if(s_keys, [this](const engine::Ref<ObjectKey>& k) { return !k || k.Get() == this; });
    if (s_keys.empty()) GameController::keyActiveEvent.Remove(&ObjectKey::OnKeyActive);
}

void ObjectKey::ResetStatics() { s_keys.clear(); }

void ObjectKey::OnKeyActive(const std::string& key, engine::Vector2 position) {
    // The search walks a copy, so a key that starts or is destroyed during OnActive cannot disturb
    // the loop.
    const std::vector<engine::Ref<ObjectKey>> keys = s_keys;
    for (const auto& candidate : keys) {
        ObjectKey* k = candidate.Get();
        if (k && k->m_key == key && k->m_held && !k->m_active) {
            k->OnActive(key, position);
            return;
        }
    }
}

void ObjectKey::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_stop || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    PickUp();
}

void ObjectKey::PickUp() {
    SoundManager::PlaySound3D("collect-item", 5.0f, false, transform().position());
    engine::TransformTweens::DOKill(transform());
    transform().SetLocalScale(m_baseScale);
    m_stop = true;
    gameObject().SetActive(false);
    engine::GameObject* effect = m_effect.Get();
    if (!effect) {
        Held();
        return;
    }
    // The key's own object has just been switched off, and a child of an inactive object does not
    // run. The effect therefore moves to the key's parent before it is switched on.
    effect->transform().SetParent(transform().parent(), false);
    effect->transform().SetPosition(transform().position());
    effect->SetActive(true);
    auto* spine = effect->GetComponentInChildren<engine::SkeletonAnimation>(true);
    // Without a playing track the completion callback would not come and the key would never count
    // as held, so it is held at once.
    if (!spine || !(spine->valid() || spine->Initialize()) || !spine->state()->GetCurrent(0)) {
        engine::Log::Warning("ObjectKey: the pick-up effect of " + name() + " has no animation");
        Held();
        return;
    }
    spine->state()->complete.AddCallback(this, std::function<void(engine::TrackEntry&)>([this](engine::TrackEntry&) {
                                             // A looping track completes again on each round; the
                                             // check counts the key once.
                                             if (!m_held) Held();
                                         }));
}

void ObjectKey::Held() {
    m_held = true;
    GameController::PickupKey(m_key);
    if (m_effect) engine::Destroy(m_effect.Get());
}

void ObjectKey::OnActive(const std::string& key, engine::Vector2 position) {
    if (key != m_key || m_active || !m_held) return;
    m_active = true;
    GameController::RemoveKey(m_key);
    // Without a HUD anchor the flight starts from where the key was picked up.
    if (engine::Transform* anchor = GamePlayScene::keyTarget.Get()) {
        transform().SetPosition(anchor->position());
        transform().SetRotationZ(anchor->rotationZ());
    }
    // The object is shown only after it has been placed. m_stop is still set, so touching the
    // player in flight does not pick the key up again.
    gameObject().SetActive(true);
    engine::Ref<ObjectKey> self(this);
    engine::TransformTweens::DOMove(transform(), engine::Vector3(position.x, position.y, 0.0f), FLY_TIME)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (!self) return;
            // The trigger is raised on arrival, FLY_TIME after the activation, and before the
            // object that holds the name is destroyed.
            GameController::DoTrigger(self->m_key, true);
            engine::Destroy(&self->gameObject());
        });
}

}  // namespace game
