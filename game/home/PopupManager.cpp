/*
 * Shows the home scene's popups one at a time and queues requests that arrive while one is open.
 * Requests come in through MainController's events; OpenPopup activates the object and records it
 * in m_prev, and FinishClose takes it out again and lets CarryOn open the next one or bring back
 * the main panel. A popup for watching ads is the exception and opens over whatever is up. The
 * same class runs a three-tap sequence that opens the cheat panel.
 */
#include "game/home/PopupManager.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/frame/MainController.h"
#include "game/home/PopupCheat.h"
#include "game/services/TrackingManager.h"

namespace game {

void PopupManager::Fields(engine::FieldVisitor& v) {
    v.Field("m_store", m_store);
    v.Field("m_dailyReward", m_dailyReward);
    v.Field("m_rateUs", m_rateUs);
    v.Field("m_luckySpin", m_luckySpin);
    v.Field("m_unlockSkin", m_unlockSkin);
    v.Field("m_treasure", m_treasure);
    v.Field("m_shop", m_shop);
    v.Field("m_watchAds", m_watchAds);
    v.Field("m_leaderBoard", m_leaderBoard);
    v.Field("m_pet", m_pet);
    v.Field("m_chest", m_chest);
    v.Field("m_cheat", m_cheat);
    v.Field("m_weapon", m_weapon);
    v.Field("m_unlockNewSkins", m_unlockNewSkins);
    v.Field("m_selectLevelChallenge", m_selectLevelChallenge);
    v.Field("m_resultChallenge", m_resultChallenge);
    v.Field("m_unlockNewMode", m_unlockNewMode);
    v.Field("m_team", m_team);
    v.Field("m_worldMap", m_worldMap);
    v.Field("m_selectLevelAutoFire", m_selectLevelAutoFire);
    v.Field("m_resultAutoFire", m_resultAutoFire);
}

// Binds the tap handlers, fills the two lists that steer how popups open, and subscribes to the
// popup events.
void PopupManager::Awake() {
    Messages("CheatLeftOnclick", &PopupManager::CheatLeftOnclick);
    Messages("CheatCenterOnclick", &PopupManager::CheatCenterOnclick);
    Messages("CheatRightOnclick", &PopupManager::CheatRightOnclick);
    // These types appear at their full size at once: OpenPopup gives their scaling a duration of
    // 0.
    m_startNowPopup = {PopupType::Treasure,
                       PopupType::UnlockSkin,
                       PopupType::DailyReward,
                       PopupType::UnlockNewSkin,
                       PopupType::SelectLevelChallenge,
                       PopupType::ResultChallenge,
                       PopupType::UnlockNewMode,
                       PopupType::WorldMap,
                       PopupType::SelectLevelAutoFire,
                       PopupType::ResultAutoFire};
    // These types grow to SCALE_FULL; the others stop at SCALE_DEFAULT. The list is independent of
    // the one above, though its members are in both.
    m_scalePopup = {PopupType::SelectLevelChallenge, PopupType::ResultChallenge,
                    PopupType::UnlockNewMode,        PopupType::WorldMap,
                    PopupType::SelectLevelAutoFire,  PopupType::ResultAutoFire};
    // Both subscriptions are taken back in OnDestroy, so the events do not call a manager that is
    // gone.
    MainController::openPopupEvent.Add(this, &PopupManager::OnOpenPopup);
    MainController::closePopupEvent.Add(this, &PopupManager::OnClosePopup);
    // -1 means no tap sequence is under way.
    m_cheatCounter = -1;
    // Without developer tools the hidden panel does not exist at all.
    if (!PopupCheat::Available()) {
        if (engine::GameObject* cheat = m_cheat.Get()) engine::Destroy(cheat);
        // The reference is dropped with the object, so CheatRightOnclick finds nothing to open.
        m_cheat = nullptr;
    }
}

void PopupManager::OnDestroy() {
    MainController::openPopupEvent.Remove(this, &PopupManager::OnOpenPopup);
    MainController::closePopupEvent.Remove(this, &PopupManager::OnClosePopup);
}

// Names are used in log lines and, in upper case, in impression tracking, so changing one changes
// what is tracked. A value outside the enumerators gives an empty string.
std::string PopupManager::TypeName(PopupType type) {
    switch (type) {
        case PopupType::Store:
            return "Store";
        case PopupType::DailyReward:
            return "DailyReward";
        case PopupType::LuckySpin:
            return "LuckySpin";
        case PopupType::RateUs:
            return "RateUs";
        case PopupType::UnlockSkin:
            return "UnlockSkin";
        case PopupType::Treasure:
            return "Treasure";
        case PopupType::Shop:
            return "Shop";
        case PopupType::WatchAds:
            return "WatchAds";
        case PopupType::LeaderBoard:
            return "LeaderBoard";
        case PopupType::Pet:
            return "Pet";
        case PopupType::Chest:
            return "Chest";
        case PopupType::Weapon:
            return "Weapon";
        case PopupType::UnlockNewSkin:
            return "UnlockNewSkin";
        case PopupType::SelectLevelChallenge:
            return "SelectLevelChallenge";
        case PopupType::ResultChallenge:
            return "ResultChallenge";
        case PopupType::UnlockNewMode:
            return "UnlockNewMode";
        case PopupType::Team:
            return "Team";
        case PopupType::WorldMap:
            return "WorldMap";
        case PopupType::SelectLevelAutoFire:
            return "SelectLevelAutoFire";
        case PopupType::ResultAutoFire:
            return "ResultAutoFire";
    }
    return "";
}

// Gives the scene object for a type, or null if its reference is unset or the object is gone. A
// new popup type needs a case here and in TypeName; without one here it is logged and counted as
// closed.
engine::GameObject* PopupManager::PopupOf(PopupType type) const {
    switch (type) {
        case PopupType::Store:
            return m_store.Get();
        case PopupType::DailyReward:
            return m_dailyReward.Get();
        case PopupType::LuckySpin:
            return m_luckySpin.Get();
        case PopupType::RateUs:
            return m_rateUs.Get();
        case PopupType::UnlockSkin:
            return m_unlockSkin.Get();
        case PopupType::Treasure:
            return m_treasure.Get();
        case PopupType::Shop:
            return m_shop.Get();
        case PopupType::WatchAds:
            return m_watchAds.Get();
        case PopupType::LeaderBoard:
            return m_leaderBoard.Get();
        case PopupType::Pet:
            return m_pet.Get();
        case PopupType::Chest:
            return m_chest.Get();
        case PopupType::Weapon:
            return m_weapon.Get();
        case PopupType::UnlockNewSkin:
            return m_unlockNewSkins.Get();
        case PopupType::SelectLevelChallenge:
            return m_selectLevelChallenge.Get();
        case PopupType::ResultChallenge:
            return m_resultChallenge.Get();
        case PopupType::UnlockNewMode:
            return m_unlockNewMode.Get();
        case PopupType::Team:
            return m_team.Get();
        case PopupType::WorldMap:
            return m_worldMap.Get();
        case PopupType::SelectLevelAutoFire:
            return m_selectLevelAutoFire.Get();
        case PopupType::ResultAutoFire:
            return m_resultAutoFire.Get();
    }
    return nullptr;
}

// References whose object no longer exists are left out, so a popup destroyed while open does not
// block the queue forever.
std::vector<engine::GameObject*> PopupManager::openPopups() const {
    std::vector<engine::GameObject*> open;
    for (const auto& popup : m_prev)
        if (engine::GameObject* object = popup.Get()) open.push_back(object);
    return open;
}

bool PopupManager::IsStartNow(PopupType type) const {
    return std::find(m_startNowPopup.begin(), m_startNowPopup.end(), type) != m_startNowPopup.end();
}

bool PopupManager::IsFullScale(PopupType type) const {
    return std::find(m_scalePopup.begin(), m_scalePopup.end(), type) != m_scalePopup.end();
}

void PopupManager::ReportImpression(PopupType type) const {
    std::string name = TypeName(type);
    // Tracking gets the name in upper case without separators: DailyReward becomes DAILYREWARD.
    // The unsigned char parameter matters because toupper is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    TrackingManager::PopupImpression(name);
}

// ---- Opening ---------------------------------------------------------------------------------

void PopupManager::OnOpenPopup(PopupType type, const std::any& data) {
    // An ad popup skips the queue, because it is meant to appear on top of the popup that asked
    // for it.
    if (type == PopupType::WatchAds) {
        OpenPopup(type, data);
        return;
    }
    // The request is kept with its data and waits for CarryOn, which takes them in order of
    // arrival.
    if (!openPopups().empty()) {
        m_queue.push_back({type, data});
        return;
    }
    // Asked for with nothing else open, the lucky spin is brought in by its own clip and not by
    // the panel scaling, and it gets no open message. From the queue it goes through OpenPopup
    // like the others.
    if (type == PopupType::LuckySpin) {
        if (engine::GameObject* spin = m_luckySpin.Get()) {
            spin->SetActive(true);
            ReportImpression(type);
            auto* clip = spin->GetComponent<engine::LegacyAnimation>();
            // A missing clip is only logged; the popup is active and usable either way.
            if (!clip || !clip->Play(LUCKY_SPIN_CLIP))
                engine::Log::Warning("PopupManager: the lucky spin has no clip '" + std::string(LUCKY_SPIN_CLIP) + "'");
            return;
        }
    }
    OpenPopup(type, data);
}

// The common way in, both for direct requests and for CarryOn's queued ones.
void PopupManager::OpenPopup(PopupType type, const std::any& data) {
    engine::GameObject* popup = PopupOf(type);
    if (!popup) {
        // Nothing would ever close it: count it as closed at once so the queue and the main
        // panel carry on.
        engine::Log::Warning("PopupManager: no popup object for " + TypeName(type) + "; it counts as closed");
        // Goes on to the next queued popup or the main panel. If several queued types have no
        // object, each one passes through here in turn until the queue is empty.
        CarryOn(type);
        return;
    }
    popup->SetActive(true);
    ReportImpression(type);
    if (engine::Transform* panel = popup->transform().Find(PANEL_CHILD)) {
        // The scale is reset to zero first, since the panel may still have the size of its last
        // showing.
        panel->SetLocalScale({0.0f, 0.0f, 0.0f});
        const float scale = IsFullScale(type) ? SCALE_FULL : SCALE_DEFAULT;
        // OutBack runs slightly past the target before settling. With a duration of 0 the panel
        // goes straight to its size.
        engine::TransformTweens::DOScale(*panel, scale, IsStartNow(type) ? 0.0f : OPEN_SECONDS)
            .SetEase(engine::Ease::OutBack);
    } else {
        engine::Log::Warning("PopupManager: popup " + TypeName(type) + " has no '" + PANEL_CHILD + "' child");
    }
    // Recorded before the message goes out, so a popup requested by the receiver is queued, and
    // one that closes itself there is found by FinishClose.
    m_prev.emplace_back(popup);
    popup->SendMessage(OPEN_MESSAGE, engine::MessageArg(data), false);
}

// ---- Closing ---------------------------------------------------------------------------------

void PopupManager::ClosePopup(PopupType type) {
    engine::GameObject* popup = PopupOf(type);
    // With no object there is nothing to close, and OpenPopup has already carried on for this
    // type.
    if (!popup) return;
    engine::Transform* panel = popup->transform().Find(PANEL_CHILD);
    // A popup closed while still opening would otherwise have two tweens pulling its scale in
    // opposite directions.
    if (panel) engine::TransformTweens::DOKill(*panel);
    // These close without the shrinking step, as does a popup that has no panel to shrink.
    if (type == PopupType::WorldMap || type == PopupType::LuckySpin || !panel) {
        FinishClose(type);
        return;
    }
    // The tween can outlive the manager, for example on a scene change, so the callback holds a
    // checked reference and not `this`.
    engine::Ref<PopupManager> self(*this);
    engine::TransformTweens::DOScale(*panel, 0.0f, CLOSE_SECONDS)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self, type] {
            if (PopupManager* manager = self.Get()) manager->FinishClose(type);
        });
}

