/*
 * Runs a cutscene as a state machine that goes from None through Begin and BeginFinish to Finish.
 * A player entering the zone or a matching key starts it; BeginCutscene locks the controls and
 * asks CutSceneController for a transition. Each next-action event then takes the step that fits
 * the state: play the timeline, let it run on after the closing transition, or destroy the scene.
 * A skip, a missing timeline or one that runs out early is led into the same closing steps, so the
 * controls are given back.
 */
#include "game/core/ObjectActions.h"

#include <algorithm>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/anim/TimelineTrack.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void ObjectActions::Fields(engine::FieldVisitor& v) {
    v.Field("triggerKey", triggerKey);
    v.Field("transitionDuration", transitionDuration);
    v.Field("activeBeginTransition", activeBeginTransition);
    v.Field("activeFinishTransition", activeFinishTransition);
    v.Field("stopMusic", stopMusic);
    v.Field("cutsceneObject", cutsceneObject);
    v.Field("resetList", resetList);
}

void ObjectActions::Awake() {
    Messages("OnBeginFinish", &ObjectActions::OnBeginFinish);
    Messages("OnFinish", &ObjectActions::OnFinish);
}

void ObjectActions::Start() {
    if (auto* director = GetComponent<engine::PlayableDirector>()) m_playable = *director;
    GameController::triggerEvent.Add(this, &ObjectActions::OnTrigger);
    CutSceneController::nextActionEvent.Add(this, &ObjectActions::OnNextAction);
    CutSceneController::pauseEvent.Add(this, &ObjectActions::OnPause);
    CutSceneController::activeGroupEvent.Add(this, &ObjectActions::OnActiveGroup);
    CutSceneController::beginFinishEvent.Add(this, &ObjectActions::OnBeginFinish);
    CutSceneController::updateSpeedEvent.Add(this, &ObjectActions::OnUpdateSpeed);
    CutSceneController::skipCutsceneEvent.Add(this, &ObjectActions::OnSkip);
    m_subscribed = true;
}

// An object destroyed before its Start has added no listeners, so there is nothing to remove.
void ObjectActions::OnDestroy() {
    if (!m_subscribed) return;
    GameController::triggerEvent.Remove(this, &ObjectActions::OnTrigger);
    CutSceneController::nextActionEvent.Remove(this, &ObjectActions::OnNextAction);
    CutSceneController::pauseEvent.Remove(this, &ObjectActions::OnPause);
    CutSceneController::activeGroupEvent.Remove(this, &ObjectActions::OnActiveGroup);
    CutSceneController::beginFinishEvent.Remove(this, &ObjectActions::OnBeginFinish);
    CutSceneController::updateSpeedEvent.Remove(this, &ObjectActions::OnUpdateSpeed);
    CutSceneController::skipCutsceneEvent.Remove(this, &ObjectActions::OnSkip);
}

engine::PlayableDirector* ObjectActions::playable() const { return m_playable.Get(); }

// ---- Starting --------------------------------------------------------------------------------

bool ObjectActions::HiddenOnFirstLevel() {
    return MainModel::levelResult && MainModel::levelResult->mapLevel == 0 && RemoteConfig::hideCutsceneLevel0;
}

// Needs both the tag and the Player component. The first-level setting holds back only this way
// in; a start by key does not ask it.
void ObjectActions::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    if (HiddenOnFirstLevel()) return;
    RequestStart();
}

// An empty triggerKey matches nothing, not even an event with an empty key. The flag is ignored,
// so switching the key on or off both start the scene.
void ObjectActions::OnTrigger(const std::string& key, bool) {
    if (triggerKey.empty() || key != triggerKey) return;
    RequestStart();
}

// A scene starts only from its idle state: a key toggled while it plays (or while its start
// is pending) does not restart it.
void ObjectActions::RequestStart() {
    // The state stays None during the frame that IStartCutscene waits, so m_starting is what stops
    // a second request in that time.
    if (m_state != State::None || m_starting) return;
    m_starting = true;
    StartCoroutine(IStartCutscene());
}

engine::Routine ObjectActions::IStartCutscene() {
    co_await engine::WaitFrames(1);
    BeginCutscene();
}

void ObjectActions::BeginCutscene() {
    m_starting = false;
    if (m_state != State::None) return;
    TrackingManager::CutsceneStart(gameObject().name);
    MainModel::inCutscene = true;
    // Set before the transition is requested, because OnNextAction ignores an answer that finds
    // the state at None.
    m_state = State::Begin;
    SetZoneEnabled(false);
    GameController::ActiveInput(false);
    GameController::StopPlayer(false);
    CutSceneController::DoCutSceneTransition(activeBeginTransition, transitionDuration, false);
    if (stopMusic) SoundManager::MuteMusic(true, false);
}

// Touches trigger colliders only, so a solid collider on the same object keeps blocking. Switched
// off at the start, the zone cannot be entered again while the scene plays.
void ObjectActions::SetZoneEnabled(bool enabled) {
    for (engine::Collider2D* collider : gameObject().GetComponents<engine::Collider2D>()) {
        if (collider->isTrigger()) collider->SetEnabled(enabled);
    }
}

// ---- Steps -----------------------------------------------------------------------------------

void ObjectActions::OnNextAction() {
    switch (m_state) {
        case State::None:
            return;
        case State::Begin:
            PlayTimeline();
            return;
        case State::BeginFinish:
            // Undoes the pause made in OnBeginFinish. Normally the timeline then runs on to the
            // marker that calls OnFinish; after a skip or an abort that marker is not waited for,
            // so OnFinish is called directly.
            CutSceneController::PauseCutScene(false);
            if (m_isSkip || m_abort) OnFinish();
            return;
        case State::Finish:
            CloseCutscene();
            return;
    }
}

