/*
 * Runs the door exit from approach to win. Area reports and point updates both lead to TryOpen,
 * which opens the door at most once; Open starts the animation and, in parallel, the delay before
 * the entry trigger works. Touching that trigger ends the wheel sound and hands two walk points to
 * GameController::DoorWin. The wheel's sound object is held here and must be destroyed here.
 */
#include "game/objects/ObjectHome.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectExitParts.h"

namespace game {

void ObjectHome::Fields(engine::FieldVisitor& v) {
    v.Field("m_textStar", m_textStar);
    v.Field("m_hitBox", m_hitBox);
    v.Field("m_finishPoint", m_finishPoint);
    v.Field("m_startFinishPont", m_startFinishPont);
    v.Field("m_starIcon", m_starIcon);
    v.Field("m_ballIcon", m_ballIcon);
    v.Field("m_spine", m_spine);
}

void ObjectHome::Awake() {
    GameController::updatePointEvent.Add(this, &ObjectHome::OnUpdatePoint);
    GameController::activeBossEvent.Add(this, &ObjectHome::OnActiveBoss);
    areaEvent.Add(this, &ObjectHome::OnArea);
    if (m_hitBox) m_hitBox->SetEnabled(false);
    m_stop = false;
    m_area = false;
    m_opened = false;
    ObjectExitParts::HideGoal(m_starIcon, m_ballIcon, m_textStar);
}

void ObjectHome::OnDestroy() {
    GameController::updatePointEvent.Remove(this, &ObjectHome::OnUpdatePoint);
    GameController::activeBossEvent.Remove(this, &ObjectHome::OnActiveBoss);
    areaEvent.Remove(this, &ObjectHome::OnArea);
    // The wheel sound may still be running if nobody entered the door.
    if (m_soundWheel) engine::Destroy(m_soundWheel.Get());
}

void ObjectHome::OnUpdatePoint(int remaining, std::optional<engine::Vector3> /*itemPos*/, int /*direction*/) {
    if (m_textStar) m_textStar->SetText(std::to_string(remaining));
    // Tries again for a player already waiting in the area of a boss level when the last point
    // goes.
    if (remaining <= 0) TryOpen();
}

void ObjectHome::OnActiveBoss(engine::Component* /*avatar*/, bool /*activeItem*/) {
    ObjectExitParts::HideGoal(m_starIcon, m_ballIcon, m_textStar);
}

void ObjectHome::OnArea(bool status) {
    m_area = status;
    TryOpen();
}

void ObjectHome::TryOpen() {
    if (!m_area || m_opened) return;
    const LevelConfig* config = LevelConfig::instance.Get();
    // In a boss level, 2 remaining points keep the door shut and 0 let it open. Without a config
    // the level is treated as an ordinary one.
    if (config && config->IsBossLevel(MainModel::mapLevel) && MainModel::remainPoint > 0) return;
    Open();
}

void ObjectHome::Open() {
    SoundManager::PlaySound3D("home_open", 10.0f, false, transform().position());
    m_opened = true;
    ObjectAnimation::Play(m_spine.Get(), "open", false, *this, [this] {
        // The entry trigger can come on before this clip ends. If the player has entered by then,
        // m_stop keeps the wheel sound from starting after OnTriggerEnter2D has already dealt with
        // it.
        if (!m_stop && !m_soundWheel) {
            m_soundWheel = SoundManager::PlaySound3D("home-wheel", 10.0f, true, transform().position());
        }
        ObjectAnimation::Play(m_spine.Get(), "open2", true, *this);
    });
    StartCoroutine(IEnableHitBox());
}

engine::Routine ObjectHome::IEnableHitBox() {
    co_await engine::WaitSeconds(HIT_BOX_DELAY);
    if (m_hitBox) m_hitBox->SetEnabled(true);
}

void ObjectHome::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_stop || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    if (m_soundWheel) engine::Destroy(m_soundWheel.Get());
    m_soundWheel.Reset();
    // Lets the win be handed over only once, however often the trigger is touched.
    m_stop = true;
    GameController::DoorWin(ObjectExitParts::PointOf(m_startFinishPont, transform()),
                            ObjectExitParts::PointOf(m_finishPoint, transform()));
}

}  // namespace game
