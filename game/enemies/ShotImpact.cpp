/*
 * Gives shots shared helpers for classifying what they hit and for ending themselves. Of sorts a
 * collision by the tag of the other object. HideSkeleton, SwitchOff and IExplode are separate
 * steps: IExplode neither hides the shot nor disables its collider, so a caller that wants those
 * effects has to ask for them.
 */
#include "game/enemies/ShotImpact.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

bool ShotImpact::IsTerrain(const std::string& tag) {
    return tag == GameConstant::TAG_GROUND || tag == GameConstant::TAG_WALL || tag == GameConstant::TAG_OBJECT_BOX;
}

ShotImpact::Hit ShotImpact::Of(const engine::Collision2D& collision) {
    const engine::Collider2D* other = collision.collider();
    // A collision without a collider counts as nothing hit.
    if (!other) return Hit::Nothing;
    const std::string& tag = other->gameObject().tag;
    if (tag == GameConstant::TAG_PLAYER) return Hit::Player;
    return IsTerrain(tag) ? Hit::Terrain : Hit::Nothing;
}

void ShotImpact::HideSkeleton(engine::SkeletonAnimation* skeleton, bool mesh) {
    if (!skeleton) return;
    if (mesh) skeleton->SetMeshVisible(false);
    // The renderer is looked up on the skeleton's own object and may be absent.
    if (auto* picture = skeleton->GetComponent<engine::Renderer>()) picture->SetEnabled(false);
}

void ShotImpact::SwitchOff(engine::Collider2D* collider) {
    if (!collider) return;
    collider->SetIsTrigger(true);
    collider->SetEnabled(false);
}

engine::Routine ShotImpact::IExplode(engine::Behaviour& shot, engine::GameObject* explosion, double seconds,
                                     const char* sound, float hearing) {
    if (sound) SoundManager::PlaySound3D(sound, hearing, false, shot.transform().position());
    if (explosion) explosion->SetActive(true);
    // The shot's object has to stay alive through the wait, because this coroutine still uses the
    // reference to it afterwards.
    co_await engine::WaitSeconds(seconds);
    engine::Destroy(&shot.gameObject());
}

}  // namespace game
