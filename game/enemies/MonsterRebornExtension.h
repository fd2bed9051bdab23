#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/frame/GameplayTypes.h"

namespace game {

/// Makes a monster split when it dies: smaller, weaker copies of it are made in advance, hidden,
/// and released one a frame where it died once its object goes. Leaving the level (or a monster
/// removed while alive) releases nothing.
class MonsterRebornExtension final : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterRebornExtension)

    /// Offspring i appears this far from the death place times (0, -1, 2, -3, ...).
    static constexpr float SPREAD = 0.5f;

    bool stop = false;
    /// How many smaller copies appear when the monster dies (0 or less: none).
    int m_quantity = 2;
    /// Size of each copy as a share of the monster's scale.
    float m_scale = 0.5f;
    /// Share of the monster's health and damage each copy gets.
    float m_powerRatio = 0.5f;
    /// Animation the copies play as they appear.
    std::string m_rebornAnimation;
    std::vector<engine::Ref<engine::GameObject>> m_monsters;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void OnQuit(QuitGameReason reason);
    /// Where offspring i of a monster that died at `at` appears.
    static engine::Vector3 OffspringPosition(engine::Vector3 at, int i);

private:
    static engine::Routine IRelease(engine::Vector3 at, std::vector<engine::Ref<engine::GameObject>> offspring,
                                    std::string animation, engine::Vector3 spineScale, bool hasSpineScale);
};

}  // namespace game
