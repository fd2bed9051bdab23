#include "game/core/PlatformerCore.h"

#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "engine/core/ComponentRegistry.h"
#include "game/core/AnimationText.h"
#include "game/core/CharacterController2D.h"
#include "game/core/CoinEffect.h"
#include "game/core/DamageEffect.h"
#include "game/core/EffectDead.h"
#include "game/core/EffectJump.h"
#include "game/core/EffectRedScreen.h"
#include "game/core/ExplosionEffect.h"
#include "game/core/GamePlayScene.h"
#include "game/core/InGamePlayerBar.h"
#include "game/core/InputController.h"
#include "game/core/LevelManager.h"
#include "game/core/ObjectBase.h"
#include "game/core/OnOffUI.h"
#include "game/core/PanelBoostItems.h"
#include "game/core/PanelPause.h"
#include "game/core/PanelRivive.h"
#include "game/core/Player.h"
#include "game/core/StateMachineHandler.h"
#include "game/core/TutorialUI.h"
#include "game/modes/challenge/WaveChallenge.h"
#include "game/objects/ObjectStar.h"

namespace game {

void PlatformerCore::RegisterComponents() {
    engine::ComponentRegistry::Register<GamePlayScene>();
    engine::ComponentRegistry::Register<LevelManager>();
    engine::ComponentRegistry::Register<Player>();
    engine::ComponentRegistry::Register<PanelPause>();
    engine::ComponentRegistry::Register<PanelRivive>();
    engine::ComponentRegistry::Register<PanelBoostItems>();
    engine::ComponentRegistry::Register<TutorialUI>();
    engine::ComponentRegistry::Register<InGamePlayerBar>();
    engine::ComponentRegistry::Register<OnOffUI>();
    engine::ComponentRegistry::Register<WaveChallenge>();
    engine::ComponentRegistry::Register<CharacterController2D>();
    engine::ComponentRegistry::Register<InputController>();
    engine::ComponentRegistry::Register<EffectDead>();
    engine::ComponentRegistry::Register<EffectJump>();
    engine::ComponentRegistry::Register<ObjectStar>();
    engine::ComponentRegistry::Register<ObjectBase>();
    engine::ComponentRegistry::Register<CoinEffect>();
    engine::ComponentRegistry::Register<DamageEffect>();
    engine::ComponentRegistry::Register<ExplosionEffect>();
    engine::ComponentRegistry::Register<EffectRedScreen>();
    engine::ComponentRegistry::Register<AnimationText>();
    engine::StateMachineBehaviourRegistry::Register<StateMachineHandler>(StateMachineHandler::NAME);
}

}  // namespace game
