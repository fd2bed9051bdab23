/*
 * Opens the light exit once no points are left and ends the level when the player walks into it.
 * The count comes from MainModel at Start and after a level load, and from the event on each point
 * update; all three ways end in Arm. The player's entry then runs Finish and CompleteLevel once.
 * The goal display goes through HideGoal at Awake and again when a boss is activated.
 */
#include "game/objects/ObjectHomeLight.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/objects/ObjectExitParts.h"

namespace game {

void ObjectHomeLight::Fields(engine::FieldVisitor& v) {
    v.Field("m_textStar", m_textStar);
    v.Field("m_hitBox", m_hitBox);
    v.Field("m_starIcon", m_starIcon);
    v.Field("m_ballIcon", m_ballIcon);
}

void ObjectHomeLight::Awake() {
    // Each Add here has its Remove with the same method in OnDestroy; a new subscription needs
    // both, or the hub keeps calling a destroyed exit.
    GameController::updatePointEvent.Add(this, &ObjectHomeLight::OnUpdatePoint);
    GameController::activeBossEvent.Add(this, &ObjectHomeLight::OnActiveBoss);
    GameController::levelLoadedEvent.Add(this, &ObjectHomeLight::OnLevelLoaded);
    m_stop = false;
    ObjectExitParts::HideGoal(m_starIcon, m_ballIcon, m_textStar);
}

void ObjectHomeLight::Start() { Arm(MainModel::remainPoint); }

void ObjectHomeLight::OnDestroy() {
    GameController::updatePointEvent.Remove(this, &ObjectHomeLight::OnUpdatePoint);
    GameController::activeBossEvent.Remove(this, &ObjectHomeLight::OnActiveBoss);
    GameController::levelLoadedEvent.Remove(this, &ObjectHomeLight::OnLevelLoaded);
}

void ObjectHomeLight::OnUpdatePoint(int remaining, std::optional<engine::Vector3> /*itemPos*/, int /*direction*/) {
    // The label is optional: the exit arms from the count even when no text is wired.
    if (m_textStar) m_textStar->SetText(std::to_string(remaining));
    Arm(remaining);
}

// The hub announces the count only when there is something to collect; the count itself is
// in place when the level is loaded.
void ObjectHomeLight::OnLevelLoaded() { Arm(MainModel::remainPoint); }

void ObjectHomeLight::Arm(int remaining) {
    // This only ever switches the box on. A count of 0 opens the exit; a later count of 3 would
    // leave it open.
    if (remaining <= 0 && m_hitBox) m_hitBox->SetEnabled(true);
}

void ObjectHomeLight::OnActiveBoss(engine::Component* /*avatar*/, bool /*activeItem*/) {
    ObjectExitParts::HideGoal(m_starIcon, m_ballIcon, m_textStar);
}

CompleteAction ObjectHomeLight::ActionFor(int playedMapLevel) {
    return LevelConfig::IsLevelAfter(playedMapLevel, RemoteConfig::levelShowX2Reward) ? CompleteAction::Home
                                                                                      : CompleteAction::NextLevel;
}

void ObjectHomeLight::OnTriggerEnter2D(engine::Collider2D& other) {
    // The latch keeps a second contact, such as another collider tagged as the player, from
    // completing the level twice.
    if (m_stop || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    m_stop = true;
    const CompleteAction action = ActionFor(MainModel::GetMapLevel());
    const engine::Vector3 at = transform().position();
    GameController::Finish(at, at);
    GameController::CompleteLevel(action);
}

}  // namespace game
