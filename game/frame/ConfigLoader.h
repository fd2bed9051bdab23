#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/frame/ChallengeConfigObject.h"
#include "game/frame/DailyRewardConfigObject.h"
#include "game/frame/GameConfigObject.h"
#include "game/frame/WeaponOrderConfigObject.h"

namespace game {

/// The persistent holder of the configuration records. The first one created becomes the
/// static `instance`; the asset loader fills `games`, `challenges` and `dailyReaward` at
/// start-up, and `weaponOrder` comes with the component's own data.
class ConfigLoader : public engine::Component {
    ENGINE_COMPONENT(ConfigLoader)

    /// The configuration holder everyone reads; empty until one is created.
    static inline engine::Ref<ConfigLoader> instance;
    /// The game configuration of `instance`, or nullptr while there is none.
    static const GameConfigObject* Games();
    /// The challenge configuration of `instance`, or nullptr while there is none.
    static const ChallengeConfigObject* Challenges();

    GameConfigObject games;
    ChallengeConfigObject challenges;
    DailyRewardConfigObject dailyReaward;
    /// The groups of weapon unlock orders.
    WeaponOrderConfigObject weaponOrder;

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