// The popup stays active and in m_prev until this point, so requests made during the closing
// animation are still queued.
void PopupManager::FinishClose(PopupType type) {
    // Looked up again by type, as the object may have been destroyed while the panel was
    // shrinking.
    engine::GameObject* popup = PopupOf(type);
    if (popup) {
        popup->SetActive(false);
        auto it = std::find_if(m_prev.begin(), m_prev.end(), [popup](const auto& p) { return p.Get() == popup; });
        // The entry can be absent: a lucky spin opened by its clip is never added to m_prev.
        if (it != m_prev.end()) m_prev.erase(it);
    }
    // Runs even when the object is gone, so the queue does not get stuck.
    CarryOn(type);
}

// Decides what follows a closed popup. With DailyReward and then UnlockNewMode queued behind
// Treasure, closing Treasure opens DailyReward, closing that opens UnlockNewMode, and closing the
// last one shows the main panel.
void PopupManager::CarryOn(PopupType closed) {
    if (!openPopups().empty()) return;
    // WatchAds opens over another popup, which carries on when it closes itself.
    if (closed == PopupType::WatchAds) return;
    if (!m_queue.empty()) {
        // The entry is taken out of the queue before it is opened, because OpenPopup can come
        // straight back here when the type has no object and would otherwise meet the same entry
        // again.
        PopupData next = std::move(m_queue.front());
        m_queue.pop_front();
        OpenPopup(next.pType, next.data);
        return;
    }
    // Reached only with nothing open and nothing waiting.
    MainController::ShowMainUI();
}

