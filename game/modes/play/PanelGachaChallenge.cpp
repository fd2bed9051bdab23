/*
 * Runs the challenge gacha from opening through rolling and claiming to closing, and lists granted
 * boosters on a separate event. Opening resets the claim and lock flags, pops the reel group in
 * and starts the reels when the pop completes; a coroutine later shows the get-all button and
 * lifts its lock. Get-all goes through a rewarded video, gathers the opened reels' results, then
 * closes the gacha through the controller. The static claim flag is shared with the reels, so its
 * changes on opening, claiming and closing decide whether their buttons respond.
 */
#include "game/modes/play/PanelGachaChallenge.h"

#include <algorithm>
#include <optional>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/modes/play/ItemDetailChallenge.h"
#include "game/modes/play/RollBoosterChallenge.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

/// Adds `value` to the entry of `type`, or appends the entry.
void AddUp(ChallengeController::BoosterValues& boosters, BoosterType type, float value) {
    // A linear search over a list of pairs: a type keeps the place of its first appearance, and
    // that is the order in which the rows are later shown.
    auto it = std::find_if(boosters.begin(), boosters.end(), [type](const auto& entry) { return entry.first == type; });
    if (it == boosters.end()) {
        boosters.emplace_back(type, value);
    } else {
        it->second += value;
    }
}

float ConfiguredPercent(BoosterType type) {
    const ChallengeConfigObject* challenges = ConfigLoader::Challenges();
    // Without a loaded config, or without an entry for the type, the result is 0. Callers still
    // add the booster, with a value of 0.
    const std::optional<BoosterInfo> info = challenges ? challenges->GetBoosterChallenge(type) : std::nullopt;
    return info ? info->percent : 0.0f;
}

}  // namespace

void PanelGachaChallenge::Fields(engine::FieldVisitor& v) {
    v.Field("m_mask", m_mask);
    v.Field("m_itemDetail", m_itemDetail);
    v.Field("m_contentGacha", m_contentGacha);
    v.Field("m_contentReslut", m_contentReslut);
    v.Field("m_buttonGetAll", m_buttonGetAll);
    v.Field("m_rollBoosters", m_rollBoosters);
    v.Field("m_boardCoin", m_boardCoin);
    v.Field("m_boardCoinText", m_boardCoinText);
}

void PanelGachaChallenge::Awake() {
    Messages("ClaimAllBoosterOnclick", &PanelGachaChallenge::ClaimAllBoosterOnclick);
    // Saved before the first opening sets the group to zero scale; later openings grow back to
    // this size.
    if (engine::Transform* group = m_contentGacha.Get()) m_scale = group->localScale();
    ChallengeController::onActiveGachaEvent.Add(this, &PanelGachaChallenge::OnActiveGacha);
    ChallengeController::onDetailGachaEvent.Add(this, &PanelGachaChallenge::OnActiveDetailGacha);
    onLockGachaEvent.Add(this, &PanelGachaChallenge::OnLockGacha);
}

void PanelGachaChallenge::OnDestroy() {
    // These events are static and can outlive the panel, so each handler added in Awake has to be
    // taken off here.
    ChallengeController::onActiveGachaEvent.Remove(this, &PanelGachaChallenge::OnActiveGacha);
    ChallengeController::onDetailGachaEvent.Remove(this, &PanelGachaChallenge::OnActiveDetailGacha);
    onLockGachaEvent.Remove(this, &PanelGachaChallenge::OnLockGacha);
}

// ---- Opening and closing ---------------------------------------------------------------------

void PanelGachaChallenge::OnActiveGacha(bool active, const std::vector<int>& weapons) {
    GameController::PauseAllProcessGame(active);
    // Stored before opening because the weapon reel reads it only after the pop-in. Closing with
    // an empty list clears it.
    m_idWeapon = weapons;
    SetActive(m_mask, active);
    if (active) {
        Open();
    } else {
        Close();
    }
}

