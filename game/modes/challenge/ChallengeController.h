#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "game/frame/BoosterType.h"
#include "game/frame/ChallengeType.h"
#include "game/frame/GameConstant.h"

namespace engine {
class GameObject;
}

namespace game {

/// The challenge mode's event hub and command facade. Each event is a static list of
/// handlers; raising one with no handler does nothing. Main thread only.
///
/// The hub sits below the analytics catalogue and the gameplay hub: what it asks of them (the
/// play events, the level coins a revive costs) it raises as its own events, which
/// GameServices::ConnectFrame and PlatformerCore::ConnectModes hook up.
class ChallengeController {
public:
    /// Boosters with their values, in the order they were granted.
    using BoosterValues = std::vector<std::pair<BoosterType, float>>;

    static inline engine::Event<> onPlayChallengeEvent;
    /// The current wave; the running wave recounts its live monsters.
    static inline engine::Event<int> onUpdateMonstersEvent;
    /// A splitting monster and its offspring.
    static inline engine::Event<engine::GameObject*, const std::vector<engine::GameObject*>&> addMonstersToWaveEvent;
    static inline engine::Event<bool> onActiveTransferPortEvent;
    /// Shown or hidden, with the weapon ids the gacha offers (empty for none).
    static inline engine::Event<bool, const std::vector<int>&> onActiveGachaEvent;
    /// The boosters just claimed with their values.
    static inline engine::Event<const BoosterValues&> onDetailGachaEvent;
    /// The wave just left.
    static inline engine::Event<int> onUpdateWaveEvent;
    static inline engine::Event<bool, float> onUpdateBoosterHealEvent;
    static inline engine::Event<bool> onActiveBoosterHealOnKillEvent;
    static inline engine::Event<bool, float> onUpdateBoosterDamageEvent;
    static inline engine::Event<> onBoostHealOnKillEvent;
    /// Previous weapon, new weapon.
    static inline engine::Event<int, int> onChangeWeaponEvent;
    static inline engine::Event<bool> onNewWaveEvent;
    static inline engine::Event<> onBonusGachaRiviveEvent;
    /// Duration in seconds, and what to call afterwards (may be empty).
    static inline engine::Event<float, GameConstant::GameCallback> onSlowMotionEvent;
    /// A world position to look at.
    static inline engine::Event<engine::Vector3> updateCameraEvent;

    /// The challenge level (its index) being started: the analytics catalogue reports the play.
    static inline engine::Event<int> trackPlayEvent;
    /// Level coins to add (negative: paid); the gameplay hub credits them.
    static inline engine::Event<int> updateLevelCoinEvent;

    /// Starts the challenge level MainModel::challengeLevel: the play is reported
    /// (trackPlayEvent), then onPlayChallengeEvent sends the home screen to the level.
    static void PlayLevelChallenge();

    /// Raises onUpdateWaveEvent with the stored current wave, then stores `wave` as current.
    static void UpdateWaveChallenge(int wave);
    /// Raises onUpdateMonstersEvent with the current wave.
    static void UpdateMonstersWave();
    /// Raises onBoostHealOnKillEvent.
    static void BoostHealOnKill();
    /// Raises addMonstersToWaveEvent.
    static void AddMonsterToWave(engine::GameObject* monster, const std::vector<engine::GameObject*>& offspring);
    /// Raises onActiveTransferPortEvent.
    static void ActiveTransferPort(bool active);
    /// Raises onActiveGachaEvent.
    static void ActiveGacha(bool active, const std::vector<int>& weapons);
    /// Raises onDetailGachaEvent.
    static void DetailGacha(const BoosterValues& boosters);
    /// Raises onUpdateBoosterHealEvent.
    static void BoosterHeal(bool active, float percent);
    /// Raises onActiveBoosterHealOnKillEvent.
    static void BoosterHealOnKill(bool active);
    /// Raises onUpdateBoosterDamageEvent.
    static void BoosterDamageUp(bool active, float percent);
    /// Raises onNewWaveEvent.
    static void NoticeNewWave(bool active);
    /// Raises onBonusGachaRiviveEvent.
    static void BonusGachaRivive();
    /// Raises onSlowMotionEvent.
    static void SlowMotion(float duration, GameConstant::GameCallback callback);
    /// Raises updateCameraEvent.
    static void UpdateTargetCamera(engine::Vector3 position);
    /// Stores the variant just completed for a challenge level (saved).
    static void CompleteChallengeLevels(int level, ChallengeType variant);
    /// Stores the variant whose card reward was claimed (saved).
    static void ClaimRewardChallengeLevels(int level, ChallengeType variant);
    /// Starts a new challenge period now: the reset time is stored, then both progress tables
    /// are emptied (saved). The unlocked levels stay.
    static void RefreshChallengeLevels();
    /// Counts one more challenge revive and raises onBonusGachaRiviveEvent.
    static void UpdateRiviveChallenge();
    /// A revive bought with level coins: the price step grows, `coin` (negative) is paid, and
    /// the revive is counted.
    static void UpdateRiviveCoin(int coin);
    /// A revive by rewarded video: one heart is added, then the revive is counted.
    static void BonusRiviveChallenge();

    /// Puts `weapon` on trial for the remote trial time and hands it to the playing character.
    static void TryWeaponChallenge(int weapon);
    /// Hands `weapon` to the playing character (the chosen weapon at the end of a trial).
    static void SelectWeaponChallenge(int weapon);
    /// Stores the trial time left (saved); at 0 or less the chosen weapon comes back.
    static void UpdateTryWeaponChallengeTime(int time);
};

}  // namespace game