// ---- Hidden tap sequence ---------------------------------------------------------------------

void PopupManager::CheatLeftOnclick() {
    // The counter goes from -1 to 0 on left, to 1 on centre and back to -1 on right, which opens
    // the panel. A tap out of order is ignored and does not restart the sequence.
    if (m_cheatCounter != -1) return;
    // Ends the previous countdown, so that it cannot reset the sequence in the middle of the new
    // window. It stops all coroutines on this component, which matters if another one is added.
    StopAllCoroutines();
    m_cheatCounter = 0;
    StartCoroutine(DelayResetCheat());
}

void PopupManager::CheatCenterOnclick() {
    if (m_cheatCounter != 0) return;
    // The next tap gets a full window of its own, not what was left of the first.
    StopAllCoroutines();
    m_cheatCounter = 1;
    StartCoroutine(DelayResetCheat());
}

void PopupManager::CheatRightOnclick() {
    if (m_cheatCounter != 1) return;
    // Reset before the panel opens, so the next try starts again from the left.
    m_cheatCounter = -1;
    StopAllCoroutines();
    // Without developer tools m_cheat is null, and the finished sequence does nothing.
    if (engine::GameObject* cheat = m_cheat.Get()) cheat->SetActive(true);
}

// Drops an unfinished sequence when the next tap does not come within the window.
engine::Routine PopupManager::DelayResetCheat() {
    co_await engine::WaitSeconds(CHEAT_WINDOW_SECONDS);
    m_cheatCounter = -1;
}

}  // namespace game
