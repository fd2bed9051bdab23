/*
 * Turns the hub's load announcement into one coroutine for the mode being played, which picks a
 * name, requests the template, awaits the handle and then either announces the level or goes home.
 * The three sequences share m_handle and m_levelNameWithLabel, so OnLoad stops a running one
 * before it starts the next. In the other direction, OnFinish hands the result of the level to the
 * model of its mode. The flag m_mapLevelPlaced links the two ends: a normal level's index is
 * stored only after its own sequence has placed a level.
 */
#include "game/core/LevelManager.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Template.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/core/GameController.h"
#include "game/core/LevelCheck.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/EncryptedBundleResource.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/TrackingManager.h"
#include "game/services/TrackingProgress.h"

namespace game {

namespace {

constexpr const char* FIRST_ACTION = "_0";

}  // namespace

void LevelManager::Awake() {
    GameController::loadMapEvent.Add(this, &LevelManager::OnLoad);
    GameController::finishEvent.Add(this, &LevelManager::OnFinish);
}

// Must mirror Awake: each listener added there is removed here, or the hub would keep calling a
// destroyed loader.
void LevelManager::OnDestroy() {
    GameController::loadMapEvent.Remove(this, &LevelManager::OnLoad);
    GameController::finishEvent.Remove(this, &LevelManager::OnFinish);
    // Releasing also abandons a request that has not completed, and does nothing for one that
    // failed.
    if (!m_levelNameWithLabel.empty()) m_handle.Release();
}

void LevelManager::Fields(engine::FieldVisitor& v) {
    v.Field("m_levelIndex", m_levelIndex);
    v.Field("m_levelNameWithLabel", m_levelNameWithLabel);
}

// Null before a request, while one is pending and after one has failed, so Placed() can be asked
// at each of these points.
engine::GameObject* LevelManager::level() const { return m_handle.succeeded() ? m_handle.result() : nullptr; }

bool LevelManager::Placed() const { return level() != nullptr; }

void LevelManager::OnLoad() {
    // One loader holds one level: a second announcement replaces the load and what it placed.
    if (m_loading.IsRunning()) StopCoroutine(m_loading);
    // The coroutine is stopped first; left running, it could resume later and announce its own
    // level over the new one.
    m_handle.Release();
    // Lowered until ILoadNormal has placed its level, so a finish that arrives during the load
    // stores nothing.
    m_mapLevelPlaced = false;
    switch (MainModel::modePlaying) {
        case ModeType::AutoFire:
            m_loading = StartCoroutine(ILoadAutoFire());
            break;
        case ModeType::Challenge:
            m_loading = StartCoroutine(ILoadChallenge());
            break;
        // Modes without a case of their own, Moto among them, take the normal sequence, which
        // merely skips the rule check for Moto.
        default:
            m_loading = StartCoroutine(ILoadNormal());
            break;
    }
}

void LevelManager::OnFinish(engine::Vector2 /*startFinishPoint*/, engine::Vector2 /*finishPoint*/) {
    switch (MainModel::modePlaying) {
        case ModeType::AutoFire:
            AutoFireModel::NextLevel();
            break;
        case ModeType::Challenge: {
            const int challenge = MainModel::challengeLevel;
            // Reads the record before this completion is stored, by the same rule ILoadChallenge
            // used to pick the level, so the variant completed is the one that was played.
            ChallengeController::CompleteChallengeLevels(challenge, NextChallengeVariant(challenge));
            break;
        }
        default: {
            // With loadFromCache off the level came from levelStart, not from the saved progress,
            // so finishing it leaves that progress alone.
            const LevelConfig* config = LevelConfig::instance.Get();
            if (!config || !config->loadFromCache) break;
            // A finish without a placed map level would overwrite the stored progress with
            // whatever index the loader happens to hold.
            if (!m_mapLevelPlaced) {
                engine::Log::Warning("LevelManager: a level finished before one was placed; progress left as it is");
                break;
            }
            MainModel::SaveMapLevel(m_levelIndex);
            break;
        }
    }
}

// Without a record the step is 0; a record of 1 star gives 2. The clamp then holds the number
// between Easy and Hard, so the cast never yields a value outside that range, however many stars
// are stored.
ChallengeType LevelManager::NextChallengeVariant(int level) {
    const auto [found, stars] = MainModel::GetStatsChallengeLevel(level);
    const int next = found ? stars + 1 : 0;
    return static_cast<ChallengeType>(
        std::clamp(next, static_cast<int>(ChallengeType::Easy), static_cast<int>(ChallengeType::Hard)));
}

void LevelManager::SetLevelName(const std::string& name) {
    levelName = name;
    TrackingProgress::levelName = name;
}

// The old level is released before the handle is overwritten. The key is stored before the
// request, so a failure message can name it; a caller that needs the earlier key must copy it
// before calling this.
void LevelManager::RequestLevel(const std::string& name, const std::string& prefix) {
    m_handle.Release();
    m_levelNameWithLabel = prefix + name;
    SetLevelName(name);
    m_handle = engine::AssetCatalog::Main().InstantiateAsync(m_levelNameWithLabel, &transform());
}

// Call it only after RequestLevel, as it loads the template by the key stored there. A template
// that cannot be loaded counts as breaking the rules, with its key put before the error.
bool LevelManager::LevelRulesKept(std::string& fault) const {
    std::string error;
    const auto level = engine::AssetCatalog::Main().LoadTemplate(m_levelNameWithLabel, &error);
    if (!level) {
        fault = m_levelNameWithLabel + ": " + error;
        return false;
    }
    return LevelCheck::Check(*level, MainModel::modePlaying, fault);
}

// The suffix test also spares a previous name that lacks the prefix: "3" is kept when the current
// key is "level-challenge-3".
void LevelManager::ReleasePreviousBundles(const std::string& previous) const {
    // A level scene makes a fresh loader for each level, so this only acts for a loader that is
    // told to load twice. The bundles of the level now placed stay loaded.
    if (previous.empty() || previous == m_levelNameWithLabel || m_levelNameWithLabel.ends_with(previous)) return;
    EncryptedBundleResource::ClearLevelBundle(previous);
}

// Returns to its caller after asking the hub to quit, so each sequence must follow it with
// co_return or it would go on without a level.
void LevelManager::GoHome(const std::string& why) {
    engine::Log::Error("LevelManager: " + why + "; going back home");
    GameController::QuitLevel();
}

// Call only once Placed() is true. The hub hears first, then older bundles go, and the analytics
// level is started before its first action is reported.
void LevelManager::Announce(void (*ready)(), const std::string& previous, int trackedLevel,
                            const std::string& trackedName, ModeType mode) const {
    ready();
    ReleasePreviousBundles(previous);
    TrackingManager::StartLevel(trackedLevel, trackedName, mode);
    TrackingManager::IngameAction(FIRST_ACTION);
}

engine::Routine LevelManager::ILoadNormal() {
    co_await engine::WaitFrames(LOAD_DELAY_FRAMES);
    // Copied now because RequestLevel overwrites the member, and Announce needs the old key to
    // drop its bundles.
    const std::string previous = m_levelNameWithLabel;
    const LevelConfig* config = LevelConfig::instance.Get();
    if (!config) {
        GoHome("there is no level list");
        co_return;
    }
    if (config->loadFromCache) {
        m_levelIndex = MainModel::GetMapLevel();
    } else {
        m_levelIndex = config->levelStart;
        // Writes the fixed start level back, so that code reading MainModel::mapLevel, such as
        // LevelProgress, sees the level being played.
        MainModel::mapLevel = m_levelIndex;
    }
    const int realMapLevel = config->GetRealLevelIndex(m_levelIndex);
    if (MainModel::levelResult) MainModel::levelResult->realMapLevel = realMapLevel;
    const std::string base = config->GetLevelName(realMapLevel);
    const std::string name = config->GetPlayedLevelName(m_levelIndex);

    // Holds one or two names. If the played name is "A" and the base "B", A is tried first and B
    // only if A fails or is refused; if both are "B" there is one attempt, and its failure leads
    // home.
    std::vector<std::string> candidates = {name};
    if (name != base) candidates.push_back(base);
    for (size_t i = 0; i < candidates.size() && !Placed(); ++i) {
        if (i > 0) {
            engine::Log::Warning("LevelManager: the substitute level '" + name + "' could not be placed; placing '" +
                                 base + "' instead");
        }
        RequestLevel(candidates[i], LEVEL_PREFIX);
        // Resumes on failure too, hence the Placed() test that follows.
        co_await m_handle;
        // Checked on its template (loaded now) before the level is announced: a level that
        // breaks the rules never starts (a motorbike level has a rider of its own).
        std::string fault;
        if (Placed() && checkLevels && MainModel::modePlaying != ModeType::Moto && !LevelRulesKept(fault)) {
            engine::Log::Error("LevelManager: level refused: " + fault);
            m_handle.Release();  // takes the level away
            // With an empty handle Placed() is false, so the loop moves on to the base level or,
            // after the last candidate, falls through to GoHome.
            m_handle = {};
        }
    }
    if (!Placed()) {
        GoHome("no level could be placed for map level " + std::to_string(m_levelIndex) + " ('" + m_levelNameWithLabel +
               "')");
        co_return;
    }
    // Raised before the hub is told, so that a finish following the announcement finds it set.
    m_mapLevelPlaced = true;
    // Analytics report the configured substitute even when its base level had to stand in.
    Announce(&GameController::LevelReady, previous, m_levelIndex, name, MainModel::modePlaying);
}

engine::Routine LevelManager::ILoadChallenge() {
    co_await engine::WaitFrames(LOAD_DELAY_FRAMES);
    const std::string previous = m_levelNameWithLabel;
    m_levelIndex = MainModel::challengeLevel;

    std::optional<ChallengeLevelInfo> info;
    if (const ConfigLoader* holder = ConfigLoader::instance.Get()) {
        info = holder->challenges.GetLeveLChallenge(std::to_string(m_levelIndex));
    }
    // Covers a missing ConfigLoader, an unknown level and an empty list; front() below relies on
    // the last.
    if (!info || info->levelInfo.empty()) {
        GoHome("challenge level " + std::to_string(m_levelIndex) + " is not configured");
        co_return;
    }
    const ChallengeType variant = NextChallengeVariant(m_levelIndex);
    // The first entry stands in when none has the wanted variant; among several that match, the
    // first wins.
    std::string name = info->levelInfo.front().name;
    for (const LevelInfo& entry : info->levelInfo) {
        if (entry.challengeType == variant) {
            name = entry.name;
            break;
        }
    }

    MainModel::levelNameChallenge = name;
    RequestLevel(name, CHALLENGE_PREFIX);
    co_await m_handle;
    if (!Placed()) {
        GoHome("the challenge level '" + m_levelNameWithLabel + "' could not be placed");
        co_return;
    }
    Announce(&GameController::ChallengeReady, previous, m_levelIndex, name, MainModel::modePlaying);
}

// Leaves m_levelIndex untouched: the room is identified by AutoFireModel's own index, which is
// also the one reported to analytics, with the path as the level name.
engine::Routine LevelManager::ILoadAutoFire() {
    co_await engine::WaitFrames(LOAD_DELAY_FRAMES);
    const std::string previous = m_levelNameWithLabel;
    const std::string path = AutoFireModel::GetMapLevelPath();
    if (path.empty()) {
        GoHome("auto-fire room " + std::to_string(AutoFireModel::currentLevelIndex) + " of world " +
               std::to_string(AutoFireModel::currentWorldIndex) + " has no level");
        co_return;
    }

    RequestLevel(path, AUTO_FIRE_PREFIX);
    co_await m_handle;
    if (!Placed()) {
        GoHome("the auto-fire room '" + m_levelNameWithLabel + "' could not be placed");
        co_return;
    }
    Announce(&GameController::AutoFireReady, previous, AutoFireModel::currentLevelIndex, path, ModeType::AutoFire);
}

}  // namespace game
