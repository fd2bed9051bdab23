/*
 * Reads progress afresh from the player model, the auto-fire model and the team configuration on
 * each call, keeping no copy. Callers reach these getters through Current(), which returns the one
 * shared source held in Slot(). Use() swaps that source, so an override takes effect from the next
 * Current() call.
 */
#include "game/services/TrackingProgress.h"

#include "game/frame/ConfigLoader.h"
#include "game/frame/MainModel.h"
#include "game/modes/autofire/AutoFireModel.h"

namespace game {

namespace {
// A function-local static is built on first call, so start-up order between source files doesn't
// matter.
std::shared_ptr<TrackingProgress>& Slot() {
    static std::shared_ptr<TrackingProgress> progress;
    return progress;
}

std::optional<TeamInfo> CurrentTeam() {
    ConfigLoader* config = ConfigLoader::instance.Get();
    if (!config) return std::nullopt;
    return config->games.GetTeam(MainModel::currentTeam());
}
}  // namespace

int TrackingProgress::GetLoginIndex() { return MainModel::GetLoginIndex(); }
int TrackingProgress::GetMapLevel() { return MainModel::GetMapLevel(); }
ModeType TrackingProgress::ModePlaying() { return MainModel::modePlaying; }
int TrackingProgress::AutoFireWorldIndex() { return AutoFireModel::currentWorldIndex; }
int TrackingProgress::AutoFireLevelIndex() { return AutoFireModel::currentLevelIndex; }
int TrackingProgress::WaveChallenge() { return MainModel::waveChallenge; }
int TrackingProgress::MaxWaveChallenge() { return MainModel::maxWaveChallenge; }
int TrackingProgress::LevelCoin() { return MainModel::levelCoin; }

// An empty result keeps "no record" distinct from a recorded variant of 0.
std::optional<int> TrackingProgress::ChallengeStars() {
    auto [found, variant] = MainModel::GetStatsChallengeLevel(MainModel::challengeLevel);
    if (!found) return std::nullopt;
    return variant;
}

// Default skin first; without a team, a default of 3 gives {3, 0, 0}.
std::array<int, 3> TrackingProgress::TeamSkins() {
    std::optional<TeamInfo> team = CurrentTeam();
    return {MainModel::defaultSkin, team ? team->skin1 : 0, team ? team->skin2 : 0};
}

std::array<int, 3> TrackingProgress::TeamWeapons() {
    std::optional<TeamInfo> team = CurrentTeam();
    return {MainModel::defaultWeapon, team ? team->weapon1 : 0, team ? team->weapon2 : 0};
}

// Don't keep the reference across Use(), which may release the object behind it.
TrackingProgress& TrackingProgress::Current() {
    if (!Slot()) Slot() = std::make_shared<TrackingProgress>();
    return *Slot();
}

// Null empties the slot, so the next Current() builds a new base source.
void TrackingProgress::Use(std::shared_ptr<TrackingProgress> progress) { Slot() = std::move(progress); }

}  // namespace game
