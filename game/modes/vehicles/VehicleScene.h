#pragma once

#include <string>

#include "game/core/GamePlayScene.h"

namespace game {

/// The level scene controller of the vehicle modes: the level scene of the normal mode with
/// fewer hub handlers, a player bar that never shakes and the mode's own music, started when the
/// level is in place and again when the opening (which starts the level music) has finished.
/// The team swap buttons are hidden: a vehicle carries only the player's own character (the
/// motorbike's rider never changes, a flight fires the player's own weapon).
class VehicleScene : public GamePlayScene {
public:
    void Start() override;
    void InitUI(int maxPoint) override;
    void OnReady() override;

protected:
    /// The music of the mode.
    virtual const char* Music() const = 0;
    bool ShakesPlayerBar() const override { return false; }

    /// The hub handlers every vehicle scene adds.
    void AddVehicleHandlers();
    void RemoveVehicleHandlers();

private:
    void PlayMusic() const;
};

}  // namespace game
