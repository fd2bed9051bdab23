/*
 * Drives the HUD of a challenge level by layering wave, booster, weapon-trial and slow-motion
 * behaviour over the base level scene. Events from the game and challenge hubs arrive through the
 * handlers registered in AddHandlers; most update a widget straight away, while timed effects run
 * as coroutines or tweens. A point update passes through the base scene, may start the new-wave
 * coroutine, and comes back through the hub as a banner event. Wave, revive and trial counters
 * live in MainModel, so coroutines read them there instead of keeping copies. Widgets are looked
 * up through Refs and checked before use, because a template may omit them and they can vanish
 * during a wait.
 */
#include "game/modes/play/ChallengeScene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AnimationText.h"
#include "game/core/CameraMovement.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/modes/play/ModeSceneHandlers.h"
#include "game/modes/play/PanelGachaChallenge.h"
#include "game/modes/play/PanelRiviveChallenge.h"
#include "game/modes/play/ProgressBar.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

// Gives null when the parent, the child or the component is missing, so callers need only one
// check on the result. The path is resolved from the parent's transform on each call and nothing
// is cached.
template <class T>
T* ComponentAt(const engine::Component* parent, const char* path) {
    engine::Transform* child = parent ? parent->transform().Find(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

engine::Vector2 AnchoredPosition(engine::RectTransform& rect) { return rect.anchoredPosition(); }
void SetAnchoredPosition(engine::RectTransform& rect, engine::Vector2 position) { rect.SetAnchoredPosition(position); }
// Tweens need a getter and a setter as plain functions, which the small adaptors around here
// supply. The rect itself is the tween's target, so Tweens::Kill on that rect stops the movement.
engine::Tweener<engine::Vector2>& DOAnchorPos(engine::RectTransform& rect, engine::Vector2 to, float duration) {
    return engine::Tweens::ToProperty(rect, &AnchoredPosition, &SetAnchoredPosition, to, duration);
}

engine::Color ImageColor(engine::Image& image) { return image.color(); }
void SetImageColor(engine::Image& image, engine::Color color) { image.SetColor(color); }
float ImageAlpha(engine::Image& image) { return image.color().a; }
// Rewrites the image's current colour with a new alpha, so a fade leaves red, green and blue as
// they are.
void SetImageAlpha(engine::Image& image, float alpha) { image.SetColor(image.color().WithAlpha(alpha)); }

/// "mm:ss" of whole seconds.
std::string MinutesSeconds(int seconds) {
    char text[16];
    // Negative input is clamped to zero before the division: 75 gives "01:15" and -3 gives
    // "00:00". Minutes are not capped at 59, and even the largest int fits in the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", std::max(seconds, 0) / 60, std::max(seconds, 0) % 60);
    return text;
}

}  // namespace

void ChallengeScene::Fields(engine::FieldVisitor& v) {
    GamePlayScene::Fields(v);
    v.Field("m_progressBar", m_progressBar);
    v.Field("m_boostDamageBonus", m_boostDamageBonus);
    v.Field("m_textDamageBonus", m_textDamageBonus);
    v.Field("m_rectNewWave", m_rectNewWave);
    v.Field("m_colorProcess", m_colorProcess);
}

void ChallengeScene::Awake() {
    GamePlayScene::Awake();
    // Set after the base Awake so that these values are the ones that stand for this scene.
    m_hudRealTime = false;
    m_internetAtEveryLevel = true;
    RemoveLevelCamera();
}

void ChallengeScene::Start() {
    DrawControlsWithOwnCamera();
    GamePlayScene::Start();
    // The base Start may leave the scene unstarted; the weapon badge is then left alone.
    if (!started()) return;
    const int weapon = MainModel::currentWeaponChallenge();
    // Replays the current weapon through the event handler, so a trial already running when the
    // scene opens gets its badge and countdown without waiting for a change event.
    OnChangeWeapon(weapon, weapon);
}

void ChallengeScene::OnDestroy() {
    GamePlayScene::OnDestroy();
    // A slow motion still waiting when the scene goes would not reach its own EndSlowMotion, so
    // its hold on the time scale is released here. Ids of finished ones have already been erased
    // from the list.
    for (TimeScaleArbiter::SlowMotionId id : m_slowMotions) TimeScaleArbiter::EndSlowMotion(id);
    m_slowMotions.clear();
}

void ChallengeScene::AddHandlers() {
    // Handlers declared in the base are registered through a base pointer. The calls are still
    // virtual, so OnUpdatePoint and OnBoostHealOnKill run the versions in this class.
    GamePlayScene* base = this;
    ModeSceneHandlers::Add(*this);
    GameController::updatePointEvent.Add(base, &GamePlayScene::OnUpdatePoint);
    ChallengeController::onUpdateBoosterDamageEvent.Add(this, &ChallengeScene::OnBoostDamageUp);
    ChallengeController::onActiveBoosterHealOnKillEvent.Add(base, &GamePlayScene::OnBoostHealOnKill);
    ChallengeController::onUpdateBoosterHealEvent.Add(base, &GamePlayScene::OnBoostHeal);
    ChallengeController::onChangeWeaponEvent.Add(this, &ChallengeScene::OnChangeWeapon);
    ChallengeController::onNewWaveEvent.Add(this, &ChallengeScene::OnNoticationNewWave);
    ChallengeController::onBonusGachaRiviveEvent.Add(this, &ChallengeScene::OnBonusGachaRivive);
    ChallengeController::onSlowMotionEvent.Add(this, &ChallengeScene::OnSlowMotion);
}

// Mirrors AddHandlers pair by pair, with the same object pointer type and method. An event added
// there needs its counterpart here, or the hub would keep a handler to a destroyed scene.
void ChallengeScene::RemoveHandlers() {
    GamePlayScene* base = this;
    ModeSceneHandlers::Remove(*this);
    GameController::updatePointEvent.Remove(base, &GamePlayScene::OnUpdatePoint);
    ChallengeController::onUpdateBoosterDamageEvent.Remove(this, &ChallengeScene::OnBoostDamageUp);
    ChallengeController::onActiveBoosterHealOnKillEvent.Remove(base, &GamePlayScene::OnBoostHealOnKill);
    ChallengeController::onUpdateBoosterHealEvent.Remove(base, &GamePlayScene::OnBoostHeal);
    ChallengeController::onChangeWeaponEvent.Remove(this, &ChallengeScene::OnChangeWeapon);
    ChallengeController::onNewWaveEvent.Remove(this, &ChallengeScene::OnNoticationNewWave);
    ChallengeController::onBonusGachaRiviveEvent.Remove(this, &ChallengeScene::OnBonusGachaRivive);
    ChallengeController::onSlowMotionEvent.Remove(this, &ChallengeScene::OnSlowMotion);
}

// ---- Wave counter and banner -----------------------------------------------------------------

void ChallengeScene::InitUI(int maxPoint) {
    // This replaces the base InitUI without calling it, so the wave number, the revive permission
    // and the starting widgets are all reset here.
    MainModel::waveChallenge = 1;
    m_maxPoint = maxPoint;
    MainModel::canRivive = false;
    if (engine::SkeletonGraphic* effect = m_effectKey.Get()) effect->gameObject().SetActive(false);
    ShowAvatar(MainModel::currentSkin());
    // Goes through the override below, so the counter also blinks once for the starting count.
    UpdatePointProgres(maxPoint);
    if (engine::GameObject* badge = m_boostDamageBonus.Get()) badge->SetActive(false);
    if (engine::GameObject* badge = m_boostHealOnKill.Get()) badge->SetActive(false);
    if (ProgressBar* bar = m_progressBar.Get()) bar->OnInitProgressWave(maxPoint);
}

void ChallengeScene::UpdatePointProgres(int remainPoint) {
    GamePlayScene::UpdatePointProgres(remainPoint);
    // Stops the previous blink first, otherwise two coroutines would tween the same fill towards
    // different colours when points change quickly.
    StopCoroutine(m_blink);
    m_blink = StartCoroutine(IBlinkCounter());
}

engine::Routine ChallengeScene::IBlinkCounter() {
    engine::Image* fill = ComponentAt<engine::Image>(m_point.Get(), POINT_FILL_CHILD);
    if (!fill || m_colorProcess.empty()) co_return;
    engine::Ref<engine::Image> fillRef(*fill);
    // The cast drops the fraction: 0.6 / 0.4 is 1.5, which gives one cycle, so the loop below
    // takes two steps of 0.2 s.
    const int cycles = static_cast<int>(BLINK_SECONDS / (2.0f * BLINK_STEP));
    int i = 1;
    for (int step = 0; step < 2 * cycles; ++step, ++i) {
        engine::Image* shown = fillRef.Get();
        if (!shown) co_return;
        // The index starts at 1 and wraps round the palette. With two colours the steps use entry
        // 1 and then entry 0, so the blink ends on the first colour; a single colour is used for
        // both steps.
        engine::Tweens::ToProperty(*shown, &ImageColor, &SetImageColor, m_colorProcess[i % m_colorProcess.size()],
                                   BLINK_STEP);
        co_await engine::WaitSeconds(BLINK_STEP);
    }
}

void ChallengeScene::OnUpdatePoint(int remainPoint, std::optional<engine::Vector3> startPos, int direction) {
    const engine::RectTransform* point = m_point.Get();
    // While the counter is hidden the whole update is dropped, including the base handling and the
    // banner.
    if (!point || !point->gameObject().activeInHierarchy()) return;
    GamePlayScene::OnUpdatePoint(remainPoint, startPos, direction);
    // The start count and the last wave get no banner.
    if (remainPoint > 1 && MainModel::maxWaveChallenge - remainPoint >= 1) StartCoroutine(INewWave());
}

// Shows and hides the banner by way of the hub instead of calling the handler directly, so other
// listeners to the event get both notices too. With maxWaveChallenge at 5, remaining counts 4, 3
// and 2 reach this coroutine, while 5 and 1 do not.
engine::Routine ChallengeScene::INewWave() {
    ChallengeController::NoticeNewWave(true);
    co_await engine::WaitSeconds(NEW_WAVE_SECONDS);
    ChallengeController::NoticeNewWave(false);
}

void ChallengeScene::OnNoticationNewWave(bool active) {
    engine::RectTransform* banner = m_rectNewWave.Get();
    if (!banner) return;
    // Running tweens are stopped before either branch. Without this, a slide-out still under way
    // could finish after a new show and switch the fresh banner off.
    engine::Tweens::Kill(*banner);
    engine::Image* image = banner->GetComponent<engine::Image>();
    if (image) engine::Tweens::Kill(*image);
    if (!active) {
        engine::Ref<engine::RectTransform> bannerRef(*banner);
        // Only x changes, and the object is switched off once it has slid out. The callback holds
        // a Ref because the banner may be destroyed before the tween ends.
        DOAnchorPos(*banner, {NEW_WAVE_OUT_X, banner->anchoredPosition().y}, BANNER_TIME)
            .SetUpdate(true)
            .OnComplete([bannerRef] {
                if (engine::RectTransform* done = bannerRef.Get()) done->gameObject().SetActive(false);
            });
        return;
    }
    banner->SetAnchoredPosition(NEW_WAVE_POSITION);
    banner->gameObject().SetActive(true);
    // Clears the last wave's text so that it does not show during the fade; the typewriter writes
    // once the image is opaque.
    if (engine::Text* text = ComponentAt<engine::Text>(banner, BANNER_TEXT_CHILD)) text->SetText("");
    engine::Ref<engine::RectTransform> bannerRef(*banner);
    auto write = [bannerRef] {
        engine::RectTransform* shown = bannerRef.Get();
        if (AnimationText* typewriter = shown ? shown->GetComponent<AnimationText>() : nullptr) {
            typewriter->WritingTextEffect();
        }
    };
    // With no image there is nothing to fade and no completion to wait for, so the text is written
    // at once.
    if (!image) {
        write();
        return;
    }
    SetImageAlpha(*image, 0.0f);
    engine::Tweens::ToProperty(*image, &ImageAlpha, &SetImageAlpha, 1.0f, BANNER_TIME)
        .SetUpdate(true)
        .OnComplete(write);
}

void ChallengeScene::OnTargetUpdate(TargetType type) {
    if (engine::RectTransform* point = m_point.Get()) {
        engine::Transform& counter = point->transform();
        // Position tweens are keyed by the rect and scale tweens by its transform, so both are
        // stopped before the entrance restarts from its first position at zero scale.
        engine::Tweens::Kill(*point);
        engine::Tweens::Kill(counter);
        point->SetAnchoredPosition(COUNTER_START);
        counter.SetLocalScale(engine::Vector3::zero());
        point->gameObject().SetActive(true);
        engine::Ref<engine::RectTransform> pointRef(*point);
        // The entrance waits 2 s, grows to 1.4 in 0.25 s, holds for 0.75 s, then rises and shrinks
        // to scale 1 together in 0.35 s, about 3.35 s in all. The sequence is given the transform
        // as its target so that a repeated call can stop it by that key.
        engine::Tweens::NewSequence()
            .AppendInterval(COUNTER_WAIT)
            .Append(engine::TransformTweens::DOScale(counter, COUNTER_GROW, COUNTER_GROW_TIME)
                        .SetEase(engine::Ease::Linear))
            .SetUpdate(true)
            .SetTarget(counter)
            .OnComplete([pointRef] {
                engine::RectTransform* grown = pointRef.Get();
                if (!grown) return;
                DOAnchorPos(*grown, {grown->anchoredPosition().x, COUNTER_PLACE_Y}, COUNTER_RISE_TIME)
                    .SetDelay(COUNTER_RISE_DELAY)
                    .SetEase(engine::Ease::Linear);
                engine::TransformTweens::DOScale(grown->transform(), 1.0f, COUNTER_RISE_TIME)
                    .SetDelay(COUNTER_RISE_DELAY)
                    .SetEase(engine::Ease::Linear);
            });
    }
    GamePlayScene::OnTargetUpdate(type);
}

// ---- Play, boss, revive ----------------------------------------------------------------------

void ChallengeScene::OnReady() {
    StartPlayWithoutGoal();
    FadeOutTreasureKeysNow();
}

// The second argument, which tells whether to offer an item, is ignored because this mode makes no
// such offer.
void ChallengeScene::OnActiveBoss(engine::Component* avatar, bool) { ActivateBossWithoutOffer(avatar); }

void ChallengeScene::OnUpdateBossHp(float remain) {
    GamePlayScene::OnUpdateBossHp(remain);
    engine::GameObject* bar = m_bossBar.Get();
    auto* rect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
    // The bar leaves only when the remaining health is zero or below; until then the base update
    // is all that happens.
    if (remain > 0.0f || !rect) return;
    DOAnchorPos(*rect, BOSS_BAR_OUT, BOSS_BAR_OUT_TIME);
}

void ChallengeScene::OnShowRevive(int time) { PanelRiviveChallenge::Open(m_panelRivive.Get(), time); }

void ChallengeScene::OnBonusGachaRivive() { StartCoroutine(IBonusGacha()); }

engine::Routine ChallengeScene::IBonusGacha() {
    co_await engine::WaitSeconds(BONUS_GACHA_DELAY);
    // The revive count is read after the wait, so the value at that moment decides: 2 or 4 opens
    // the gacha, 1 or 3 ends here.
    if (MainModel::countRiviveChallenge % 2 != 0) co_return;
    // Set before ActiveGacha so that the panel finds the weapon roll already chosen when it opens.
    PanelGachaChallenge::rollWeapon = true;
    TrackingManager::ButtonImpression(BONUS_GACHA_IMPRESSION);
    ChallengeController::ActiveGacha(true, GameConstant::BONUS_WEAPON_GACHA);
}

void ChallengeScene::OnSlowMotion(float duration, GameConstant::GameCallback callback) {
    StartCoroutine(ISlowMotion(duration, std::move(callback)));
}

engine::Routine ChallengeScene::ISlowMotion(float duration, GameConstant::GameCallback callback) {
    // The arbiter holds a pause above the slow motion: ending it under a pause keeps the pause.
    const TimeScaleArbiter::SlowMotionId id = TimeScaleArbiter::BeginSlowMotion(SLOW_MOTION_SCALE);
    // The id is stored before the wait so that OnDestroy can release the hold if the scene goes
    // first. Several slow motions may overlap, each with its own id.
    m_slowMotions.push_back(id);
    // Real seconds are needed because the game clock is slowed: at a scale of 0.2, one game second
    // would last five real ones.
    co_await engine::WaitRealSeconds(duration);
    // The hold is released and forgotten before the callback, so the callback does not run under
    // this slow motion. An empty callback is allowed.
    TimeScaleArbiter::EndSlowMotion(id);
    std::erase(m_slowMotions, id);
    if (callback) callback();
}

// ---- Boosters and the weapon trial -----------------------------------------------------------

void ChallengeScene::PopBadge(engine::GameObject& badge) {
    badge.SetActive(true);
    // Stops an earlier pop before starting another from zero, so two tweens do not fight over the
    // badge's scale.
    engine::Tweens::Kill(badge.transform(), true);
    GameExtension::ScaleObject(badge.transform(), 0.0f, 1.0f, BADGE_POP_TIME, 0.0f);
}

void ChallengeScene::OnBoostHealOnKill(bool active) {
    engine::GameObject* badge = m_boostHealOnKill.Get();
    if (!badge) return;
    if (active) {
        PopBadge(*badge);
    } else {
        badge->SetActive(false);
    }
}

void ChallengeScene::OnBoostDamageUp(bool active, float percent) {
    engine::GameObject* badge = m_boostDamageBonus.Get();
    if (!badge) return;
    if (!active) {
        badge->SetActive(false);
        return;
    }
    PopBadge(*badge);
    if (engine::Text* text = m_textDamageBonus.Get()) {
        // The value is already in percent and is not multiplied by 100. The text is set only on
        // activation, as the badge is hidden otherwise.
        text->SetText("+" + DecimalText::FromDouble(static_cast<double>(percent)) + "%");
    }
}

// The trial time left in MainModel, not the arguments, decides between showing and hiding the
// badge; the new weapon only picks the picture. The previous weapon is unused, which is why Start
// can pass the same id twice.
void ChallengeScene::OnChangeWeapon(int, int weapon) {
    engine::GameObject* badge = m_gun.Get();
    if (!badge) return;
    engine::Transform& pop = badge->transform();
    if (MainModel::timeTryWeaponChallenge > 0) {
        pop.SetLocalScale(engine::Vector3::zero());
        badge->SetActive(true);
        // Also stops a shrink from an ended trial, whose completion would otherwise hide the badge
        // that has just been shown.
        engine::Tweens::Kill(pop);
        engine::TransformTweens::DOScale(pop, 1.0f, GUN_POP_TIME).SetEase(engine::Ease::OutBack);
        const ConfigLoader* config = ConfigLoader::instance.Get();
        if (engine::Image* image = badge->GetComponent<engine::Image>(); image && config) {
            image->SetSprite(config->games.GetWeaponAvatar(weapon));
            image->SetNativeSize();
        }
        // Only one countdown may run, since each takes a second off the shared time; two together
        // would use up the trial at double speed.
        StopCoroutine(m_gunTimer);
        m_gunTimer = StartCoroutine(IGunCountdown());
        return;
    }
    // A badge that is already hidden needs no closing animation.
    if (!badge->activeSelf()) return;
    engine::Tweens::Kill(pop);
    engine::Ref<engine::GameObject> badgeRef(*badge);
    engine::TransformTweens::DOScale(pop, 0.0f, GUN_POP_TIME).SetEase(engine::Ease::InBack).OnComplete([badgeRef] {
        if (engine::GameObject* gone = badgeRef.Get()) gone->SetActive(false);
    });
}

engine::Routine ChallengeScene::IGunCountdown() {
    while (MainModel::timeTryWeaponChallenge > 0) {
        // The badge is looked up again on each pass because it may disappear during the wait. The
        // time keeps counting down even when there is no badge or text to show it.
        const engine::GameObject* badge = m_gun.Get();
        if (engine::Text* text = badge ? ComponentAt<engine::Text>(&badge->transform(), GUN_TIME_CHILD) : nullptr) {
            text->SetText(MinutesSeconds(MainModel::timeTryWeaponChallenge));
        }
        co_await engine::WaitSeconds(1.0f);
        // The loop depends on this call to lower the time it tests: 75 shows "01:15", then 74 is
        // sent. Sending 0 ends the loop, so this coroutine never writes "00:00".
        ChallengeController::UpdateTryWeaponChallengeTime(MainModel::timeTryWeaponChallenge - 1);
    }
}

}  // namespace game
