#pragma once

#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/core/PlatformerCore.h"
#include "game/frame/GameFrame.h"
#include "game/frame/StartupComponents.h"
#include "game/home/HomeScreen.h"
#include "game/objects/LevelObjects.h"
#include "game/services/GameServices.h"

namespace game_tests {

/// Registers every component the shipped scene templates name: the engine's UI, audio,
/// animation, render and physics components and the game's frame, start-up, level, home and service components.
inline void RegisterGameComponents() {
    engine::UiModule::RegisterComponents();
    engine::AudioModule::RegisterComponents();
    engine::AnimationModule::RegisterComponents();
    engine::RenderModule::RegisterComponents();
    engine::Physics2D::RegisterComponents();
    game::GameServices::RegisterComponents();
    game::GameFrame::RegisterComponents();
    game::PlatformerCore::RegisterComponents();
    // Shipped levels and prefabs also name the level objects.
    game::GameComponents::RegisterAll();
    game::LevelObjects::RegisterComponents();
    game::HomeScreen::RegisterComponents();
    game::StartupComponents::Register();
}

}  // namespace game_tests
