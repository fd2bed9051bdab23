/*
 * Adds the flight countdown and the tap hint to a vehicle scene and hides the controls that the
 * ride does not need. The duration arrives by event and is stored; the ready event, which also
 * starts the path flight, then starts a coroutine that counts it down on the text. The hint and
 * the pause event stop that count through the shared flag m_isPauseTime.
 */
#include "game/modes/vehicles/HelicopterScene.h"

#include <cmath>
#include <cstdio>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/frame/MainController.h"
#include "game/modes/helicopter/HelicopterController.h"

namespace game {

void HelicopterScene::Fields(engine::FieldVisitor& v) {
    GamePlayScene::Fields(v);
    v.Field("m_handTutorialUI", m_handTutorialUI);
    v.Field("m_textTimeCountDown", m_textTimeCountDown);
}

void HelicopterScene::Start() {
    // Cleared before the base Start, so that a pause raised during it is not wiped out.
    m_isPauseTime = false;
    VehicleScene::Start();
    HideGroundControls();
}

void HelicopterScene::HideGroundControls() {
    // The player rides in the helicopter's door: he neither walks nor jumps, and the flight
    // fires where the pointer aims, so of the on-screen controls only the fire button stays.
    const InputController* input = engine::GameObject::FindObjectOfType<InputController>();
    if (!input) return;
    for (const engine::Ref<engine::GameObject>& button :
         {input->m_buttonLeft, input->m_buttonRight, input->m_buttonJump, input->m_buttonAuto}) {
        if (engine::GameObject* object = button.Get()) object->SetActive(false);
    }
}

void HelicopterScene::AddHandlers() {
    AddVehicleHandlers();
    // The methods below belong to GamePlayScene, so they are bound through a pointer of that type.
    // RemoveHandlers has to use the same pairs of pointer and method, or the handlers would stay
    // on the static events.
    GamePlayScene* scene = this;
    GameController::keyPickupEvent.Add(scene, &GamePlayScene::OnActiveKey);
    GameController::activeWarningBossEvent.Add(scene, &GamePlayScene::OnActiveWarningBoss);
    MainController::updateShardEvent.Add(scene, &GamePlayScene::OnUpdateShard);
    HelicopterController::onUpdateTimePlayEvent.Add(this, &HelicopterScene::OnUpdateTimeHelicopter);
    HelicopterController::onReadyEvent.Add(this, &HelicopterScene::OnReadyStart);
    HelicopterController::onHandTutorialUIEvent.Add(this, &HelicopterScene::OnHandTutorialUI);
    HelicopterController::onPauseTimePlay.Add(this, &HelicopterScene::OnPauseTimePlay);
}

void HelicopterScene::RemoveHandlers() {
    RemoveVehicleHandlers();
    GamePlayScene* scene = this;
    GameController::keyPickupEvent.Remove(scene, &GamePlayScene::OnActiveKey);
    GameController::activeWarningBossEvent.Remove(scene, &GamePlayScene::OnActiveWarningBoss);
    MainController::updateShardEvent.Remove(scene, &GamePlayScene::OnUpdateShard);
    HelicopterController::onUpdateTimePlayEvent.Remove(this, &HelicopterScene::OnUpdateTimeHelicopter);
    HelicopterController::onReadyEvent.Remove(this, &HelicopterScene::OnReadyStart);
    HelicopterController::onHandTutorialUIEvent.Remove(this, &HelicopterScene::OnHandTutorialUI);
    HelicopterController::onPauseTimePlay.Remove(this, &HelicopterScene::OnPauseTimePlay);
}

// There is no boss bar to wait for.
void HelicopterScene::OnTargetUpdate(TargetType) { StartPlay(); }

// ---- Flight time -------------------------------------------------------------------------------

std::string HelicopterScene::TimeText(float seconds) {
    // Rounds down, so the text does not show more time than is left: 12.345 s gives 1234
    // hundredths and "Time: 12.34s". Zero and negative times give "Time: 00.00s", and 100 s or
    // more simply takes another digit.
    const long hundredths = seconds > 0.0f ? static_cast<long>(std::floor(seconds * 100.0f)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "Time: %02ld.%02lds", hundredths / 100, hundredths % 100);
    return text;
}

void HelicopterScene::ShowTime(const std::string& text) {
    if (engine::Text* shown = m_textTimeCountDown.Get()) shown->SetText(text);
}

void HelicopterScene::OnUpdateTimeHelicopter(float duration) {
    // Kept for OnReadyStart: until then the text shows the full time and stands still.
    m_timePlaying = duration;
    ShowTime(TimeText(duration));
}

void HelicopterScene::OnReadyStart() { StartCoroutine(ITimePlayingHelicopterCountDown(m_timePlaying)); }

engine::Routine HelicopterScene::ITimePlayingHelicopterCountDown(float time) {
    float left = time;
    bool red = false;
    while (left > 0.0f) {
        ShowTime(TimeText(left));
        while (m_isPauseTime) co_await engine::NextFrame();
        // The wait for the pause comes before the subtraction, so paused frames cost no time;
        // after it, deltaTime is that of the frame in which the count resumes.
        left -= engine::Time::deltaTime;
        if (left <= 0.0f) {
            // The last step usually overshoots, for example from 0.01 to -0.006, so zero is
            // written out here. Running out only ends the text; the end of the flight comes from
            // the helicopter's own tweens.
            ShowTime(TimeText(0.0f));
            co_return;
        }
        // The flag keeps the colour from being set again on each later frame.
        if (left <= WARNING_SECONDS && !red) {
            if (engine::Text* shown = m_textTimeCountDown.Get()) shown->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
            red = true;
        }
        co_await engine::NextFrame();
    }
}

void HelicopterScene::OnHandTutorialUI(bool active) {
    if (engine::GameObject* hint = m_handTutorialUI.Get()) hint->SetActive(active);
    // HelicopterPlayer stops its tween on the same event, which keeps the countdown and the flight
    // in step.
    m_isPauseTime = active;
}

// Writes the same flag as the hint, so whichever event comes last decides. A destroyed helicopter
// stops the clock this way.
void HelicopterScene::OnPauseTimePlay(bool pause) { m_isPauseTime = pause; }

}  // namespace game
