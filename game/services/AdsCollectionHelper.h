#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/services/AdsCollectType.h"

namespace engine {
class Canvas;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// Decides how an in-level ad offer is taken: with Click a button pops up while the player is
/// near and a tap collects; with Cooldown a countdown runs while the player stays and collects
/// at its end; with Immediately it does nothing and the offer handles the player's touch
/// itself. Collecting sends the offer object the message `m_message` (one of the operations the
/// offer's components answer; any other name is logged and ignored) and, unless
/// `m_keepParent`, removes the helper.
class AdsCollectionHelper final : public engine::Behaviour {
    ENGINE_COMPONENT(AdsCollectionHelper)

    static constexpr float BUTTON_SHOW_SECONDS = 0.5f;
    static constexpr float BUTTON_HIDE_SECONDS = 0.2f;
    static constexpr const char* COUNTDOWN_FORMAT = "Rewarded ads starts in {0} seconds";

    /// How the offer is taken: Click, Cooldown or Immediately.
    AdsCollectType m_collectType = AdsCollectType::Click;
    /// The world-space canvas of the button or countdown, shown on the main camera at start.
    engine::Ref<engine::Canvas> m_canvas;
    /// The operation sent to `m_objectAds` on collecting (an operation name).
    std::string m_message;
    /// The offer object that gets `m_message`; the helper moves beside it at start.
    engine::Ref<engine::GameObject> m_objectAds;
    /// Stay under the offer and survive collecting (false: move beside it, removed after).
    bool m_keepParent = false;
    /// Click: the button that grows in while the player is near (tap to collect).
    engine::Ref<engine::RectTransform> m_buttonAds;
    /// Cooldown: seconds the player must stay near before the offer is collected.
    float m_timeCooldown = 3.0f;
    /// Cooldown: the line that counts the remaining whole seconds down.
    engine::Ref<engine::Text> m_cooldownText;
    /// Cooldown: the effect shown around the offer from the start.
    engine::Ref<engine::GameObject> m_effect;

    bool m_playerInRange = false;
    engine::CoroutineHandle m_scheduler;
    float m_remainTime = 0.0f;
    bool m_collected = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// The tap button's handler.
    void CollectOnClick();

    /// The countdown line for `seconds` left ("Rewarded ads starts in 3 seconds").
    static std::string CountdownText(float seconds);

private:
    void Collect();
    void StopCountdown();
    void ScaleButton(float scale, float seconds, bool show);
    engine::Routine ICountdown();
};

}  // namespace game
