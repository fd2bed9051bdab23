#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/GamePlayScene.h"
#include "game/frame/GameConstant.h"
#include "game/frame/TimeScaleArbiter.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ProgressBar;

/// The controller and HUD of a challenge level: the level scene controller with the wave
/// counter (it pops in at the start and blinks at each wave), the row of wave markers, the
/// new-wave banner, the boss bar (play starts with the boss, there is no boost offer), the
/// challenge boosters' badges, the weapon trial's badge and countdown, the revive offer that can
/// be paid with level coins, the bonus weapon gacha after every second revive and the slow
/// motion of a cleared wave.
///
/// It brings its own camera (the challenge levels' plain follow camera in its template): the
/// level scene's follow camera is removed when the scene is made.
class ChallengeScene final : public GamePlayScene {
    ENGINE_COMPONENT(ChallengeScene)

public:
    /// The time scale of a cleared wave's slow motion.
    static constexpr float SLOW_MOTION_SCALE = 0.2f;
    /// Game seconds from a revive to the bonus gacha.
    static constexpr float BONUS_GACHA_DELAY = 2.0f;
    static constexpr const char* BONUS_GACHA_IMPRESSION = "CHALLENGE_BOOSTER_REVIVE";
    /// Game seconds the new-wave banner stays.
    static constexpr float NEW_WAVE_SECONDS = 2.0f;
    static constexpr engine::Vector2 NEW_WAVE_POSITION{0.0f, -220.0f};
    static constexpr float NEW_WAVE_OUT_X = 2000.0f;
    static constexpr float BANNER_TIME = 0.5f;
    /// The wave counter's entrance: it waits at the centre, grows, then rises to its place.
    static constexpr engine::Vector2 COUNTER_START{0.0f, -180.0f};
    static constexpr float COUNTER_PLACE_Y = -20.0f;
    static constexpr float COUNTER_WAIT = 2.0f;
    static constexpr float COUNTER_GROW = 1.4f;
    static constexpr float COUNTER_GROW_TIME = 0.25f;
    static constexpr float COUNTER_RISE_DELAY = 0.75f;
    static constexpr float COUNTER_RISE_TIME = 0.35f;
    /// The counter's fill blinks through m_colorProcess: steps of 0.2 s for 0.6 s at 0.4 s a cycle.
    static constexpr float BLINK_STEP = 0.2f;
    static constexpr float BLINK_SECONDS = 0.6f;
    static constexpr float BADGE_POP_TIME = 0.25f;
    static constexpr float GUN_POP_TIME = 0.2f;
    /// Where the boss bar goes when the boss is dead.
    static constexpr engine::Vector2 BOSS_BAR_OUT{-400.0f, 400.0f};
    static constexpr float BOSS_BAR_OUT_TIME = 1.0f;
    static constexpr const char* GUN_TIME_CHILD = "text-time";
    static constexpr const char* BANNER_TEXT_CHILD = "text";
    static constexpr const char* FEATURE_NAME = "Challenge";

    // Set in the template (beside the level scene controller's fields).
    /// The wave progress bar, set up with the wave's points when the UI starts.
    engine::Ref<ProgressBar> m_progressBar;
    /// The damage-up badge: hidden at start, popped while the booster is active.
    engine::Ref<engine::GameObject> m_boostDamageBonus;
    /// The damage-up badge's text: the bonus as "+N%" (percent).
    engine::Ref<engine::Text> m_textDamageBonus;
    /// The new-wave banner: an image with a typewriter (AnimationText) and a child "text".
    engine::Ref<engine::RectTransform> m_rectNewWave;
    /// Colours of the wave counter's blink.
    std::vector<engine::Color> m_colorProcess;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The level scene controller's handlers this scene changes.
    void InitUI(int maxPoint) override;
    void UpdatePointProgres(int remainPoint) override;
    void OnUpdatePoint(int remainPoint, std::optional<engine::Vector3> startPos, int direction) override;
    void OnTargetUpdate(TargetType type) override;
    void OnReady() override;
    void OnActiveBoss(engine::Component* avatar, bool activeItem) override;
    void OnUpdateBossHp(float remain) override;
    void OnShowRevive(int time) override;
    void OnBoostHealOnKill(bool active) override;

    // The challenge hub's handlers.
    void OnBoostDamageUp(bool active, float percent);
    void OnChangeWeapon(int previous, int weapon);
    void OnNoticationNewWave(bool active);
    void OnBonusGachaRivive();
    void OnSlowMotion(float duration, GameConstant::GameCallback callback);

    /// The running slow motions' holds on the time scale.
    const std::vector<TimeScaleArbiter::SlowMotionId>& slowMotions() const { return m_slowMotions; }

protected:
    void AddHandlers() override;
    void RemoveHandlers() override;
    /// A hurt leaves the player bar still.
    bool ShakesPlayerBar() const override { return false; }

private:
    void PopBadge(engine::GameObject& badge);
    engine::Routine IBlinkCounter();
    engine::Routine INewWave();
    engine::Routine IGunCountdown();
    engine::Routine IBonusGacha();
    engine::Routine ISlowMotion(float duration, GameConstant::GameCallback callback);

    engine::CoroutineHandle m_gunTimer;
    engine::CoroutineHandle m_blink;
    std::vector<TimeScaleArbiter::SlowMotionId> m_slowMotions;
};

}  // namespace game