void ObjectActions::PlayTimeline() {
    engine::PlayableDirector* director = m_playable.Get();
    // By now the controls are locked, so a plain return would leave the player stuck; Abort goes
    // through the closing steps instead.
    if (!director || !director->timeline()) {
        Abort("it has no timeline to play");
        return;
    }
    director->PlayFromStart();
    CutSceneController::ShowSkipCutscene();
}

void ObjectActions::OnBeginFinish() {
    if (m_state == State::None) return;
    // Set before the transition: its answer may come inside the request.
    m_state = State::BeginFinish;
    // Holds the timeline while the closing transition runs; OnNextAction releases it when the
    // answer comes.
    CutSceneController::PauseCutScene(true);
    CutSceneController::DoCutSceneTransition(activeFinishTransition, transitionDuration, true);
}

// Gives the controls back but keeps the object: it is destroyed by the next action that arrives in
// Finish. A second call is ignored, so the end is tracked once.
void ObjectActions::OnFinish() {
    if (m_state == State::None || m_state == State::Finish) return;
    TrackingManager::CutsceneEnd(gameObject().name);
    m_state = State::Finish;
    GameController::ActiveInput(true);
    GameController::ResumePlayer();
    CutSceneController::Finish();
}

void ObjectActions::CloseCutscene() {
    // Keeps a repeated next action from destroying the props and applying the reset entries twice.
    if (m_closed) return;
    m_closed = true;
    if (engine::GameObject* props = cutsceneObject.Get()) engine::Destroy(props);
    // Without a skip the entries are not applied here.
    if (m_isSkip) {
        for (const CutsceneResetData& entry : resetList) entry.Apply();
    }
    engine::Destroy(&gameObject());
    GameController::ActiveInput(true);
    GameController::ActiveUI(true);
    // Only a scene that muted the music at its start turns it back on.
    if (stopMusic) SoundManager::MuteMusic(false, false);
}

void ObjectActions::Abort(const std::string& why) {
    engine::Log::Error("ObjectActions: the cutscene '" + gameObject().name + "' ends: " + why);
    // Set before OnBeginFinish, whose transition may answer at once: OnNextAction reads the flag
    // to decide whether to finish directly. It also stops Update from reporting the same scene
    // again.
    m_abort = true;
    OnBeginFinish();
}

// A timeline that runs out without its closing markers (a marker bound to a missing object)
// would leave the player locked; it is ended cleanly instead.
void ObjectActions::Update() {
    engine::PlayableDirector* director = m_playable.Get();
    if (!director || m_abort || !director->timeline()) return;
    // A paused timeline has not run out; this is its condition while the closing transition is
    // awaited.
    if (director->state() != engine::PlayableDirector::PlayState::Playing || director->isRootPaused()) return;
    if (director->time() < director->duration()) return;
    // In Begin the closing has not started, so Abort runs it in full. In BeginFinish the
    // transition has already been requested and only OnFinish is left to do.
    if (m_state == State::Begin) {
        Abort("its timeline ended without closing it");
    } else if (m_state == State::BeginFinish) {
        engine::Log::Error("ObjectActions: the cutscene '" + gameObject().name +
                           "' ran out of its timeline before its end marker");
        m_abort = true;
        OnFinish();
    }
}

// ---- Pause, speed, skip and track groups -------------------------------------------------------

void ObjectActions::OnPause(bool pause) {
    engine::PlayableDirector* director = m_playable.Get();
    // The controller's events reach every cutscene in the level, so one that is idle must not
    // react to another's pause.
    if (m_state == State::None || !director) return;
    if (pause) {
        director->PauseRoot();
    } else {
        director->PlayRoot();
    }
}

void ObjectActions::OnUpdateSpeed(float value) {
    engine::PlayableDirector* director = m_playable.Get();
    if (m_state == State::None || !director) return;
    director->SetRootSpeed(value);
}

void ObjectActions::OnSkip() {
    if (m_state == State::None) return;
    if (engine::PlayableDirector* director = m_playable.Get()) director->Pause();
    // Set before the controller is asked to finish, since OnNextAction relies on it to end the
    // scene without the marker.
    m_isSkip = true;
    CutSceneController::BeginFinish();
}

void ObjectActions::OnActiveGroup(bool active, const std::vector<std::string>& groups) {
    engine::PlayableDirector* director = m_playable.Get();
    if (!director || !director->timeline()) return;
    for (const std::string& name : groups) {
        for (CutsceneResetData& entry : resetList) {
            if (!entry.isActiveGroup) continue;
            // An entry with okKey "win" and cancelKey "lose" is set to true by the group "win" and
            // to false by "lose", whatever the value of active.
            if (entry.okKey == name) {
                entry.ActiveGroupOkTrigger(true);
            } else if (entry.cancelKey == name) {
                entry.ActiveGroupOkTrigger(false);
            }
        }
    }
    for (engine::TimelineTrack* track : director->GetOutputTracks()) {
        const engine::TimelineTrack* group = track->parent();
        // Only the direct parent group counts: tracks outside a group, or in one that is not
        // named, keep their mute flag.
        if (!group || std::find(groups.begin(), groups.end(), group->name()) == groups.end()) continue;
        track->muted = !active;
    }
    // Done once, after all the mute flags have been set.
    director->RebuildGraph();
}

}  // namespace game
