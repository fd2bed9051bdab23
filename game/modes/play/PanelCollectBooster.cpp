/*
 * Drives the booster popup and the list of gains from two controller events. Opening pauses the
 * game, fades the mask and pops the reel group in; the reels start when that pop completes, while
 * a separate coroutine brings in the claim-all button. A claim-all press counts only once the
 * reels have stopped and none is claimed; after the video it sums the rewards into one grant and
 * asks for the popup to close. Tweens and coroutines are stopped before a restart, so a quick
 * close and reopen do not work against each other.
 */
#include "game/modes/play/PanelCollectBooster.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/play/ItemBoosterInfoUI.h"
#include "game/modes/play/ItemBoosterRoller.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

float ImageAlpha(engine::Image& image) { return image.color().a; }
void SetImageAlpha(engine::Image& image, float alpha) { image.SetColor(image.color().WithAlpha(alpha)); }

}  // namespace

void PanelCollectBooster::Fields(engine::FieldVisitor& v) {
    v.Field("m_targetFadeValue", m_targetFadeValue);
    v.Field("m_timeFadingMask", m_timeFadingMask);
    v.Field("backgroundBulletColor", backgroundBulletColor);
    v.Field("backgroundNormalColor", backgroundNormalColor);
    v.Field("m_mask", m_mask);
    v.Field("m_itemInfoSample", m_itemInfoSample);
    v.Field("m_contentGacha", m_contentGacha);
    v.Field("m_contentReslut", m_contentReslut);
    v.Field("m_buttonGetAll", m_buttonGetAll);
    v.Field("m_rollBoosters", m_rollBoosters);
}

void PanelCollectBooster::Awake() {
    Messages("ClaimAllBoosterOnclick", &PanelCollectBooster::ClaimAllBoosterOnclick);
    // The designed size is saved now because opening and closing later scale the group to and from
    // zero; each pop-in grows back to this value.
    if (engine::Transform* group = m_contentGacha.Get()) m_scale = group->localScale();
    AutoFireController::OnShowPopupBooster.Add(this, &PanelCollectBooster::OnActiveGacha);
    AutoFireController::OnUpdateBoosterEffect.Add(this, &PanelCollectBooster::OnUpdateBoosterEffect);
}

void PanelCollectBooster::OnDestroy() {
    // The controller's events are static and can outlive the panel, so a handler left behind would
    // be called on a destroyed object.
    AutoFireController::OnShowPopupBooster.Remove(this, &PanelCollectBooster::OnActiveGacha);
    AutoFireController::OnUpdateBoosterEffect.Remove(this, &PanelCollectBooster::OnUpdateBoosterEffect);
}

bool PanelCollectBooster::CanClaimReward() const {
    for (const engine::Ref<ItemBoosterRoller>& reel : m_rollBoosters) {
        // An empty slot counts as a reel that has not stopped, so one missing reference blocks
        // claim-all for good.
        if (!reel || !reel->IsRollCompleted()) return false;
    }
    // With no reels the loop finds nothing to object to, and without this test an empty panel
    // would count as claimable.
    return !m_rollBoosters.empty();
}

bool PanelCollectBooster::HasClaimReward() const {
    for (const engine::Ref<ItemBoosterRoller>& reel : m_rollBoosters) {
        if (reel && reel->HasClaimReward()) return true;
    }
    return false;
}

// ---- Opening and closing ---------------------------------------------------------------------

void PanelCollectBooster::OnActiveGacha(bool active) {
    GameController::PauseAllProcessGame(active);
    if (active) {
        ShowMask();
    } else {
        HideMask();
    }
    ShowContent(active);
}

void PanelCollectBooster::ShowMask() {
    engine::Image* mask = m_mask.Get();
    if (!mask) return;
    // Ends a fade-out still running from a close, which would otherwise work against this fade-in
    // and could switch the mask off.
    engine::Tweens::Kill(*mask);
    SetImageAlpha(*mask, 0.0f);
    mask->gameObject().SetActive(true);
    engine::Tweens::ToProperty(*mask, &ImageAlpha, &SetImageAlpha, m_targetFadeValue, m_timeFadingMask).SetUpdate(true);
}

void PanelCollectBooster::HideMask() {
    engine::Image* mask = m_mask.Get();
    if (!mask) return;
    engine::Tweens::Kill(*mask);
    // The fade ends later, when the mask may be gone, so the callback holds a reference it can
    // test instead of the raw pointer.
    engine::Ref<engine::Image> maskRef(*mask);
    engine::Tweens::ToProperty(*mask, &ImageAlpha, &SetImageAlpha, 1.0f, m_timeFadingMask)
        .SetUpdate(true)
        .OnComplete([maskRef] {
            if (engine::Image* done = maskRef.Get()) done->gameObject().SetActive(false);
        });
}

void PanelCollectBooster::ShowContent(bool active) {
    engine::Transform* group = m_contentGacha.Get();
    // Stopped on closing as well as opening: a popup closed after 1 s would otherwise still bring
    // up the claim-all button at 2.75 s. It comes before the checks on the group, so it works
    // without one.
    StopCoroutine(m_getAll);
    if (group) engine::Tweens::Kill(*group);
    if (!active) {
        if (!group) return;
        // Restores full size first, so the shrink starts from the same scale even when it
        // interrupts the pop-in.
        group->SetLocalScale(m_scale);
        engine::Ref<engine::Transform> groupRef(*group);
        engine::TransformTweens::DOScale(*group, 0.0f, POP_TIME).SetUpdate(true).OnComplete([groupRef] {
            if (engine::Transform* done = groupRef.Get()) done->gameObject().SetActive(false);
        });
        return;
    }
    if (engine::GameObject* button = m_buttonGetAll.Get()) button->SetActive(false);
    m_getAll = StartCoroutine(IShowGetAll());
    if (!group) return;
    group->SetLocalScale(engine::Vector3::zero());
    group->gameObject().SetActive(true);
    engine::Ref<PanelCollectBooster> self(this);
    // The reels start from the pop's completion, so they do not spin while the group is still
    // growing. Without a group this point is not reached and no reel starts.
    engine::TransformTweens::DOScale(*group, m_scale, POP_TIME).SetUpdate(true).OnComplete([self] {
        if (PanelCollectBooster* panel = self.Get()) panel->OnStartRoll();
    });
}

