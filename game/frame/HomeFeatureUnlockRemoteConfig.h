#pragma once

#include "game/frame/UnlockLevelConfig.h"

namespace game {

/// The map levels from which the home screen's features open. Its JSON form (the start-up
/// asset and the remote "HOME_FEATURE_UNLOCK" value) uses the hyphenated member names:
/// {"lucky-spin": {"level-unlock": 2}, "weapon": {...}, "shop": {...}, "chest": {...},
///  "challenge": {...}, "auto-fire": {...}}.
struct HomeFeatureUnlockRemoteConfig {
    UnlockLevelConfig luckySpin;
    UnlockLevelConfig weapon;
    UnlockLevelConfig shop;
    UnlockLevelConfig chest;
    UnlockLevelConfig challenge;
    UnlockLevelConfig autoFire;

    void Fields(engine::FieldVisitor& v) {
        v.Field("lucky-spin", luckySpin);
        v.Field("weapon", weapon);
        v.Field("shop", shop);
        v.Field("chest", chest);
        v.Field("challenge", challenge);
        v.Field("auto-fire", autoFire);
    }
};

}  // namespace game
