#pragma once

#include "game/frame/GameFrame.h"
#include "game/frame/StartupComponents.h"
#include "game/services/GameServices.h"

#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/ui/UiModule.h"

namespace game_tests {

/// Registers every component the shipped scene templates name: the engine's UI, audio and
/// animation components and the game's frame, start-up and service components.
inline void RegisterGameComponents() {
    engine::UiModule::RegisterComponents();
    engine::AudioModule::RegisterComponents();
    engine::AnimationModule::RegisterComponents();
    game::GameServices::RegisterComponents();
    game::GameFrame::RegisterComponents();
    game::StartupComponents::Register();
}

}  // namespace game_tests
