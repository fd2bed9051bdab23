#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Renderer;
}

namespace game {

/// Tints its object's renderer when the object is hit: the fill colour is blended over the
/// drawing (fill phase 1) and taken off again (fill phase 0) `flashCount` times, `interval`
/// seconds each way in game time. Fade lowers the fill phase from 1 to 0 instead, for objects
/// that die. The renderer keeps every other property it holds.
class HurtFlashEffect : public engine::Behaviour {
    ENGINE_COMPONENT(HurtFlashEffect)

public:
    /// Flashes per hit used when `flashCount` is negative.
    static constexpr int DefaultFlashCount = 3;

    /// On/off flashes per hit.
    int flashCount = DefaultFlashCount;
    /// The fill colour of a flash.
    engine::Color flashColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    /// Seconds the tint is on, then off.
    float interval = 1.0f / 60.0f;
    /// Renderer property of the fill blend the flash sets (0 none, 1 full fill colour).
    std::string fillPhaseProperty = "_FillPhase";
    /// Renderer property of the fill colour the flash sets.
    std::string fillColorProperty = "_FillColor";
    /// The renderer written to; the object's own renderer when not set.
    engine::Ref<engine::Renderer> meshRenderer;

    void Fields(engine::FieldVisitor& v) override;

    /// Starts one hit flash; a hit during a flash runs a second one beside it.
    void Flash();
    /// Fades the fill phase from 1 to 0 over `time` seconds of game time.
    void Fade(float time);

private:
    engine::Renderer* Target();
    engine::Routine IFlash();
    engine::Routine IFade(float time);
};

}  // namespace game
