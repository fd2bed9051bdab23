#pragma once

#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"

namespace game_tests {

/// Registers every component the shipped scene templates name: the engine's UI, audio,
/// animation, render and physics components and the game's components and animator state
/// behaviours of every folder (frame and start-up, core, level objects, home, services, ...).
inline void RegisterGameComponents() {
    engine::UiModule::RegisterComponents();
    engine::AudioModule::RegisterComponents();
    engine::AnimationModule::RegisterComponents();
    engine::RenderModule::RegisterComponents();
    engine::Physics2D::RegisterComponents();
    game::GameComponents::RegisterAll();
}

}  // namespace game_tests
