/*
 * Runs the keyed exit as a chain of events. A player with the key and no points left is locked and
 * sent to the stop point; playerInHomeEvent then starts his door pose, after which the key is
 * handed to GameController::ActiveKey. A trigger event with the same key opens the cage, and the
 * end of the door's animation raises the win. m_trigger and m_state let the taking-in and the
 * opening each happen once.
 */
#include "game/objects/ObjectHome2.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectExitParts.h"

namespace game {

void ObjectHome2::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_skin", m_skin);
    v.Field("m_startFinishPont", m_startFinishPont);
    v.Field("m_door", m_door);
    v.Field("m_skinSpine", m_skinSpine);
}

void ObjectHome2::Awake() {
    m_state = false;
    m_trigger = false;
    m_animWin.clear();
    GameController::triggerEvent.Add(this, &ObjectHome2::OnTrigger);
    GameController::updatePointEvent.Add(this, &ObjectHome2::OnUpdatePoint);
    GameController::levelLoadedEvent.Add(this, &ObjectHome2::OnLevelLoaded);
    GameController::playerInHomeEvent.Add(this, &ObjectHome2::OnPlayerInHome);
}

void ObjectHome2::Start() {
    ObjectAnimation::Play(m_door.Get(), "idle", false, *this);
    if (engine::SkeletonAnimation* captive = m_skinSpine.Get()) {
        // The skin can be set only on a skeleton that is ready, so it is initialized first if
        // needed.
        if (captive->valid() || captive->Initialize()) captive->SetSkin(std::to_string(m_skin));
    }
    // Reads the points directly, in case the level-loaded event was raised before this object
    // subscribed.
    OnLevelLoaded();
}

void ObjectHome2::OnDestroy() {
    GameController::triggerEvent.Remove(this, &ObjectHome2::OnTrigger);
    GameController::updatePointEvent.Remove(this, &ObjectHome2::OnUpdatePoint);
    GameController::levelLoadedEvent.Remove(this, &ObjectHome2::OnLevelLoaded);
    GameController::playerInHomeEvent.Remove(this, &ObjectHome2::OnPlayerInHome);
}

void ObjectHome2::OnUpdatePoint(int remaining, std::optional<engine::Vector3> /*itemPos*/, int /*direction*/) {
    if (remaining <= 0) m_complete = true;
}

void ObjectHome2::OnLevelLoaded() {
    if (MainModel::remainPoint <= 0) m_complete = true;
}

void ObjectHome2::OnTriggerStay2D(engine::Collider2D& other) {
    // Tested on every stay contact, so a key or last point gained while standing here still
    // counts.
    if (m_trigger || !m_complete || !MainModel::HasKey(m_key) || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    Player* player = other.GetComponent<Player>();
    if (!player) return;
    // Stopped, the player's walk-in ends at the cage, which hands it the same point twice.
    player->Lock();
    player->Stop();
    // Kept for the captive, who plays it later in OpenCage.
    m_animWin = player->animWin;
    m_trigger = true;
    const engine::Vector2 at = ObjectExitParts::PointOf(m_startFinishPont, transform());
    GameController::DoorWin(at, at);
}

void ObjectHome2::OnPlayerInHome(Player* player) {
    // The event is shared, so an exit that has not taken the player in ignores it.
    if (!m_trigger || !player) return;
    // OpenDoor starts the pose and returns its length, which becomes the wait before the handover.
    StartCoroutine(IHandOverKey(player->OpenDoor()));
}

engine::Routine ObjectHome2::IHandOverKey(float pose) {
    co_await engine::WaitSeconds(pose);
    const engine::Vector2 at = ObjectExitParts::PointOf(m_startFinishPont, transform());
    // The target lies above the stop point: a point at y = 2 gives 3.5.
    GameController::ActiveKey(m_key, {at.x, at.y + KEY_HEIGHT});
}

void ObjectHome2::OnTrigger(const std::string& key, bool state) {
    // Reacts only to its own key being switched on; switching it off never closes the cage again.
    if (key != m_key || !state || m_state) return;
    m_state = true;
    OpenCage();
}

void ObjectHome2::OpenCage() {
    SoundManager::PlaySound3D("object-door-switch", 10.0f, false, transform().position());
    // The win waits for the end of "dead", so the cage is seen open first. An empty m_animWin
    // leaves the captive's animation unchanged.
    ObjectAnimation::Play(m_door.Get(), "dead", false, *this, [this] {
        ObjectAnimation::Play(m_door.Get(), "dead_idle", false, *this);
        if (!m_animWin.empty()) ObjectAnimation::Play(m_skinSpine.Get(), m_animWin, false, *this);
        GameController::PlayerWin();
    });
}

}  // namespace game
