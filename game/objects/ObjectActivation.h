#pragma once

#include <string>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"

namespace game {

/// Hides a list of objects when the level is created and reveals them once, all at once or one
/// after another, when its key is raised with true.
class ObjectActivation final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectActivation)

    enum class ActivationType { Immediate = 0, Continuous = 1 };
    friend engine::EnumNameTable EnumNamesOf(ActivationType) {
        static constexpr engine::EnumName names[] = {{"Immediate", ActivationType::Immediate},
                                                     {"Continuous", ActivationType::Continuous}};
        return {names};
    }
    enum class ChildAppearance { ScaleUp = 0, MoveUp = 1, None = 2 };
    friend engine::EnumNameTable EnumNamesOf(ChildAppearance) {
        static constexpr engine::EnumName names[] = {{"ScaleUp", ChildAppearance::ScaleUp},
                                                     {"MoveUp", ChildAppearance::MoveUp},
                                                     {"None", ChildAppearance::None}};
        return {names};
    }

    /// The trigger key that shows the objects.
    std::string m_key;
    /// All at once, or one after another after the spawn delay.
    ActivationType m_activationType = ActivationType::Immediate;
    /// How each object comes in: growing, rising, or just shown.
    ChildAppearance m_childAppearance = ChildAppearance::None;
    /// What it reveals, in order.
    std::vector<engine::Ref<engine::GameObject>> m_objects;
    /// Unset: the tween facility's default ease.
    engine::Ease m_ease = engine::Ease::Unset;
    /// Pause between two objects in Continuous mode, seconds.
    float m_delaySpawnTime = 0.05f;
    /// Duration of one object's appearance, seconds.
    float m_childAppearanceTime = 0.25f;
    /// Height of the MoveUp hop, world units.
    float m_childJumpHeight = 2.0f;
    bool m_actived = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnTrigger(const std::string& key, bool state);
    void ActiveChildImmediate();
    engine::Routine ActiveChild(float delaySpawnTime);
    engine::Routine IDelayedSpawn(engine::Ref<engine::GameObject> child);

private:
    void Appear(engine::GameObject& child);
};

}  // namespace game
