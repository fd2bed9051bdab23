#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/challenge/ChallengeController.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class Tween;
}  // namespace engine

namespace game {

class RollBoosterChallenge;

/// The challenge gacha: while it is open the level is paused and everything in it runs on real
/// time. Two booster reels spin at once (1 s and 3 s); one of their boosters can be taken for
/// free, or, five seconds after the opening and after a rewarded video, everything the reels
/// show (get-all). The weapon reel's weapon is taken for a trial after a video. The boosters
/// granted are listed for 3 s.
///
/// The panel object stays active (it listens from its creation); its mask, reel group and list
/// are shown and hidden.
class PanelGachaChallenge final : public engine::Behaviour {
    ENGINE_COMPONENT(PanelGachaChallenge)

public:
    /// Lock (true) or unlock the get-all button; raised by the reels.
    static inline engine::Event<bool> onLockGachaEvent;
    /// A reward of the current opening has been taken: the reels' buttons are ignored.
    static inline bool claimReward = false;
    /// The next opening spins the weapon reel at once (the bonus gacha after a revive).
    static inline bool rollWeapon = false;

    static constexpr float POP_TIME = 0.25f;
    /// Real seconds from the opening to the get-all button.
    static constexpr double GET_ALL_DELAY = 5.0;
    /// Real seconds a get-all press locks the button (the level is paused meanwhile).
    static constexpr double CLICK_LOCK = 1.0;
    static constexpr float CLOSE_HIDE_DELAY = 0.3f;
    /// Real seconds the list of granted boosters shows.
    static constexpr double DETAIL_SECONDS = 3.0;
    static constexpr float COIN_COUNT_TIME = 1.0f;
    static constexpr float BOOSTER_ROLL_FIRST = 1.0f;
    static constexpr float BOOSTER_ROLL_SECOND = 3.0f;
    static constexpr const char* GET_ALL_PLACEMENT = "CHALLENGE_GET_ALL";

    /// The mask behind the panel, shown while the gacha is active.
    engine::Ref<engine::GameObject> m_mask;
    /// Template of one line of the granted-boosters list (an ItemDetailChallenge).
    engine::Ref<engine::GameObject> m_itemDetail;
    /// The reels' group, popped in (then the reels roll) and shrunk out on close.
    engine::Ref<engine::Transform> m_contentGacha;
    /// Parent of the granted-boosters list; popped in with new grants and hidden after a while.
    engine::Ref<engine::Transform> m_contentReslut;
    /// The get-all button, popped in a moment after the panel opens.
    engine::Ref<engine::GameObject> m_buttonGetAll;
    /// [0] and [1] booster reels, [2] the weapon reel.
    std::vector<engine::Ref<RollBoosterChallenge>> m_rollBoosters;
    /// The coin board; the panel itself only counts its text (m_boardCoinText).
    engine::Ref<engine::GameObject> m_boardCoin;
    /// The coin count, counted up or down to the player's coins (real time).
    engine::Ref<engine::Text> m_boardCoinText;

    /// Get-all is blocked.
    bool lockGacha = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnActiveGacha(bool active, const std::vector<int>& weapons);
    void OnActiveDetailGacha(const ChallengeController::BoosterValues& boosters);
    void OnLockGacha(bool locked) { lockGacha = locked; }

    /// The get-all button.
    void ClaimAllBoosterOnclick();
    /// Every reel's result in one grant (heals add up, heal-on-kill once, weapons at once).
    void ClaimRewardAll();
    /// Shows the coin total, counting to it in real time.
    void UpdateCoin(int coin);

    const std::vector<int>& weapons() const { return m_idWeapon; }
    bool canClick() const { return m_canClick; }
    bool isOpen() const { return m_open; }
    int shownCoins() const { return m_currentCoins; }

private:
    void Open();
    void Close();
    void OnStartRoll();
    engine::Routine IShowGetAll();
    engine::Routine IClickLock();
    engine::Routine IHideDetail();

    std::vector<int> m_idWeapon;
    engine::Vector3 m_scale{1.0f, 1.0f, 1.0f};
    bool m_canClick = true;
    bool m_open = false;
    int m_currentCoins = 0;
    engine::Ref<engine::Tween> m_coinTween;
    engine::CoroutineHandle m_getAll;
    engine::CoroutineHandle m_detail;
};

}  // namespace game