void PanelGachaChallenge::Open() {
    m_open = true;
    // Setting the shown count to the total first makes UpdateCoin write the number at once instead
    // of counting up from a stale value.
    m_currentCoins = MainModel::totalCoin;
    UpdateCoin(MainModel::totalCoin);
    // Get-all stays locked until IShowGetAll lifts this. The claim flag is cleared here so that a
    // reward taken in the previous opening does not block this one.
    lockGacha = true;
    claimReward = false;
    m_canClick = true;
    SetActive(m_buttonGetAll, false);
    if (engine::Transform* group = m_contentGacha.Get()) {
        engine::Tweens::Kill(*group);
        group->SetLocalScale(engine::Vector3::zero());
        group->gameObject().SetActive(true);
        engine::Ref<PanelGachaChallenge> self(this);
        engine::TransformTweens::DOScale(*group, m_scale, POP_TIME).SetUpdate(true).OnComplete([self] {
            if (PanelGachaChallenge* panel = self.Get()) panel->OnStartRoll();
        });
    }
    // A timer left from an earlier opening would show the button and lift the lock too soon:
    // reopening at 4 s would leave just 1 s of waiting.
    StopCoroutine(m_getAll);
    m_getAll = StartCoroutine(IShowGetAll());
}

engine::Routine PanelGachaChallenge::IShowGetAll() {
    // The slower booster reel ends about 0.25 + 3 = 3.25 s after opening, so the button normally
    // appears when both booster reels have stopped.
    co_await engine::WaitRealSeconds(GET_ALL_DELAY);
    if (engine::GameObject* button = m_buttonGetAll.Get()) {
        button->SetActive(true);
        engine::Tweens::Kill(button->transform());
        button->transform().SetLocalScale(engine::Vector3::zero());
        engine::TransformTweens::DOScale(button->transform(), 1.0f, POP_TIME).SetUpdate(true);
    }
    // Lifted outside the button check, so the lock ends even when no button is set.
    lockGacha = false;
}

void PanelGachaChallenge::Close() {
    m_open = false;
    // Set on closing even if nothing was taken, so the reels' buttons are ignored while the group
    // shrinks.
    claimReward = true;
    StopCoroutine(m_getAll);
    engine::Transform* group = m_contentGacha.Get();
    if (!group) return;
    engine::Tweens::Kill(*group);
    // Closing during the pop-in would otherwise start the shrink from a partly grown group.
    group->SetLocalScale(m_scale);
    engine::Ref<engine::Transform> groupRef(*group);
    auto hide = [groupRef] {
        if (engine::Transform* shown = groupRef.Get()) shown->gameObject().SetActive(false);
    };
    engine::TransformTweens::DOScale(*group, 0.0f, POP_TIME).SetUpdate(true).OnComplete(hide);
    engine::Tweens::DelayedCall(CLOSE_HIDE_DELAY, hide).SetTarget(*this);
}

void PanelGachaChallenge::OnStartRoll() {
    // The slots have fixed roles, so with fewer than three nothing spins at all. An empty
    // reference inside a full list leaves out just that reel.
    if (m_rollBoosters.size() < 3) {
        engine::Log::Error("PanelGachaChallenge: the gacha needs two booster reels and a weapon reel");
        return;
    }
    if (RollBoosterChallenge* first = m_rollBoosters[0].Get()) first->StartRollBooster(BOOSTER_ROLL_FIRST);
    if (RollBoosterChallenge* second = m_rollBoosters[1].Get()) second->StartRollBooster(BOOSTER_ROLL_SECOND);
    if (RollBoosterChallenge* weapon = m_rollBoosters[2].Get()) weapon->UpdateUIWeapon(m_idWeapon, rollWeapon);
}

// ---- Get-all ---------------------------------------------------------------------------------

void PanelGachaChallenge::ClaimAllBoosterOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The click sound has already played, so a locked button still answers the press audibly.
    if (lockGacha || !m_canClick) return;
    // Started before the ad is requested, so a quick second press does not ask for another video.
    // It also applies when there is no ad service.
    StartCoroutine(IClickLock());
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Warning("PanelGachaChallenge: no ad service; get-all cannot be offered");
        return;
    }
    // Built once and copied into the callback, so the video and its tracking use the same name
    // even though this function has long returned.
    const std::string placement = RollBoosterChallenge::Placement(GET_ALL_PLACEMENT);
    engine::Ref<PanelGachaChallenge> self(this);
    ads->ShowVideoReward(placement, [self, placement] {
        PanelGachaChallenge* panel = self.Get();
        if (!panel) return;
        // The grant comes before the close, because it depends on the reels still showing their
        // results.
        panel->ClaimRewardAll();
        ChallengeController::ActiveGacha(false, {});
        TrackingManager::Tracking(placement);
    });
}

engine::Routine PanelGachaChallenge::IClickLock() {
    m_canClick = false;
    co_await engine::WaitRealSeconds(CLICK_LOCK);
    m_canClick = true;
}

