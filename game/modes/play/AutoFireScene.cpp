/*
 * Runs the HUD and booster effects of one auto-fire room on top of the level scene controller.
 * Awake registers the button messages and sets the base's options, then Start lets the base start
 * the level before it shows the carried coins and picks the trial gun. Booster events change
 * MainModel's maximum health and go through GameController's health update. The trial gun chosen
 * in Start is shared by the offer's picture and both buttons, which meet in TakeTryGun.
 */
#include "game/modes/play/AutoFireScene.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/InGamePlayerBar.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/play/ModeSceneHandlers.h"
#include "game/modes/play/PanelRiviveChallenge.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

/// The share of the maximum health a heal gives, truncated toward zero.
int ShareOfMaxHealth(float share) { return static_cast<int>(static_cast<float>(MainModel::maxHealth) * share); }

}  // namespace

void AutoFireScene::Fields(engine::FieldVisitor& v) {
    GamePlayScene::Fields(v);
    v.Field("m_isShowPlayerBar", m_isShowPlayerBar);
}

void AutoFireScene::Awake() {
    GamePlayScene::Awake();
    Messages("TryGunOnClick", &AutoFireScene::TryGunOnClick);
    Messages("TryGunFreeOnClick", &AutoFireScene::TryGunFreeOnClick);
    m_hudRealTime = false;
    m_internetAtEveryLevel = true;
    RemoveLevelCamera();
    if (InGamePlayerBar* bar = m_playerBar.Get()) bar->gameObject().SetActive(m_isShowPlayerBar);
}

void AutoFireScene::Start() {
    // Here, not in Awake: the controls of the level scene are made after the mode's template.
    DrawControlsWithOwnCamera();
    GamePlayScene::Start();
    // A room plays the player's own character: the gun fires the player's weapon whoever wears
    // it and the HUD keeps the player's portrait, so a team swap would only put on a look.
    HideTeamSwap();
    // When the base did not start the level, the coin counter and trial gun are left alone.
    if (!started()) return;
    // The coins carried from the rooms before show at once, as the counter shows them (five-fold).
    m_currentCoins = engine::Mathf::ClampToInt(static_cast<int64_t>(MainModel::levelCoin) * GameConstant::COIN_RATIO);
    if (engine::Text* text = m_textCoin.Get()) text->SetText(GameUtils::CoinToString(m_currentCoins));
    if (!RemoteConfig::showWeaponIngameAutoFire) return;
    // The first room offers the world's own first weapon; later rooms draw one at random. The
    // upper bound of the draw is exclusive, hence the + 1 that lets TRY_GUN_LAST come up.
    m_currentTryGun = AutoFireModel::currentLevelIndex == 0
                          ? AutoFireModel::GetWorldData(AutoFireModel::currentWorldIndex).firstWeaponIndex
                          : engine::Random::Range(TRY_GUN_FIRST, TRY_GUN_LAST + 1);
    TryGunUpdateUI(true);
}

void AutoFireScene::OnDestroy() {
    // Read before the base teardown, so the decision to save does not depend on what that leaves
    // behind. A scene that never started saves nothing.
    const bool wasStarted = started();
    GamePlayScene::OnDestroy();
    if (wasStarted) MainModel::SaveAllInfo();
}

// Each handler added here needs its match in RemoveHandlers: the booster event is static and
// outlives this scene, which lasts one room.
void AutoFireScene::AddHandlers() {
    ModeSceneHandlers::Add(*this);
    AutoFireController::OnUpdateBoosterEffect.Add(this, &AutoFireScene::OnUpdateBoosterEffect);
}

void AutoFireScene::RemoveHandlers() {
    ModeSceneHandlers::Remove(*this);
    AutoFireController::OnUpdateBoosterEffect.Remove(this, &AutoFireScene::OnUpdateBoosterEffect);
}

// ---- Room flow -------------------------------------------------------------------------------

void AutoFireScene::InitUI(int) {
    MainModel::canRivive = false;
    GameExtension::SetActive(m_effectKey.Get() ? &m_effectKey->gameObject() : nullptr, false);
    ShowAvatar(MainModel::currentSkin());
}

void AutoFireScene::OnReady() { FadeOutTreasureKeysNow(); }

// The flag for the boost item is ignored, since this mode starts the boss without an offer. The
// coin board is hidden first.
void AutoFireScene::OnActiveBoss(engine::Component* avatar, bool) {
    GameExtension::SetActive(m_boardCoin, false);
    ActivateBossWithoutOffer(avatar);
}

