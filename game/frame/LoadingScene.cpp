/*
 * Runs the start-up screen, from reading configuration to activating the first scene. Awake loads
 * the configuration texts and starts the progress bar; Start launches LoadAsync, which starts the
 * services, waits for consent and then starts LoadGameScene. That routine waits for the assets and
 * ends in HandOver or in ShowRetry, from where Retry enters it again. The bar's movements share
 * the single tween in m_tweener.
 */
#include "game/frame/LoadingScene.h"

#include <algorithm>

#include "engine/anim/Tweener.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/JsonRecord.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/HomeFeatureUnlockRemoteConfig.h"
#include "game/frame/MainController.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SystemController.h"
#include "game/frame/SystemVariable.h"

namespace game {

void LoadingScene::Fields(engine::FieldVisitor& v) {
    v.Field("m_process", m_process);
    v.Field("m_storeConfig", m_storeConfig);
    v.Field("m_petConfig", m_petConfig);
    v.Field("m_featureUnlockConfig", m_featureUnlockConfig);
    v.Field("m_background", m_background);
    v.Field("m_backgroundSprites", m_backgroundSprites);
    v.Field("m_retryPanel", m_retryPanel);
    v.Field("m_retryMessage", m_retryMessage);
    v.Field("m_assetWaitSeconds", m_assetWaitSeconds);
}

int LoadingScene::TargetFrameRate(int refreshRate) {
    // An unknown refresh rate (0 or less) asks for the usual 60.
    return refreshRate > 0 ? std::min(refreshRate, MAX_FRAME_RATE) : MAX_FRAME_RATE;
}

int LoadingScene::BackgroundIndex(int id, int count) {
    if (count <= 0) return -1;
    // The remainder of a negative number is negative or zero in C++, so count is added and the
    // remainder taken again: with five pictures, id -1 gives 4 and id 7 gives 2.
    return ((id % count) + count) % count;
}

void LoadingScene::Awake() {
    Messages("Retry", &LoadingScene::Retry);
    engine::Device::sleepTimeout = engine::Device::NEVER_SLEEP;
    engine::Device::targetFrameRate = TargetFrameRate(engine::Device::refreshRate);
    engine::Device::vSyncCount = 0;
    LoadSavedModel();
    LoadFeatureTable();
    if (engine::Image* bar = m_process.Get()) bar->SetFillAmount(0.0f);
    // When the first stretch ends, its callback starts a second tween towards full, so the bar
    // keeps moving while the load goes on; LoadGameScene later replaces whichever is running.
    DoProgress(FIRST_TARGET, FIRST_SECONDS, [this] { DoProgress(1.0f, CREEP_SECONDS, nullptr); });
    SystemController::LoadingStart();
}

void LoadingScene::LoadSavedModel() {
    engine::AssetCatalog& catalog = engine::AssetCatalog::Main();
    std::string error;
    auto store = catalog.LoadText(m_storeConfig, &error);
    if (!store) engine::Log::Error("LoadingScene: no store configuration '" + m_storeConfig + "': " + error);
    auto pets = catalog.LoadText(m_petConfig, &error);
    if (!pets) engine::Log::Error("LoadingScene: no pet configuration '" + m_petConfig + "': " + error);
    // The call receives views into the two loaded texts, which therefore have to stay in scope
    // until it returns. A text that failed to load goes in as an empty view.
    MainController::LoadConfig(store ? std::string_view(store->text) : std::string_view(),
                               pets ? std::string_view(pets->text) : std::string_view());
}

void LoadingScene::LoadFeatureTable() {
    std::string error;
    auto text = engine::AssetCatalog::Main().LoadText(m_featureUnlockConfig, &error);
    if (!text) {
        engine::Log::Error("LoadingScene: no feature-unlock table '" + m_featureUnlockConfig + "': " + error +
                           "; the built-in one stays");
        return;
    }
    // Parsed into a local table first, so a text that cannot be read leaves the current table
    // untouched.
    HomeFeatureUnlockRemoteConfig table;
    if (engine::JsonRecord::FromText(text->text, table, m_featureUnlockConfig)) {
        RemoteConfig::homeFeatureUnlockRemoteConfig = table;
    }
}

void LoadingScene::Start() {
    StartCoroutine(LoadAsync());
    UpdateBackground();
}

void LoadingScene::OnDestroy() {
    // Set before the cancel, because LoadAsync uses this flag to tell a closing screen from the
    // consent limit.
    m_disposed = true;
    m_limitCanceller.Cancel();
    if (engine::Tween* tween = m_tweener.Get()) tween->Kill(false);
}

float LoadingScene::progress() const {
    const engine::Image* bar = m_process.Get();
    return bar ? bar->fillAmount() : 0.0f;
}

void LoadingScene::DoProgress(float target, float time, std::function<void()> onComplete) {
    // The running tween is killed before a new one is made, so two tweens never write the fill at
    // once. The new one takes its start from progress(), so the bar goes on from where it stands.
    if (engine::Tween* running = m_tweener.Get()) running->Kill(false);
    // The tween belongs to this component: it ends with it, so its completion never outlives it.
    auto& tween = engine::Tweens::To([this] { return progress(); },
                                     [this](float value) {
                                         if (engine::Image* bar = m_process.Get()) bar->SetFillAmount(value);
                                     },
                                     target, time);
    tween.SetTarget(*this).SetEase(engine::Ease::Linear).SetUpdate(false);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    m_tweener = &tween;
}

void LoadingScene::UpdateBackground() {
    const int index = BackgroundIndex(RemoteConfig::backgroundLoadingID, static_cast<int>(m_backgroundSprites.size()));
    if (index < 0) {
        engine::Log::Warning("LoadingScene: no loading artwork to show");
        return;
    }
    if (engine::Image* background = m_background.Get()) background->SetSprite(m_backgroundSprites[index]);
}

// An unset callback counts as consent not ended, so the wait then lasts until the limit cancels
// it.
bool LoadingScene::ConsentEnded() const { return SystemController::consentEnded && SystemController::consentEnded(); }

engine::Routine LoadingScene::WaitConsent() { co_await engine::WaitUntil(this, &LoadingScene::ConsentEnded); }

// Starts the services in a fixed order with a frame between them, so their start-up work does not
// all fall into one frame.
engine::Routine LoadingScene::LoadAsync() {
    co_await engine::WaitFrames(1);
    SystemController::InitAppOpen();
    co_await engine::WaitFrames(1);
    SystemController::InitFirebase();
    co_await engine::WaitFrames(1);
    SystemController::InitAppsflyer();
    co_await engine::WaitFrames(1);
    SystemController::InitAds();

    m_limitCanceller.CancelAfterSeconds(CONSENT_LIMIT_SECONDS);
    // The token is given to the waiting routine alone, so the limit cancels that routine while
    // this one carries on and reads its status.
    engine::CoroutineHandle consent = StartCoroutine(WaitConsent(), m_limitCanceller.Token());
    const engine::RoutineStatus status = co_await consent;
    // Cancelled by the limit moves on as if the consent step had ended; the source is cancelled
    // otherwise only when the screen goes.
    const bool cutOff = status == engine::RoutineStatus::Cancelled && !m_disposed;
    if (cutOff) engine::Log::Info("LoadingScene: the consent step did not end within 10 s; going on");
    // A status other than these two, such as a cancel while the screen is being destroyed, must
    // not start the load.
    if (status == engine::RoutineStatus::Completed || cutOff) StartCoroutine(LoadGameScene());
}

// Ends the wait for one of three reasons: the assets are ready, the load has stopped with
// something missing, or the time is up. LoadGameScene checks assetReady again afterwards, since
// only the first reason allows the hand-over.
bool LoadingScene::AssetWaitOver() const {
    if (SystemVariable::assetReady) return true;
    const GameAssetManager* assets = GameAssetManager::api.Get();
    // Missing items count only once the load is no longer running, so an entry listed early does
    // not end the wait.
    if (assets && !assets->isStarting() && !assets->missing().empty()) return true;
    return engine::Time::timeAsDouble - m_assetWaitStart >= m_assetWaitSeconds;
}

engine::Routine LoadingScene::LoadGameScene() {
    // Must be set before the wait, whose check measures from it, and it gives every retry the full
    // time again: with a 20 s limit, a wait begun at 12 s gives up at 32 s.
    m_assetWaitStart = engine::Time::timeAsDouble;
    co_await engine::WaitUntil(this, &LoadingScene::AssetWaitOver);
    if (!SystemVariable::assetReady) {
        ShowRetry();
        co_return;
    }
    // The hand-over hangs on the tween's completion, so the bar fills before the scene changes.
    DoProgress(1.0f, FILL_SECONDS, [this] { HandOver(); });
}

void LoadingScene::HandOver() {
    SystemController::LoadingComplete();
    if (GameAssetManager* assets = GameAssetManager::api.Get()) {
        assets->ActiveScene();
    } else {
        engine::Log::Error("LoadingScene: no asset manager to activate the first scene");
    }
}

// Gives the most specific reason it can for the log: no manager, then a load with nothing listed
// as missing, then the listed items.
std::string LoadingScene::MissingText() const {
    const GameAssetManager* assets = GameAssetManager::api.Get();
    if (!assets) return "no asset manager in the loading scene";
    if (assets->missing().empty()) {
        return assets->isStarting() ? "the start-up load is still running" : "the first scene did not load";
    }
    std::string text;
    // The separator is left out while the text is still empty, so two items read "a; b" with
    // nothing in front.
    for (const std::string& what : assets->missing()) text += (text.empty() ? "" : "; ") + what;
    return text;
}

void LoadingScene::ShowRetry() {
    engine::Log::Error("LoadingScene: the game did not become ready after " + std::to_string(m_assetWaitSeconds) +
                       " s at most; missing: " + MissingText());
    // Arms Retry, which ignores its message until this is set.
    m_waitingForRetry = true;
    if (engine::Text* message = m_retryMessage.Get()) message->SetText(RETRY_TEXT);
    if (engine::GameObject* panel = m_retryPanel.Get()) panel->SetActive(true);
}

void LoadingScene::Retry() {
    // The flag is cleared at the first accepted press, so a double press cannot start two
    // LoadGameScene routines side by side.
    if (!m_waitingForRetry) return;
    m_waitingForRetry = false;
    if (engine::GameObject* panel = m_retryPanel.Get()) panel->SetActive(false);
    engine::Log::Info("LoadingScene: retrying the start-up load");
    // Comes before the new wait because that wait's check reads the manager's state, which still
    // describes the failed attempt until the restart.
    if (GameAssetManager* assets = GameAssetManager::api.Get()) assets->RetryStartup();
    StartCoroutine(LoadGameScene());
}

}  // namespace game