void PanelGachaChallenge::ClaimRewardAll() {
    ChallengeController::BoosterValues boosters;
    for (const engine::Ref<RollBoosterChallenge>& ref : m_rollBoosters) {
        RollBoosterChallenge* reel = ref.Get();
        // A reel that is missing or not opened adds nothing to the grant.
        if (!reel || !reel->opened()) continue;
        const auto [type, weapon] = reel->Reward;
        // A weapon index of 0 or more marks a weapon result, which the reel hands out itself; it
        // does not go into the booster list.
        if (weapon >= 0) {
            reel->GetReward();
            continue;
        }
        switch (type) {
            case BoosterType::Unknown:
                break;
            case BoosterType::HealOnKill:
                // A second heal-on-kill is dropped, not added: two reels configured at 5 give one
                // entry of 5, not 10.
                if (std::none_of(boosters.begin(), boosters.end(),
                                 [](const auto& entry) { return entry.first == BoosterType::HealOnKill; })) {
                    boosters.emplace_back(type, ConfiguredPercent(type));
                }
                break;
            case BoosterType::HealFull:
            case BoosterType::Heal20:
            case BoosterType::Heal50:
                // The three heal kinds become one Heal20 entry that holds their sum: configured
                // values of 20 and 50 give a single entry of 70.
                AddUp(boosters, BoosterType::Heal20, ConfiguredPercent(type));
                break;
            default:
                AddUp(boosters, type, ConfiguredPercent(type));
                break;
        }
    }
    claimReward = true;
    ChallengeController::DetailGacha(boosters);
}

// ---- The list of granted boosters and the coin board -----------------------------------------

void PanelGachaChallenge::OnActiveDetailGacha(const ChallengeController::BoosterValues& boosters) {
    engine::Transform* list = m_contentReslut.Get();
    engine::GameObject* row = m_itemDetail.Get();
    // Returning early on an empty grant, such as weapons alone, leaves a list already on screen as
    // it is.
    if (boosters.empty() || !list || !row) return;
    for (int i = list->childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = list->GetChild(i)->gameObject();
        // The template may be a child of the list and is cloned below, so it is kept. Going
        // backwards matters here because immediate removal shifts the later indexes.
        if (&child != row) engine::DestroyImmediate(&child);
    }
    engine::Tweens::Kill(*list);
    list->gameObject().SetActive(true);
    list->SetLocalScale(engine::Vector3::zero());
    engine::TransformTweens::DOScale(*list, 1.0f, POP_TIME).SetUpdate(true);
    for (const auto& [type, value] : boosters) {
        engine::GameObject* made = engine::Instantiate(*row, list, false);
        if (!made) continue;
        made->SetActive(true);
        if (auto* detail = made->GetComponent<ItemDetailChallenge>()) detail->Initialized(type, value);
    }
    // New grants restart the countdown, so an earlier timer cannot hide the fresh rows before
    // their 3 s are up.
    StopCoroutine(m_detail);
    m_detail = StartCoroutine(IHideDetail());
}

engine::Routine PanelGachaChallenge::IHideDetail() {
    co_await engine::WaitRealSeconds(DETAIL_SECONDS);
    engine::Transform* list = m_contentReslut.Get();
    if (!list) co_return;
    engine::TransformTweens::DOScale(*list, 0.0f, POP_TIME).SetUpdate(true);
    co_await engine::WaitSeconds(POP_TIME);
    // Looked up again because the list may have been destroyed during the shrink.
    if ((list = m_contentReslut.Get())) list->gameObject().SetActive(false);
}

void PanelGachaChallenge::UpdateCoin(int coin) {
    // Two counts running together would overwrite each other's number, so the old one is ended
    // first.
    if (engine::Tween* running = m_coinTween.Get()) running->Kill();
    engine::Text* text = m_boardCoinText.Get();
    if (coin == m_currentCoins) {
        if (text) text->SetText(GameUtils::CoinToString(coin));
        return;
    }
    engine::Ref<PanelGachaChallenge> self(this);
    engine::Ref<engine::Text> textRef = m_boardCoinText;
    // Each step is saved in m_currentCoins, so an interrupted count goes on from what is shown: a
    // count from 100 to 200 stopped at 150 starts the next one at 150. The number is kept up even
    // without a text.
    auto& count = engine::Tweens::VirtualInt(m_currentCoins, coin, COIN_COUNT_TIME, [self, textRef](int value) {
        if (PanelGachaChallenge* panel = self.Get()) panel->m_currentCoins = value;
        if (engine::Text* shown = textRef.Get()) shown->SetText(GameUtils::CoinToString(value));
    });
    count.SetUpdate(true).SetTarget(*this);
    m_coinTween = count;
}

}  // namespace game
