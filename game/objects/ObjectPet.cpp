/*
 * Eases the pet after the player in LateUpdate. Start finds the player, takes its height as the
 * first target height and lets Init set skin, animation and magnet zone from MainModel; with no
 * player found, none of this happens. Later heights arrive through a camera event, not from the
 * player's own y, and the end of a revive flight sets the same field.
 */
#include "game/objects/ObjectPet.h"

#include <limits>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/MainModel.h"
#include "game/objects/ObjectAnimation.h"

namespace game {

void ObjectPet::Fields(engine::FieldVisitor& v) {
    v.Field("m_spine", m_spine);
    v.Field("m_magnet", m_magnet);
    v.Field("m_smoothTime", m_smoothTime);
}

void ObjectPet::Awake() {
    GameController::updateTargetYCameraEvent.Add(this, &ObjectPet::OnUpdateTargetY);
    GameController::updateRevivalCameraEvent.Add(this, &ObjectPet::OnRevival);
}

void ObjectPet::OnDestroy() {
    GameController::updateTargetYCameraEvent.Remove(this, &ObjectPet::OnUpdateTargetY);
    GameController::updateRevivalCameraEvent.Remove(this, &ObjectPet::OnRevival);
    engine::TransformTweens::DOKill(transform());
}

void ObjectPet::Start() {
    m_baseScale = transform().localScale();
    Player* player = engine::GameObject::FindObjectOfType<Player>();
    if (!player) return;
    m_target = player;
    m_targetY = player->transform().position().y;
    Init();
}

void ObjectPet::Init() {
    std::string suffix;
    switch (MainModel::currentPetSkill) {
        case PetSkill::Heart:
            if (m_magnet) m_magnet->SetActive(false);
            suffix = "_heart";
            break;
        case PetSkill::Magnet:
            if (m_magnet) m_magnet->SetActive(true);
            suffix = "_magnet";
            break;
        case PetSkill::Default:
            if (m_magnet) m_magnet->SetActive(false);
            break;
        default:
            break;
    }
    // A skin needs a valid skeleton, so Initialize is tried first when there is none yet. If that
    // fails, the skin is skipped.
    if (engine::SkeletonAnimation* spine = m_spine.Get()) {
        if (spine->valid() || spine->Initialize()) spine->SetSkin(std::to_string(MainModel::currentPetSkin));
    }
    ObjectAnimation::Play(m_spine.Get(), "fly" + suffix, true, *this);
}

bool ObjectPet::isMagnet() const { return m_magnet && m_magnet->activeSelf(); }

float ObjectPet::TargetX(const engine::Vector3& at, const engine::Vector3& player, int facing) const {
    // The sign of the scale tells which way the pet faces, as left by the previous LateUpdate.
    // With a positive base scale, the pet at x 5 and the player at 3, f is -1. Facing 1 then holds
    // the pet at 5, while facing -1 sends it to 3.
    const float f = transform().localScale().x >= 0.0f ? 1.0f : -1.0f;
    const bool right = at.x > player.x;
    const bool left = at.x < player.x;
    const bool hold = f * static_cast<float>(facing) > 0.0f ? (f > 0 && right) || (f < 0 && left)
                                                            : (f > 0 && left) || (f < 0 && right);
    return hold ? at.x : player.x;
}

void ObjectPet::LateUpdate() {
    Player* player = m_target.Get();
    if (!player || player->isDead()) return;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 p = player->transform().position();
    const engine::Vector3 goal(TargetX(at, p, player->Direction()), m_targetY, p.z);
    transform().SetLocalScale({p.x > at.x ? m_baseScale.x : -m_baseScale.x, m_baseScale.y, 1.0f});
    const float dt = engine::Time::deltaTime;
    const float inf = std::numeric_limits<float>::infinity();
    // SmoothDamp reads and updates velocity, so it must persist between frames; each axis keeps
    // its own component.
    transform().SetPosition({engine::Mathf::SmoothDamp(at.x, goal.x, velocity.x, m_smoothTime, inf, dt),
                             engine::Mathf::SmoothDamp(at.y, goal.y, velocity.y, m_smoothTime, inf, dt),
                             engine::Mathf::SmoothDamp(at.z, goal.z, velocity.z, m_smoothTime, inf, dt)});
}

void ObjectPet::OnUpdateTargetY(float y) { m_targetY = y; }

void ObjectPet::OnRevival(engine::Vector3 savePoint) {
    engine::Ref<ObjectPet> self(this);
    engine::TransformTweens::DOMove(transform(), {savePoint.x, savePoint.y, transform().position().z}, REVIVE_TIME)
        .OnUpdate([self] {
            if (self && MainModel::levelResult) MainModel::levelResult->petPosition = self->transform().position();
        })
        .OnComplete([self, savePoint] {
            if (!self) return;
            // From here LateUpdate aims at the save point's height; with the old value it would
            // pull the pet back to where it flew before.
            self->m_targetY = savePoint.y;
            if (MainModel::levelResult) MainModel::levelResult->petPosition = {savePoint.x, savePoint.y};
        });
}

}  // namespace game
