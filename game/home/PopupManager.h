#pragma once

#include <any>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/PopupType.h"

namespace engine {
class GameObject;
}

namespace game {

/// Owns every popup of the home screen: shows one at a time, queues the requests that arrive
/// while one is open (first in, first out), scales each popup's "panel" child in and out,
/// reports an impression per popup shown, and tells the home hub when the last one has closed
/// (MainController::ShowMainUI). Requests reach it only through MainController::OpenPopup and
/// ClosePopup. It also watches the hidden left-centre-right tap sequence that opens the
/// developer panel, in builds that have one.
///
/// A requested type with no popup object counts as closed at once (logged), so the home screen
/// never stays without its main panel.
class PopupManager : public engine::Behaviour {
    ENGINE_COMPONENT(PopupManager)

public:
    /// One queued request.
    struct PopupData {
        PopupType pType = PopupType::Store;
        std::any data;
    };

    /// Child of a popup object that the open and close animations scale.
    static constexpr const char* PANEL_CHILD = "panel";
    /// Clip of the lucky spin's own opening.
    static constexpr const char* LUCKY_SPIN_CLIP = "LuckySpin_Open";
    /// Message sent to a popup object when it opens, with the request's data.
    static constexpr const char* OPEN_MESSAGE = "OnOpenPopup";
    static constexpr float OPEN_SECONDS = 0.25f;
    static constexpr float CLOSE_SECONDS = 0.25f;
    static constexpr float SCALE_DEFAULT = 0.8f;
    static constexpr float SCALE_FULL = 1.0f;
    /// Longest pause between two taps of the hidden sequence.
    static constexpr float CHEAT_WINDOW_SECONDS = 1.0f;

    // The popup objects, one per type (m_unlockNewSkins is UnlockNewSkin); m_cheat is the
    // developer panel, which is no popup type.
    /// The store popup.
    engine::Ref<engine::GameObject> m_store;
    /// The daily reward popup.
    engine::Ref<engine::GameObject> m_dailyReward;
    /// The rate-us popup.
    engine::Ref<engine::GameObject> m_rateUs;
    /// The lucky spin popup.
    engine::Ref<engine::GameObject> m_luckySpin;
    /// The rescued skin's unlock popup.
    engine::Ref<engine::GameObject> m_unlockSkin;
    /// The treasure popup.
    engine::Ref<engine::GameObject> m_treasure;
    /// The shop popup.
    engine::Ref<engine::GameObject> m_shop;
    /// The watch-a-video popup.
    engine::Ref<engine::GameObject> m_watchAds;
    /// The leaderboard popup.
    engine::Ref<engine::GameObject> m_leaderBoard;
    /// The pet popup.
    engine::Ref<engine::GameObject> m_pet;
    /// The chest popup.
    engine::Ref<engine::GameObject> m_chest;
    /// The developer panel, removed at start in builds without developer tools.
    engine::Ref<engine::GameObject> m_cheat;
    /// The weapon popup.
    engine::Ref<engine::GameObject> m_weapon;
    /// The new skins' unlock popup.
    engine::Ref<engine::GameObject> m_unlockNewSkins;
    /// The challenge's level choice popup.
    engine::Ref<engine::GameObject> m_selectLevelChallenge;
    /// The challenge's result popup.
    engine::Ref<engine::GameObject> m_resultChallenge;
    /// The new mode's unlock popup.
    engine::Ref<engine::GameObject> m_unlockNewMode;
    /// The team popup.
    engine::Ref<engine::GameObject> m_team;
    /// The world map popup.
    engine::Ref<engine::GameObject> m_worldMap;
    /// The auto-fire mode's level choice popup.
    engine::Ref<engine::GameObject> m_selectLevelAutoFire;
    /// The auto-fire mode's result popup.
    engine::Ref<engine::GameObject> m_resultAutoFire;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    /// Routes a request: WatchAds opens on top, anything else waits while a popup is open; the
    /// lucky spin opens by its own clip when nothing is open.
    void OnOpenPopup(PopupType type, const std::any& data);
    /// Shows a popup now, whatever else is open.
    void OpenPopup(PopupType type, const std::any& data);
    void OnClosePopup(PopupType type) { ClosePopup(type); }
    /// Closes the popup of that type, then opens the next queued request or shows the main panel.
    void ClosePopup(PopupType type);

    // The hidden tap sequence: left, centre, right, each within a second of the one before.
    void CheatLeftOnclick();
    void CheatCenterOnclick();
    void CheatRightOnclick();

    /// The enumeration name of a type ("DailyReward"); "" for a value outside it.
    static std::string TypeName(PopupType type);
    /// The popup object of a type, or null.
    engine::GameObject* PopupOf(PopupType type) const;

    const std::deque<PopupData>& queue() const { return m_queue; }
    /// The open popups, in opening order.
    std::vector<engine::GameObject*> openPopups() const;
    int cheatCounter() const { return m_cheatCounter; }

private:
    engine::Routine DelayResetCheat();
    void FinishClose(PopupType type);
    void CarryOn(PopupType closed);
    bool IsStartNow(PopupType type) const;
    bool IsFullScale(PopupType type) const;
    void ReportImpression(PopupType type) const;

    std::deque<PopupData> m_queue;
    std::vector<engine::Ref<engine::GameObject>> m_prev;
    std::vector<PopupType> m_startNowPopup;
    std::vector<PopupType> m_scalePopup;
    int m_cheatCounter = -1;
};

}  // namespace game
