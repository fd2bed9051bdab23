#pragma once

#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/frame/ChallengeType.h"
#include "game/frame/GameplayTypes.h"
#include "game/frame/LevelConfig.h"

namespace engine {
class GameObject;
}

namespace game {

/// The level loader of a level scene. When the gameplay hub announces that the run is prepared
/// (loadMapEvent) it picks the level of the mode being played, builds its template from the
/// content catalog under its own object, tells the hub that the level is in place and starts
/// the level's analytics; nothing placed sends the player home. When the level is finished
/// (finishEvent) it stores the progress of the mode. Destroying the loader removes the level
/// it placed.
class LevelManager final : public engine::Behaviour {
    ENGINE_COMPONENT(LevelManager)

public:
    /// Catalog key prefixes of the level templates.
    static constexpr const char* LEVEL_PREFIX = LevelConfig::LEVEL_PREFIX;
    static constexpr const char* CHALLENGE_PREFIX = "level-challenge-";
    static constexpr const char* AUTO_FIRE_PREFIX = "level-auto-fire-";
    /// Frames between the hub's announcement and the first template request.
    static constexpr int LOAD_DELAY_FRAMES = 2;

    /// Name (without prefix) of the level being played; the analytics catalogue reports it.
    static inline std::string levelName;

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Starts the loading sequence of MainModel::modePlaying.
    void OnLoad();
    /// Stores the progress of the level just finished.
    void OnFinish(engine::Vector2 startFinishPoint, engine::Vector2 finishPoint);

    /// The map level (or challenge level) being played.
    int levelIndex() const { return m_levelIndex; }
    /// Catalog key of the template this loader placed or last tried.
    const std::string& levelNameWithLabel() const { return m_levelNameWithLabel; }
    /// The level object placed, or null.
    engine::GameObject* level() const;

    /// The challenge variant that follows the one last completed on `level`: Easy at first,
    /// then one step harder each time, staying at Hard.
    static ChallengeType NextChallengeVariant(int level);

    /// Main levels are checked by LevelCheck before they are announced. The loader's own tests,
    /// which place bare templates without a player or an exit, switch it off.
    static inline bool checkLevels = true;

private:
    engine::Routine ILoadNormal();
    engine::Routine ILoadChallenge();
    engine::Routine ILoadAutoFire();

    /// Requests the template of `key` under this object; the sequence awaits m_handle.
    void RequestLevel(const std::string& name, const std::string& prefix);
    bool Placed() const;
    /// Whether the level just placed keeps the rules of LevelCheck; otherwise `fault` says why.
    bool LevelRulesKept(std::string& fault) const;
    /// Drops the cached bundles of a level placed earlier, never those of the current one.
    void ReleasePreviousBundles(const std::string& previous) const;
    /// Logs why no level can be played and leaves for home.
    static void GoHome(const std::string& why);
    /// The level is in place: `ready` tells the hub, older level bundles go, analytics start.
    void Announce(void (*ready)(), const std::string& previous, int trackedLevel, const std::string& trackedName,
                  ModeType mode) const;
    static void SetLevelName(const std::string& name);

    /// The map level (or challenge level) being played, from 0 (set at start from the saved one).
    int m_levelIndex = 0;
    /// Catalog address of the level template placed (set by the loader, not by hand).
    std::string m_levelNameWithLabel;
    engine::AssetHandle<engine::GameObject> m_handle;
    engine::CoroutineHandle m_loading;
    /// A map level was placed by the normal sequence: only then does a finish store it.
    bool m_mapLevelPlaced = false;
};

}  // namespace game
