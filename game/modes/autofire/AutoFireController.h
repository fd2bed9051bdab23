#pragma once

#include <map>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "game/frame/BoosterType.h"
#include "game/modes/autofire/AutoFireRewardComplete.h"
#include "game/modes/autofire/CameraZoomRoomType.h"

namespace engine {
class Transform;
}

namespace game {

/// The auto-fire mode's event hub and command facade. Each event is a static list of handlers;
/// a component adds its handler when it is created and removes it when it is destroyed, and
/// raising an event with no handler does nothing. Main thread only.
class AutoFireController {
public:
    /// Boosters just gained, with their values.
    using BoosterValues = std::map<BoosterType, float>;

    AutoFireController() = delete;

    /// An auto-fire run was started.
    static inline engine::Event<> OnPlayMode;
    /// Boosters were gained; the run totals are already updated when it is raised.
    static inline engine::Event<const BoosterValues&> OnUpdateBoosterEffect;
    /// A room is cleared; isClearBoss for a boss room.
    static inline engine::Event<bool> OnShowRoomClear;
    /// The booster reels open (true) or close (false).
    static inline engine::Event<bool> OnShowPopupBooster;
    /// A world card's reward is to be shown.
    static inline engine::Event<const AutoFireRewardComplete&> OnShowRewardInfo;
    /// A Bullet or Stats booster was gained for the first time in the run.
    static inline engine::Event<BoosterType> OnNewBoosterCollectedDisplay;
    /// The player's aim root (world position) and the laser angle in degrees.
    static inline engine::Event<engine::Vector3, float> OnUpdateLaserGun;
    static inline engine::Event<engine::Transform*> onAddMonsterToCameraTargetListEvent;
    static inline engine::Event<engine::Transform*> onRemoveMonsterFromCameraTargetListEvent;
    static inline engine::Event<CameraZoomRoomType> onChangeCameraZoomRoomTypeEvent;
    /// A room was finished: its index and the hearts used in it; the analytics catalogue
    /// reports the level completion.
    static inline engine::Event<int, int> trackCompleteLevelEvent;

    /// Starts a run in the world (the model counts and stores the play), then raises OnPlayMode.
    static void PlayMode(int worldIndex);
    /// Adds each booster to the run totals in map order, then raises OnUpdateBoosterEffect.
    static void UpdateBoosterEffect(const BoosterValues& dictBooster);
    static void ShowRoomClear(bool isClearBoss);
    static void ShowPopupBooster(bool show);
    static void ShowRewardInfo(const AutoFireRewardComplete& reward);
    /// Raises OnNewBoosterCollectedDisplay.
    static void NewBoosterCollectedDisplay(BoosterType boosterType);
    static void UpdateLaserGun(engine::Vector3 worldPos, float angle);
    static void AddMonsterToCameraTargetList(engine::Transform* target);
    static void RemoveMonsterFromCameraTargetList(engine::Transform* target);
    static void ChangeCameraZoomRoomType(CameraZoomRoomType type);
    /// Raises trackCompleteLevelEvent.
    static void TrackCompleteLevel(int roomIndex, int heartUsing);
};

}  // namespace game
