#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/PanelRivive.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The revive offer of the challenge and auto-fire modes: the plain revive offer with a second
/// way back, paying level coins, and a video revive that also adds a heart and counts the
/// revive for the challenge mode. The coin price is the offer's step times 200 coins, paid at
/// the level coin display's rate (a level coin shows as 5 coins); the step grows by one with
/// every coin revive of the run.
///
/// The video is asked for first: while it shows the countdown stands still (the level stays
/// paused), and when there is no video, or it ends without its reward, the pause and the
/// countdown go on.
class PanelRiviveChallenge final : public PanelRivive {
    ENGINE_COMPONENT(PanelRiviveChallenge)

public:
    static constexpr const char* AUTO_FIRE_REVIVE_PLACEMENT = "REVIVE_AUTOFIRE";
    static constexpr const char* AUTO_FIRE_COIN_IMPRESSION = "REVIVE_COIN_AUTOFIRE";
    /// Milliseconds of the buzz when the level coins do not cover the price.
    static constexpr int REFUSED_VIBRATION_MS = 50;
    /// The price blink after a refusal: real seconds in all, and of each half cycle.
    static constexpr float BLINK_SECONDS = 0.5f;
    static constexpr float BLINK_STEP = 0.1f;

    /// The coin price.
    engine::Ref<engine::Text> m_textCoin;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    /// Pauses the level, shows the price of step `riviveCoin` and starts the countdown.
    void Initialized(int time, int riviveCoin);
    /// Shows the offer held by `panel` and starts it with `time` seconds and the run's paid
    /// revives (an error is logged when the panel holds no offer).
    static void Open(engine::GameObject* panel, int time);
    /// The revive by rewarded video.
    void RiviveOnclick() override;
    /// The revive by level coins.
    void RiviveCoinOnclick();

    /// The coin price of this offer.
    int price() const;
    /// The level coins it takes.
    int levelCoinPrice() const;
    int step() const { return m_currentRiviveCoin; }

private:
    static const char* Placement();
    engine::Routine IBlinkPrice();
    engine::Routine IHoldForVideo();

    int m_currentRiviveCoin = 1;
    engine::CoroutineHandle m_blink;
};

}  // namespace game
