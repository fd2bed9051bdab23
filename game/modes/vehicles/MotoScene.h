#pragma once

#include "game/modes/vehicles/VehicleScene.h"

namespace game {

/// The controller and HUD of a motorbike level: the level scene of the normal mode opened around
/// the rider (a level without one is left at once), with "music_racing", the boss bar without its
/// power gauge, and no keys, shards, spins or cutscene hiding. Closing the scene leaves the rider
/// riding off.
class MotoScene final : public VehicleScene {
    ENGINE_COMPONENT(MotoScene)

    static constexpr const char* MUSIC = "music_racing";

protected:
    void AddHandlers() override;
    void RemoveHandlers() override;
    engine::GameObject* FindPlayer() const override;
    void EndPlayForSceneOut() override {}
    const char* Music() const override { return MUSIC; }
};

}  // namespace game
