/*
 * Offers a revive against a countdown that fails the level when it runs out. SetTime freezes the
 * level and starts ICountdown, which works on m_time; both buttons stop it before going on to the
 * rewarded video or to the failing of the level. OnDisable lifts the freeze and ends the routines,
 * however the panel came to be hidden.
 */
#include "game/core/PanelRivive.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void PanelRivive::Fields(engine::FieldVisitor& v) { v.Field("m_textTime", m_textTime); }

void PanelRivive::Awake() {
    Messages("RiviveOnclick", &PanelRivive::RiviveOnclick);
    Messages("CloseOnclick", &PanelRivive::CloseOnclick);
}

void PanelRivive::OnEnable() {
    // A decline shrinks the panel to nothing; a later offer must be seen again.
    transform().SetLocalScale(engine::Vector3::one());
    // Without a level result the failure is reported with 0 hearts used.
    TrackingManager::FailLevel(MainModel::levelResult ? MainModel::levelResult->heartUsing : 0);
    TrackingManager::TrackLevelContinue(CONTINUE_REASON);
}

void PanelRivive::OnDisable() {
    GameController::PauseAllProcessGame(false);
    StopAllCoroutines();
    m_countdown = {};
}

void PanelRivive::SetTime(int time) {
    GameController::PauseAllProcessGame(true);
    StartCountdown(time);
}

void PanelRivive::StartCountdown(int time) {
    // An older countdown must end first, or two routines would both take seconds off m_time.
    StopCountdown();
    m_time = time;
    m_countdown = StartCoroutine(ICountdown());
}

void PanelRivive::StopCountdown() {
    StopCoroutine(m_countdown);
    m_countdown = {};
}

engine::Routine PanelRivive::ICountdown() {
    // A start at 3 shows 3, 2 and 1 for a real second each and then fails the level; a start at 0
    // fails it without showing a number.
    while (m_time > 0) {
        if (engine::Text* text = m_textTime.Get()) text->SetText(std::to_string(m_time));
        co_await engine::WaitRealSeconds(1.0);
        --m_time;
    }
    GameController::PauseAllProcessGame(false);
    GameController::FailLevel();
    GameController::Quit(QuitGameReason::Fail);
}

void PanelRivive::RiviveOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    GameController::PauseAllProcessGame(false);
    StopCountdown();
    AdsManager* ads = AdsManager::api.Get();
    // Both placements are string literals, so the pointer is still valid when the callback reads
    // it later.
    const char* placement = MainModel::IsChallenge() ? CHALLENGE_REVIVE_PLACEMENT : REVIVE_PLACEMENT;
    if (ads) {
        engine::Ref<PanelRivive> self(this);
        ads->ShowVideoReward(placement, [self, placement] {
            TrackingManager::WatchAd(placement);
            GameController::Revive();
            if (PanelRivive* panel = self.Get()) panel->Hide();
        });
    } else {
        engine::Log::Warning("PanelRivive: no ad service; the revive video cannot be offered");
    }
}

void PanelRivive::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    StopCountdown();
    // Shrinking stands in for Hide here: deactivating the panel would run OnDisable, whose
    // StopAllCoroutines would end the delayed quit started below.
    transform().SetLocalScale(engine::Vector3::zero());
    GameController::PauseAllProcessGame(false);
    GameController::FailLevel();
    StartCoroutine(IQuitAfterDecline());
}

engine::Routine PanelRivive::IQuitAfterDecline() {
    co_await engine::WaitRealSeconds(QUIT_DELAY);
    GameController::Quit(QuitGameReason::Fail);
}

void PanelRivive::Hide() { gameObject().SetActive(false); }

}  // namespace game
