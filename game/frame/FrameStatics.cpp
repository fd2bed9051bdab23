#include "game/frame/FrameStatics.h"

#include "game/frame/AppLogger.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/CoroutineHelper.h"
#include "game/frame/EncryptedBundleResource.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/ServiceHooks.h"
#include "game/frame/SoundManager.h"
#include "game/frame/SystemController.h"
#include "game/frame/SystemVariable.h"
#include "game/frame/TimeScaleArbiter.h"

namespace game {

void FrameStatics::Reset() {
    MainController::ClearEvents();
    MainController::buyCoinSkinEvent.Clear();
    MainController::buyCoinWeaponEvent.Clear();
    SystemController::initAppOpenEvent.Clear();
    SystemController::initFirebaseEvent.Clear();
    SystemController::initAppsflyerEvent.Clear();
    SystemController::initAdsEvent.Clear();
    SystemController::configLoadedEvt.Clear();
    SystemController::loadingStartEvent.Clear();
    SystemController::loadingCompleteEvent.Clear();
    SystemController::loadingEndEvent.Clear();
    SystemController::waitingAdsTakeABreak.Clear();
    SystemController::waitingAdsAdBreak.Clear();
    GameAssetManager::completeEvent.Clear();
    // Kept, as a new process has them: the hooks that the layers above set as soon as they are
    // linked (SystemController::consentEnded, MainModel::loadAutoFireModel,
    // GameAssetManager::readAutoFireConfig).

    MainModel::ResetState();
    RemoteConfig::ResetDefaults();
    SystemController::firebaseReady = false;
    SystemVariable::assetReady = false;
    SystemVariable::adConsented = false;
    ServiceHooks::Reset();
    TimeScaleArbiter::Reset();

    ConfigLoader::instance.Reset();
    LevelConfig::instance.Reset();
    GameAssetManager::api.Reset();
    CoroutineHelper::m_go.Reset();
    SoundManager::ResetStatics();
    EncryptedBundleResource::ClearCache();

    AppLogger::m_showInfo = true;
    AppLogger::m_showDebug = true;
    AppLogger::m_showError = true;
    AppLogger::m_logIdentifiers = false;
}

}  // namespace game
