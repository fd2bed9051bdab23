/*
 * Floats a damage number away from the player and then destroys its object. Awake finds the
 * transform to move away from, Start sets the text's sorting order, and Init writes the text and
 * starts the tween. Init reads the transform stored by Awake, so it has to run after it.
 */
#include "game/core/DamageEffect.h"

#include <cmath>
#include <string>

#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/core/Player.h"
#include "game/frame/MainModel.h"

namespace game {

namespace {

constexpr float MIN_DISTANCE = 0.00001f;

}  // namespace

void DamageEffect::Fields(engine::FieldVisitor& v) { v.Field("m_textDamage", m_textDamage); }

// The player the number drifts away from: the rider in the motorbike mode.
void DamageEffect::Awake() {
    // In this mode a missing rider leaves m_player unset; there is no fall back to searching for a
    // Player.
    if (MainModel::IsMoto()) {
        if (PlayerCharacter* rider = MainModel::currentRider.Get()) m_player = rider->transform();
        return;
    }
    if (Player* player = engine::GameObject::FindObjectOfType<Player>()) m_player = player->transform();
}

void DamageEffect::Start() {
    if (engine::TextMesh* text = m_textDamage.Get()) text->SetSortingOrder(SORTING_ORDER);
}

void DamageEffect::Init(int damage, engine::Transform& parent) {
    if (engine::TextMesh* text = m_textDamage.Get()) text->SetText("-" + std::to_string(damage));
    float direction = 0.0f;
    if (const engine::Transform* player = m_player.Get()) {
        const engine::Vector3 away = parent.position() - player->position();
        const float distance = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
        // Skips the division when both positions nearly coincide, which leaves the direction at 0.
        if (distance > MIN_DISTANCE) {
            const float x = away.x / distance;
            direction = x > 0.0f ? 1.0f : x < 0.0f ? -1.0f : 0.0f;
        }
    }
    // A direction of 0 drifts left, like -1. With the parent at x 5 and the player at x 2, the
    // number moves 0.5 to 2.5 units right.
    const float side = engine::Random::Range(0.5f, 2.5f) * (direction > 0.0f ? 1.0f : -1.0f);
    const float up = engine::Random::Range(0.5f, 1.0f);
    const engine::Vector3 target = transform().position() + engine::Vector3(side, up, 0.0f);
    engine::Ref<engine::GameObject> self(gameObject());
    engine::TransformTweens::DOMove(transform(), target, MOVE_SECONDS).SetDelay(WAIT_SECONDS).OnComplete([self] {
        engine::Destroy(self.Get());
    });
}

}  // namespace game
