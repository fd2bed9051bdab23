#include "game/core/PlatformerCore.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/BackgroundParallax.h"
#include "game/core/CameraBlendController.h"
#include "game/core/CameraMovement.h"
#include "game/core/CameraMovementNormal.h"
#include "game/core/GamePlayScene.h"
#include "game/core/InGamePlayerBar.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelProgress.h"
#include "game/core/OnOffUI.h"
#include "game/core/PanelBoostItems.h"
#include "game/core/PanelPause.h"
#include "game/core/PanelRivive.h"
#include "game/core/Player.h"
#include "game/core/TutorialUI.h"
#include "game/modes/challenge/WaveChallenge.h"

namespace game {

void PlatformerCore::RegisterComponents() {
    engine::ComponentRegistry::Register<GamePlayScene>();
    engine::ComponentRegistry::Register<CameraMovement>();
    engine::ComponentRegistry::Register<CameraMovementNormal>();
    engine::ComponentRegistry::Register<BackgroundParallax>();
    engine::ComponentRegistry::Register<CameraBlendController>();
    engine::ComponentRegistry::Register<LevelManager>();
    engine::ComponentRegistry::Register<LevelProgress>();
    engine::ComponentRegistry::Register<Player>();
    engine::ComponentRegistry::Register<PanelPause>();
    engine::ComponentRegistry::Register<PanelRivive>();
    engine::ComponentRegistry::Register<PanelBoostItems>();
    engine::ComponentRegistry::Register<TutorialUI>();
    engine::ComponentRegistry::Register<InGamePlayerBar>();
    engine::ComponentRegistry::Register<OnOffUI>();
    engine::ComponentRegistry::Register<WaveChallenge>();
}

}  // namespace game