engine::Routine PanelCollectBooster::IShowGetAll() {
    // With three reels the last one stops about 0.25 + 3 * 0.5 = 1.75 s after opening, so the
    // button normally arrives a second after that.
    co_await engine::WaitRealSeconds(GET_ALL_DELAY);
    engine::GameObject* button = m_buttonGetAll.Get();
    if (!button) co_return;
    button->SetActive(true);
    engine::Tweens::Kill(button->transform());
    button->transform().SetLocalScale(engine::Vector3::zero());
    engine::TransformTweens::DOScale(button->transform(), 1.0f, POP_TIME).SetUpdate(true);
}

void PanelCollectBooster::OnStartRoll() {
    for (size_t slot = 0; slot < m_rollBoosters.size(); ++slot) {
        // Slots 0, 1 and 2 get 0.5, 1.0 and 1.5 s. A missing reel is skipped without changing the
        // time or index of the others.
        if (ItemBoosterRoller* reel = m_rollBoosters[slot].Get())
            reel->StartRollBooster(ROLL_STEP * static_cast<float>(slot + 1), static_cast<int>(slot));
    }
}

// ---- Claims ----------------------------------------------------------------------------------

void PanelCollectBooster::ClaimAllBoosterOnclick() {
    // The button can be visible while a reel still spins or after a single claim, so both
    // conditions are tested on each press.
    if (!CanClaimReward() || HasClaimReward()) return;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Warning("PanelCollectBooster: no ad service; claim-all cannot be offered");
        return;
    }
    engine::Ref<PanelCollectBooster> self(this);
    ads->ShowVideoReward(GET_ALL_PLACEMENT, [self] {
        PanelCollectBooster* panel = self.Get();
        // Tested again because the video takes time: the panel may have been destroyed or a single
        // reel claimed since the press.
        if (!panel || panel->HasClaimReward()) return;
        // The grant reads the rewards off the reels, so it is made before the popup is told to
        // close.
        panel->ClaimRewardAll();
        AutoFireController::ShowPopupBooster(false);
        TrackingManager::WatchAd(GET_ALL_PLACEMENT);
    });
}

// Each heal kind keeps its own entry: a full heal shown on a reel heals fully, as a single claim
// of it would (merging it into a 20 % heal would make the paid claim worse than a free one).
void PanelCollectBooster::ClaimRewardAll() {
    AutoFireController::BoosterValues gains;
    for (const engine::Ref<ItemBoosterRoller>& reel : m_rollBoosters) {
        if (!reel || reel->Reward == BoosterType::Unknown) continue;
        // Two reels of one kind at 10 each make a single entry of 20; different kinds stay apart.
        gains[reel->Reward] += AutoFireModel::GetBoosterData(reel->Reward).fromPercent;
    }
    AutoFireController::UpdateBoosterEffect(gains);
}

// ---- The list of gains -----------------------------------------------------------------------

void PanelCollectBooster::OnUpdateBoosterEffect(const AutoFireController::BoosterValues& dictBooster) {
    engine::Transform* list = m_contentReslut.Get();
    const ItemBoosterInfoUI* sample = m_itemInfoSample.Get();
    if (dictBooster.empty() || !list || !sample) return;
    // Runs from the last child down, so removing a line cannot shift the indexes still to be
    // visited.
    for (int i = list->childCount() - 1; i >= 0; --i) {
        engine::GameObject& line = list->GetChild(i)->gameObject();
        // The sample may itself sit in the list and is cloned below, so it must survive the
        // clearing.
        if (&line != &sample->gameObject()) engine::Destroy(&line);
    }
    engine::Tweens::Kill(*list);
    list->gameObject().SetActive(true);
    list->SetLocalScale(engine::Vector3::zero());
    engine::TransformTweens::DOScale(*list, 1.0f, POP_TIME).SetUpdate(true);
    for (const auto& [type, value] : dictBooster) {
        engine::GameObject* made = engine::Instantiate(sample->gameObject(), list, false);
        if (!made) continue;
        // A copy takes over the sample's active state, so a line made from a hidden sample has to
        // be switched on.
        made->SetActive(true);
        if (auto* line = made->GetComponent<ItemBoosterInfoUI>()) line->Init(type, value);
    }
    // Restarts the countdown: gains arriving 1 s after the previous ones get their own full 1.5 s
    // rather than the remaining half second.
    StopCoroutine(m_hideList);
    m_hideList = StartCoroutine(IHideList());
}

engine::Routine PanelCollectBooster::IHideList() {
    co_await engine::WaitRealSeconds(LIST_SECONDS);
    // The list is looked up after the wait, and again after the shrink, because it may have been
    // destroyed in between.
    engine::Transform* list = m_contentReslut.Get();
    if (!list) co_return;
    engine::TransformTweens::DOScale(*list, 0.0f, POP_TIME).SetUpdate(true);
    co_await engine::WaitSeconds(POP_TIME);
    if (engine::Transform* hidden = m_contentReslut.Get()) hidden->gameObject().SetActive(false);
}

}  // namespace game
