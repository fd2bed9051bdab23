#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/frame/ModeType.h"

namespace game {

/// What the analytics catalogue reads of the player's progress and of the level being played:
/// by default from the saved player model, the auto-fire model and the configuration holder.
/// Tests (and a host without a saved model) replace it through Use().
class TrackingProgress {
public:
    virtual ~TrackingProgress() = default;

    /// MainModel::GetLoginIndex(): the login day count (advances once a local day).
    virtual int GetLoginIndex();
    /// MainModel::GetMapLevel(): the next main level to play.
    virtual int GetMapLevel();
    /// MainModel::modePlaying: the mode of the level being played.
    virtual ModeType ModePlaying();
    /// AutoFireModel::currentWorldIndex and currentLevelIndex.
    virtual int AutoFireWorldIndex();
    virtual int AutoFireLevelIndex();
    /// MainModel::waveChallenge and MainModel::maxWaveChallenge.
    virtual int WaveChallenge();
    virtual int MaxWaveChallenge();
    /// MainModel::levelCoin: coins collected in the current run.
    virtual int LevelCoin();
    /// The completed variant of the current challenge level (MainModel::challengeLevel), or none
    /// when it has no stars record.
    virtual std::optional<int> ChallengeStars();
    /// The name of the level loaded now. The level loader publishes it through `levelName`
    /// until the loader itself exists.
    virtual std::string LevelName() { return levelName; }
    /// The player's default skin and the two skins of the current team.
    virtual std::array<int, 3> TeamSkins();
    /// The same three for weapons.
    virtual std::array<int, 3> TeamWeapons();

    /// The current level's name as the level loader set it (LevelManager::levelName).
    static inline std::string levelName;

    /// The source in use.
    static TrackingProgress& Current();
    /// Replaces the source (null goes back to this base).
    static void Use(std::shared_ptr<TrackingProgress> progress);
};

}  // namespace game
