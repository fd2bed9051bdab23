#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The loading screen of the start-up scene. When made it settles the display settings, loads
/// the saved model and the home feature table, and starts the progress bar creeping. From its
/// first frame it starts the services one frame apart through the start-up hub, waits for the
/// consent step (at most CONSENT_LIMIT_SECONDS of game time) and for the asset manager, fills
/// the bar and lets the preloaded first scene activate.
///
/// The wait for the asset manager is bounded: when it has not become ready within
/// m_assetWaitSeconds, or its start-up load failed, the screen shows m_retryPanel with a message
/// and the log names what was missing; the panel's button ("Retry") runs the load again.
class LoadingScene : public engine::Behaviour {
    ENGINE_COMPONENT(LoadingScene)

public:
    /// Longest wait for the consent step, in game seconds.
    static constexpr float CONSENT_LIMIT_SECONDS = 10.0f;
    /// Longest wait for the asset manager before the retry panel shows, in game seconds.
    static constexpr float ASSET_WAIT_SECONDS = 20.0f;
    /// Highest frame rate asked of the display.
    static constexpr int MAX_FRAME_RATE = 60;
    /// Where the bar creeps to first, and in how long; then to full in CREEP_SECONDS.
    static constexpr float FIRST_TARGET = 0.85f;
    static constexpr float FIRST_SECONDS = 3.0f;
    static constexpr float CREEP_SECONDS = 15.0f;
    /// How long the final fill takes once everything is ready.
    static constexpr float FILL_SECONDS = 0.1f;
    /// What the retry panel says.
    static constexpr const char* RETRY_TEXT =
        "The game could not finish loading.\nCheck your connection and try again.";

    /// The progress bar; its fill amount runs from 0 to 1.
    engine::Ref<engine::Image> m_process;
    /// Catalog address of the store configuration text.
    std::string m_storeConfig = "store-config";
    /// Catalog address of the pet configuration text.
    std::string m_petConfig = "pet-config";
    /// Catalog address of the home feature-unlock table.
    std::string m_featureUnlockConfig = "feature-unlock-config";
    /// The image that shows the loading artwork.
    engine::Ref<engine::Image> m_background;
    /// The loading artworks to choose from (sprite names; the remote setting picks one).
    std::vector<std::string> m_backgroundSprites;
    /// The panel shown when the asset wait runs out (inactive until then).
    engine::Ref<engine::GameObject> m_retryPanel;
    /// The retry panel's message.
    engine::Ref<engine::Text> m_retryMessage;
    /// Bound of the asset wait, in game seconds.
    float m_assetWaitSeconds = ASSET_WAIT_SECONDS;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Replaces the running progress tween (killed without completing) by a linear one from the
    /// bar's current fill to `target` over `time` game seconds; `onComplete` runs when it ends.
    void DoProgress(float target, float time, std::function<void()> onComplete);
    /// The start-up sequence: the four services one frame apart, then the consent wait.
    engine::Routine LoadAsync();
    /// The hand-over: waits for the asset manager, fills the bar, lets the first scene activate.
    engine::Routine LoadGameScene();
    /// Shows the artwork RemoteConfig::backgroundLoadingID picks (modulo the artwork count).
    void UpdateBackground();
    /// The retry button: hides the panel, runs the asset manager's start-up load again and waits.
    void Retry();

    /// The frame rate asked of a display refreshing at `refreshRate` Hz.
    static int TargetFrameRate(int refreshRate);
    /// The artwork index of a remote value among `count` artworks (never negative).
    static int BackgroundIndex(int id, int count);

    /// The running progress tween, if any.
    engine::Tween* tweener() const { return m_tweener.Get(); }
    /// The bar's fill amount (0 without a bar).
    float progress() const;
    /// The asset wait ran out and the retry panel shows.
    bool waitingForRetry() const { return m_waitingForRetry; }

private:
    engine::Routine WaitConsent();
    bool ConsentEnded() const;
    bool AssetWaitOver() const;
    void HandOver();
    void ShowRetry();
    std::string MissingText() const;
    void LoadSavedModel();
    void LoadFeatureTable();

    engine::Ref<engine::Tween> m_tweener;
    engine::CancellationTokenSource m_limitCanceller;
    bool m_disposed = false;
    bool m_waitingForRetry = false;
    double m_assetWaitStart = 0.0;
};

}  // namespace game
