/*
 * Hides a list of objects at load and reveals them once, when the matching key is raised.
 * OnTrigger starts either an immediate pass or a staggered coroutine, and both hand each object to
 * Appear, which plays the chosen effect. The m_actived flag is never cleared, so later raises of
 * the key have no effect.
 */
#include "game/objects/ObjectActivation.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameController.h"

namespace game {

void ObjectActivation::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_activationType", m_activationType);
    v.Field("m_childAppearance", m_childAppearance);
    v.Field("m_objects", m_objects);
    v.Field("m_ease", m_ease);
    v.Field("m_delaySpawnTime", m_delaySpawnTime);
    v.Field("m_childAppearanceTime", m_childAppearanceTime);
    v.Field("m_childJumpHeight", m_childJumpHeight);
}

void ObjectActivation::Awake() {
    // With nothing to reveal, the component does not listen for keys at all.
    if (m_objects.empty()) return;
    for (const auto& object : m_objects) {
        if (object) object->SetActive(false);
    }
    GameController::triggerEvent.Add(this, &ObjectActivation::OnTrigger);
}

void ObjectActivation::OnDestroy() { GameController::triggerEvent.Remove(this, &ObjectActivation::OnTrigger); }

void ObjectActivation::OnTrigger(const std::string& key, bool state) {
    if (key != m_key || !state || m_actived) return;
    m_actived = true;
    if (m_activationType == ActivationType::Immediate) {
        ActiveChildImmediate();
    } else {
        StartCoroutine(ActiveChild(m_delaySpawnTime));
    }
}

void ObjectActivation::ActiveChildImmediate() {
    for (const auto& object : m_objects) {
        if (object) Appear(*object);
    }
}

engine::Routine ObjectActivation::ActiveChild(float delaySpawnTime) {
    for (size_t i = 0; i < m_objects.size(); ++i) {
        engine::GameObject* object = m_objects[i].Get();
        if (!object) continue;
        Appear(*object);
        // The wait follows each object, so the first one appears at once: with a delay of 0.5 s
        // three objects start at 0, 0.5 and 1 s. Empty entries are skipped without using up a
        // delay.
        co_await engine::WaitSeconds(delaySpawnTime);
    }
}

// The reference is taken by value so that the coroutine holds its own copy across the wait. It is
// tested afterwards because the object may have been destroyed meanwhile.
engine::Routine ObjectActivation::IDelayedSpawn(engine::Ref<engine::GameObject> child) {
    co_await engine::WaitSeconds(m_childAppearanceTime);
    if (child) child->SetActive(true);
}

void ObjectActivation::Appear(engine::GameObject& child) {
    engine::Transform& t = child.transform();
    switch (m_childAppearance) {
        case ChildAppearance::ScaleUp: {
            child.SetActive(true);
            // The authored scale has to be read before it is set to zero, as it supplies the size
            // to grow to.
            const engine::Vector3 scale = t.localScale();
            t.SetLocalScale(engine::Vector3::zero());
            auto& tween =
                engine::TransformTweens::DOScale(t, engine::Vector3(scale.x, scale.y, 0.0f), m_childAppearanceTime);
            if (m_ease != engine::Ease::Unset) tween.SetEase(m_ease);
            break;
        }
        case ChildAppearance::MoveUp: {
            child.SetActive(true);
            // The jump ends where it starts, so the object hops up by m_childJumpHeight and lands
            // on its own place.
            auto& tween =
                engine::TransformTweens::DOJump(t, t.position(), m_childJumpHeight, 1, m_childAppearanceTime, false);
            // An unset ease leaves the tween's default curve in place.
            if (m_ease != engine::Ease::Unset) tween.SetEase(m_ease);
            break;
        }
        case ChildAppearance::None:
            // Without an effect the appearance time acts as a plain delay, added to any stagger:
            // with 1 s here and 0.5 s between objects, they show at 1, 1.5 and 2 s.
            StartCoroutine(IDelayedSpawn(engine::Ref<engine::GameObject>(child)));
            break;
    }
}

}  // namespace game
