#pragma once

#include "engine/core/Ref.h"
#include "game/core/GamePlayScene.h"
#include "game/modes/autofire/AutoFireController.h"

namespace game {

/// The controller and HUD of an auto-fire room: the level scene controller without star points,
/// door keys, boss power, spin offer or shards. Each room of a run is a fresh level scene, so it
/// lives for one room. It applies the healing and maximum-health boosters as they are gained,
/// offers the challenge mode's revive, starts a boss fight at once (no boost offer), and offers a
/// weapon on trial when the remote flag asks for it. Its coin and heart tweens run on game time,
/// so they stand still while a panel pauses the room.
///
/// The team swap buttons are hidden: a room plays only the player's own character.
///
/// It brings its own camera (`CameraMovementAutoFire` in its template): the level scene's follow
/// camera is removed when the scene is made.
class AutoFireScene final : public GamePlayScene {
    ENGINE_COMPONENT(AutoFireScene)

public:
    static constexpr const char* TRY_GUN_PLACEMENT = "WEAPON_AUTOFIRE";
    static constexpr float GUN_POP_TIME = 0.2f;
    /// The weapons a later room may offer on trial.
    static constexpr int TRY_GUN_FIRST = 2;
    static constexpr int TRY_GUN_LAST = 9;

    /// Shows the player's HUD bar.
    bool m_isShowPlayerBar = true;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The level scene controller's handlers this scene changes.
    void InitUI(int maxPoint) override;
    void OnReady() override;
    void OnActiveBoss(engine::Component* avatar, bool activeItem) override;
    void OnShowRevive(int time) override;

    /// Heals and raises the maximum health for the gained Healing and Tanker boosters.
    void OnUpdateBoosterEffect(const AutoFireController::BoosterValues& dictBooster);

    /// Shows (with its ad or free child) or hides the trial-gun offer.
    void TryGunUpdateUI(bool active);
    /// The trial gun after a rewarded video.
    void TryGunOnClick();
    /// The trial gun without a video (the day's first run of the world, in its first room).
    void TryGunFreeOnClick();

    int currentTryGun() const { return m_currentTryGun; }

protected:
    void AddHandlers() override;
    void RemoveHandlers() override;
    bool ShakesPlayerBar() const override { return false; }

private:
    void TakeTryGun();

    int m_currentTryGun = 0;
};

}  // namespace game