void AutoFireScene::OnShowRevive(int time) { PanelRiviveChallenge::Open(m_panelRivive.Get(), time); }

// ---- Boosters --------------------------------------------------------------------------------

void AutoFireScene::OnUpdateBoosterEffect(const AutoFireController::BoosterValues& dictBooster) {
    // Entries are applied in the container's order, and a heal handled after Tanker takes its
    // share of the raised maximum. Kinds without a case here have no effect on health.
    for (const auto& [type, value] : dictBooster) {
        switch (type) {
            case BoosterType::HealFull:
                GameController::UpdateHealth(MainModel::maxHealth, "", "");
                break;
            case BoosterType::Heal20:
                GameController::UpdateHealth(ShareOfMaxHealth(0.2f), "", "");
                break;
            case BoosterType::Heal50:
                // Half of a maximum of 155 is 77.5, which is cut to 77.
                GameController::UpdateHealth(ShareOfMaxHealth(0.5f), "", "");
                break;
            case BoosterType::Tanker: {
                // Each gain raises the maximum by its own value (rounded half to even); the run
                // total already holds the earlier gains, which raised it when they came.
                const int raise = engine::Mathf::RoundToInt(value);
                // The maximum goes up before the health update is called with the same amount: a
                // value of 20.4 raises it by 20 and passes 20 on.
                MainModel::maxHealth += raise;
                GameController::UpdateHealth(raise, "", "");
                break;
            }
            default:
                break;
        }
    }
}

// ---- Trial gun -------------------------------------------------------------------------------

void AutoFireScene::TryGunUpdateUI(bool active) {
    engine::GameObject* gun = m_gun.Get();
    if (!gun) return;
    engine::Transform& pop = gun->transform();
    // Ends a pop still under way. A hide left running would switch the gun off after a new show
    // had brought it back.
    engine::Tweens::Kill(pop);
    if (!active) {
        // The callback holds a Ref and looks the object up when the tween ends, because the gun
        // may have been destroyed by then.
        engine::Ref<engine::GameObject> gunRef(*gun);
        engine::TransformTweens::DOScale(pop, 0.0f, GUN_POP_TIME).SetEase(engine::Ease::InBack).OnComplete([gunRef] {
            if (engine::GameObject* gone = gunRef.Get()) gone->SetActive(false);
        });
        return;
    }
    // Free only in the first room and while today's count for this world is 1; a replay later that
    // day gets the video offer.
    const bool free = AutoFireModel::currentLevelIndex == 0 &&
                      AutoFireModel::GetTimesPlayedToday(AutoFireModel::currentWorldIndex) == 1;
    // Child 0 carries the video offer and child 1 the free one. The count check skips a template
    // with too few children, and the child not chosen is left as it was.
    if (engine::Transform* child = pop.childCount() > (free ? 1 : 0) ? pop.GetChild(free ? 1 : 0) : nullptr)
        child->gameObject().SetActive(true);
    // Set to zero before the object is switched on, so it grows from nothing instead of showing at
    // its old size first.
    pop.SetLocalScale(engine::Vector3::zero());
    gun->SetActive(true);
    engine::TransformTweens::DOScale(pop, 1.0f, GUN_POP_TIME).SetEase(engine::Ease::OutBack);
    const ConfigLoader* config = ConfigLoader::instance.Get();
    // Without the image or the config the offer still appears, with the picture it already had.
    if (engine::Image* image = gun->GetComponent<engine::Image>(); image && config) {
        image->SetSprite(config->games.GetWeaponAvatar(m_currentTryGun));
        // Must follow SetSprite, since the native size is that of the sprite now set.
        image->SetNativeSize();
    }
}

void AutoFireScene::TryGunOnClick() {
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Warning("AutoFireScene: no ad service; the trial gun's video cannot be offered");
        return;
    }
    // The reward can arrive after the room is gone, so the scene is reached through a Ref. Without
    // it no weapon is given, but the watched video is still tracked.
    engine::Ref<AutoFireScene> self(*this);
    ads->ShowVideoReward(TRY_GUN_PLACEMENT, [self] {
        if (AutoFireScene* scene = self.Get()) scene->TakeTryGun();
        TrackingManager::WatchAd(TRY_GUN_PLACEMENT);
    });
}

void AutoFireScene::TryGunFreeOnClick() { TakeTryGun(); }

// Both ways of taking the gun end here. It relies on m_currentTryGun having been chosen in Start;
// before that it is 0.
void AutoFireScene::TakeTryGun() {
    MainController::TryWeapon(m_currentTryGun);
    TryGunUpdateUI(false);
}

}  // namespace game
