/*
 * Turns the player's nearness to an ad offer into a single collect message. Start places the
 * helper and prepares the canvas with its button or effect; the trigger callbacks then grow and
 * shrink the button or start and stop the countdown, and both a tap and a finished countdown end
 * in Collect. m_playerInRange pairs entries with exits, while m_collected closes the helper for
 * good.
 */
#include "game/services/AdsCollectionHelper.h"

#include <charconv>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameConstant.h"

namespace game {

void AdsCollectionHelper::Fields(engine::FieldVisitor& v) {
    v.Field("m_collectType", m_collectType);
    v.Field("m_canvas", m_canvas);
    v.Field("m_message", m_message);
    v.Field("m_objectAds", m_objectAds);
    v.Field("m_keepParent", m_keepParent);
    v.Field("m_buttonAds", m_buttonAds);
    v.Field("m_timeCooldown", m_timeCooldown);
    v.Field("m_cooldownText", m_cooldownText);
    v.Field("m_effect", m_effect);
}

void AdsCollectionHelper::Awake() { Messages("CollectOnClick", &AdsCollectionHelper::CollectOnClick); }

void AdsCollectionHelper::Start() {
    if (!m_keepParent) {
        // This move also happens with Immediately, whose early return comes after it.
        if (engine::GameObject* ads = m_objectAds.Get()) transform().SetParent(ads->transform().parent(), true);
    }
    if (m_collectType == AdsCollectType::Immediately) return;
    if (engine::Canvas* canvas = m_canvas.Get()) {
        canvas->gameObject().SetActive(true);
        canvas->SetWorldCamera(engine::Camera::main());
    }
    if (m_collectType == AdsCollectType::Cooldown) {
        if (engine::GameObject* effect = m_effect.Get()) effect->SetActive(true);
    } else if (engine::RectTransform* button = m_buttonAds.Get()) {
        // At scale zero the button is active but not visible until the player's first entry grows
        // it.
        button->transform().SetLocalScale({0, 0, 0});
        button->gameObject().SetActive(true);
    }
}

void AdsCollectionHelper::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_collectType == AdsCollectType::Immediately || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    // A repeated entry with no exit in between is ignored, so a running countdown is not started
    // afresh.
    if (m_collected || m_playerInRange) return;
    m_playerInRange = true;
    if (m_collectType == AdsCollectType::Cooldown) {
        StopCountdown();
        m_scheduler = StartCoroutine(ICountdown());
    } else {
        ScaleButton(1.0f, BUTTON_SHOW_SECONDS, true);
    }
}

void AdsCollectionHelper::OnTriggerExit2D(engine::Collider2D& other) {
    if (m_collectType == AdsCollectType::Immediately || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    if (m_collected || !m_playerInRange) return;
    m_playerInRange = false;
    if (m_collectType == AdsCollectType::Cooldown) {
        // Leaving discards the progress: the next entry counts again from the full m_timeCooldown.
        StopCountdown();
        if (engine::Text* text = m_cooldownText.Get()) text->gameObject().SetActive(false);
    } else {
        ScaleButton(0.0f, BUTTON_HIDE_SECONDS, false);
    }
}

void AdsCollectionHelper::ScaleButton(float scale, float seconds, bool show) {
    engine::RectTransform* button = m_buttonAds.Get();
    if (!button) return;
    // The previous tween is stopped first; otherwise an exit during the half-second growth would
    // leave two tweens writing the same scale.
    engine::TransformTweens::DOKill(button->transform());
    auto& tween = engine::TransformTweens::DOScale(button->transform(), scale, seconds);
    tween.SetEase(show ? engine::Ease::OutBack : engine::Ease::Linear);
}

void AdsCollectionHelper::StopCountdown() {
    if (m_scheduler.IsRunning()) StopCoroutine(m_scheduler);
    m_scheduler = {};
}

std::string AdsCollectionHelper::CountdownText(float seconds) {
    char digits[32];
    // to_chars writes the shortest form and no terminator, so 3.0 becomes "3" and 2.5 stays "2.5";
    // result.ptr marks where the digits end.
    const auto result = std::to_chars(digits, digits + sizeof digits, seconds);
    std::string text = COUNTDOWN_FORMAT;
    text.replace(text.find("{0}"), 3, std::string(digits, result.ptr));
    return text;
}

engine::Routine AdsCollectionHelper::ICountdown() {
    engine::Text* text = m_cooldownText.Get();
    if (text) text->gameObject().SetActive(true);
    m_remainTime = m_timeCooldown;
    // Starting from 3, the line shows 3, 2 and 1, and Collect runs after the third wait. Starting
    // from 2.5, it shows 2.5, 1.5 and 0.5, which also takes three waits.
    while (m_remainTime > 0.0f) {
        // The text is looked up again on each pass, as it may have been destroyed during the wait.
        if (engine::Text* line = m_cooldownText.Get()) line->SetText(CountdownText(m_remainTime));
        co_await engine::WaitSeconds(1.0f);
        m_remainTime -= 1.0f;
    }
    // The handle is emptied while the helper surely still exists, since Collect may destroy it.
    m_scheduler = {};
    Collect();
}

void AdsCollectionHelper::CollectOnClick() { Collect(); }

void AdsCollectionHelper::Collect() {
    if (m_collected) return;
    // Set before the message is sent, so a second tap or an answer that leads back here cannot
    // send it twice. It stays set when nothing answers, so the collect is not tried again.
    m_collected = true;
    engine::GameObject* ads = m_objectAds.Get();
    // Only the operations the offer's components answer run; level data names them.
    if (!ads || !ads->SendMessage(m_message, {}, false)) {
        engine::Log::Warning("AdsCollectionHelper: '" + m_message + "' is not an operation of " +
                             (ads ? "'" + ads->name + "'" : std::string("a missing offer")) + "; ignored");
    }
    if (!m_keepParent) engine::Destroy(&gameObject());
}

}  // namespace game
