#pragma once

#include "engine/core/Event.h"
#include "game/frame/BoosterType.h"

namespace game {

/// The auto-fire mode's event hub. Raising an event with no handler does nothing.
///
/// This is the start of the hub: for now it carries the event the auto-fire model raises; the
/// mode's other events and commands come with the hub itself.
class AutoFireController {
public:
    /// A Bullet or Stats booster was gained for the first time in the run.
    static inline engine::Event<BoosterType> OnNewBoosterCollectedDisplay;

    /// Raises OnNewBoosterCollectedDisplay.
    static void NewBoosterCollectedDisplay(BoosterType boosterType);
};

}  // namespace game
