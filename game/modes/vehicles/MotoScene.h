#pragma once

#include "game/modes/vehicles/VehicleScene.h"

namespace game {

/// The controller and HUD of a motorbike level: the level scene of the normal mode opened around
/// the rider (a level without one is left at once), with "music_racing", the boss bar without its
/// power gauge, and no keys, shards, spins or cutscene hiding. Closing the scene leaves the rider
/// riding off. Its HUD's wheelie button joins the on-screen controls when the scene starts (so it
/// shows, hides and moves with them); a finger on it holds the wheelie as the J key does.
class MotoScene final : public VehicleScene {
    ENGINE_COMPONENT(MotoScene)

    static constexpr const char* MUSIC = "music_racing";

    void Awake() override;
    void Start() override;

    // Pointer handlers of the wheelie button, passed on to the level's control panel.
    void OnWheeliePointerEnter();
    void OnWheeliePointerExit();

protected:
    void AddHandlers() override;
    void RemoveHandlers() override;
    engine::GameObject* FindPlayer() const override;
    void EndPlayForSceneOut() override {}
    const char* Music() const override { return MUSIC; }

private:
    /// Moves the wheelie button into the level's control panel, keeping its place beside JUMP.
    void JoinWheelieToControls();
};

}  // namespace game
