/*
 * Instantiates each listed prefab, lets it run for a few frames and checks that it has the
 * expected component, uses only sprites found in the sprite table and logs no warning or error.
 * Content and code are thus checked against each other: a renamed component or sprite fails under
 * the address of its prefab.
 */
#include <string>
#include <utility>
#include <vector>

#include "RealPlayerSupport.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteRenderer.h"

using namespace objects_test;

namespace {

class StandsZonesCarsPrefabsTest : public RealPlayerTest {};

TEST_F(StandsZonesCarsPrefabsTest, EachPrefabBuildsWithItsComponentKnownLooksAndNoErrors) {
    // Each pair is a catalog address and a component type name. The name may be found anywhere in
    // the prefab, not just on its root.
    const std::vector<std::pair<std::string, std::string>> prefabs = {
        {"object-ads-heart", "ObjectAds"},
        {"object-ads-coin", "ObjectAds"},
        {"object-ads-magnet", "ObjectAds"},
        {"object-ads-booster", "ObjectAds"},
        {"object-ads-heart-click", "AdsCollectionHelper"},
        {"object-ads-heart-cooldown", "AdsCollectionHelper"},
        {"object-ads-skin", "ObjectAdsSkin"},
        {"object-ads-combo", "ObjectAdsCombo"},
        {"object-ads-team", "ObjectAdsTeam"},
        {"object-ads-weapon", "ObjectDemoWeapon"},
        {"camera-path", "ObjectCameraPath"},
        {"trigger-virtual-camera", "ObjectTriggerVirtualCamera"},
        {"zoom-camera", "ObjectZoomCamera"},
        {"zoom-dummy", "ObjectZoomDummy"},
        {"car-ground", "ObjectCarGround"},
        {"ground-car", "ObjectGroundCar"},
        {"car-truckle", "ObjectCarTruckle"},
        {"popup-watch-ads", "PopupWatchAds"},
        {"panel-inters-ad-break", "PanelIntersAdBreak"},
        {"panel-inters-take-a-break", "PanelIntersTakeABreak"},
    };
    for (const auto& [address, type] : prefabs) {
        SCOPED_TRACE(address);
        // Opened before the prefab is built and once per round, so messages from building count
        // and are charged to this prefab alone.
        engine::LogCapture log;
        std::string error;
        engine::GameObject* object = engine::AssetCatalog::Main().Instantiate(address, &level->transform(), &error);
        // The pointer is used below, so a failed build ends the test here.
        ASSERT_NE(object, nullptr) << error;
        bool found = false;
        for (engine::Component* c : object->GetComponentsInChildren<engine::Component>(true))
            found = found || c->TypeName() == type;
        EXPECT_TRUE(found) << type;
        for (auto* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
            EXPECT_TRUE(engine::SpriteTable::Find(sprite->sprite()) != nullptr) << sprite->sprite();
        // Gives the components time to start and update, where a bad reference would first be
        // logged.
        Frames(5);
        for (const auto& entry : log.Entries()) {
            EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
            EXPECT_NE(entry.type, engine::LogType::Warning) << entry.message;
        }
        engine::Destroy(object);
        // The extra frame lets the destruction take effect before the next prefab appears.
        Frames(1);
    }
}

}  // namespace
