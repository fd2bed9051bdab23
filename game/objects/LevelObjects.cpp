#include "game/objects/LevelObjects.h"

#include "engine/core/ComponentRegistry.h"
#include "game/objects/ObjectActivation.h"
#include "game/objects/ObjectBall.h"
#include "game/objects/ObjectChest.h"
#include "game/objects/ObjectCoin.h"
#include "game/objects/ObjectDeactivation.h"
#include "game/objects/ObjectDoor.h"
#include "game/objects/ObjectDoorHealth.h"
#include "game/objects/ObjectDoorKey.h"
#include "game/objects/ObjectDoorLaser.h"
#include "game/objects/ObjectDummy.h"
#include "game/objects/ObjectHelicopter.h"
#include "game/objects/ObjectHelicopterChild.h"
#include "game/objects/ObjectHint.h"
#include "game/objects/ObjectHome.h"
#include "game/objects/ObjectHome2.h"
#include "game/objects/ObjectHomeChild.h"
#include "game/objects/ObjectHomeLight.h"
#include "game/objects/ObjectKey.h"
#include "game/objects/ObjectKeySpecial.h"
#include "game/objects/ObjectLevel.h"
#include "game/objects/ObjectOnOff.h"
#include "game/objects/ObjectPet.h"
#include "game/objects/ObjectRecoverHp.h"
#include "game/objects/ObjectSavePoint.h"
#include "game/objects/ObjectSpin.h"
#include "game/objects/ObjectStar.h"
#include "game/objects/ObjectSupplyStation.h"
#include "game/objects/ObjectSwitch.h"
#include "game/objects/ObjectSwitchChild.h"
#include "game/objects/ObjectSwitchPress.h"
#include "game/objects/ObjectTileGround.h"
#include "game/objects/ObjectTrackingIngame.h"
#include "game/objects/ObjectTrigger.h"
#include "game/objects/ObjectTutorial.h"
#include "game/objects/ObjectTutorialInput.h"
#include "game/objects/ObjectWarningTime.h"
#include "game/objects/ObjectWood.h"

namespace game {

void LevelObjects::RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ObjectTrigger>();
    ComponentRegistry::Register<ObjectSwitch>();
    ComponentRegistry::Register<ObjectSwitchChild>();
    ComponentRegistry::Register<ObjectSwitchPress>();
    ComponentRegistry::Register<ObjectActivation>();
    ComponentRegistry::Register<ObjectDeactivation>();
    ComponentRegistry::Register<ObjectDoor>();
    ComponentRegistry::Register<ObjectDoorLaser>();
    ComponentRegistry::Register<ObjectDoorKey>();
    ComponentRegistry::Register<ObjectKey>();
    ComponentRegistry::Register<ObjectKeySpecial>();
    ComponentRegistry::Register<ObjectDoorHealth>();
    ComponentRegistry::Register<ObjectHome>();
    ComponentRegistry::Register<ObjectHomeChild>();
    ComponentRegistry::Register<ObjectHome2>();
    ComponentRegistry::Register<ObjectHomeLight>();
    ComponentRegistry::Register<ObjectHelicopter>();
    ComponentRegistry::Register<ObjectHelicopterChild>();
    ComponentRegistry::Register<ObjectCoin>();
    ComponentRegistry::Register<ObjectStar>();
    ComponentRegistry::Register<ObjectBall>();
    ComponentRegistry::Register<ObjectRecoverHp>();
    ComponentRegistry::Register<ObjectSpin>();
    ComponentRegistry::Register<ObjectSupplyStation>();
    ComponentRegistry::Register<ObjectPet>();
    ComponentRegistry::Register<ObjectChest>();
    ComponentRegistry::Register<ObjectSavePoint>();
    ComponentRegistry::Register<ObjectOnOff>();
    ComponentRegistry::Register<ObjectTutorial>();
    ComponentRegistry::Register<ObjectTutorialInput>();
    ComponentRegistry::Register<ObjectTrackingIngame>();
    ComponentRegistry::Register<ObjectWarningTime>();
    ComponentRegistry::Register<ObjectHint>();
    ComponentRegistry::Register<ObjectLevel>();
    ComponentRegistry::Register<ObjectDummy>();
    ComponentRegistry::Register<ObjectTileGround>();
    ComponentRegistry::Register<ObjectWood>();
}

}  // namespace game
