#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/BoosterType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ItemBoosterCollected;

/// The list of the Bullet and Stats boosters gained in an auto-fire run, in the order they were
/// first gained, each with its count. Made again with each room from the run's counts; a kind
/// gained for the first time adds its entry. Hidden while the run has gained none.
class BoosterCollectedView final : public engine::Behaviour {
    ENGINE_COMPONENT(BoosterCollectedView)

public:
    /// The entry template (an inactive ItemBoosterCollected).
    engine::Ref<engine::GameObject> m_itemSample;
    /// Parent of the entries, shown while there is one.
    engine::Ref<engine::Transform> m_content;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnNewBoosterCollectedDisplay(BoosterType boosterType);

    const std::vector<engine::Ref<ItemBoosterCollected>>& items() const { return m_items; }

private:
    void Add(BoosterType boosterType, int quantity);
    void ShowContent(bool shown);

    std::vector<engine::Ref<ItemBoosterCollected>> m_items;
};

}  // namespace game
